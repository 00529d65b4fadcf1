#pragma once
// The cross-server contest, the player's own side (1134): sign-up, season points, today's
// attempts, claimed rewards, zone and rank, the three contest teams and the round-of-64 bets;
// and the month's schedule as server times, computed by SetTargetTime from the server date.

#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/contest/WeiMianZhanTeams.h"

namespace Veyrun {

class WeiMianZhanModel : public ModelBase, public WeiMianZhanTeams {
 public:
  // The formation records of the three contest teams.
  static constexpr int32_t kTeamSysIds[3] = {620, 621, 622};

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  WeiMianZhanModel();

  // 1134: overwrites the state; "i" of the own record is optional (saijiMaxJiFen kept). A
  // message with a key missing or malformed is rejected and changes nothing; a malformed hero
  // or main skill is skipped with a log line.
  bool Update(const Json& json);
  // Stores every schedule point of _GetTargetTime.
  void SetTargetTime();
  // One schedule point from the current server date, epoch ms; 0 for a point not in the table.
  int64_t _GetTargetTime(int32_t index, int32_t type);
  // The stored schedule point (index -1, 0, 64..4, 2 by type); 0 for any other index.
  int64_t GetTargetTime(int32_t index, int32_t type) const;
  // Sends each team's cells and first three main skills as its formation record (620..622).
  void InitBuZhen();

  int32_t index = 0;
  int32_t day = 0;
  bool open = false;
  int32_t rank = 0;
  bool baoming = false;
  int32_t saijiJiFen = 0;
  int32_t saijiMaxJiFen = 0;
  int32_t todayTimes = 0;
  bool todayReward = false;
  std::vector<int32_t> rewards;
  int32_t zhanquID = 0;
  std::vector<int32_t> ya64;  // picks of the 32 round-of-64 matches; empty before betting
  int32_t maxChallengeTime = 300;
  int32_t maxLianXuNum = 10;
  int32_t lianXuNum = 0;  // set by the screens; -1 when no run goes on
  int32_t lastJiFen = 0;  // set by the screens

  // Schedule, server epoch milliseconds; 0 until SetTargetTime.
  int64_t baomingStartTime = 0;
  int64_t baomingEndTime = 0;
  int64_t yuxuanStartTime = 0;
  int64_t yuxuanEndTime = 0;
  int64_t _64Time1 = 0, _64Time2 = 0, _64Time3 = 0, _64Time4 = 0;
  int64_t _32Time1 = 0, _32Time2 = 0, _32Time3 = 0, _32Time4 = 0;
  int64_t _16Time1 = 0, _16Time2 = 0, _16Time3 = 0, _16Time4 = 0;
  int64_t _8Time1 = 0, _8Time2 = 0, _8Time3 = 0, _8Time4 = 0;
  int64_t _4Time1 = 0, _4Time2 = 0, _4Time3 = 0, _4Time4 = 0;
  int64_t _2Time1 = 0, _2Time2 = 0, _2Time3 = 0, _2Time4 = 0, _2Time5 = 0;
};

}  // namespace Veyrun
