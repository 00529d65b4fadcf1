/*
 * Stores one ranking from response 1041, reading through a JsonView and leaving each entry to
 * RankVo. The player's own entry and the rows are parsed into new records first and published
 * afterwards. Earlier records are thus never rewritten, and a holder of one keeps what it had.
 */
#include "models/competitive/RankModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "RankModel.Update";
constexpr int32_t kCode = 1041;

}  // namespace

bool RankModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&RankModel::Update, this, json);
  if (!Models::IsMessage(json, kWhere, kCode)) return false;
  const std::string prefix = std::string(kWhere) + ": response 1041: ";
  // Gathers the problems of rankType and meRank, which LogKept then reports together.
  std::string notes;
  JsonFields::ReadKey(json, "rankType", rankType, &notes);
  Models::ReadNested(json, "meRank", JsonPresence::Required, &notes, [&](const JsonView& me, std::string* why) {
    auto next = std::make_shared<RankVo>();
    if (!next->Update(me, why, prefix + "key \"meRank\"")) return false;
    // Reached only after a successful read, so an unreadable entry leaves the earlier meRank in
    // place.
    meRank = std::move(next);
    return true;
  });
  Models::LogKept(kWhere, kCode, notes);
  // Without the array the earlier ranks stay, even though rankType may already have changed.
  if (const JsonView list = Models::FindArray(json, "roleList", kWhere, kCode)) {
    std::vector<std::shared_ptr<RankVo>> entries;
    entries.reserve(list.size());
    size_t position = 0;
    // The rows' log prefix; a row adds its number only to a line of its own.
    const std::string where = prefix + "key \"roleList\" element ";
    Models::ForEachElement(
        list, kWhere, kCode, "key \"roleList\" element", [&](const JsonView& element, std::string& why) {
          auto entry = std::make_shared<RankVo>();
          // The number is passed apart from the prefix, so no string is built for rows that log
          // nothing. It advances for a skipped row too and so matches the place in the message,
          // not in entries.
          if (!entry->Update(element, &why, where, position++)) return false;
          entries.push_back(std::move(entry));
          return true;
        });
    ranks = std::move(entries);
  }
  return true;
}

const std::vector<ResponseTable::Row> RankModel::responseRows{
    {1041, {VIEW(rankModel, RankModel, Update)}},  // RESPONSE_RANK
};

}  // namespace Veyrun
