#pragma once
// What the skill info screen and the stage preview share: the effect row's skill, text and
// colours; the skill's head (the close backdrop, icon, name and energy) and the root in their
// descriptions; and the head's texts and icon from the skill's row. The clipped list is every
// main-skill screen's.

#include <memory>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/common/ScreenRoot.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SkillMainLevelVo;
struct StaticSkillVo;

// An effect row: the skill it belongs to, its text and the text's base and highlight colours.
class MainSkillRowBar : public EndlessScrollBar {
 public:
  std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Color color1{1, 0.93f, 0.8f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
};

namespace MainSkillRows {

// The skill's name, energy and icon (loaded for `panel`) from its row.
void ShowHead(BasePanel* panel, const StaticSkillVo& row, const Engine::Ref<Ui::Label>& name,
              const Engine::Ref<Ui::Label>& energy, const Engine::Ref<Ui::Texture>& icon);

// The screen P's close backdrop and head: the icon of `iconSize` at height `iconY`, the name at
// `nameY` and the energy below it.
template <class P>
std::vector<Prefab::Node> HeadNodes(float iconY, int iconSize, float nameY) {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(
      std::move(Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs)));
  nodes.push_back(Node("imgIcon").At(-220, iconY).Add(Prefab::Texture().Size(iconSize, iconSize), &P::imgIcon));
  nodes.push_back(Node("txtName").At(-20, nameY).Add(Prefab::Label().Size(260, 40), &P::txtName));
  nodes.push_back(Node("txtNuQi").At(-20, nameY - 50).Add(Prefab::Label().Size(160, 30), &P::txtNuQi));
  return nodes;
}

// A main-skill screen's list `name`, clipped to `width` by `height`, bound to the owner's `field`.
template <class P>
Prefab::Node ListNode(const char* name, Engine::Ref<EndlessScrollView> P::*field, float width, float height) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Script<Ui::Panel>([width, height](Ui::Panel& panel) {
                         panel.SetAuthoredDepth(1);
                         panel.clipping = Ui::Panel::Clipping::SoftClip;
                         panel.SetBaseClipRegion({0, 0, width, height});
                       }))
                       .Add(ScrollView())
                       .Add(Script<EndlessScrollView>(), field)
                       .Children({Node("Content").At(0, height / 2).Bind(&EndlessScrollView::dragObject)}));
}

// The screen P's root `name`, opened as `panelId`, with `children`.
template <class P>
Prefab::Node ScreenNode(const char* name, int32_t panelId, std::vector<Prefab::Node> children) {
  return std::move(ScreenRoot<P>(name, name, panelId).Children(std::move(children)));
}

}  // namespace MainSkillRows

}  // namespace Veyrun
