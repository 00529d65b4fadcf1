/*
 * Rebuilds the list of bought offers and their times from two parallel arrays, then reads the
 * claimed ids on their own. Problems with single elements are logged and do not make Update fail;
 * it returns false only when the message itself is rejected.
 */
#include "models/economy/LingYuanGouModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"

namespace Veyrun {

namespace {

constexpr const char* kWhere = "LingYuanGouModel.Update";
// No response code of its own: its log lines name none.
constexpr int32_t kNoCode = 0;

}  // namespace

bool LingYuanGouModel::Update(const Json& data) {
  VEYRUN_HOTFIX(&LingYuanGouModel::Update, this, data);
  if (!Models::IsMessage(data, kWhere, kNoCode)) return false;
  std::string reason;
  // The offers and their times run in step; without "a" both stay as they were.
  if (const Json* bought = Models::FindArray(data, "a", kWhere, kNoCode)) {
    const Json* times = Models::FindArray(data, "b", kWhere, kNoCode);
    // Filled apart and moved into the fields together after the loop, so the old pair stays intact
    // until the new one is complete.
    std::vector<int32_t> ids;
    std::vector<int64_t> when;
    // i is the position in the message, not in the result: with "a" = [5, "x", 7] and "b" = [10,
    // 20, 30] the lists become {5, 7} and {10, 30}.
    for (size_t i = 0; i < bought->size(); ++i) {
      if (!JsonFields::Check(JsonKind::Int32, (*bought)[i], &reason)) {
        Models::LogMessageProblem(kWhere, kNoCode, "offer " + std::to_string(i) + " of \"a\" skipped: " + reason);
        continue;
      }
      int64_t time = 0;
      if (!times || i >= times->size()) {
        Models::LogMessageProblem(kWhere, kNoCode, "\"b\" has no time at " + std::to_string(i) + ": 0");
      } else if (JsonFields::Check(JsonKind::Int64, (*times)[i], &reason)) {
        time = (*times)[i].get<int64_t>();
      } else {
        Models::LogMessageProblem(kWhere, kNoCode, "time " + std::to_string(i) + " of \"b\": " + reason + ": 0");
      }
      // Both appends stand after the skip above, which keeps the two lists equally long.
      ids.push_back((*bought)[i].get<int32_t>());
      when.push_back(time);
    }
    buyId = std::move(ids);
    buyTime = std::move(when);
  }
  std::string notes;
  JsonFields::ReadKey(data, "c", lingquId, &notes);
  Models::LogKept(kWhere, kNoCode, notes);
  return true;
}

}  // namespace Veyrun
