#pragma once
// The screen of the loading scene "BattleLoadScene": it loads the scene that the entry object
// names (CurLoadLevelName) with activation held back, counts its bar from 0 to 100 one step a
// frame, then holds at 100 until the load reports at least 0.8, and only then lets the battle
// scene activate; so a switch takes at least 100 frames. Children: the bar "RateBar" and the tip
// "txtTip".

#include <cstdint>
#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeldSceneLoad;
class RateBar;

class LoadingBattlePanel : public Engine::Behaviour {
 public:
  static constexpr float kActivationProgress = 0.8f;

  Engine::Ref<RateBar> rateBar;
  Engine::Ref<Ui::Label> txtTip;
  std::unique_ptr<HeldSceneLoad> op;
  // The bar as shown, out of 100.
  int32_t progress = 0;

  LoadingBattlePanel();
  ~LoadingBattlePanel() override;

  void Start() override;
  Engine::Routine loadScene();

  static Prefab::Node Describe();

 private:
  void ShowProgress(int32_t value);
};

}  // namespace Veyrun
