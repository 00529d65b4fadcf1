/*
 * Takes in one ranking from response 1041 as a unit: type, own entry and list are checked and
 * built aside, and the model's fields change together at the end. A rejected message therefore
 * leaves the previous ranking whole. A bad list entry is logged and skipped, but a bad own entry
 * rejects the message.
 */
#include "models/RankModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "RankModel.Update: response 1041";

void LogRejected(const std::string& reason) { Engine::Debug::LogError(std::string(kWhere) + ": " + reason); }

}  // namespace

bool RankModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&RankModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "roleList");
  if (!list || !list->is_array()) {
    LogRejected(std::string("key \"roleList\" ") + (list ? "is not an array" : "missing"));
    return false;
  }
  const Json* type = JsonFields::Find(json, "rankType");
  std::string reason;
  // The kind is checked here because the value is taken with get<int32_t>() further down, where
  // nothing could be refused any more.
  if (!type || !JsonFields::Check(JsonKind::Int32, *type, &reason)) {
    LogRejected(type ? "key \"rankType\": " + reason : "key \"rankType\" missing");
    return false;
  }
  const Json* me = JsonFields::Find(json, "meRank");
  if (!me) {
    LogRejected("key \"meRank\" missing");
    return false;
  }
  auto nextMe = std::make_shared<RankVo>();
  if (!nextMe->Update(*me, &reason, std::string(kWhere) + ": key \"meRank\"")) {
    LogRejected("key \"meRank\": " + reason);
    return false;
  }

  std::vector<std::shared_ptr<RankVo>> entries;
  size_t position = 0;
  for (const Json& element : *list) {
    auto entry = std::make_shared<RankVo>();
    std::string where = std::string(kWhere) + ": key \"roleList\" element " + std::to_string(position);
    if (entry->Update(element, &reason, where))
      entries.push_back(std::move(entry));
    else
      Engine::Debug::LogError(where + " skipped: " + reason);
    ++position;
  }
  // Nothing from here on can reject the message, so the type, own entry and list belong to the
  // same ranking. Earlier entries are dropped, not merged.
  rankType = type->get<int32_t>();
  meRank = std::move(nextMe);
  ranks = std::move(entries);
  return true;
}

const std::vector<ResponseTable::Row> RankModel::responseRows{
    {1041, {MSG(rankModel, RankModel, Update)}},  // RESPONSE_RANK
};

}  // namespace Veyrun
