/*
 * Decides how a player's real name is checked, how much a minor may pay and when a minor must
 * leave the game. CheckRealName picks a path by platform: a channel SDK answers later through the
 * event centre into OnRealNameResult, while the other paths carry the callback with them. SetAge
 * stores the age and works out that day's play window; GetPayEnabe and KickOut then judge by
 * these, so it has to run before them. Until then the age is -1, meaning unknown.
 */
#include "account/enter/FangChenMiHelper.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/enter/FangChenMiCalendar.h"
#include "account/enter/RealNameResult.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/WallClock.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

using Engine::Debug;

namespace {

constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int64_t kUtc8Ms = 8 * kHourMs;

constexpr const char* kKickOutText =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于进一步严格管理 "
    "切实防止未成年人沉迷网络游戏的通知》，每周五、周六、周日和法定节假日每日20时至21时向未成年人提供1小时网络"
    "游戏服务，其他时间段本游戏将无法为未成年人用户提供游戏服务。";
constexpr const char* kUnder8Text =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，"
    "本游戏不为未满8周岁的用户提供游戏充值服务。";
constexpr const char* k8To15Text =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，"
    "游戏中8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额不得超过200元人民币。";
constexpr const char* k16To17Text =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，"
    "游戏中16周岁以上未满18周岁的用户，单次充值金额不得超过100元人民币，每月充值金额不得超过400元人民币。";
constexpr const char* kMonthCapText =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，"
    "您已超出支付上限，无法继续充值。";
constexpr const char* kNotVerifiedText = "未实名认证用户不允许进入游戏";

// The caps of one age band, in whole yuan, with the messages of a refusal (null: refused silently).
struct PayBand {
  // Both age bounds are inclusive.
  int32_t minAge;
  int32_t maxAge;
  int32_t once;
  int32_t month;
  const char* onceText;
  const char* monthText;
};

// The bands cover the whole int32 range without gap or overlap, and a new band must keep it so.
// The first is for an unknown age: its single-payment cap of 0 refuses every positive amount,
// without a message, before the unlimited month is looked at.
constexpr PayBand kPayBands[] = {
    {INT32_MIN, -1, 0, FangChenMiHelper::kUnlimited, nullptr, nullptr},
    {0, 7, 0, 0, kUnder8Text, kUnder8Text},
    {8, 15, 50, 200, k8To15Text, kMonthCapText},
    {16, 17, 100, 400, k16To17Text, kMonthCapText},
    {18, INT32_MAX, FangChenMiHelper::kUnlimited, FangChenMiHelper::kUnlimited, nullptr, nullptr},
};

const PayBand& BandOf(int32_t age) {
  for (const PayBand& band : kPayBands)
    if (age >= band.minAge && age <= band.maxAge) return band;
  // Not reached while the bands leave no gap; it falls back to the band of an unknown age.
  return kPayBands[0];
}

int64_t ServerNowMs() {
  DataPool* pool = DataPool::instance;
  // Before the data pool exists the device's own clock stands in for server time.
  return pool ? pool->GetServerTime() : Engine::WallClock::NowUnixMs();
}

// Rounds down where plain division rounds toward zero: for -1 and 10, a / b is 0, the remainder is
// not 0 and the signs differ, so the result is -1. The divisor must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// An unknown age of -1 is not a minor, so KickOut leaves such a player alone.
bool IsMinor(int32_t age) { return age >= 0 && age <= 17; }

// One callback serves both buttons, so the player cannot avoid its effect by cancelling. KickOut
// relies on this.
void ShowDialog(std::string text, CallBackFunctionWithObject both = {}) {
  ConfirmRequest request;
  request.desc = std::move(text);
  request.OK = both;
  request.Cancel = both;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

}  // namespace

FangChenMiHelper& FangChenMiHelper::instance() {
  static FangChenMiHelper service;
  return service;
}

// The subscription flags are left alone: clearing listening_ here would say nothing is subscribed
// while the bus still holds the listener.
void FangChenMiHelper::Reset() {
  VEYRUN_HOTFIX(&FangChenMiHelper::Reset, this);
  realNameEnable = true;
  testMode = false;
  cbSuccess = {};
  age = -1;
  tick20 = 0;
  tick21 = 0;
}

void FangChenMiHelper::Listen() {
  VEYRUN_HOTFIX(&FangChenMiHelper::Listen, this);
  EventCenter& bus = EventCenter::instance();
  const uint64_t clears = bus.clearCount();
  // A clear of the bus drops listeners without telling this object, so the flag alone is not
  // enough; a changed clear count makes it subscribe again.
  if (listening_ && clears == listenedAtClear_) return;
  const auto listener = CallBackFunctionWithObject::Make(this, &FangChenMiHelper::OnRealNameResult);
  // Removing first keeps the listener from being held twice, which would run the callback twice
  // for one answer. It depends on two delegates made from the same object and method being equal,
  // as StopListening does.
  bus.RemoveListener(GameEventTypeDefine::RealNameVerify, listener);
  bus.AddListener(GameEventTypeDefine::RealNameVerify, listener);
  listening_ = true;
  listenedAtClear_ = clears;
}

void FangChenMiHelper::StopListening() {
  VEYRUN_HOTFIX(&FangChenMiHelper::StopListening, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::RealNameVerify,
                                         CallBackFunctionWithObject::Make(this, &FangChenMiHelper::OnRealNameResult));
  listening_ = false;
}

// ---------------------------------------------------------------------------------------------
// Real name

void FangChenMiHelper::CheckRealName(RealNameCallback cb, int32_t age) {
  VEYRUN_HOTFIX(&FangChenMiHelper::CheckRealName, this, cb, age);
  cbSuccess = cb;
  GameMain* main = GameMain::instance.Get();
  if (!realNameEnable || !main) {
    // A null result tells the callback that no check was made, as opposed to a check that returned
    // data.
    if (cb) cb(nullptr);
    return;
  }
  switch (main->platId) {
    case PlatDefine::Plat_Android:
    case PlatDefine::Plat_IOS:
      // Subscribed before the query, so an answer that comes at once is not missed.
      Listen();
      Account::QuickSDKLoginSeam::Get().RealNameQuery();
      return;
    case PlatDefine::Plat_Android_NONE:
    case PlatDefine::Plat_IOS_NONE: {
      LoginManager* manager = LoginManager::Instance();
      if (age != -1) {
        if (cb) cb(nullptr);
      } else if (manager && manager->nowLoginType == LoginType::TapTap) {
        // The callback is captured by copy, so a later CheckRealName that replaces cbSuccess does
        // not change who gets this answer.
        Account::TapTapSDKManagerSeam::Get().StartAntiAddiction(
            [this, cb](const Json* result) { OnAntiAddictionFinish(cb, result); });
      } else {
        OpenForm(cb);
      }
      return;
    }
    case PlatDefine::Plat_Test:
      // Test mode asks for the form even when an age is already known.
      if (testMode || age == -1) {
        OpenForm(cb);
      } else if (cb) {
        cb(nullptr);
      }
      return;
    default:
      if (cb) cb(nullptr);
  }
}

void FangChenMiHelper::OnAntiAddictionFinish(const RealNameCallback& cb, const Json* result) {
  VEYRUN_HOTFIX(&FangChenMiHelper::OnAntiAddictionFinish, this, cb, result);
  // Only an answer with a readable age passes. A null answer or one without it clears the age on
  // record and opens the form, so a failed kit does not let the player through unchecked.
  if (result && RealNameResult::Age(*result)) {
    if (cb) cb(result);
    return;
  }
  Debug::LogError("FangChenMiHelper: the games-platform kit's answer holds no \"Age\" from 0 to " +
                  std::to_string(RealNameResult::kMaxAge) + "; no age on record, the real-name form is asked for");
  if (GameMain* main = GameMain::instance.Get()) main->age = -1;
  OpenForm(cb);
}

void FangChenMiHelper::OpenForm(RealNameCallback cb) {
  VEYRUN_HOTFIX(&FangChenMiHelper::OpenForm, this, cb);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("FangChenMiHelper: no panel manager to open the real-name form");
    return;
  }
  // The panel arrives later, so the callback is copied into the lambda. If no object or no form
  // component comes back, nothing further happens and the callback is not run.
  ui->CreateAsync(PANEL_ID::ShiMingRenZhengPanel, [cb](Engine::GameObject* go) {
    if (ShiMingRenZhengPanel* form = go ? go->GetComponent<ShiMingRenZhengPanel>() : nullptr) form->Create(cb);
  });
}

