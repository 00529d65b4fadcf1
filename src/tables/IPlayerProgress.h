#pragma once
// The player's progress as the unlock rows and the fog regions test it: the role level, the
// finished exploration tasks and the endless-tower floor reached. The model layer installs the
// real one; until then the stand-in answers from its own fields.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IPlayerProgress {
 public:
  virtual ~IPlayerProgress() = default;
  // `level` of the role record.
  virtual int32_t RoleLevel() = 0;
  // Whether the exploration task is among the finished ones.
  virtual bool IsTaskFinished(int32_t taskId) = 0;
  // The tower floor to be fought next (floors below it are passed).
  virtual int32_t TowerLevel() = 0;
};

namespace StandIns {

class PlayerProgress final : public IPlayerProgress {
 public:
  int32_t RoleLevel() override { return level; }
  bool IsTaskFinished(int32_t taskId) override {
    return std::find(finishedTaskIds.begin(), finishedTaskIds.end(), taskId) != finishedTaskIds.end();
  }
  int32_t TowerLevel() override { return towerLevel; }
  void Reset() { *this = PlayerProgress(); }

  int32_t level = 0;
  std::vector<int32_t> finishedTaskIds;
  int32_t towerLevel = 0;
};

}  // namespace StandIns

using PlayerProgressSeam = Seam<IPlayerProgress, StandIns::PlayerProgress>;

}  // namespace Veyrun
