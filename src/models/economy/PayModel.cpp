/*
 * Holds the payment state of the player as response 1054 gives it and answers the questions asked
 * of it: how often a pack was bought, which reward tier is reached, which discounts run. Update
 * reads the message first and then looks for a pending payment report, since that report is found
 * through the new recharge list. The queries work on the stored fields, and those about time
 * compare them with the server clock. CheckShouFaLiBao is the one method that sends a request.
 */
#include "models/economy/PayModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/EconomyPackets.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/role/RoleVo.h"
#include "models/services/IADSDKManager.h"
#include "models/services/IHuaWeiADSDKManager.h"
#include "models/services/ITapADSDKManager.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

namespace {

using P = JsonPresence;

// Every key of response 1054 but the zero-cost group; "e", "m", "n" and "payTimes" may be absent.
// The recharges and their times, and the newbie packs and theirs, are lists in step.
const JsonLayout<PayModel>& MessageLayout() {
  // The lists declared in step are used by position: CheckShouFaLiBao finds a pack in "f" and
  // takes its purchase time from the same place in "g". A new key that some messages lack needs an
  // optional presence here.
  static const JsonLayout<PayModel> layout = JsonLayout<PayModel>()
                                                 .Int32List("pays", &PayModel::pays)
                                                 .Int32List("payIds", &PayModel::payIds)
                                                 .Int32List("c", &PayModel::jieJingList)
                                                 .Int64List("d", &PayModel::jieJingTimeList)
                                                 .Int32List("weekPayIds", &PayModel::weekPayIds)
                                                 .Int32List("a", &PayModel::xiandingzhaomuPayIds)
                                                 .Int32List("b", &PayModel::xiandingzhaomu2PayIds)
                                                 .Int32List("e", &PayModel::xianShiDaZaoPayIds, P::Optional)
                                                 .Int32List("f", &PayModel::xinShouLiBaoIds)
                                                 .Int64List("g", &PayModel::xinShouLiBaoTimes)
                                                 .Int32List("h", &PayModel::everyDayCZPayIds)
                                                 .Int64List("payTimes", &PayModel::payTimes, P::OptionalNonNull)
                                                 .Int32("lastQianDao", &PayModel::qianDao)
                                                 .Int32("lastQianDaoDay", &PayModel::lastQianDaoDay)
                                                 .Int32List("leijiXiaoFeiReward", &PayModel::leijiXiaoFeiReward)
                                                 .Int32("rmb", &PayModel::rmb)
                                                 .Int32("vipLevel", &PayModel::vipLevel)
                                                 .Int32("zuanshi", &PayModel::zuanshi)
                                                 .Bool("rewardShouChong", &PayModel::rewardShouChong)
                                                 .Int64("yuekaEndTime", &PayModel::yuekaEndTime)
                                                 .Bool("yuekaGet", &PayModel::yuekaGet)
                                                 .Int64("jikaEndTime", &PayModel::jikaEndTime)
                                                 .Bool("jikaGet", &PayModel::jikaGet)
                                                 .Int64("zskaEndTime", &PayModel::zskaEndTime)
                                                 .Bool("zskaGet", &PayModel::zskaGet)
                                                 .Bool("isdanchong", &PayModel::isdanchong)
                                                 .Bool("danchongGet", &PayModel::danchongGet)
                                                 .Bool("qiandaoReward", &PayModel::qiandaoReward)
                                                 .Int32("linkLoginTime", &PayModel::linkLoginTime)
                                                 .Bool("linkLoginReward", &PayModel::linkLoginReward)
                                                 .Bool("jijin", &PayModel::jijin)
                                                 .Bool("jijinGet", &PayModel::jijinGet)
                                                 .Int32List("vipReward", &PayModel::vipReward)
                                                 .Bool("share", &PayModel::share)
                                                 .Bool("chengzhangjihua", &PayModel::chengzhangjihua)
                                                 .Int32List("chengzhangReward", &PayModel::chengzhangReward)
                                                 .Int32List("danChongReward", &PayModel::danChongReward)
                                                 .Int32List("leijiChongReward", &PayModel::leijiChongReward)
                                                 .Int32List("i", &PayModel::everyDayCZReward)
                                                 .Int32List("m", &PayModel::monthPayIds, P::Optional)
                                                 .Int32List("n", &PayModel::active15PayIds, P::Optional)
                                                 .InStep({"c", "d"})
                                                 .InStep({"f", "g"});
  return layout;
}

// The zero-cost offers come as a group: "k" and "l" go with "j", and "k" holds the times of "j".
const JsonLayout<PayModel>& ZeroBuyLayout() {
  static const JsonLayout<PayModel> layout = JsonLayout<PayModel>()
                                                 .Int32List("j", &PayModel::zeroBuyIds)
                                                 .Int64List("k", &PayModel::zeroBuyTimes)
                                                 .Int32List("l", &PayModel::zeroBuyRewardIds)
                                                 .InStep({"j", "k"});
  return layout;
}

// Gives an empty id while the role is not there, so the report key built from it then has no role
// part.
std::string RoleId() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->roleVo ? pool->models->roleVo->roleId : std::string();
}