void FangChenMiHelper::OnRealNameResult(const Payload& obj) {
  VEYRUN_HOTFIX(&FangChenMiHelper::OnRealNameResult, this, obj);
  GameMain* main = GameMain::instance.Get();
  if (!main || !PlatDefine::IsChannelSdk(main->platId)) return;
  // The SDK's text is never logged: it may carry the player's identity.
  std::string why;
  std::string refusal;
  Json parsed;
  std::optional<std::string> status;
  if (!obj.IsString()) {
    why = "is not text";
  } else if (parsed = ParseOutsideJson(obj.AsString(), &refusal); parsed.is_discarded() || !parsed.is_object()) {
    why = "is " + RefusalOr(refusal, "not a JSON object");
  } else if (status = RealNameResult::Status(parsed); !status) {
    why = "has no text \"Status\"";
  }
  if (!why.empty()) {
    Debug::LogError(std::string("FangChenMiHelper: the channel SDK's real-name answer (RealNameVerify) ") + why +
                    "; taken as not verified");
    ShowDialog(kNotVerifiedText);
    return;
  }
  // Status "3" is refused with the same message as an unreadable answer; any other status text
  // goes on to the callback.
  if (*status == "3") {
    ShowDialog(kNotVerifiedText);
    return;
  }
  // A copy is called, because the callback may itself start a new check and overwrite cbSuccess
  // while running. The parsed answer is a local, so the pointer is good only during the call.
  if (RealNameCallback cb = cbSuccess) cb(&parsed);
}

