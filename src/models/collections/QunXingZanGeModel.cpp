/*
 * Keeps hero and skill entries by id and groups them under the hymns of the table. Update first
 * makes sure the hymns exist, then reads each array into the model's entries and hands every entry
 * to the hymn whose row lists its id. Model and hymn share the same entry objects, so a new level
 * shows in both. An entry that no hymn lists stays in the model alone.
 */
#include "models/collections/QunXingZanGeModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/defines/AttributeDefine.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "QunXingZanGeModel.Update";
constexpr int32_t kCode = 1213;

const JsonLayout<QunXingZanGeDataVo>& EntryLayout() {
  static const JsonLayout<QunXingZanGeDataVo> layout = JsonLayout<QunXingZanGeDataVo>()
                                                           .Int32("a", &QunXingZanGeDataVo::id, JsonPresence::Id)
                                                           .Int32("b", &QunXingZanGeDataVo::level);
  return layout;
}

QunXingZanGeDataVo* FindEntry(const std::vector<QunXingZanGeEntry>& entries, int32_t id) {
  for (const QunXingZanGeEntry& entry : entries)
    if (entry->id == id) return entry.get();
  return nullptr;
}

// The entry with that id in `entries`, appended when missing.
QunXingZanGeEntry& EntryFor(std::vector<QunXingZanGeEntry>& entries, int32_t id) {
  // Returning the existing handle keeps one object per id, which the pointer comparisons in
  // UpdateHero and UpdateSkill rely on. The reference is valid only until the next append to this
  // vector.
  for (QunXingZanGeEntry& entry : entries)
    if (entry->id == id) return entry;
  return entries.emplace_back(std::make_shared<QunXingZanGeDataVo>());
}

// Each element of array `key` read into the entry of its id in `entries` (appended when new),
// then handed to the hymn that lists it (`give(hymn, entry)`). A hero element of id 0 is an
// empty slot and skipped; a skill element is taken whatever its id.
template <class HymnOf, class Give>
void ApplyEntries(const Json& json, const char* key, std::vector<QunXingZanGeEntry>& entries, const char* what,
                  HymnOf hymnOf, Give give) {
  const Json* list = Models::FindArray(json, key, kWhere, kCode);
  if (!list) return;
  // The word passed for the log lines also selects the rule for id 0, so rewording "hero" in the
  // call would stop empty slots from being skipped.
  const bool skipsEmpty = std::string_view(what) == "hero";
  Models::ForEachElement(
      *list, kWhere, kCode, std::string("key \"") + key + "\" element", [&](const Json& element, std::string& notes) {
        int32_t id = 0;
        if (!KeyedMerge::IdKey<int32_t>{"a"}(element, id, &notes)) return false;
        if (skipsEmpty && id == 0) return true;
        QunXingZanGeEntry& entry = EntryFor(entries, id);
        // The entry must be read before it is handed over, because UpdateHero sums the levels as
        // they stand at that moment.
        entry->Update(element, &notes);
        if (QunXingZanGeVo* hymn = hymnOf(id))
          give(*hymn, entry);
        else
          Models::LogMessageProblem(
              kWhere, kCode, std::string(what) + " " + std::to_string(id) + " belongs to no hymn; kept without one");
        return true;
      });
}

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool QunXingZanGeDataVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&QunXingZanGeDataVo::Update, this, data, reason);
  return EntryLayout().Read(*this, data, reason);
}

void QunXingZanGeVo::UpdateHero(const QunXingZanGeEntry& heroVo) {
  VEYRUN_HOTFIX(&QunXingZanGeVo::UpdateHero, this, heroVo);
  // Compares handles, not ids: an entry that arrives again is the same object and is not added
  // twice.
  if (std::find(heros.begin(), heros.end(), heroVo) == heros.end()) heros.push_back(heroVo);
  // Summed from zero, so a repeated entry replaces its old share. Levels 2 and 3 give 5; when the
  // 3 becomes 4 the sum is 6, not 9.
  heroLevel = 0;
  for (const QunXingZanGeEntry& entry : heros) heroLevel += entry->level;
}

void QunXingZanGeVo::UpdateSkill(const QunXingZanGeEntry& skillVo) {
  VEYRUN_HOTFIX(&QunXingZanGeVo::UpdateSkill, this, skillVo);
  if (std::find(skills.begin(), skills.end(), skillVo) == skills.end()) skills.push_back(skillVo);
}