// In milliseconds, as its comparison with kNewbiePackWindowMs requires; 0 while there is no data
// pool.
int64_t ServerTime() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The purchase lists may hold an id several times, and the number of entries is the number of
// purchases: in {3, 5, 3} the count for 3 is 2.
int32_t CountOf(const std::vector<int32_t>& list, int32_t value) {
  return static_cast<int32_t>(std::count(list.begin(), list.end(), value));
}

}  // namespace

bool PayModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PayModel::Update, this, json);
  constexpr const char* kWhere = "PayModel.Update";
  if (!Models::IsMessage(json, kWhere, 1054)) return false;
  std::string notes;
  // A message without "e" has no limited-forging packs; one with a garbled "e" keeps them.
  if (!JsonFields::Find(json, "e")) xianShiDaZaoPayIds.clear();
  MessageLayout().Read(*this, json, &notes);
  // Without "j" the group is not read at all, so its three lists keep what an earlier message gave
  // them.
  if (JsonFields::Find(json, "j")) ZeroBuyLayout().Read(*this, json, &notes);
  Models::LogKept(kWhere, 1054, notes);
  // Has to run after the layout read: both the storage key and the table row it uses come from
  // jieJingList as this message left it.
  CheckReportPay();
  // Counts accepted messages. countLast moves only once count is above 1, and only upward: at 3, a
  // list of 4 recharges raises it to 4, while a list of 2 leaves it at 3.
  ++count;
  if (count > 1 && static_cast<int64_t>(jieJingList.size()) > countLast)
    countLast = static_cast<int32_t>(jieJingList.size());
  rmbLast = rmb;
  return true;
}

