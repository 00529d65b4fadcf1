#pragma once
// The walkers of the goal guide: each walks the steps of one guide of the goal-jump table and
// hands back the UI object each step points at. Subclasses choose the guide (and adjust the
// steps) for the rank-up, exploration-cell and exploration-progress goals. The rows are copied
// in at the start, so a walker never points into a table that was reloaded.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "tables/economy/GoalTables.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class MuBiaoGuide {
 public:
  // Tab targets of the main panel that a step may point at; CheckMainPanelClick skips the one
  // shown now (the formation tab, 54, is not among them).
  static constexpr int32_t kTabTargets[] = {0, 3, 18, 33};

  MuBiaoGuide(int32_t guideId, int32_t param1 = -1, int32_t param2 = -1, int32_t param3 = -1);
  virtual ~MuBiaoGuide() = default;
  MuBiaoGuide(const MuBiaoGuide&) = delete;
  MuBiaoGuide& operator=(const MuBiaoGuide&) = delete;

  // nowStep 0 and the guide's rows.
  virtual void StartGuide();
  // Takes the step `nowStep`: its target (or null) in `ts`; false when the guide has no such step.
  virtual bool GoNext(Engine::Ref<Engine::Transform>& ts);
  // The row of `nowStep` (also kept in staticMuBiaoJumpVo), or null.
  const StaticMuBiaoJumpVo* GetNowJumoVo();
  // Whether the row being handled points at the main panel's tab shown now and `nowClick` is
  // that tab's button.
  bool CheckMainPanelClick(Engine::Transform* nowClick);
  // A map step (-1, -2): tracks on the exploration map when it is the goal's map (or the goal
  // names none), then ends the pointer guide.
  void CheckMapClick(int32_t id);

  int32_t guideId = 0;
  int32_t nowStep = 0;
  int32_t param1 = -1;
  int32_t param2 = -1;
  int32_t param3 = -1;
  std::vector<StaticMuBiaoJumpVo> voList;
  // Into voList; null before the first step is looked up.
  const StaticMuBiaoJumpVo* staticMuBiaoJumpVo = nullptr;
  bool mubiaoTracking = true;

 protected:
  // The rows of `guideId` from the table (none without one), copied.
  void LoadSteps();
};

// Rank-up goals: the daily-dungeon guide when that screen is unlocked, else the rank guide.
class MBGWeiJieUp final : public MuBiaoGuide {
 public:
  static constexpr int32_t kDungeonPanel = 422;
  static constexpr int32_t kDungeonGuide = 11;
  static constexpr int32_t kRankGuide = 25;
  MBGWeiJieUp() : MuBiaoGuide(-1) {}
  void StartGuide() override;
};

// Exploration-cell goals: on another map than the goal's, the guide that first travels there.
class MBGTanSuoCell final : public MuBiaoGuide {
 public:
  using MuBiaoGuide::MuBiaoGuide;
  void StartGuide() override;
};

// Exploration-progress goals: the guide by what the goal's map offers now.
class MBGTanSuoProgress final : public MuBiaoGuide {
 public:
  static constexpr int32_t kBreakGuide = 29;
  static constexpr int32_t kBreakFrom = 2;
  static constexpr int32_t kBreakTo = 5;
  using MuBiaoGuide::MuBiaoGuide;
  void StartGuide() override;
  // Guide 29 with the break flag jumps from step 2 to 5.
  bool GoNext(Engine::Ref<Engine::Transform>& ts) override;

  bool breakGuide = false;
};

}  // namespace Veyrun
