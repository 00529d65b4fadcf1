#pragma once
// The contest's past months (1135), one per contest number: the tournament's matches with their
// replays, the standings they give and the bracket rebuilt in the shape of the current one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BattleVideoModel;
class WeiMianZhanBiWuModel;

// One past match.
class WeiMianZhanBiWuLogVo {
 public:
  int32_t rank = 0;  // round code
  std::string winId;
  std::shared_ptr<BattleVideoModel> battle1;
  std::shared_ptr<BattleVideoModel> battle2;
  std::shared_ptr<BattleVideoModel> battle3;
  int32_t index = 0;
};

// One line of a past month's standings.
class WeiMianZhanBiWuLogRoleVo {
 public:
  int32_t rank = 0;  // 1-based place
  int32_t templateId = 0;
  std::string roleName;
  std::string roleId;
};

class WeiMianZhanLogVo {
 public:
  using Match = std::shared_ptr<WeiMianZhanBiWuLogVo>;

  WeiMianZhanLogVo();

  // Standings from the matches, best first: the final's winner and loser, third place, then
  // each player at the first round they lost (sorts battles).
  void SetRankList();
  // The bracket rebuilt from the sorted matches, each numbered by its place.
  void InitBiWu();
  // Smaller round code first, then smaller match number.
  static int32_t Sort(const WeiMianZhanBiWuLogVo& l1, const WeiMianZhanBiWuLogVo& l2);

  int32_t jie = 0;
  int64_t startTime = 0;  // server epoch milliseconds
  std::vector<Match> battles;
  std::vector<std::shared_ptr<WeiMianZhanBiWuLogRoleVo>> rankList;
  std::shared_ptr<WeiMianZhanBiWuModel> biwuModel;
};

class WeiMianZhanLogModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1135: the month of "index" is found or appended and rebuilt; without a readable "index"
  // nothing changes. A key, list or replay that cannot be read keeps its value (a new match's
  // replay stays empty), with a log line.
  bool Update(const Json& json);
  std::shared_ptr<WeiMianZhanLogVo> GetLog(int32_t jie) const;

  std::vector<std::shared_ptr<WeiMianZhanLogVo>> logs;
};

}  // namespace Veyrun
