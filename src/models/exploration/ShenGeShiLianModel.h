#pragma once
// The trials of the gods (1214): four trial types, one open each day, with per-type progress,
// daily attempts and opened boxes, the claimed total-level boxes, and the once-a-day visit mark.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShenGeShiLianVo {
 public:
  // "a" to "f", and "g" only when present; false (reason set) when one is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);

  int32_t type = 0;
  int32_t progress = 0;  // highest level cleared
  int32_t time = 0;      // attempts used today
  bool open = false;     // the type open today
  int32_t buff = 0;
  std::vector<int32_t> nowOpenBoxIds;
  bool dailyBox = false;
  bool blPlayedAnim = false;
};

class ShenGeShiLianModel : public ModelBase {
 public:
  static constexpr const char* kTipSuffix = "_ShenGeShiLianTip";
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Vo = std::shared_ptr<ShenGeShiLianVo>;

  // 1214: the trial types merged by type, the sums of this response, and the claimed boxes. A
  // missing or malformed key rejects the message and changes nothing.
  bool Update(const Json& json);
  // The record of that type, or a new one of only that type, not added.
  Vo GetShenGeShiLianVo(int32_t type) const;
  // Unix seconds of the 00:00 (UTC+8) when `type` opens next; 0 when it is open today or no
  // record is open.
  int32_t GetTargetTime(int32_t type) const;
  // clickTip := whether the stored visit mark is today's.
  void InitClickTip();
  // Stores today's visit mark.
  void SetClickTip();
  // Today at UTC+8 as the mark holds it: year_month_day without leading zeros.
  static std::string TodayMark();

  bool lianXu = false;
  int32_t lianXuLevel = 0;
  int32_t maxChallengeTime = 50;
  std::vector<Vo> vos;
  std::vector<int32_t> boxId;
  int32_t totalChallengeLevel = 0;
  int32_t todayChallengeTime = 0;
  bool dailyBox = false;
  bool clickTip = false;
  bool battlehouTaiLianXu = false;
};

}  // namespace Veyrun
