/*
 * Keeps the recruitment pools of response 1035, merged by id, with each pool's last rewards both
 * as drawn and as shown. ChouJiangModel::Update first test-reads every element, then has
 * GetZhaoMuVo find or create each pool and lets that pool read its own element. The pool parses
 * the reward text and passes the result through GetDropList, which consults the owned heroes and
 * the hero templates to decide what is displayed.
 */
#include "models/ChouJiangModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/defines/ResourceType.h"
#include "models/HeroModel.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"
#include "tables/HeroTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

// Receives the raw keys, so a failed read never touches the pool itself. `f` stays plain text here
// until it is parsed into drops.
struct PoolCounters {
  int32_t id = 0;
  int32_t time = 0;
  int32_t baodiTime = 0;
  int32_t tihuanTime = 0;
  int32_t tihuanNum = 0;
  std::string f;
  int32_t shilianTime = 0;
};

const JsonLayout<PoolCounters>& PoolLayout() {
  static const JsonLayout<PoolCounters> layout = JsonLayout<PoolCounters>()
                                                     .Int32("a", &PoolCounters::id)
                                                     .Int32("b", &PoolCounters::time)
                                                     .Int32("c", &PoolCounters::baodiTime)
                                                     .Int32("d", &PoolCounters::tihuanTime)
                                                     .Int32("e", &PoolCounters::tihuanNum)
                                                     .Text("f", &PoolCounters::f, JsonPresence::Optional)
                                                     .Int32("g", &PoolCounters::shilianTime);
  return layout;
}

// Any link of this chain may be null; the hero then counts as not owned and is displayed as a
// hero.
bool OwnsHero(int32_t templateId) {
  DataPool* pool = DataPool::instance;
  HeroModel* heroes = pool && pool->models ? pool->models->heroModel.get() : nullptr;
  return heroes && heroes->GetHeroVoByTemplateId(templateId) != nullptr;
}

const StaticHeroVo* HeroTemplate(int32_t templateId) {
  StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroPool* table = store ? store->staticHeroPool.get() : nullptr;
  return table ? table->GetStaticDataVo(templateId) : nullptr;
}

}  // namespace

bool ChouJiangVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&ChouJiangVo::Update, this, data, reason);
  PoolCounters read;
  if (!PoolLayout().Read(read, data, reason)) return false;
  id = read.id;
  time = read.time;
  baodiTime = read.baodiTime;
  tihuanTime = read.tihuanTime;
  tihuanNum = read.tihuanNum;
  // Without "f" both reward lists keep their earlier content. `showReward` must come second, since
  // GetDropList works from `reward`.
  if (JsonFields::Find(data, "f")) {
    reward = DropVo::GetList(read.f);
    showReward = GetDropList();
  }
  shilianTime = read.shilianTime;
  return true;
}

// Turns heroes the player gains nothing new from into fragments and keeps the drawn order. For
// example, hero 7 drawn twice while not owned gives hero 7 first, then its `suipianNum` pieces of
// item `suipianId`; if hero 7 is already owned, both draws become fragments. Ownership is read at
// the moment of the call.
std::vector<DropVo> ChouJiangVo::GetDropList() const {
  VEYRUN_HOTFIX(&ChouJiangVo::GetDropList, this);
  std::vector<DropVo> shown;
  shown.reserve(reward.size());
  for (const DropVo& item : reward) {
    if (item.itemType != ResourceType::DROP_HERO) {
      shown.push_back(item);
      continue;
    }
    // Searches the output built so far, so only the first copy of an unowned hero stays a hero.
    bool listed = false;
    for (const DropVo& before : shown)
      if (before.itemType == ResourceType::DROP_HERO && before.itemId == item.itemId) listed = true;
    if (!listed && !OwnsHero(item.itemId)) {
      shown.push_back(item);
      continue;
    }
    const StaticHeroVo* hero = HeroTemplate(item.itemId);
    if (!hero) {
      Engine::Debug::LogError("ChouJiangVo.GetDropList: hero " + std::to_string(item.itemId) +
                              " has no template row; shown as drawn, not as fragments");
      shown.push_back(item);
      continue;
    }
    shown.emplace_back(ResourceType::DROP_COMMONITEM, hero->suipianId, hero->suipianNum);
  }
  return shown;
}

bool ChouJiangModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChouJiangModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "a");
  if (!list || !list->is_array()) {
    Engine::Debug::LogError(std::string("ChouJiangModel.Update: response 1035: key \"a\" ") +
                            (list ? "is not an array" : "missing"));
    return false;
  }
  // Every element is checked before any record changes.
  PoolCounters probe;
  std::string reason;
  for (size_t i = 0; i < list->size(); ++i) {
    // `probe` is only a target for checking; its values are thrown away.
    if (!PoolLayout().Read(probe, (*list)[i], &reason)) {
      Engine::Debug::LogError("ChouJiangModel.Update: response 1035: element " + std::to_string(i) + ": " + reason +
                              "; nothing changed");
      return false;
    }
  }
  // The pass above guarantees that each element is readable and has an integer "a", which indexing
  // a const element relies on. If two elements share an id, both go to the same pool and the later
  // one wins.
  for (const Json& element : *list) GetZhaoMuVo(element["a"].get<int32_t>())->Update(element);
  return true;
}

// Never returns null: an unknown id appends a pool with zero counters and no rewards, so even a
// plain lookup can grow the list.
std::shared_ptr<ChouJiangVo> ChouJiangModel::GetZhaoMuVo(int32_t id) {
  VEYRUN_HOTFIX(&ChouJiangModel::GetZhaoMuVo, this, id);
  for (const std::shared_ptr<ChouJiangVo>& vo : choujiangVos)
    if (vo->id == id) return vo;
  auto vo = std::make_shared<ChouJiangVo>();
  vo->id = id;
  choujiangVos.push_back(vo);
  return vo;
}

const std::vector<ResponseTable::Row> ChouJiangModel::responseRows{
    {1035, {MSG(choujiangModel, ChouJiangModel, Update)}},  // RESPONSE_CHOUJIANG
};

}  // namespace Veyrun
