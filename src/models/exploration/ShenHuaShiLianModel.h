#pragma once
// The deification boss trial (1221): four boss types, one open each day, with daily attempts
// and best damage.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {

class ShenHuaShiLianVo {
 public:
  // "a" to "d"; false (reason set) when one is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);

  int32_t type = 0;
  int32_t time = 0;  // attempts used today
  int64_t maxDamage = 0;
  bool open = false;
};

class ShenHuaShiLianModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Vo = std::shared_ptr<ShenHuaShiLianVo>;

  // 1221: the boss types merged by type and today's attempts summed. A missing or malformed
  // key rejects the message and changes nothing.
  bool Update(const Json& json);
  // The record of that type, or a new one of only that type, not added.
  Vo GetShenGeShiLianVo(int32_t type) const;
  // As the other trial's: 00:00 (UTC+8) of the day `id` opens; 0 when open today or none is.
  int32_t GetTargetTime(int32_t id) const;

  int32_t maxChallengeTime = 50;
  std::vector<Vo> vos;
  int32_t todayChallengeTime = 0;
  int32_t nowChllengeTpe = 0;
  int64_t lastDamage = 0;
  int32_t nowShenHuaShiLianType = 0;
  // The type of a fight this mode started and has not reported yet (0: none), and the running
  // number of the last battle whose deification result was shown.
  int32_t reportType = 0;
  int32_t resultBatOnlyIndex = -1;
  std::vector<int64_t> meiGuanSengMingZhi;
  std::vector<EnemyBuZhenVo> shenHuaEnemyBuZhens;
};

}  // namespace Veyrun
