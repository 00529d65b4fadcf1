/*
 * Keeps the bag as a list of entries keyed by slot index and merges response 1003 into it. Each
 * entry resolves its static item row on demand, and the type queries and the tip flag are worked
 * out from those rows. A merge ends with CheckTip, so tip reflects the list after additions and
 * removals. Entries are shared pointers, so a slot updated in place is seen by whoever already
 * holds it.
 */
#include "models/PackageModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/RoleVo.h"
#include "models/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "tables/EquipTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

const JsonLayout<PackageVo>& EntryLayout() {
  static const JsonLayout<PackageVo> layout = JsonLayout<PackageVo>()
                                                  .Int32("a", &PackageVo::index)
                                                  .Int32("b", &PackageVo::recordId)
                                                  .Int32("c", &PackageVo::num);
  return layout;
}

// Null while the static store or its item table is absent; callers then treat items as having no
// row.
const StaticItemPool* ItemTable() {
  StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticItemPool.get() : nullptr;
}

}  // namespace

bool PackageVo::Update(const Json& json) {
  VEYRUN_HOTFIX(&PackageVo::Update, this, json);
  return EntryLayout().Read(*this, json);
}

const StaticItemVo* PackageVo::staticItemVo() {
  VEYRUN_HOTFIX(&PackageVo::staticItemVo, this);
  // A row cached for another id is stale: the entry now names a different item.
  if (_staticItemVo && resolvedId_ == recordId) return _staticItemVo.get();
  // Dropped before the table is checked, so without a table the result is null and not the row of
  // the former item. A null row is looked up again on the next call.
  _staticItemVo.reset();
  if (const StaticItemPool* table = ItemTable()) {
    _staticItemVo = table->Hold(table->GetStaticDataVo(recordId));
    resolvedId_ = recordId;
  }
  return _staticItemVo.get();
}

bool PackageModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PackageModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "a");
  if (!list || !list->is_array()) {
    Engine::Debug::LogError(std::string("PackageModel.Update: response 1003: key \"a\" ") +
                            (list ? "is not an array" : "missing"));
    return false;
  }
  size_t position = 0;
  for (const Json& element : *list) {
    // A trial read: it yields the slot index for the search and keeps a refused element from
    // adding or altering an entry.
    PackageVo incoming;
    std::string reason;
    if (!EntryLayout().Read(incoming, element, &reason)) {
      Engine::Debug::LogError("PackageModel.Update: response 1003: entry " + std::to_string(position) +
                              " skipped: " + reason);
      ++position;
      continue;
    }
    ++position;
    // Slots missing from the message keep their entries, since the message is merged and does not
    // replace the bag.
    Item vo = GetItemByIndex(incoming.index);
    if (!vo) {
      vo = std::make_shared<PackageVo>();
      items.push_back(vo);
    }
    vo->Update(element);
    // This also covers a slot not seen before: an element with index 5 and count 0 is appended
    // above and taken out again here.
    if (vo->num == 0) RemoveItem(vo);
  }
  CheckTip();
  return true;
}

void PackageModel::CheckTip() {
  VEYRUN_HOTFIX(&PackageModel::CheckTip, this);
  tip = false;
  if (!ItemTable()) return;
  DataPool* pool = DataPool::instance;
  // Without a role the level counts as 0, so just items with a useLevel of 0 or less can raise the
  // tip.
  int32_t level = pool && pool->models && pool->models->roleVo ? pool->models->roleVo->level : 0;
  for (const Item& vo : items) {
    const StaticItemVo* row = vo->staticItemVo();
    // One usable item is enough. At level 10, a usable row with useLevel 10 sets the tip and one
    // with 11 does not. The flag is a snapshot and does not follow later level changes until
    // CheckTip runs again.
    if (row && row->canUse && row->useLevel <= level) {
      tip = true;
      return;
    }
  }
}

PackageModel::Item PackageModel::GetItemByIndex(int32_t index) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByIndex, this, index);
  for (const Item& vo : items)
    if (vo->index == index) return vo;
  return nullptr;
}

// Slots are unique by index, not by template, so several entries may match; the first is returned,
// and its num is not a total for the template.
PackageModel::Item PackageModel::GetItemByTemplateId(int32_t templateId) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByTemplateId, this, templateId);
  for (const Item& vo : items)
    if (vo->recordId == templateId) return vo;
  return nullptr;
}

void PackageModel::RemoveItem(const Item& vo) {
  VEYRUN_HOTFIX(&PackageModel::RemoveItem, this, vo);
  // Compares pointers, not slot indexes: a copy of an entry removes nothing.
  auto it = std::find(items.begin(), items.end(), vo);
  if (it != items.end()) items.erase(it);
}

std::vector<PackageModel::Item> PackageModel::GetItemByTypeint(int32_t itemType) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByTypeint, this, itemType);
  std::vector<Item> found;
  for (const Item& vo : items) {
    const StaticItemVo* row = vo->staticItemVo();
    // Matches the row's subType, where GetItemByItemType matches its itemType. Entries without a
    // row are left out.
    if (row && row->subType == itemType) found.push_back(vo);
  }
  return found;
}

std::vector<PackageModel::Item> PackageModel::GetItemByItemType(int32_t itemType) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByItemType, this, itemType);
  std::vector<Item> found;
  for (const Item& vo : items) {
    const StaticItemVo* row = vo->staticItemVo();
    if (row && row->itemType == itemType) found.push_back(vo);
  }
  return found;
}

// The order matters: the task check comes after the merge and so finds the new bag contents.
const std::vector<ResponseTable::Row> PackageModel::responseRows{
    {1003,
     {MSG(packageModel, PackageModel, Update),
      REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_PACKAGE
};

}  // namespace Veyrun
