#include "models/economy/ChouJiangModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/defines/ResourceType.h"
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
                                          .Int32("g", &V::shilianTime);
  return layout;
}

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
  if (!PoolLayout().Read(*this, data, reason)) return false;
  std::string drawn;
  if (JsonFields::ReadKey(data, "f", drawn, reason, JsonPresence::Optional)) {
    reward = DropVo::GetList(drawn);
    showReward = GetDropList();
  }
  return true;
}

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
  constexpr const char* kWhere = "ChouJiangModel.Update";
  if (!Models::IsMessage(json, kWhere, 1035)) return false;
  const Json* list = Models::FindArray(json, "a", kWhere, 1035);
  if (!list) return true;
  Models::ForEachElement(*list, kWhere, 1035, "pool", [this](const Json& element, std::string& notes) {
    if (!PoolLayout().IdsReadable(element, &notes)) return false;
    return GetZhaoMuVo(element.at("a").get<int32_t>())->Update(element, &notes);
  });
  return true;
}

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
