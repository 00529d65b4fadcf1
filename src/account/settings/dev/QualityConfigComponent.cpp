/*
 * Edits the graphics settings through two constant tables, one of switches and one of numbers,
 * whose rows tie a control to its setting by member pointers. Start hooks the controls up and
 * calls Init, which copies the settings into them. On a click the control is looked up again in
 * the rows, and the matching row says which setter to call before the save. Describe builds the
 * controls from the same rows, so one row drives layout, binding, display and change alike. The
 * values themselves live in the shared QualityConfig instance.
 */
#include "account/settings/dev/QualityConfigComponent.h"

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "account/settings/dev/QualityToolWidgets.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using C = QualityConfigComponent;

// Each box with the switch it shows and sets, in the panel's order.
struct SwitchRow {
  // A pointer to the member, not to a box, so that one constant table serves whichever component
  // instance it is applied to.
  Engine::Ref<SelfCheckBox> C::*box;
  bool QualityConfig::*value;
  void (QualityConfig::*set)(bool);
  const char* name;
  const char* caption;
};
const SwitchRow kSwitches[] = {
    {&C::checkPostProcessing, &QualityConfig::checkPostProcessing, &QualityConfig::SetCheckPostProcessing,
     "checkPostProcessing", "PostProcessing"},
    {&C::checkGradingMode, &QualityConfig::checkGradingMode, &QualityConfig::SetCheckGradingMode, "checkGradingMode",
     "GradingMode HDR"},
    {&C::checkBloomPost, &QualityConfig::checkBloomPost, &QualityConfig::SetCheckBloomPost, "checkBloomPost", "Bloom"},
    {&C::checkColorAdjustPost, &QualityConfig::checkColorAdjustPost, &QualityConfig::SetCheckColorAdjustPost,
     "checkColorAdjustPost", "ColorAdjustments"},
    {&C::checkVignettePost, &QualityConfig::checkVignettePost, &QualityConfig::SetCheckVignettePost,
     "checkVignettePost", "Vignette"},
    {&C::checkGuassianBlur, &QualityConfig::checkGuassianBlur, &QualityConfig::SetCheckGuassianBlur,
     "checkGuassianBlur", "GuassianBlur"},
    {&C::checkOtherPost, &QualityConfig::checkOtherPost, &QualityConfig::SetCheckOtherPost, "checkOtherPost",
     "OtherPost"},
    {&C::checkFXAA, &QualityConfig::checkFXAA, &QualityConfig::SetCheckFXAA, "checkFXAA", "FXAA"},
    {&C::checkHDR, &QualityConfig::checkHDR, &QualityConfig::SetCheckHDR, "checkHDR", "HDR"},
};

// Each input with its apply button and the setting it shows and sets: a decimal one (render
// scale, reflection factor) or a whole one.
struct ValueRow {
  Engine::Ref<Ui::Input> C::*input;
  Engine::Ref<Engine::GameObject> C::*button;
  const char* inputName;
  const char* buttonName;
  const char* caption;
  // Each row fills either the decimal pair or the whole pair and leaves the other null. Init and
  // Apply test only decimal to choose, so a row with neither pair would send them through a null
  // whole pointer.
  float QualityConfig::*decimal;
  void (QualityConfig::*setDecimal)(float);
  int32_t QualityConfig::*whole;
  void (QualityConfig::*setWhole)(int32_t);
};
const ValueRow kValues[] = {
    {&C::txtRenderScale, &C::btnRenderScale, "txtRenderScale", "btnRenderScale", "RenderScale",
     &QualityConfig::renderScale, &QualityConfig::SetRenderScale, nullptr, nullptr},
    {&C::txtLightNum, &C::btnLightNum, "txtLightNum", "btnLightNum", "LightNum", nullptr, nullptr,
     &QualityConfig::lightNum, &QualityConfig::SetLightNum},
    {&C::txtTargetFrameRate, &C::btnTargetFrameRate, "txtTargetFrameRate", "btnTargetFrameRate", "TargetFrameRate",
     nullptr, nullptr, &QualityConfig::targetFrameRate, &QualityConfig::SetTargetFrameRate},
    {&C::txtShadowQuality, &C::btnShadowQuality, "txtShadowQuality", "btnShadowQuality", "ShadowQuality", nullptr,
     nullptr, &QualityConfig::shadowLevel, &QualityConfig::SetShadowQuality},
    {&C::txtReflectionQuality, &C::btnReflectionQuality, "txtReflectionQuality", "btnReflectionQuality",
     "ReflectionQuality", &QualityConfig::reflectionQuality, &QualityConfig::SetReflectionQuality, nullptr, nullptr},
    {&C::txtMSAA, &C::btnMSAA, "txtMSAA", "btnMSAA", "MSAA", nullptr, nullptr, &QualityConfig::msaa,
     &QualityConfig::SetMSAA},
};

QualityConfig& Config() { return QualityConfig::Instance(); }

