/*
 * Keeps one record per recruitment pool and prepares the rewards of its last draw for display. The
 * model matches elements to records by id, and a record then reads its own counters and, when the
 * message brings a draw, parses the rewards and derives the shown list from them. That derivation
 * asks the hero model which heroes are owned and the static tables what a hero is worth in
 * fragments.
 */
#include "models/economy/ChouJiangModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/defines/ResourceType.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

// "f", the last draw's rewards, is read apart: without it both reward lists keep their content.
const JsonLayout<ChouJiangVo>& PoolLayout() {
  using V = ChouJiangVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::id, JsonPresence::Id)
                                          .Int32("b", &V::time)
                                          .Int32("c", &V::baodiTime)
                                          .Int32("d", &V::tihuanTime)
                                          .Int32("e", &V::tihuanNum)
                                          .Int32("g", &V::shilianTime)
                                          .Also("f");
  return layout;
}

// Answers false while the pool, its models or the hero model is missing, so a hero then counts as
// new and is shown as drawn.
bool OwnsHero(int32_t templateId) {
  DataPool* pool = DataPool::instance;
  HeroModel* heroes = pool && pool->models ? pool->models->heroModel.get() : nullptr;
  return heroes && heroes->GetHeroVoByTemplateId(templateId) != nullptr;
}

// Null when the table is not there as well as when it has no such row; GetDropList handles both
// alike.
const StaticHeroVo* HeroTemplate(int32_t templateId) {
  StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroPool* table = store ? store->staticHeroPool.get() : nullptr;
  return table ? table->GetStaticDataVo(templateId) : nullptr;
}

}  // namespace

bool ChouJiangVo::Update(const JsonView& data, std::string* reason) {
  VEYRUN_HOTFIX(&ChouJiangVo::Update, this, data, reason);
  JsonView lastDraw;
  if (!PoolLayout().Read(*this, data, reason, &lastDraw)) return false;
  std::string drawn;
  if (JsonFields::ReadFound(lastDraw, "f", drawn, reason, JsonPresence::Optional)) {
    reward = DropVo::GetList(drawn);
    // Must follow the assignment of reward, which GetDropList reads. Ownership is judged at this
    // moment and the result is stored, so a hero gained later does not change the shown list of
    // this draw.
    showReward = GetDropList();
  }
  return true;
}

// Keeps the order and number of the drawn items. For example, a draw of an unowned hero 7, an item
// and hero 7 again gives hero 7, the item, then suipianNum pieces of suipianId; if hero 7 was
// already owned, both heroes become fragments.
std::vector<DropVo> ChouJiangVo::GetDropList() const {
  VEYRUN_HOTFIX(&ChouJiangVo::GetDropList, this);
  std::vector<DropVo> shown;
  shown.reserve(reward.size());
  for (const DropVo& item : reward) {
    if (item.itemType != ResourceType::DROP_HERO) {
      shown.push_back(item);
      continue;
    }
    bool listed = false;
    // Looks in the shown list, not in reward, since reward contains the current item itself and
    // would match at once.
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

bool ChouJiangModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&ChouJiangModel::Update, this, json);
  constexpr const char* kWhere = "ChouJiangModel.Update";
  if (!Models::IsMessage(json, kWhere, 1035)) return false;
  const JsonView list = Models::FindArray(json, "a", kWhere, 1035);
  if (!list) return true;
  // A long list finds its pools through an index of the held ones; a short one asks GetZhaoMuVo.
  struct IdAt {
    // Points to the vector and not to its elements, so the index keeps working when push_back
    // below moves the storage.
    const std::vector<std::shared_ptr<ChouJiangVo>>* held;
    int32_t operator()(size_t i) const { return (*held)[i]->id; }
  };
  const bool indexed = list.size() > KeyedMerge::kScannedElements;
  // Sized for the case where every element brings a new pool; a short list passes 0 because the
  // index is not used.
  KeyedMerge::PositionIndex<IdAt> index(IdAt{&choujiangVos}, indexed ? choujiangVos.size() + list.size() : 0);
  if (indexed)
    for (size_t i = 0; i < choujiangVos.size(); ++i) index.Add(i);
  // The pool's id alone first: its record, found by it, reads the whole pool.
  const KeyedMerge::IdKey<int32_t> idOf{"a"};
  Models::ForEachElement(list, kWhere, 1035, "pool", [&](const JsonView& element, std::string& notes) {
    int32_t id = 0;
    if (!idOf(element, id, &notes)) return false;
    if (!indexed) return GetZhaoMuVo(id)->Update(element, &notes);
    // A negative position means that no record has this id yet, neither from before nor from an
    // earlier element of this message.
    const std::ptrdiff_t at = index.Find(id);
    if (at >= 0) return choujiangVos[static_cast<size_t>(at)]->Update(element, &notes);
    auto vo = std::make_shared<ChouJiangVo>();
    // Set before index.Add, because the index gets the id of a position through IdAt, which reads
    // it from the record.
    vo->id = id;
    choujiangVos.push_back(vo);
    index.Add(choujiangVos.size() - 1);
    return vo->Update(element, &notes);
  });
  return true;
}

// Not a plain lookup: asking for an unknown id adds a record to choujiangVos. Its id is set at
// once, so the next call with that id returns the same record.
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
    {1035, {VIEW(choujiangModel, ChouJiangModel, Update)}},  // RESPONSE_CHOUJIANG
};

}  // namespace Veyrun
