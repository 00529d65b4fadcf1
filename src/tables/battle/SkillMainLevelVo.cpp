/*
 * Reads and writes a held skill's id and level as JSON and finds its table rows through the
 * StaticDataPool instance. Update fills the record, and both lookups then go by templateId: one
 * fetches the row for the current level, the other the skill's whole list, which it caches.
 */
#include "tables/battle/SkillMainLevelVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

const JsonLayout<SkillMainLevelVo>& Layout() {
  static const JsonLayout<SkillMainLevelVo> layout = JsonLayout<SkillMainLevelVo>()
                                                         .Int32("a", &SkillMainLevelVo::templateId, JsonPresence::Id)
                                                         .Int32("b", &SkillMainLevelVo::level);
  return layout;
}

// A static empty vector lets staticSkillVoList return a reference even when there is no list to
// refer to.
const std::vector<StaticSkillVo>& NoRows() {
  static const std::vector<StaticSkillVo> none;
  return none;
}

}  // namespace

bool SkillMainLevelVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&SkillMainLevelVo::Update, this, data, reason);
  if (!Layout().Read(*this, data, reason)) return false;
  open = true;
  return true;
}

Json SkillMainLevelVo::GetJsonData() const {
  VEYRUN_HOTFIX(&SkillMainLevelVo::GetJsonData, this);
  return Layout().Write(*this);
}

const StaticSkillVo* SkillMainLevelVo::GetStaticSkillVo() {
  VEYRUN_HOTFIX(&SkillMainLevelVo::GetStaticSkillVo, this);
  StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return nullptr;
  return store->staticMainSkillPool->GetStaticDataVo(templateId, level == 0 ? 1 : level);
}

const std::vector<StaticSkillVo>& SkillMainLevelVo::staticSkillVoList() {
  VEYRUN_HOTFIX(&SkillMainLevelVo::staticSkillVoList, this);
  // The cached list serves only while templateId is still the id it was fetched for, which listId_
  // records. An empty answer is not cached, so a later call looks again.
  if (_staticSkillVoList && listId_ == templateId) return *_staticSkillVoList;
  _staticSkillVoList.reset();
  StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return NoRows();
  const std::vector<StaticSkillVo>* rows = store->staticMainSkillPool->GetStaticDataVoList(templateId);
  if (!rows) return NoRows();
  // Shares the pool's life, so a reload cannot leave the list dangling.
  _staticSkillVoList = std::shared_ptr<const std::vector<StaticSkillVo>>(store->staticMainSkillPool, rows);
  listId_ = templateId;
  return *_staticSkillVoList;
}

}  // namespace Veyrun