// Reads the input's whole text as the row's number and hands it to the setter; false, and
// nothing set, when the text is no number of that kind.
bool Apply(const ValueRow& row, const Ui::Input& input, std::string* reason) {
  // Either branch parses into a local first, so a text that fails to parse never reaches the
  // setter. The reason string is filled by the parser for the caller's log line.
  if (row.decimal) {
    float value = 0;
    if (!NumberParse::Float(input.value(), value, reason)) return false;
    (Config().*row.setDecimal)(value);
  } else {
    int32_t value = 0;
    if (!NumberParse::Int32(input.value(), value, reason)) return false;
    (Config().*row.setWhole)(value);
  }
  return true;
}

}  // namespace

void QualityConfigComponent::Start() {
  VEYRUN_HOTFIX(&QualityConfigComponent::Start, this);
  // The callbacks share this Ref and check it at each click, so a control that outlives the
  // component calls nothing.
  Engine::Ref<QualityConfigComponent> self(this);
  for (const SwitchRow& row : kSwitches)
    if (SelfCheckBox* box = (this->*row.box).Get())
      box->callback = [self](SelfCheckBox* clicked) {
        if (QualityConfigComponent* component = self.Get()) component->OnCheck(clicked);
      };
  for (const ValueRow& row : kValues)
    BindClick((this->*row.button).Get(), [self](Engine::GameObject* clicked) {
      if (QualityConfigComponent* component = self.Get()) component->BtnClick(clicked);
    });
  // The controls show the stored settings only from here on; Describe gives them names and
  // captions but no values.
  Init();
}

void QualityConfigComponent::Init() {
  VEYRUN_HOTFIX(&QualityConfigComponent::Init, this);
  const QualityConfig& q = Config();
  for (const SwitchRow& row : kSwitches)
    if (SelfCheckBox* box = (this->*row.box).Get()) box->SetSelected(q.*row.value);
  for (const ValueRow& row : kValues)
    if (Ui::Input* input = (this->*row.input).Get())
      input->Set(row.decimal ? NumberFormat::Single(q.*row.decimal) : std::to_string(q.*row.whole));
}

void QualityConfigComponent::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&QualityConfigComponent::OnCheck, this, box);
  // This check must come before the search: a box field that was never bound also reads as null,
  // so a null argument would match that row and then be dereferenced.
  if (!box) return;
  for (const SwitchRow& row : kSwitches) {
    if ((this->*row.box).Get() != box) continue;
    (Config().*row.set)(box->Selected());
    // SaveConfig takes no value, so the setter has to run first for the new state to be in what is
    // saved.
    Config().SaveConfig();
    // The row is recognised by its member pointer, so renaming or reordering rows does not affect
    // this case. Without a scene manager the call still goes out, with null for the object.
    if (row.box == &C::checkOtherPost) {
      _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
      VolumeConfigComponent::ChangeConfigUnder(scenes ? scenes->gameObject() : nullptr);
    }
    return;
  }
}

void QualityConfigComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&QualityConfigComponent::BtnClick, this, btn);
  // As in OnCheck, a null argument would otherwise match a row whose button was never bound.
  if (!btn) return;
  for (const ValueRow& row : kValues) {
    if ((this->*row.button).Get() != btn) continue;
    const Ui::Input* input = (this->*row.input).Get();
    // A button whose input is not bound has no text to read, so nothing is set or saved.
    if (!input) return;
    std::string reason;
    // Leaving here skips the save as well, and the rejected text stays in the input for the user
    // to correct.
    if (!Apply(row, *input, &reason)) {
      Engine::Debug::LogWarning(std::string("QualityConfigComponent: ") + row.inputName + " holds \"" + input->value() +
                                "\" (" + reason + "); nothing applied or saved");
      return;
    }
    Config().SaveConfig();
    return;
  }
}

Prefab::Node QualityConfigComponent::Describe() {
  VEYRUN_HOTFIX(&QualityConfigComponent::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  // Rows run downwards 60 apart in table order. The nine switches take 420 to -60 and the six
  // values -120 to -420, so the column is even about 0; another row would go to -480 and upset
  // that.
  float y = 420;
  for (const SwitchRow& row : kSwitches) {
    children.push_back(QualityToolWidgets::CaptionedBox(row.name, row.caption, -200, y, row.box));
    y -= 60;
  }
  for (const ValueRow& row : kValues) {
    // The input is bound to the same member that BtnClick later reads, and its button below to the
    // member BtnClick compares. The caption is a child of the input, so its -200 counts from there
    // and puts it at x -300 within the component.
    children.push_back(std::move(Node(row.inputName)
                                     .At(-100, y)
                                     .Add(Sprite().Size(180, 50))
                                     .Add(Input(), row.input)
                                     .Children({Node("Label").At(-200, 0).Add(Label(row.caption).Size(200, 40))})));
    children.push_back(QualityToolWidgets::Button(row.buttonName, "Apply", 110, y, row.button));
    y -= 60;
  }
  return std::move(Node("QualityConfigComponent")
                       .At(-240, 0)
                       .Add(Widget().Size(460, 1100))
                       .Add(Script<C>())
                       .Children(std::move(children)));
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
