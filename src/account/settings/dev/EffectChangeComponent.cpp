/*
 * A developer panel of check boxes and labelled buttons, built only when VEYRUN_DEV_TOOLS is set.
 * Two tables drive it: Describe turns each row into nodes bound to the component's fields, and
 * Start reads the same fields to attach the handlers. Of the boxes, OnCheck acts on checkFXAA
 * alone, switching the antialiasing of the 3D scene camera.
 */
#include "account/settings/dev/EffectChangeComponent.h"

#if VEYRUN_DEV_TOOLS

#include <vector>

#include "account/settings/dev/QualityToolWidgets.h"
#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using C = EffectChangeComponent;

// Holding a pointer to the field, not an object, lets one row serve both the layout, which has no
// component yet, and the live component in Start.
struct BoxRow {
  Engine::Ref<SelfCheckBox> C::*box;
  const char* name;
};
// Row order is the order on screen from top to bottom, and each name is used both as node name and
// as caption.
const BoxRow kBoxes[] = {
    {&C::checkPostProcessing, "checkPostProcessing"},
    {&C::checkPostProcessingHighDymical, "checkPostProcessingHighDymical"},
    {&C::checkPostProcessingFastSRGB, "checkPostProcessingFastSRGB"},
    {&C::checkBloomPost, "checkBloomPost"},
    {&C::checkColorAdjustPost, "checkColorAdjustPost"},
    {&C::checkVignettePost, "checkVignettePost"},
    {&C::checkOtherPost, "checkOtherPost"},
    {&C::checkFXAA, "checkFXAA"},
    {&C::checkHighRate, "checkHighRate"},
    {&C::checkShadow, "checkShadow"},
    {&C::checkHDR, "checkHDR"},
};

// Each label with the button beside it.
struct ButtonRow {
  Engine::Ref<Ui::Label> C::*label;
  Engine::Ref<Engine::GameObject> C::*button;
  const char* labelName;
  const char* buttonName;
};
const ButtonRow kButtons[] = {
    {&C::txtScreenWidth, &C::btnChangeScreen, "txtScreenWidth", "btnChangeScreen"},
    {&C::txtRenderScale, &C::btnRenderScale, "txtRenderScale", "btnRenderScale"},
    {&C::txtLightNum, &C::btnLightNum, "txtLightNum", "btnLightNum"},
};

}  // namespace

void EffectChangeComponent::Start() {
  VEYRUN_HOTFIX(&EffectChangeComponent::Start, this);
  Engine::Ref<EffectChangeComponent> self(this);
  for (const BoxRow& row : kBoxes)
    if (SelfCheckBox* box = (this->*row.box).Get())
      box->callback = [self](SelfCheckBox* clicked) {
        // Every box shares this one handler, so OnCheck tells them apart by comparing the clicked
        // box with a field.
        if (EffectChangeComponent* component = self.Get()) component->OnCheck(clicked);
      };
  for (const ButtonRow& row : kButtons)
    BindClick((this->*row.button).Get(), [self](Engine::GameObject* clicked) {
      if (EffectChangeComponent* component = self.Get()) component->BtnClick(clicked);
    });
}

void EffectChangeComponent::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&EffectChangeComponent::OnCheck, this, box);
  // The null test must stay: with checkFXAA unbound, a null box would equal the field and be
  // dereferenced below.
  if (!box || box != checkFXAA.Get()) return;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  // Without a scene manager or a camera the click changes nothing. The choice is written to the
  // current camera only and not stored here, so a camera created later does not receive it from
  // this code.
  if (Engine::Camera* camera = scenes ? scenes->_3DCamera.Get() : nullptr)
    camera->antialiasing =
        box->Selected() ? Engine::AntialiasingMode::FastApproximateAntialiasing : Engine::AntialiasingMode::None;
}

void EffectChangeComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&EffectChangeComponent::BtnClick, this, btn);
  // The buttons' old effects are gone; their clicks are kept for scripts to take over.
  (void)btn;
}

Prefab::Node EffectChangeComponent::Describe() {
  VEYRUN_HOTFIX(&EffectChangeComponent::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  // One running height serves both loops. The eleven boxes go from 420 down to -180 in steps of
  // 60, then the three button rows take -240, -300 and -360. An added box therefore pushes the
  // button rows down by 60.
  float y = 420;
  for (const BoxRow& row : kBoxes) {
    children.push_back(QualityToolWidgets::CaptionedBox(row.name, row.name, -160, y, row.box));
    y -= 60;
  }
  for (const ButtonRow& row : kButtons) {
    children.push_back(std::move(Node(row.labelName).At(-120, y).Add(Label().Size(200, 40), row.label)));
    children.push_back(QualityToolWidgets::Button(row.buttonName, row.buttonName, 110, y, row.button));
    y -= 60;
  }
  return std::move(Node("EffectChangeComponent")
                       .At(240, 0)
                       .Add(Widget().Size(460, 1100))
                       .Add(Script<C>())
                       .Children(std::move(children)));
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