QunXingZanGeDataVo* QunXingZanGeVo::GetHero(int32_t id) const {
  VEYRUN_HOTFIX(&QunXingZanGeVo::GetHero, this, id);
  return FindEntry(heros, id);
}

QunXingZanGeDataVo* QunXingZanGeVo::GetSkill(int32_t id) const {
  VEYRUN_HOTFIX(&QunXingZanGeVo::GetSkill, this, id);
  return FindEntry(skills, id);
}

bool QunXingZanGeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QunXingZanGeModel::Update, this, json);
  if (!Models::IsMessage(json, kWhere, kCode)) return false;
  // Must come before the entries are applied, since GetVoByHero and GetVoBySkill search the hymns
  // built here.
  InitVo();
  ApplyEntries(
      json, "a", heros, "hero", [this](int32_t id) { return GetVoByHero(id); },
      [](QunXingZanGeVo& hymn, const QunXingZanGeEntry& entry) { hymn.UpdateHero(entry); });
  ApplyEntries(
      json, "b", skills, "skill", [this](int32_t id) { return GetVoBySkill(id); },
      [](QunXingZanGeVo& hymn, const QunXingZanGeEntry& entry) { hymn.UpdateSkill(entry); });
  return true;
}

void QunXingZanGeModel::InitVo() {
  VEYRUN_HOTFIX(&QunXingZanGeModel::InitVo, this);
  // Hymns are built once. If the table is not loaded yet, vos stays empty and the next call tries
  // again.
  if (!vos.empty()) return;
  StaticDataPool* store = StaticDataPool::instance;
  const StaticQunXingZanGePool* table = store ? store->staticQunXingZanGePool.get() : nullptr;
  if (!table) return;
  for (const StaticQunXingZanGeVo& row : table->datapool) {
    auto vo = std::make_unique<QunXingZanGeVo>();
    // The handle keeps the row usable for as long as the hymn holds it.
    vo->staticQunXingZanGeVo = table->Hold(&row);
    // Takes the last stage of each hero as its top one, so the stages must be in rising order.
    // Heroes whose last stages are level 10 and 15 give 25; a hero without stages adds nothing.
    for (const auto& [heroId, stages] : row.heros())
      if (!stages.empty()) vo->totalLevel += stages.back()->level;
    vos.push_back(std::move(vo));
  }
}

QunXingZanGeDataVo* QunXingZanGeModel::GetHero(int32_t id) const {
  VEYRUN_HOTFIX(&QunXingZanGeModel::GetHero, this, id);
  return FindEntry(heros, id);
}

QunXingZanGeDataVo* QunXingZanGeModel::GetSkill(int32_t id) const {
  VEYRUN_HOTFIX(&QunXingZanGeModel::GetSkill, this, id);
  return FindEntry(skills, id);
}

QunXingZanGeVo* QunXingZanGeModel::GetVoByHero(int32_t heroId) const {
  VEYRUN_HOTFIX(&QunXingZanGeModel::GetVoByHero, this, heroId);
  // The hymns are held by unique_ptr, so the returned pointer stays valid when vos grows, but not
  // once its hymn is removed.
  for (const auto& vo : vos)
    if (vo->staticQunXingZanGeVo && Lists(vo->staticQunXingZanGeVo->heroId, heroId)) return vo.get();
  return nullptr;
}

QunXingZanGeVo* QunXingZanGeModel::GetVoBySkill(int32_t skillId) const {
  VEYRUN_HOTFIX(&QunXingZanGeModel::GetVoBySkill, this, skillId);
  for (const auto& vo : vos)
    if (vo->staticQunXingZanGeVo && Lists(vo->staticQunXingZanGeVo->skillId, skillId)) return vo.get();
  return nullptr;
}

std::vector<AttributeVo> QunXingZanGeModel::InitAtt() const {
  VEYRUN_HOTFIX(&QunXingZanGeModel::InitAtt, this);
  return {AttributeVo(AttributeDefine::Core_Attack, 0), AttributeVo(AttributeDefine::HP, 0),
          AttributeVo(AttributeDefine::Magic_Defence, 0), AttributeVo(AttributeDefine::Phy_Defence, 0)};
}

// The code here must match kCode, which Update passes to its checks and log lines.
const std::vector<ResponseTable::Row> QunXingZanGeModel::responseRows{
    {1213, {MSG(qunXingZanGeModel, QunXingZanGeModel, Update)}},  // RESPONSE_QunXingZanGe
};

}  // namespace Veyrun
