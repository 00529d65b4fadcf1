/*
 * Connects four switches and four volume sliders to the saved sound settings through two tables,
 * kSwitches and kSliders. Start walks the tables to show the stored values and then attaches the
 * callbacks. OnCheck and OnSlideChange search the same tables for the control that changed and
 * call the setters of its row. A new control therefore needs a Ref field, a table row and a node
 * in Describe, but no new handler.
 */
#include "account/settings/AudioSettingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/settings/SettingsWidgets.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

// The cast gives null when the pool holds no settings or holds an object that is not a ConfigVo,
// so callers need just one null test.
ConfigVo* Config() {
  DataPool* pool = DataPool::instance;
  return pool ? dynamic_cast<ConfigVo*>(pool->configVo.get()) : nullptr;
}

// Each control, what it shows and the setters a change calls, in order.
struct SwitchRow {
  Engine::Ref<SelfCheckBox> AudioSettingPanel::*box;
  bool ConfigVoBase::*shown;
  void (ConfigVo::*first)(bool);
  void (ConfigVo::*second)(bool);
};
// The effects row writes channels 1 and 3 but displays channel 1 alone, so a stored difference
// between them is not visible until the next change makes them equal.
constexpr SwitchRow kSwitches[] = {
    {&AudioSettingPanel::checkTotal, &ConfigVoBase::totalSound, &ConfigVo::SetTotalSound, nullptr},
    {&AudioSettingPanel::checkBGM, &ConfigVoBase::bgmOpen, &ConfigVo::SetBGMOpen, nullptr},
    {&AudioSettingPanel::checkYinXiao, &ConfigVoBase::yinxiao1Open, &ConfigVo::SetYinXiao1Open,
     &ConfigVo::SetYinXiao3Open},
    {&AudioSettingPanel::checkYuYin, &ConfigVoBase::yinxiao2Open, &ConfigVo::SetYinXiao2Open, nullptr},
};

// The volume counterpart of SwitchRow, with the same rule that `second` may be null.
struct SliderRow {
  Engine::Ref<SelfSlideBar> AudioSettingPanel::*slider;
  float ConfigVoBase::*shown;
  void (ConfigVo::*first)(float);
  void (ConfigVo::*second)(float);
};
constexpr SliderRow kSliders[] = {
    {&AudioSettingPanel::slideTotal, &ConfigVoBase::totalVolume, &ConfigVo::SetTotalVolume, nullptr},
    {&AudioSettingPanel::slideBGM, &ConfigVoBase::bgmVolume, &ConfigVo::SetBGMVolume, nullptr},
    {&AudioSettingPanel::slideYinXiao, &ConfigVoBase::yinxiaoVolume1, &ConfigVo::SetYinXiao1Volume,
     &ConfigVo::SetYinXiao3Volume},
    {&AudioSettingPanel::slideYuYin, &ConfigVoBase::yinxiaoVolume2, &ConfigVo::SetYinXiao2Volume, nullptr},
};

// A volume brought into 0..1; anything else is logged.
float Volume(float value, const char* source) {
  if (std::isfinite(value) && value >= 0 && value <= 1) return value;
  // 1.3 becomes 1 and −0.2 becomes 0. Not-a-number and both infinities become 0, so a broken value
  // ends in silence and not at full volume; std::clamp alone would hand not-a-number back.
  const float fixed = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  Engine::Debug::LogError(std::string("AudioSettingPanel: ") + source + " volume " + std::to_string(value) +
                          " is outside 0..1; " + std::to_string(fixed) + " used");
  return fixed;
}

}  // namespace

