#pragma once
// An older set of graphics test switches on the graphics test panel. Only the FXAA box acts: it
// gives the 3D scene manager's main camera fast approximate anti-aliasing while ticked and none
// while not, without touching the saved settings. The other boxes and the buttons do nothing.
// Developer builds only.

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
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfCheckBox;

class EffectChangeComponent : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<SelfCheckBox> checkPostProcessing;
  Engine::Ref<SelfCheckBox> checkPostProcessingHighDymical;
  Engine::Ref<SelfCheckBox> checkPostProcessingFastSRGB;
  Engine::Ref<SelfCheckBox> checkBloomPost;
  Engine::Ref<SelfCheckBox> checkColorAdjustPost;
  Engine::Ref<SelfCheckBox> checkVignettePost;
  Engine::Ref<SelfCheckBox> checkOtherPost;
  Engine::Ref<SelfCheckBox> checkFXAA;
  Engine::Ref<SelfCheckBox> checkHighRate;
  Engine::Ref<SelfCheckBox> checkShadow;
  Engine::Ref<SelfCheckBox> checkHDR;
  Engine::Ref<Ui::Label> txtScreenWidth;
  Engine::Ref<Ui::Label> txtRenderScale;
  Engine::Ref<Ui::Label> txtLightNum;
  Engine::Ref<Engine::GameObject> btnChangeScreen;
  Engine::Ref<Engine::GameObject> btnRenderScale;
  Engine::Ref<Engine::GameObject> btnLightNum;

  // The component's subtree of the test panel.
  static Prefab::Node Describe();

  void Start() override;
  void OnCheck(SelfCheckBox* box);
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
