/*
 * Keeps the gem list in step with response 1228. Update checks the whole message first and then
 * applies it by action code, so a bad entry leaves the list as it was. Gems are shared pointers
 * updated in place, so holders of a Gem see its new values.
 */
#include "models/BaoShiModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

struct GemIndex {
  int32_t index = 0;
};

const JsonLayout<GemIndex>& IndexLayout() {
  static const JsonLayout<GemIndex> layout = JsonLayout<GemIndex>().Int32("a", &GemIndex::index);
  return layout;
}

bool Reject(const std::string& why) {
  Engine::Debug::LogError("BaoShiModel.Update: response 1228: " + why + "; nothing changed");
  return false;
}

}  // namespace

bool BaoShiModel::Update(const Json& data) {
  VEYRUN_HOTFIX(&BaoShiModel::Update, this, data);
  std::string reason;
  const Json* action = JsonFields::Find(data, "a");
  if (!action) return Reject("key \"a\" missing");
  if (!JsonFields::Check(JsonKind::Int32, *action, &reason)) return Reject("key \"a\": " + reason);
  const int32_t kind = action->get<int32_t>();
  // An unknown action code is accepted and ignored, not reported as an error.
  if (kind != kAddOrChange && kind != kRemove && kind != kSynthesis) return true;
  const Json* list = JsonFields::Find(data, "b");
  if (!list || !list->is_array()) return Reject(std::string("key \"b\" ") + (list ? "is not an array" : "missing"));
  // Every entry is checked before any gem changes.
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    GemIndex index;
    BaoShiVo probe;
    // A removal entry needs only its index, while the other actions must parse as a full gem; the
    // probe is thrown away afterwards.
    const bool ok = kind == kRemove ? IndexLayout().Read(index, entry, &reason) : probe.Update(entry, &reason);
    if (!ok) return Reject("key \"b\" element " + std::to_string(i) + ": " + reason);
  }
  if (kind == kRemove) {
    for (const Json& entry : *list) {
      const int32_t index = entry.at("a").get<int32_t>();
      auto it = std::find_if(baoshis.begin(), baoshis.end(), [index](const Gem& gem) { return gem->index == index; });
      // An index that is not in the list is skipped, so removing the same gem twice does no harm.
      if (it != baoshis.end()) baoshis.erase(it);
    }
    return true;
  }
  // Cleared for each synthesis, so the list holds the gems of the latest result alone.
  if (kind == kSynthesis) heChengBaoshis.clear();
  for (const Json& entry : *list) {
    Gem gem = GetBaoShiVoByIndex(entry.at("a").get<int32_t>());
    if (!gem) {
      gem = std::make_shared<BaoShiVo>();
      baoshis.push_back(gem);
      // Only gems new to the list count as synthesis results; one that already exists is updated
      // but not added here.
      if (kind == kSynthesis) heChengBaoshis.push_back(gem);
    }
    // The result is not tested because the same entry already passed the probe above.
    gem->Update(entry);
  }
  // Raised after the loop, so listeners find both lists complete.
  if (kind == kSynthesis) EventCenter::instance().CallEvent(GameEventTypeDefine::BAOSHI_HECHENG);
  return true;
}

BaoShiModel::Gem BaoShiModel::GetBaoShiVoByIndex(int32_t index) const {
  VEYRUN_HOTFIX(&BaoShiModel::GetBaoShiVoByIndex, this, index);
  for (const Gem& gem : baoshis)
    if (gem->index == index) return gem;
  // Null tells Update that the gem is new and has to be created.
  return nullptr;
}

const std::vector<ResponseTable::Row> BaoShiModel::responseRows{
    {1228, {MSG(baoshiModel, BaoShiModel, Update)}},  // RESPONSE_BAOSHI
};

}  // namespace Veyrun