void AudioSettingPanel::Start() {
  VEYRUN_HOTFIX(&AudioSettingPanel::Start, this);
  // The stored values are shown before the callbacks are attached below, so that filling the
  // screen does not write the settings back through OnCheck or OnSlideChange.
  if (const ConfigVo* config = Config()) {
    for (const SwitchRow& row : kSwitches)
      if (SelfCheckBox* box = (this->*row.box).Get()) box->SetSelected(config->*row.shown);
    for (const SliderRow& row : kSliders)
      if (SelfSlideBar* slider = (this->*row.slider).Get()) slider->SetNowValue(Volume(config->*row.shown, "a stored"));
  } else {
    Engine::Debug::LogError("AudioSettingPanel: no saved settings to show");
  }
  // The callbacks are attached even without settings; the handlers look up Config again on each
  // change and return when there is none.
  Engine::Ref<AudioSettingPanel> self(this);
  for (const SwitchRow& row : kSwitches)
    if (SelfCheckBox* box = (this->*row.box).Get())
      box->callback = [self](SelfCheckBox* clicked) {
        if (AudioSettingPanel* panel = self.Get()) panel->OnCheck(clicked);
      };
  auto slid = [self](SelfSlideBar* moved) {
    if (AudioSettingPanel* panel = self.Get()) panel->OnSlideChange(moved);
  };
  for (const SliderRow& row : kSliders)
    if (SelfSlideBar* slider = (this->*row.slider).Get()) {
      // One handler serves both events, so the volume is already passed on during a drag and the
      // final value once more at release.
      slider->OnChanging = slid;
      slider->OnChanged = slid;
    }
  BasePanel::Start();
}

void AudioSettingPanel::OnCheck(SelfCheckBox* checkBox) {
  VEYRUN_HOTFIX(&AudioSettingPanel::OnCheck, this, checkBox);
  ConfigVo* config = Config();
  if (!checkBox || !config) return;
  for (const SwitchRow& row : kSwitches) {
    // The control is recognised by its address. One that is in no row falls through the loop
    // without effect.
    if ((this->*row.box).Get() != checkBox) continue;
    const bool on = checkBox->Selected();
    (config->*row.first)(on);
    if (row.second) (config->*row.second)(on);
    return;
  }
}

void AudioSettingPanel::OnSlideChange(SelfSlideBar* slideBar) {
  VEYRUN_HOTFIX(&AudioSettingPanel::OnSlideChange, this, slideBar);
  ConfigVo* config = Config();
  if (!slideBar || !config) return;
  for (const SliderRow& row : kSliders) {
    if ((this->*row.slider).Get() != slideBar) continue;
    // Clamped once, before either setter, so channels 1 and 3 receive the same value within 0..1.
    const float value = Volume(slideBar->NowValue(), "the slider's");
    (config->*row.first)(value);
    if (row.second) (config->*row.second)(value);
    return;
  }
}

Prefab::Node AudioSettingPanel::Describe() {
  VEYRUN_HOTFIX(&AudioSettingPanel::Describe);
  using namespace Prefab;
  // Builds one slider and binds its parts to the SelfSlideBar fields; `field` picks the panel Ref
  // that receives it.
  auto slider = [](const char* name, float y, Engine::Ref<SelfSlideBar> AudioSettingPanel::*field) {
    return Node(name)
        .At(-200, y)
        .Add(Script<SelfSlideBar>(), field)
        .Children({
            Node("track").Add(Widget().Size(400, 20), &SelfSlideBar::uiWidget),
            Node("fill").Add(Sprite(), &SelfSlideBar::imgDi),
            Node("knob").Add(Widget().Size(40, 40)).Add(BoxCollider({40, 40, 0})).Bind(&SelfSlideBar::btn),
        });
  };
  // A switch and its slider share the same y, which pairs them on one line; the four lines are 160
  // apart, from 240 down to −240.
  return Node("AudioSettingPanel")
      .Add(Panel(0))
      .Add(Script<AudioSettingPanel>([](AudioSettingPanel& panel) { panel.intPanelId = PANEL_ID::AudioSettingPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(800, 700)),
          SettingsWidgets::CheckBox("checkTotal", -300, 240, &AudioSettingPanel::checkTotal),
          slider("slideTotal", 240, &AudioSettingPanel::slideTotal),
          SettingsWidgets::CheckBox("checkBGM", -300, 80, &AudioSettingPanel::checkBGM),
          slider("slideBGM", 80, &AudioSettingPanel::slideBGM),
          SettingsWidgets::CheckBox("checkYinXiao", -300, -80, &AudioSettingPanel::checkYinXiao),
          slider("slideYinXiao", -80, &AudioSettingPanel::slideYinXiao),
          SettingsWidgets::CheckBox("checkYuYin", -300, -240, &AudioSettingPanel::checkYuYin),
          slider("slideYuYin", -240, &AudioSettingPanel::slideYuYin),
      });
}

}  // namespace Veyrun