// ---------------------------------------------------------------------------------------------
// Payments

int32_t FangChenMiHelper::GetMaxPayOnce(int32_t age) {
  VEYRUN_HOTFIX(&FangChenMiHelper::GetMaxPayOnce, age);
  return BandOf(age).once;
}

int32_t FangChenMiHelper::GetMaxPayMonth(int32_t age) {
  VEYRUN_HOTFIX(&FangChenMiHelper::GetMaxPayMonth, age);
  return BandOf(age).month;
}

int64_t FangChenMiHelper::PaidThisMonth() {
  VEYRUN_HOTFIX(&FangChenMiHelper::PaidThisMonth, this);
  DataPool* pool = DataPool::instance;
  const PayModel* pay = pool && pool->models ? pool->models->payModel.get() : nullptr;
  if (!pay) return 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* rows = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  // The two lists run in parallel, entry i of one being the time of entry i of the other. Stopping
  // at the shorter length avoids reading past its end.
  const size_t count = std::min(pay->jieJingList.size(), pay->jieJingTimeList.size());
  if (pay->jieJingList.size() != pay->jieJingTimeList.size())
    Debug::LogError("FangChenMiHelper: the recharge log holds " + std::to_string(pay->jieJingList.size()) +
                    " recharges but " + std::to_string(pay->jieJingTimeList.size()) + " times; only the first " +
                    std::to_string(count) + " count");
  const MyDateTime today = MyDateTime::ShownDateOfMs(ServerNowMs());
  int64_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const MyDateTime paid = MyDateTime::ShownDateOfMs(pay->jieJingTimeList[i]);
    // Calendar months count, not the last 30 days: a payment on 31 January no longer counts on 1
    // February. The year is compared too, so the same month a year ago stays out.
    if (paid._year != today._year || paid._month != today._month) continue;
    const StaticChongZhiJieJingVo* row = rows ? rows->GetStaticDataVo(pay->jieJingList[i]) : nullptr;
    if (!row) {
      Debug::LogError("FangChenMiHelper: recharge " + std::to_string(pay->jieJingList[i]) +
                      " has no row in Config/JieJingChongZhi; it adds nothing");
      continue;
    }
    total += row->rmb;
  }
  return total;
}

