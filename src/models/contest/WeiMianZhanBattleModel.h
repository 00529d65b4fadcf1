#pragma once
// One three-team contest fight (1131 for the player's preliminary fights, 1145 for tournament
// replays, on two instances): the winner, the three replays, the points, and copies of the
// three battles as the client played them for the result screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BattleModel;
class BattleVideoModel;
class WeiMianZhanBiWuLogVo;

namespace Models {

using ContestReplays = std::array<std::shared_ptr<BattleVideoModel>, 3>;

// The three replays of a contest fight, from the JSON texts under "c", "d" and "e": each text is
// parsed under the replay limits and read into a new record that replaces its place in `out`.
// One that is missing, no text or refused keeps its place, noted in `reason` (the details logged
// under `where`); false when any was kept.
bool ReadContestReplays(const Json& json, std::string_view where, ContestReplays& out, std::string* reason);

}  // namespace Models

// The result of one three-team contest fight, as 1131, 1145 and each record of 1143 carry it.
class WeiMianZhanFight {
 public:
  int32_t battleType = 0;  // 26 preliminary, 27 tournament
  int32_t winCamp = 0;     // 1 attacker (side A of the replays), 2 defender
  std::shared_ptr<BattleVideoModel> battle1;
  std::shared_ptr<BattleVideoModel> battle2;
  std::shared_ptr<BattleVideoModel> battle3;
  int32_t attackJiFen = 0;
  int32_t attackGetJiFen = 0;
  int32_t defenceJiFen = 0;
  int32_t defenceGetJiFen = 0;

  // "a", "b", the three replays and the points "f" to "i" (with `pointsOptional`, read only when
  // "f" is there; else kept). A key or replay that cannot be read keeps its field, noted in
  // `reason`; false (nothing changed) only when `json` is no object.
  bool ReadFight(const Json& json, std::string_view where, bool pointsOptional, std::string* reason);
};

class WeiMianZhanBattleModel : public ModelBase, public WeiMianZhanFight {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1131 and 1145: type, winner and the three replays; "f" to "i" only when "f" is there. A key
  // or replay that cannot be read keeps its field, with a log line.
  bool Update(const Json& json);
  // Keeps a copy of a finished battle as battleModel1..3 for id 1..3; other ids keep nothing.
  void CloneBattleModel(int32_t id, const BattleModel& source);
  void ResetBattleModel();
  // Shows a past match: its replays, and side A the winner when it holds the match's winId.
  void SetBiWuLog(const WeiMianZhanBiWuLogVo& log);

  int32_t videoRank = 0;  // set by the tournament screens
  std::shared_ptr<BattleModel> battleModel1;
  std::shared_ptr<BattleModel> battleModel2;
  std::shared_ptr<BattleModel> battleModel3;
};

}  // namespace Veyrun
