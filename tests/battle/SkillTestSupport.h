#pragma once
// Battles with the real skills library: fighters get the game's cast judges and the battle the
// game's execution centre; effect rows and skills are made in code over an effect table of
// their own, and a probe execution records what the centre does with it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Testing {

// An execution that records its calls; its frame runs an optional action.
class ProbeExecution : public BaseSkillExecute {
 public:
  explicit ProbeExecution(std::string name = {}, std::vector<std::string>* log = nullptr)
      : name(std::move(name)), log(log) {}
  void OnFrame(int64_t frame) override {
    frames.push_back(frame);
    if (onFrame) onFrame(*this, frame);
  }
  void OnDestroy() override {
    if (log) log->push_back(name + " end");
    BaseSkillExecute::OnDestroy();
  }
  void ClearFxWhenBattleEnd() override {
    if (log) log->push_back(name + " clear");
    BaseSkillExecute::ClearFxWhenBattleEnd();
  }

  std::string name;
  std::vector<std::string>* log;
  std::vector<int64_t> frames;
  std::function<void(ProbeExecution&, int64_t)> onFrame;
};

class SkillTest : public BattleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An effect row of the test table; `find` is the target rule and its parameters ("" none).
  StaticEffectVo& Row(int32_t id, const std::string& find = "", const std::vector<std::string>& effects = {},
                      int32_t yanChi = 0, int32_t allTime = 0);
  // A skill row of that id (judge level id / 10000) over the given effect rows.
  std::shared_ptr<StaticSkillVo> SkillRow(int32_t id, std::vector<int32_t> rows = {});
  // A fighter with the skills of these rows, each given its own battle record.
  std::shared_ptr<ProbeFighter> Fighter(const FighterSpec& spec,
                                        std::vector<std::shared_ptr<StaticSkillVo>> skills = {},
                                        const std::function<void(BattleRoleVo&)>& edit = nullptr);
  BattleSkiUnitCenter& skills() const { return *control->battleSkiUnitCenter; }
  BaseJudgerSkillCast& Judge(BaseActive& fighter, size_t k = 0) { return *fighter.skillJudges.at(k); }
  // How many times the trace names `text`.
  size_t TraceCount(const std::string& text) const;
  // A successful lock on `actor`, aimed at cell (2, 3) facing +y.
  static std::shared_ptr<SkiLockTargetData> Lock(BaseActive* actor);

  std::shared_ptr<StaticEffectPool> effects;
  InstallScope skillLibrary;
};

}  // namespace Veyrun::Testing
