#pragma once
// The client's copy of the player's purchases as the server knows them (response 1054, which
// rebuilds it), and the last step of a store purchase: the purchase flow leaves a pending report
// in local storage before paying, and the model hands it to the attribution services once the
// server's recharge list shows the payment. The report proves nothing to the server; only the
// server's own recharge list counts.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class PayModel : public ModelBase {
 public:
  static constexpr int64_t kNewbiePackWindowMs = 86'400'000;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1054: every recharge and pack list, rebuilt; a malformed message changes nothing.
  bool Update(const Json& json);
  // Sends the pending report of the newest recharge once, then clears it.
  void CheckReportPay();
  // The first-recharge reward is waiting.
  bool CanRewardShouChong() const;
  // How many past payments were of recharge `param`.
  int32_t HadSamePay(int32_t param) const;
  // Purchases of pack `liBaoid` in the current day (1), week (2) or month (3); 0 otherwise.
  int32_t GetNumForTeHuiLiBao(int32_t liBaoid, int32_t ThType) const;
  // The cumulative-recharge tier to show: 15 claimed steps a tier, capped at the table's last.
  int32_t GetLeiChongDangCi();
  // Descending order: -1 when a is greater, 0 when equal, 1 otherwise.
  static int32_t sortNumber(int32_t a, int32_t b);
  // Asks the server to open newbie pack `id` while pack id - 1 is under 24 hours old.
  void CheckShouFaLiBao(int32_t id);
  // The 10 % discounts the running cards grant: shop; equipment strengthening; trials.
  bool Shop9Zhe() const;
  bool EquipStreng9Zhe() const;
  bool ShiLian9Zhe() const;

  std::string splitString = "ABCDE";
  std::vector<int32_t> jieJingList;  // recharge rows paid for, oldest first
  std::vector<int64_t> jieJingTimeList;
  std::vector<int32_t> pays;
  std::vector<int64_t> payTimes;
  std::vector<int32_t> payIds;
  std::vector<int32_t> weekPayIds;
  std::vector<int32_t> everyDayCZPayIds;
  std::vector<int32_t> xiandingzhaomuPayIds;
  std::vector<int32_t> xiandingzhaomu2PayIds;
  std::vector<int32_t> xianShiDaZaoPayIds;
  std::vector<int32_t> xinShouLiBaoIds;
  std::vector<int64_t> xinShouLiBaoTimes;
  std::vector<int32_t> monthPayIds;
  std::vector<int32_t> zeroBuyIds;
  std::vector<int64_t> zeroBuyTimes;
  std::vector<int32_t> zeroBuyRewardIds;
  std::vector<int32_t> active15PayIds;
  int32_t rmb = 0;
  int32_t vipLevel = 0;
  int32_t zuanshi = 0;
  bool rewardShouChong = false;
  int64_t yuekaEndTime = 0;
  bool yuekaGet = false;
  int64_t jikaEndTime = 0;
  bool jikaGet = false;
  int64_t zskaEndTime = 0;
  bool zskaGet = false;
  bool isdanchong = false;
  bool danchongGet = false;
  bool qiandaoReward = false;
  int32_t linkLoginTime = 0;
  bool linkLoginReward = false;
  bool share = false;
  bool jijin = false;
  bool jijinGet = false;
  bool chengzhangjihua = false;
  std::vector<int32_t> chengzhangReward;
  std::vector<int32_t> danChongReward;
  std::vector<int32_t> leijiChongReward;  // claimed ladder steps, by their `week`
  std::vector<int32_t> leijiXiaoFeiReward;
  std::vector<int32_t> vipReward;
  std::vector<int32_t> everyDayCZReward;
  bool meiriTip = false;
  bool qiandaoTip = false;
  bool liandengTip = false;
  int32_t qianDao = 0;
  int32_t lastQianDaoDay = 0;
  int32_t count = 0;
  int32_t countLast = 0;
  int32_t rmbLast = -1;
  bool ifOpen30QianDao = false;
  bool ifOpenTeHuiLiBao = false;
};

}  // namespace Veyrun
