/*
 * Sets up a battle on the installed skill library with an effect table owned by the test. Row adds
 * effects to that table, SkillRow refers to them by id, and Fighter turns skill rows into a
 * fighter's skills, while the text trace lets TraceCount check what happened.
 */
#include "battle/SkillTestSupport.h"

#include "battle/core/BattleTrace.h"
#include "battle/skills/SkillLibrary.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun::Testing {

void SkillTest::SetUp() {
  BattleTest::SetUp();
  Skills::Install(skillLibrary);
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  effects = std::make_shared<StaticEffectPool>();
  // Rows are handed out by address: the table never grows past this.
  effects->datapool.reserve(64);
  StaticDataPool::instance->staticEffectPool = effects;
  InitBattle();
  Grid();
  // A seed of 0 would draw 0 for ever, which every chance test passes.
  centre()->seed = {1};
  control->trace().SetMode(BattleTraceMode::Text);
}

void SkillTest::TearDown() {
  // Must come before BattleTest::TearDown, which may destroy the StaticDataPool that `instance`
  // points to.
  StaticDataPool::instance->staticEffectPool.reset();
  skillLibrary.End();
  BattleTest::TearDown();
}

StaticEffectVo& SkillTest::Row(int32_t id, const std::string& find, const std::vector<std::string>& entries,
                               int32_t yanChi, int32_t allTime) {
  // At full capacity push_back would move the rows and leave earlier references dangling.
  EXPECT_LT(effects->datapool.size(), effects->datapool.capacity());
  StaticEffectVo row;
  row.id = id;
  row.eftType = 1;
  row.yanChiTime = yanChi;
  row.eftAllTime = allTime;
  if (!find.empty()) row.findParm = PasSkiEftVo(find);
  for (const std::string& e : entries) row.eftsParms.emplace_back(e);
  effects->datapool.push_back(std::move(row));
  return effects->datapool.back();
}

std::shared_ptr<StaticSkillVo> SkillTest::SkillRow(int32_t id, std::vector<int32_t> rows) {
  auto row = std::make_shared<StaticSkillVo>();
  row->id = id;
  row->skillType = 1;
  row->skillEffectIds = std::move(rows);
  return row;
}

std::shared_ptr<ProbeFighter> SkillTest::Fighter(const FighterSpec& spec,
                                                 std::vector<std::shared_ptr<StaticSkillVo>> rows,
                                                 const std::function<void(BattleRoleVo&)>& edit) {
  return AddArmed(spec, [&](BattleRoleVo& vo) {
    // Set before `edit` runs, so a test can override it and also change the skills just added.
    vo.nuqiMax = 1000;
    for (auto& row : rows) vo.battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
    if (edit) edit(vo);
  });
}

size_t SkillTest::TraceCount(const std::string& text) const {
  const std::string& log = control->logData();
  size_t n = 0;
  // The search resumes behind each hit, so "aa" counts twice in "aaaa". `text` must not be empty,
  // or the search would never advance.
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
  return n;
}

// The lock refers to `actor` without owning it.
std::shared_ptr<SkiLockTargetData> SkillTest::Lock(BaseActive* actor) {
  auto lock = std::make_shared<SkiLockTargetData>();
  lock->ifOK = true;
  lock->keyActor = actor;
  lock->keyTagPos->x = 2;
  lock->keyTagPos->y = 3;
  lock->keyTagFow->x = 0;
  lock->keyTagFow->y = 1;
  return lock;
}

}  // namespace Veyrun::Testing
