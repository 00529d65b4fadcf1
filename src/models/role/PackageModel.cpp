#include "models/role/PackageModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/KeyedMerge.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {

namespace {

const JsonLayout<PackageVo>& EntryLayout() {
  static const JsonLayout<PackageVo> layout = JsonLayout<PackageVo>()
                                                  .Int32("a", &PackageVo::index, JsonPresence::Id)
                                                  .Int32("b", &PackageVo::recordId)
                                                  .Int32("c", &PackageVo::num);
  return layout;
}

const StaticItemPool* ItemTable() {
  StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticItemPool.get() : nullptr;
}

}  // namespace

bool PackageVo::Update(const Json& json, std::string* notes) {
  VEYRUN_HOTFIX(&PackageVo::Update, this, json, notes);
  return EntryLayout().Read(*this, json, notes);
}

const StaticItemVo* PackageVo::staticItemVo() {
  VEYRUN_HOTFIX(&PackageVo::staticItemVo, this);
  // A row cached for another id is stale: the entry now names a different item.
  if (_staticItemVo && resolvedId_ == recordId) return _staticItemVo.get();
  _staticItemVo.reset();
  if (const StaticItemPool* table = ItemTable()) {
    _staticItemVo = table->Hold(table->GetStaticDataVo(recordId));
    resolvedId_ = recordId;
  }
  return _staticItemVo.get();
}

bool PackageModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PackageModel::Update, this, json);
  constexpr const char* kWhere = "PackageModel.Update";
  if (!Models::IsMessage(json, kWhere, 1003)) return false;
  if (const Json* list = Models::FindArray(json, "a", kWhere, 1003)) {
    KeyedMerge::MergeEach(
        items, *list, [](const PackageVo& vo) { return vo.index; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](PackageVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1003, "entry"});
  }
  // An entry whose count reached 0 is gone.
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i]->num != 0) continue;
    Item gone = items[i];
    RemoveItem(gone);
  }
  CheckTip();
  return true;
}

void PackageModel::CheckTip() {
  VEYRUN_HOTFIX(&PackageModel::CheckTip, this);
  tip = false;
  if (!ItemTable()) return;
  DataPool* pool = DataPool::instance;
  int32_t level = pool && pool->models && pool->models->roleVo ? pool->models->roleVo->level : 0;
  for (const Item& vo : items) {
    const StaticItemVo* row = vo->staticItemVo();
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

PackageModel::Item PackageModel::GetItemByTemplateId(int32_t templateId) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByTemplateId, this, templateId);
  for (const Item& vo : items)
    if (vo->recordId == templateId) return vo;
  return nullptr;
}

void PackageModel::RemoveItem(const Item& vo) {
  VEYRUN_HOTFIX(&PackageModel::RemoveItem, this, vo);
  auto it = std::find(items.begin(), items.end(), vo);
  if (it != items.end()) items.erase(it);
}

std::vector<PackageModel::Item> PackageModel::GetItemByTypeint(int32_t itemType) const {
  VEYRUN_HOTFIX(&PackageModel::GetItemByTypeint, this, itemType);
  std::vector<Item> found;
  for (const Item& vo : items) {
    const StaticItemVo* row = vo->staticItemVo();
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

const std::vector<ResponseTable::Row> PackageModel::responseRows{
    {1003,
     {MSG(packageModel, PackageModel, Update),
      REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_PACKAGE
};

}  // namespace Veyrun
