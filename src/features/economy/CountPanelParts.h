#pragma once
// What the screens that pick a count of one item with a slider share (using a bag item, buying a
// discount pack): the step buttons, the slider, the wiring of both to the screen, the count they
// move, and the item's name, description, picture and frame.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BasePanel;
class CountChooser;
struct StaticItemVo;

namespace CountPanelParts {

// A square button bound to the screen's `field`.
template <class P>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(64, 64)).Add(BoxCollider({64, 64, 0})).Add(Button()).Bind(field));
}

// The count slider, between the minus and plus buttons.
template <class P>
Prefab::Node SliderNode(Engine::Ref<SelfSlideBar> P::*field) {
  using namespace Prefab;
  return std::move(
      Node("slideBar")
          .At(-180, -30)
          .Add(Script<SelfSlideBar>(), field)
          .Children({
              Node("track").Add(Widget().Size(360, 20), &SelfSlideBar::uiWidget),
              Node("fill").Add(Sprite(), &SelfSlideBar::imgDi),
              Node("knob").Add(Widget().Size(40, 40)).Add(BoxCollider({40, 40, 0})).Bind(&SelfSlideBar::btn),
          }));
}

// The buttons' taps go to the screen's BtnClick, the slider's moves to its OnSlide, for as long as
// the screen lives.
template <class P>
void Wire(P* panel, std::initializer_list<Engine::GameObject*> buttons, SelfSlideBar* slider) {
  Engine::Ref<P> self(panel);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  if (!slider) return;
  auto slid = [self](SelfSlideBar* moved) {
    if (P* p = self.Get()) p->OnSlide(moved);
  };
  slider->OnChanging = slid;
  slider->OnChanged = slid;
}

// The count on `label`; `moveSlider` also sets the slider to it.
void ShowCount(const CountChooser& chooser, const Engine::Ref<Ui::Label>& label, SelfSlideBar* slider, bool moveSlider);
// A tap on `add` or `minus` steps the count; false for any other button. The screen then shows
// the count through its own ShowCount, which scripts may replace.
bool Step(CountChooser& chooser, Engine::GameObject* tapped, const Engine::Ref<Engine::GameObject>& add,
          const Engine::Ref<Engine::GameObject>& minus);

// The item's name (in its rarity colour), description, public icon and rarity frame.
void ShowItem(BasePanel* panel, const StaticItemVo& row, const Engine::Ref<Ui::Label>& name,
              const Engine::Ref<Ui::Label>& desc, const Engine::Ref<Ui::Texture>& icon,
              const Engine::Ref<Ui::Sprite>& frame);

}  // namespace CountPanelParts
}  // namespace Veyrun
