#pragma once
// The pause dialog (screen 2022) the battle screen opens over a paused battle: give up, retry
// and continue. Give up and retry abandon the battle without a result and close the battle
// screen; continue resumes a battle that is still paused. Children: "btnFangQi", "btnChongShi",
// "btnJiXu".

#include <functional>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleSuspendPanel : public BattleSuspendPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/BattlePanel/BattleSuspendPanel";
  static Prefab::Node Describe();

  void Awake() override;
  void Create(std::function<void()> remAction, BattleControl* batControl) override;
  void BtnClick(Engine::GameObject* goObj);

  Engine::Ref<Engine::GameObject> btnFangQi;
  Engine::Ref<Engine::GameObject> btnChongShi;
  Engine::Ref<Engine::GameObject> btnJiXu;
  std::function<void()> onRestart;
  Engine::Ref<BattleControl> battleControl;

 private:
  // Abandons the battle and closes the battle screen.
  void GiveUp();
};

}  // namespace Veyrun
