#pragma once
// The coaches of the main character's skills, the exhibits, the hero codex and the main
// character's level, and the two that callers build: the way back to a main tab and the way to
// a daily dungeon.

#include <cstdint>

#include "tutorial/coaching/BattleFailGuide.h"

namespace Veyrun {

class TanSuo3DScene;

class BFGMainSkill final : public BattleFailGuide {
 public:
  bool CheckGuide() override;
  CoachStep GetNextStep() override;
};

class BFGChenLiePin final : public BattleFailGuide {
 public:
  bool CheckGuide() override;
  CoachStep GetNextStep() override;
};

class BFGTuJian final : public BattleFailGuide {
 public:
  bool CheckGuide() override;
  CoachStep GetNextStep() override;
};

// Three sub-goals, tried in order: claim the idle rewards of the wild-trial tower when they
// give the next rank, travel to a map with enemies left, challenge the tower.
class BFGMainLevel final : public BattleFailGuide {
 public:
  // The battle type of the main-level dungeon, after whose defeat the coach never travels.
  static constexpr int32_t kFuBen = 1;
  // The special action: head for the weakest enemy of the current map.
  static constexpr int32_t kGoWeakestEnemy = -2;
  // The tower's idle rewards are coached from this floor on.
  static constexpr int32_t kIdleFloor = 4;

  bool CheckGuide() override;
  CoachStep GetNextStep() override;
  void SetBattleType(int32_t battleType);
  // Seconds of idle since `lastGuaJiTime`, in 64 bits and never below 0.
  static int64_t IdleSeconds(int64_t serverMs, int64_t lastGuaJiTime);
  // The exploration scene, when it exists.
  static TanSuo3DScene* ExplorationScene();

  bool checkBox = false;
  bool checkMap = false;
  bool checkManHuang = false;
  int32_t mapId = 0;
  int32_t battleType = 0;

 private:
  void Clear();
  CoachStep ClaimStep();
  CoachStep MapStep();
  CoachStep TowerStep();
};

class BFGMainMenu final : public BattleFailGuide {
 public:
  explicit BFGMainMenu(int32_t index) : index(index) {}
  CoachStep GetNextStep() override;
  int32_t index = 0;
};

class BFGFuBen final : public BattleFailGuide {
 public:
  explicit BFGFuBen(int32_t fubenType) : fubenType(fubenType) {}
  CoachStep GetNextStep() override;
  int32_t fubenType = 0;
};

}  // namespace Veyrun
