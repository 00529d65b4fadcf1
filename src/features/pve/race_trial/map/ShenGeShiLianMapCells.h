#pragma once
// The cells of the race-trial maps: the hub's enter cells and big box, and on a stage map one
// enemy cell per uncleared level, one box cell per unopened box and the level blockers. A level
// is fought through the challenge screen (408), a box is guarded by its level, and today's pass
// limit applies to both.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DResourceCell.h"
#include "scenes/walkable/NormalMapBlockers.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class NormalBoxOpen3DAnim;
class ShenGeShiLianVo;
struct StaticShenGeShiLianBoxVo;
struct StaticShenGeShiLianResourceVo;
struct StaticShenGeShiLianVo;

namespace RaceTrialCells {
constexpr const char* kLimitTip = "每天可通过50关试炼。";
// The pass limit reached: the tip; else the challenge screen with the record.
void OpenChallengeOrTip(const std::shared_ptr<ShenGeShiLianVo>& record);
}  // namespace RaceTrialCells

class ShenGeShiLianEnterCell : public Normal3DBaseCell {
 public:
  Engine::Ref<Engine::GameObject> groupActive;  // template
  int32_t type = 0;                             // template

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  void ShowView(const Payload& obj = {});

 private:
  bool listening_ = false;
};

class ShenGeShiLianEnemyCell : public Normal3DBaseCell {
 public:
  static constexpr const char* kPrefabPath = "3DScene/ShenGeShiLianScene/ShenGeShiLianEnemyCell";
  static Prefab::Node Describe();

  std::shared_ptr<const StaticShenGeShiLianVo> staticShenGeShiLianVo;
  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;

  void ShowClickEvent() override;
  void Init(std::shared_ptr<const StaticShenGeShiLianVo> row, std::shared_ptr<ShenGeShiLianVo> record);
  void ShowView();
};

class ShenGeShiLianResourceCell : public Normal3DResourceCell {
 public:
  static constexpr const char* kPrefabPath = "3DScene/ShenGeShiLianScene/ShenGeShiLianSmallBoxCell";
  static Prefab::Node Describe();

  std::shared_ptr<const StaticShenGeShiLianResourceVo> staticShenGeShiLianResourceVo;
  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;

  using Normal3DResourceCell::SendPacket;
  void Init(std::shared_ptr<const StaticShenGeShiLianResourceVo> row, std::shared_ptr<ShenGeShiLianVo> record);
  bool CheckClick() override;
  void SendPacket() override;
  void AutoCollect() override;
  void ShowView() override;

  // The record's progress reaches the box's level.
  bool Unlocked() const;
};

class ShenGeShiLianBlocker : public NormalMapBlockers {
 public:
  static constexpr const char* kTip = "捡取资源解锁道路";
  void ShowClickEvent() override;
};

class ShenGeShiLianBigBoxCell : public Normal3DBaseCell {
 public:
  static constexpr int32_t kMapEvent = 10003;
  static constexpr int32_t kGuide = 21;
  static constexpr const char* kGuideTip = "请点击传送门进入关卡";

  bool ifOpening = false;
  float openBoxDuration = 1.5f;
  std::shared_ptr<const StaticShenGeShiLianBoxVo> staticShenGeShiLianBoxVo;
  Engine::Ref<NormalBoxOpen3DAnim> boxOpenAnim;

  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  void Remove() override;
  AStarSpace::Node GetTargetNode() override;
  void ShowView();
  void InitBoxOpenAnim();
  void SendPacket(const Payload& obj = {});
};

}  // namespace Veyrun
