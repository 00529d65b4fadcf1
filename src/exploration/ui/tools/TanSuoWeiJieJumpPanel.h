#pragma once
// The rank jump panel (4007): two ways to gain rank. The exploration option leads the goal guide
// to the first map that still has an enemy to beat; the tower option opens the tower and its idle
// rewards. Both bring the main screen to its exploration tab first. Grey on the tower button is
// only a look: it acts the same.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TanSuoWeiJieJumpPanel : public BasePanel {
 public:
  static constexpr const char* kNoEnemyTip = "探索地图中的怪物已全被消灭，请前往领取挂机奖励";
  static constexpr const char* kTowerLockedTip = "通关蛮荒试炼第三关之后可以领取挂机奖励";
  // The main screen's exploration tab.
  static constexpr int32_t kTanSuoTab = 2;
  // Goal-guide ids: walk to the tracked cell of this map, or change to map `m`.
  static constexpr int32_t kGuideThisMap = 25;
  static constexpr int32_t kGuideOtherMap = 26;
  // The tower's idle rewards need its fourth floor.
  static constexpr int32_t kTowerLevel = 4;
  static constexpr float kTrackingDelay = 0.1f;

  Engine::Ref<Engine::GameObject> groupTanSuo;  // template
  Engine::Ref<Engine::GameObject> btnGoTanSuo;  // template
  Engine::Ref<Engine::GameObject> groupWuJin;   // template
  Engine::Ref<Engine::GameObject> btnGoWuJin;   // template

  void Start() override;
  void OnDestroy() override;

  // Greys the tower button while the tower is locked.
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();

 private:
  void GoTanSuo();
  void GoWuJin();
  // The delayed step of the exploration option on the current map.
  void StartTracking(const Payload& obj);
};

}  // namespace Veyrun
