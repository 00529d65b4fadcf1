#pragma once
// The cells of the daily-dungeon maps: the hub's enter cells, and on a level map its enemies,
// its chests and pickups (each guarded by one enemy) and the blocker before the boss.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DResourceCell.h"
#include "scenes/walkable/NormalMapBlockers.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EverydayFuBenVo;
struct StaticEverydayFuBenEnemyVo;
struct StaticEverydayFuBenResourceVo;

namespace DailyDungeonCells {
constexpr int32_t kGuideStep = 17;
// The guide goes on, the enemy's daily battle starts (type 2) and the screen remembers the enemy.
void StartFight(const std::shared_ptr<const StaticEverydayFuBenEnemyVo>& enemy);
}  // namespace DailyDungeonCells

class EverydayFuBenEnterCell : public Normal3DBaseCell {
 public:
  static constexpr const char* kOtherInProgress = "当前有正在进行中的副本挑战";

  Engine::Ref<Engine::GameObject> objActive;    // template
  Engine::Ref<Engine::GameObject> objInactive;  // template
  int32_t type = 0;                             // template

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  void OnFuBen(const Payload& obj = {});

  // The type can be entered now.
  bool CanEnter() const;

 private:
  bool listening_ = false;
};

class EverydayFuBenEnemyCell : public Normal3DBaseCell {
 public:
  static constexpr const char* kPrefabPath = "3DScene/EverydayFuBenScene/EverydayFuBenEnemyCell";
  static Prefab::Node Describe();

  std::shared_ptr<const StaticEverydayFuBenEnemyVo> staticEverydayFuBenEnemyVo;
  std::vector<Assets::AssetHandlePtr> modelHandles;

  void OnDestroy() override;
  void ShowClickEvent() override;
  void Init(std::shared_ptr<const StaticEverydayFuBenEnemyVo> row);
  void ShowView();
};

class EverydayFuBenResourceCell : public Normal3DResourceCell {
 public:
  static constexpr const char* kPrefabPath = "3DScene/EverydayFuBenScene/EverydayFuBenResourceCell";
  static Prefab::Node Describe();

  std::shared_ptr<const StaticEverydayFuBenResourceVo> staticEverydayFuBenResourceVo;
  std::shared_ptr<EverydayFuBenVo> everydayFuBenVo;

  using Normal3DResourceCell::SendPacket;
  void Init(std::shared_ptr<const StaticEverydayFuBenResourceVo> row, std::shared_ptr<EverydayFuBenVo> record);
  bool CheckClick() override;
  void SendPacket() override;
  void AutoCollect() override;
  void ShowView() override;

  // The guard is in the record's beaten enemies.
  bool GuardBeaten() const;
};

class EverydayFuBenBlocker : public NormalMapBlockers {
 public:
  static constexpr const char* kTip = "首领尚未出现，捡取所有资源召唤首领";

  bool block = true;
  std::function<void()> callBack;

  void ShowClickEvent() override;
  // The level takes the blocker away itself.
  void Hide() override;
};

}  // namespace Veyrun