bool FangChenMiHelper::GetPayEnabe(int32_t rmb) {
  VEYRUN_HOTFIX(&FangChenMiHelper::GetPayEnabe, this, rmb);
  if (!realNameEnable) return true;
  GameMain* main = GameMain::instance.Get();
  // On channel SDK platforms none of the caps below are applied.
  if (main && PlatDefine::IsChannelSdk(main->platId)) return true;
  const int64_t total = PaidThisMonth();
  const PayBand& band = BandOf(age);
  // The single cap is tested before the monthly one. At age 12 with 170 yuan already paid, 51
  // fails here (cap 50), 30 passes since 30 + 170 is exactly 200, and 31 is refused by the monthly
  // cap.
  if (band.once < rmb) {
    if (band.onceText) ShowDialog(band.onceText);
    return false;
  }
  if (int64_t{rmb} + total <= band.month) return true;
  if (band.monthText) ShowDialog(band.monthText);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Play window

void FangChenMiHelper::SetAge(int32_t newAge) {
  VEYRUN_HOTFIX(&FangChenMiHelper::SetAge, this, newAge);
  age = newAge;
  // Both ticks at 0 mean no window: any present time lies after them, so KickOut turns a minor out
  // at any hour. The window is not worked out again until the next SetAge.
  tick20 = 0;
  tick21 = 0;
  if (!IsMinor(age) || !ifJieJiaRi()) return;
  // Midnight of today at UTC+8, as an epoch millisecond.
  const int64_t midnight = FloorDiv(ServerNowMs() + kUtc8Ms, kDayMs) * kDayMs - kUtc8Ms;
  // Example: 20:30 UTC on 1 January 1970 is 73,800,000 ms. Adding 8 hours gives 102,600,000, which
  // is day 1, so midnight is 86,400,000 - 28,800,000 = 57,600,000. tick20 is then 129,600,000, or
  // 20:00 on 2 January at UTC+8.
  tick20 = midnight + 20 * kHourMs;
  tick21 = midnight + 21 * kHourMs;
}

bool FangChenMiHelper::ifJieJiaRi() {
  VEYRUN_HOTFIX(&FangChenMiHelper::ifJieJiaRi, this);
  DataPool* pool = DataPool::instance;
  const MyDateTime today = pool ? *pool->GetNowDate() : MyDateTime::ShownDateOfMs(ServerNowMs());
  const FangChenMiCalendar::DayKind kind = FangChenMiCalendar::KindOf(today._year, today._month, today._day);
  const int32_t weekday = today.dayOfWeek();
  // A weekday number of 5 or more, or a holiday row, makes a rest day, but a make-up working day
  // overrides both. Thursday 4 April 2024 is a holiday and counts; Saturday 14 September 2024 is
  // worked and does not.
  const bool restDay = weekday >= 5 || kind == FangChenMiCalendar::DayKind::Holiday;
  return restDay && kind != FangChenMiCalendar::DayKind::MakeUpWorkday;
}

bool FangChenMiHelper::KickOut() {
  VEYRUN_HOTFIX(&FangChenMiHelper::KickOut, this);
  if (!realNameEnable || !IsMinor(age)) return false;
  const int64_t now = ServerNowMs();
  // Both ends are inclusive, so a minor may still play at exactly 21:00:00.000.
  if (tick20 <= now && now <= tick21) return false;
  if (GameMain* main = GameMain::instance.Get()) {
    // Cleared before the connection is destroyed, so code that reacts to the loss already finds it
    // false.
    main->ifLinkAgain = false;
    main->DestroyLogicNet();
  }
  GuideSeam::Get().Destroy();
  DataPool* pool = DataPool::instance;
  if (RoleVo* role = pool && pool->models ? pool->models->roleVo.get() : nullptr) {
    role->guideId = 1000;
    role->roleName.clear();
  }
  ShowDialog(kKickOutText,
             CallBackFunctionWithObject::Named(nullptr, "FangChenMiHelper.KickOut.Quit", [](const Payload&) {
               if (GameMain* main = GameMain::instance.Get()) main->Quit({});
             }));
  return true;
}

}  // namespace Veyrun
