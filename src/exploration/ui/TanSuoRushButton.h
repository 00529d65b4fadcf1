#pragma once
// The rush button: the avatar dashes forward at the cost of energy that refills with the fixed
// step. It serves the exploration scene and the small walkable maps of other modes, whichever
// screen binds it; before either is bound a tap only checks the energy. Energy is taken only
// when a rush really starts.

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class NormalMapScene;
class TanSuo3DScene;

class TanSuoRushButton : public Engine::Behaviour {
 public:
  static constexpr const char* kNoEnergyTip = "现在没有足够能量冲刺";
  static constexpr const char* kRushingTip = "正在冲刺中";
  static constexpr const char* kRushSound = "UI/16-cc";
  static constexpr int32_t kRushSoundChannel = 1;

  float fullEnergy = 60;
  float rushEnergy = 20;
  float recoverEnergy = 1;
  Engine::Ref<Engine::GameObject> btnRush;
  Engine::Ref<Ui::Sprite> imgEnergy;
  Engine::Ref<Engine::GameObject> trasnLeft;
  Engine::Ref<Engine::GameObject> trasnRight;
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;
  Engine::Ref<NormalMapScene> normal3DScene;
  float nowEnergy = 60;

  void Start() override;
  void OnDestroy() override;

  void Init(TanSuo3DScene* scene);
  void Init(NormalMapScene* scene);
  void BtnClick(Engine::GameObject* button);
  // Moves `btnRush` to the marker of the saved hand setting (left when unset).
  void OnChangeLeftHand(const Payload& obj = {});
  void OnFrame();
};

}  // namespace Veyrun
