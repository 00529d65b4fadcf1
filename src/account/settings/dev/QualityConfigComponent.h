#pragma once
// The graphics test panel's editor of the device's graphics settings: nine switches and six
// values, every setting but the effect level. A change is applied through the setting's own
// setter and saved at once; an input whose whole text is not a number changes and saves
// nothing. Developer builds only.

#if VEYRUN_DEV_TOOLS

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab
namespace Veyrun::Ui {
class Input;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfCheckBox;

class QualityConfigComponent : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<SelfCheckBox> checkPostProcessing;
  Engine::Ref<SelfCheckBox> checkGradingMode;
  Engine::Ref<SelfCheckBox> checkBloomPost;
  Engine::Ref<SelfCheckBox> checkColorAdjustPost;
  Engine::Ref<SelfCheckBox> checkVignettePost;
  Engine::Ref<SelfCheckBox> checkGuassianBlur;
  Engine::Ref<SelfCheckBox> checkOtherPost;
  Engine::Ref<SelfCheckBox> checkFXAA;
  Engine::Ref<SelfCheckBox> checkHDR;
  Engine::Ref<Ui::Input> txtRenderScale;
  Engine::Ref<Engine::GameObject> btnRenderScale;
  Engine::Ref<Ui::Input> txtLightNum;
  Engine::Ref<Engine::GameObject> btnLightNum;
  Engine::Ref<Ui::Input> txtTargetFrameRate;
  Engine::Ref<Engine::GameObject> btnTargetFrameRate;
  Engine::Ref<Ui::Input> txtShadowQuality;
  Engine::Ref<Engine::GameObject> btnShadowQuality;
  Engine::Ref<Ui::Input> txtReflectionQuality;
  Engine::Ref<Engine::GameObject> btnReflectionQuality;
  Engine::Ref<Ui::Input> txtMSAA;
  Engine::Ref<Engine::GameObject> btnMSAA;

  // The component's subtree of the test panel.
  static Prefab::Node Describe();

  void Start() override;
  // Shows the settings as they are, writing nothing.
  void Init();
  // The box's state into its switch, then a save; the "other effects" switch re-applies every
  // volume under the 3D scene manager once more after the save.
  void OnCheck(SelfCheckBox* box);
  // The paired input's number into its setting, then a save.
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
