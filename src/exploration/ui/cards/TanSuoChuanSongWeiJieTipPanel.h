#pragma once
// The gate task's "not yet" tip (421): which main-character rank or tower floor opens the way on,
// and a go button that opens the goal guide to where the player can get it.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoChuanSongWeiJieTipPanel : public BasePanel {
 public:
  static constexpr int32_t kConditionRank = 3;   // the role's level reaches `num`
  static constexpr int32_t kConditionTower = 4;  // the endless tower's floor `num` is cleared
  static constexpr int32_t kGateTask = 8;        // finishType of a gate task
  static constexpr int32_t kTowerGuide = 23;
  static constexpr int32_t kDungeonGuide = 11;
  static constexpr int32_t kThisMapGuide = 25;
  static constexpr int32_t kOtherMapGuide = 26;

  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnGo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::vector<StaticTanSuoTaskCondition> conditions;

  void Start() override;
  void OnDestroy() override;
  // The task row and the conditions to tell, in the row's order.
  virtual void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                      std::vector<StaticTanSuoTaskCondition> conditions);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  // "主角" + rank name + sub-rank + "阶" of rank row `num`; empty (logged) without that row.
  static std::string RankText(int64_t num);
  static bool RankMet(int64_t num);
  static bool TowerMet(int64_t num);

  static Prefab::Node Describe();

 private:
  // Goal guide `guideId` with `param1`.
  static void OpenGuide(int32_t guideId, int32_t param1);
};

}  // namespace Veyrun