// Looks for a report stored under the role and the current number of recharges, splits it, hands
// it to the three ad services with the table row of the last recharge, and then blanks it. For
// role "r1" with 3 recharges the key is "paylogr13info", so a record is found only while the list
// has exactly the length it was stored for.
void PayModel::CheckReportPay() {
  VEYRUN_HOTFIX(&PayModel::CheckReportPay, this);
  // No separators: installed clients wrote the records under these keys.
  const std::string key = "paylog" + RoleId() + std::to_string(jieJingList.size()) + "info";
  // An empty value means that nothing is pending. Blanking a record is how this method marks it as
  // done.
  const std::string record = localStorage::getItem(key);
  if (record.empty()) return;
  // Logs the reason and blanks the record, so that a report which can't be used is not tried again
  // with the next message. It returns nothing, which lets the checks below leave the method with
  // "return drop(...)".
  auto drop = [&key](const std::string& why) {
    Engine::Debug::LogError("PayModel.CheckReportPay: pending report under \"" + key + "\" dropped: " + why);
    localStorage::setItem(key, "");
  };
  std::vector<std::string> parts;
  // Splits at each splitString and keeps empty pieces: a record without the separator gives one
  // part, and one that ends with it gives an empty last part. The loop ends after adding the piece
  // that no separator follows.
  for (size_t start = 0;;) {
    size_t at = record.find(splitString, start);
    parts.push_back(record.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + splitString.size();
  }
  // Three parts are required although only the first two are passed on; parts beyond the third are
  // accepted and ignored.
  if (parts.size() < 3) return drop("it has " + std::to_string(parts.size()) + " parts, not 3");
  // Guards the back() call below, which is undefined on an empty vector.
  if (jieJingList.empty()) return drop("no recharge has been made");
  StaticDataPool* store = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* table = store ? store->staticChongZhiJieJingPool.get() : nullptr;
  if (!table) {
    // Kept for a later check: the table may still arrive.
    Engine::Debug::LogError("PayModel.CheckReportPay: the recharge table is not loaded; the report waits");
    return;
  }
  // The last list entry is taken as the recharge that the report belongs to, so the order of
  // jieJingList matters here.
  const StaticChongZhiJieJingVo* row = table->GetStaticDataVo(jieJingList.back());
  if (!row) return drop("recharge row " + std::to_string(jieJingList.back()) + " is missing");
  ModelServices::ADSDKManagerSeam::Get().ReportPay(parts[0], parts[1], *row);
  ModelServices::TapADSDKManagerSeam::Get().ReportPay(*row);
  ModelServices::HuaWeiADSDKManagerSeam::Get().ReportPay(*row);
  // Done after all three calls; left in place, the record would be reported again by the next
  // message with the same number of recharges.
  localStorage::setItem(key, "");
}

bool PayModel::CanRewardShouChong() const {
  VEYRUN_HOTFIX(&PayModel::CanRewardShouChong, this);
  return rmb >= 1 && !rewardShouChong;
}

// Counts in pays, the list under the key of that name, and not in payIds, which CheckShouFaLiBao
// uses.
int32_t PayModel::HadSamePay(int32_t param) const {
  VEYRUN_HOTFIX(&PayModel::HadSamePay, this, param);
  return CountOf(pays, param);
}

// ThType selects the daily (1), weekly (2) or monthly (3) purchase list. Another type gives 0,
// which a caller can't tell from a pack that was not bought.
int32_t PayModel::GetNumForTeHuiLiBao(int32_t liBaoid, int32_t ThType) const {
  VEYRUN_HOTFIX(&PayModel::GetNumForTeHuiLiBao, this, liBaoid, ThType);
  switch (ThType) {
    case 1: return CountOf(everyDayCZPayIds, liBaoid);
    case 2: return CountOf(weekPayIds, liBaoid);
    case 3: return CountOf(monthPayIds, liBaoid);
    default: return 0;
  }
}

// Descending order: (5, 3) gives -1, (3, 5) gives 1 and equal values give 0. It compares instead
// of subtracting, as a difference of two distant int32_t values could overflow.
int32_t PayModel::sortNumber(int32_t a, int32_t b) {
  VEYRUN_HOTFIX(&PayModel::sortNumber, a, b);
  return a > b ? -1 : (a == b ? 0 : 1);
}

// Derives the tier to show from how many rewards are in the list, not from which ones. An empty
// list gives tier 1 before any table is consulted.
int32_t PayModel::GetLeiChongDangCi() {
  VEYRUN_HOTFIX(&PayModel::GetLeiChongDangCi, this);
  // Sorts the member itself, highest id first, which is why the method is not const; other readers
  // of leijiChongReward see the new order. The tier below depends on the size alone.
  std::stable_sort(leijiChongReward.begin(), leijiChongReward.end(),
                   [](int32_t a, int32_t b) { return sortNumber(a, b) < 0; });
  if (leijiChongReward.empty()) return 1;
  StaticDataPool* store = StaticDataPool::instance;
  const StaticChongZhiActivePool* table = store ? store->staticChongZhiActivePool.get() : nullptr;
  std::vector<const StaticChongZhiActiveVo*> ladder;
  if (table) ladder = table->GetStaticDataVoByType(StaticChongZhiActiveVo::kLeiChong);
  // Without a ladder there is no tier to show.
  const int32_t lastTier = ladder.empty() ? 0 : ladder.back()->dangci;
  // Whole tiers completed, rounded down. With kStepsPerTier rewards k is 1 and the result is tier
  // 2, provided the ladder goes that far; from k = lastTier on the result stays at lastTier. The
  // last ladder row is taken as the highest tier, so the rows must come in ascending order.
  const int64_t k = static_cast<int64_t>(leijiChongReward.size()) / StaticChongZhiActiveVo::kStepsPerTier;
  return k < lastTier ? static_cast<int32_t>(k + 1) : lastTier;
}

// Requests newbie pack id as the follow-up of pack id - 1. For id 12, pack 11 must be in both
// payIds and xinShouLiBaoIds, pack 12 must not be in the latter yet, and the time window that
// began with the purchase of pack 11 must still be open.
void PayModel::CheckShouFaLiBao(int32_t id) {
  VEYRUN_HOTFIX(&PayModel::CheckShouFaLiBao, this, id);
  // The smallest int32_t has no predecessor; computing id - 1 for it would overflow.
  if (id == INT32_MIN) return;
  const int32_t before = id - 1;
  if (!Contains(payIds, before) || !Contains(xinShouLiBaoIds, before) || Contains(xinShouLiBaoIds, id)) return;
  // The search can't miss, because the check above found the value in this list. The position then
  // serves as the index into the list of times.
  const size_t at = std::find(xinShouLiBaoIds.begin(), xinShouLiBaoIds.end(), before) - xinShouLiBaoIds.begin();
  if (at >= xinShouLiBaoTimes.size()) {
    Engine::Debug::LogError("PayModel.CheckShouFaLiBao: newbie pack " + std::to_string(before) +
                            " has no purchase time; pack " + std::to_string(id) + " is not asked for");
    return;
  }
  // The window excludes its end: for a purchase at time T the request goes out while the server
  // time is below T + kNewbiePackWindowMs. The saturating sum stops at the limit of int64_t, where
  // a plain one would overflow.
  if (ServerTime() >= IntMath::SaturatingAdd(xinShouLiBaoTimes[at], kNewbiePackWindowMs)) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("PayModel.CheckShouFaLiBao: no entry object; the request is not sent");
    return;
  }
  // Nothing is recorded here. The pack enters xinShouLiBaoIds through Update, and until then a
  // further call within the window sends the request again.
  ShouChongPacket packet;
  packet.oprate = ShouChongPacket::SHOUCHONGLIBAO;
  packet.id = id;
  main->Send(packet);
}

// The three discounts narrow step by step: any of the three cards is enough here, EquipStreng9Zhe
// leaves out yueka, and ShiLian9Zhe accepts zska alone. A card no longer counts at the exact
// millisecond of its end time.
bool PayModel::Shop9Zhe() const {
  VEYRUN_HOTFIX(&PayModel::Shop9Zhe, this);
  // Read once, so that all the cards are judged at the same instant.
  const int64_t now = ServerTime();
  return now < yuekaEndTime || now < jikaEndTime || now < zskaEndTime;
}

bool PayModel::EquipStreng9Zhe() const {
  VEYRUN_HOTFIX(&PayModel::EquipStreng9Zhe, this);
  const int64_t now = ServerTime();
  return now < jikaEndTime || now < zskaEndTime;
}

bool PayModel::ShiLian9Zhe() const {
  VEYRUN_HOTFIX(&PayModel::ShiLian9Zhe, this);
  return ServerTime() < zskaEndTime;
}

// Ties code 1054 to Update; the code is also written out in Update for its log lines, so the two
// must change together.
const std::vector<ResponseTable::Row> PayModel::responseRows{
    {1054, {MSG(payModel, PayModel, Update)}},  // RESPONSE_CHONGZHI
};

}  // namespace Veyrun
