#pragma once
// The sound settings screen: switches and volumes of the master output, the music, the effects
// and the spoken voice. Each change goes straight to the saved settings (ConfigVo), which apply
// and store it; the effects controls drive channels 1 and 3 together, the voice channel 2.

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun {

class SelfCheckBox;
class SelfSlideBar;

class AudioSettingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/AudioSettingPanel";

  // Authored.
  Engine::Ref<SelfCheckBox> checkTotal;
  Engine::Ref<SelfCheckBox> checkBGM;
  Engine::Ref<SelfCheckBox> checkYinXiao;
  Engine::Ref<SelfCheckBox> checkYuYin;
  Engine::Ref<SelfSlideBar> slideTotal;
  Engine::Ref<SelfSlideBar> slideBGM;
  Engine::Ref<SelfSlideBar> slideYinXiao;
  Engine::Ref<SelfSlideBar> slideYuYin;

  void Start() override;
  void OnCheck(SelfCheckBox* checkBox);
  // Both the dragging and the release callback; values outside 0..1 are clamped first.
  void OnSlideChange(SelfSlideBar* slideBar);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
