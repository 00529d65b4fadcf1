/*
 * Answers questions about the guide tables straight from the static data pool. The row getters
 * look the pool up on each call and keep nothing. The runnable test goes through one static record
 * of rejected guides, which is rebuilt as soon as either table is another object than at the last
 * check.
 */
#include "tutorial/engine/GuideRows.h"

#include <set>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {

namespace {

// The pools are held weakly, so this record never keeps replaced tables alive. `any` tells a check
// already made without tables from no check at all, since both pointers are null in either case.
struct Checked {
  std::weak_ptr<const StaticGuideOpenPool> open;
  std::weak_ptr<const StaticGuideStepPool> steps;
  bool any = false;
  std::set<int32_t> rejected;
};

Checked& LastCheck() {
  static Checked checked;
  return checked;
}

// Checks the tables loaded now, once per pair of pools.
const std::set<int32_t>& Rejected() {
  Checked& last = LastCheck();
  StaticDataPool* tables = StaticDataPool::instance;
  std::shared_ptr<const StaticGuideOpenPool> open = tables ? tables->staticGuideOpenPool : nullptr;
  std::shared_ptr<const StaticGuideStepPool> steps = tables ? tables->staticGuideStepPool : nullptr;
  if (last.any && last.open.lock() == open && last.steps.lock() == steps) return last.rejected;
  // The new record is stored before the rows are walked. Without an open table it stays empty, so
  // every guide then counts as runnable.
  last = Checked{open, steps, true, {}};
  if (!open) return last.rejected;
  for (const StaticGuideOpenVo& row : open->datapool) {
    const std::vector<const StaticGuideStepVo*> rows =
        steps ? steps->GetStaticDataVo(row.id) : std::vector<const StaticGuideStepVo*>{};
    bool first = false;
    for (const StaticGuideStepVo* step : rows) first = first || step->step == 0;
    // Rows numbered 0, 2 pass this test; rows numbered 1, 2 do not, and neither does a guide
    // without rows.
    if (first) continue;
    last.rejected.insert(row.id);
    Engine::Debug::LogWarning(
        "Config/GuideOpen: guide " + std::to_string(row.id) +
        (rows.empty() ? " has no steps in Config/GuideStep" : " has no step 0 in Config/GuideStep") +
        "; it is left out");
  }
  return last.rejected;
}

}  // namespace

// Null without tables. The pointer leads into the pool's own rows, so it must not be kept beyond
// the pool.
const std::vector<StaticGuideOpenVo>* GuideRows::OpenRows() {
  VEYRUN_HOTFIX(&GuideRows::OpenRows);
  StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticGuideOpenPool ? &tables->staticGuideOpenPool->datapool : nullptr;
}

const StaticGuideOpenVo* GuideRows::OpenRow(int32_t id) {
  VEYRUN_HOTFIX(&GuideRows::OpenRow, id);
  StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticGuideOpenPool ? tables->staticGuideOpenPool->GetStaticDataVo(id) : nullptr;
}

// Each row is copied, so a guide in progress keeps valid steps when the pool is replaced. Without
// a step table the list is empty.
GuideRows::Steps GuideRows::StepsOf(int32_t guideId) {
  VEYRUN_HOTFIX(&GuideRows::StepsOf, guideId);
  Steps steps;
  StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticGuideStepPool) return steps;
  for (const StaticGuideStepVo* row : tables->staticGuideStepPool->GetStaticDataVo(guideId))
    steps.push_back(std::make_shared<const StaticGuideStepVo>(*row));
  return steps;
}

bool GuideRows::Runnable(int32_t guideId) {
  VEYRUN_HOTFIX(&GuideRows::Runnable, guideId);
  return Rejected().count(guideId) == 0;
}

}  // namespace Veyrun
