#pragma once
// The record of one server-resolved battle (a replay): type, seed, winner, both sides, rewards,
// frames left and log. Response 1011 fills it whole, 1016 refreshes the result part; the
// battle test bench writes it as JSON text and reads it back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BatVideoRoleVo;

class BattleVideoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  static constexpr int32_t CAMP_ATTACK_ROLE = 1;
  static constexpr int32_t CAMP_DEFENCE_ROLE = 2;
  // Limits of a replay text: larger or deeper text is refused before it is used.
  static constexpr size_t kMaxReplayTextBytes = 4 * 1024 * 1024;
  static constexpr int kMaxReplayDepth = 64;

  int32_t battleType = 0;
  int32_t seed = 0;
  int32_t winCamp = 0;  // 1 side A won, other values side B; 0 while no result is known
  std::shared_ptr<BatVideoRoleVo> roleVo_A;
  double roleVo_A_Debuff = 0;
  bool isUseSkill = false;
  std::vector<int32_t> frames;  // logic frames of the manual main-skill uses
  std::vector<int32_t> skills;  // the main skill used at each of those frames
  std::shared_ptr<BatVideoRoleVo> roleVo_B;
  double roleVo_B_Debuff = 0;
  std::string A_dropData;
  std::string B_dropData;
  int32_t surplusFrame = 0;
  std::string logData;
  bool end = false;
  bool loaded = true;  // false while the formation screen waits for a requested record

  // 1011: a full replay record. A key that cannot be read keeps its field (logged); false (the
  // model unchanged) only when the record is no object.
  bool UpdateResult(const Json& json);
  // 1016: "a", "b", "c", "h", "i", "j", "n" only; the sides, `loaded` and `end` stay.
  bool UpdateReward(const Json& json);
  // A record as UpdateResult reads it, refusals logged under `where` (the operation, response
  // code and key that carried it).
  bool UpdateResultFrom(const Json& json, std::string_view where);
  // Replay JSON text carried inside another response, parsed under the limits above into `out`;
  // false with `reason` when it is no JSON, too large or too deep.
  static bool ParseReplayText(std::string_view text, Json& out, std::string& reason);
  // A replay text: as UpdateResult, plus "a1" when present and the manual main-skill frames
  // "b1"/"c1" when both are present and readable together (the lists are emptied first either
  // way). False (the model unchanged) for text that is no JSON or no object, or that exceeds the
  // limits above.
  bool UpdateByIntStr(std::string_view al);
  // The replay text of this record.
  std::string GetStrByVideoModel() const;

 private:
  bool ReadRecord(const Json& json, bool withManualSkills, std::string_view where);
};

}  // namespace Veyrun
