/*
 * Remembers a won first fight and guards it against formation changes. The win lives in three
 * places: the static instance, WuJinModel2 and a JSON preference. SaveZhanLi writes all three,
 * while LoadZhanLi brings the preference back into the others. Create starts a kept win from a
 * report and Init restores one from the preference; ResetBattle clears it everywhere, but
 * DestroyInstance lets go of the object alone. While the object lives, a hero update that changes
 * team one's power also resets the win.
 */
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Payload.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IUIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::shared_ptr<WuJinJinJieSkipCheckComponent> WuJinJinJieSkipCheckComponent::instance;

namespace {

// Looks at team one's saved formation, not at the one being edited; with none saved, no hero
// counts as held.
bool TeamOneHolds(BuZhenModel& buZhen, int32_t heroIndex) {
  std::shared_ptr<BuZhenVo> team1 = buZhen.GetSavedBuZhenVo(WuJinJinJieSkipCheckComponent::kTeam1);
  if (!team1) return false;
  return std::any_of(team1->poses.begin(), team1->poses.end(),
                     [heroIndex](const BuZhenPosVo& pos) { return pos.heroIndex == heroIndex; });
}

// Whether the change would touch team one while its win is kept.
bool TouchesTeamOne(int32_t heroIndex) {
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  if (!buZhen || !buZhen->nowTempBuZhenVo) return false;
  int32_t edited = buZhen->nowTempBuZhenVo->index;
  if (edited == WuJinJinJieSkipCheckComponent::kTeam1) return true;
  // Editing 700 always counts, whoever is moved. Editing 701 counts only for a named hero that 700
  // has saved: if 700 holds hero 12, passing 12 asks and passing -1 does not.
  return heroIndex != -1 && edited == WuJinJinJieSkipCheckComponent::kTeam2 && TeamOneHolds(*buZhen, heroIndex);
}

}  // namespace

// Exactly one path is taken: the change runs at once, or it waits for the player's answer in the
// confirm panel. Callers must therefore not assume it has happened when this returns.
void WuJinJinJieSkipCheckComponent::CheckChangePos(std::function<void()> onConfirm, std::function<void()> onCancel,
                                                   int32_t heroIndex) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::CheckChangePos, onConfirm, onCancel, heroIndex);
  if (!instance || !TouchesTeamOne(heroIndex)) {
    if (onConfirm) onConfirm();
    return;
  }
  // The answer comes after this call has returned, so the panel's callbacks have to own the two
  // functions. Sharing them lets copies of a callback refer to the same function.
  auto confirm = std::make_shared<std::function<void()>>(std::move(onConfirm));
  auto cancel = std::make_shared<std::function<void()>>(std::move(onCancel));
  ConfirmRequest request;
  request.desc = kAsk;
  // The change is applied first and the win dropped second. The instance is still set while the
  // change runs, so a change that calls CheckChangePos again can ask again.
  request.OK = CallBackFunctionWithObject::Named(nullptr, "WuJinJinJieSkipCheckComponent.Confirm",
                                                 [confirm](const Payload&) {
                                                   if (*confirm) (*confirm)();
                                                   ResetBattle(true);
                                                 });
  request.Cancel = CallBackFunctionWithObject::Named(nullptr, "WuJinJinJieSkipCheckComponent.Cancel",
                                                     [cancel](const Payload&) {
                                                       if (*cancel) (*cancel)();
                                                     });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

namespace {

// Builds the listener in one place for both adding and removing. It holds a raw pointer, so it may
// stay registered only as long as the object lives; the destructor takes it off.
CallBackFunctionWithObject HeroInfoListener(WuJinJinJieSkipCheckComponent* kept) {
  return CallBackFunctionWithObject::Named(nullptr, "WuJinJinJieSkipCheckComponent.OnRoleHeroInfo",
                                           [kept](const Payload& payload) { kept->OnRoleHeroInfo(payload); });
}

// Without the model the power is 0, the same value that stands for no kept win.
int32_t TeamOnePower() {
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  return buZhen ? buZhen->GetZhanLi(WuJinJinJieSkipCheckComponent::kTeam1) : 0;
}

// The account and server part of the key keeps wins of different accounts on one device apart.
std::string SavedKey() { return GameMain::AccountServerKey() + WuJinJinJieSkipCheckComponent::kSavedKey; }

// An integer item of the saved text within [lo, hi], else none.
bool ReadInt(const Json& saved, const char* name, int64_t lo, int64_t hi, int64_t& out) {
  const auto it = saved.find(name);
  if (it == saved.end() || !it->is_number_integer()) return false;
  // Checked before the signed read, where a huge unsigned number would wrap: 18446744073709551615
  // would become -1 and could pass the range test. On any failure `out` keeps its old value.
  if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
  const int64_t value = it->get<int64_t>();
  if (value < lo || value > hi) return false;
  out = value;
  return true;
}

}  // namespace

WuJinJinJieSkipCheckComponent::WuJinJinJieSkipCheckComponent() {
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, HeroInfoListener(this));
}

WuJinJinJieSkipCheckComponent::~WuJinJinJieSkipCheckComponent() {
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, HeroInfoListener(this));
}

void WuJinJinJieSkipCheckComponent::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::OnRoleHeroInfo, this, unused);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // The model's figure is preferred, and the object's own copy serves when there is no model.
  const int32_t kept = wuJin2 ? wuJin2->zhanliTeam1 : zhanLi;
  // Any difference drops the win, a rise as much as a fall. ResetBattle releases the shared
  // pointer to this very object, so nothing after it may touch a member.
  if (TeamOnePower() != kept) ResetBattle(true);
}

void WuJinJinJieSkipCheckComponent::Create(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::Create, report);
  if (instance) return;
  // Must exist before SetZhanLi, because SaveZhanLi fills the instance only if there is one.
  instance = std::make_shared<WuJinJinJieSkipCheckComponent>();
  SetZhanLi(report);
}

void WuJinJinJieSkipCheckComponent::SetZhanLi(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::SetZhanLi, report);
  SaveZhanLi(TeamOnePower(), &report);
}

void WuJinJinJieSkipCheckComponent::SaveZhanLi(int32_t zhanli, const BattleEndReport* report) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::SaveZhanLi, zhanli, report);
  Json saved = Json::object();
  if (report) {
    saved["winType1"] = report->jieJuType;
    saved["time1"] = report->battleFm;
    saved["buzhenId1"] = report->buZhenId;
  }
  saved["zhanli"] = zhanli;
  // Copied so that the kept report outlives the caller's.
  std::shared_ptr<const BattleEndReport> kept = report ? std::make_shared<const BattleEndReport>(*report) : nullptr;
  if (instance) {
    instance->zhanLi = zhanli;
    instance->battle1Result = kept;
  }
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
    // The model's field is a std::any, and Init reads it back by the exact type shared_ptr<const
    // BattleEndReport>; storing another pointer type would make that read find nothing. Without a
    // report it is emptied rather than given a null pointer.
    wuJin2->zhanliTeam1 = zhanli;
    if (kept)
      wuJin2->battle1Result = kept;
    else
      wuJin2->battle1Result.reset();
  }
  Store::PlayerPrefs::SetString(SavedKey(), saved.dump());
}

int32_t WuJinJinJieSkipCheckComponent::LoadZhanLi() {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::LoadZhanLi);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  const std::string key = SavedKey();
  const std::string text = Store::PlayerPrefs::GetString(key);
  int64_t zhanli = 0;
  std::shared_ptr<const BattleEndReport> restored;
  if (!text.empty()) {
    // Exceptions are turned off, so broken text yields a discarded value that fails the object
    // test below.
    const Json saved = Json::parse(text, nullptr, false);
    bool readable = saved.is_object() && ReadInt(saved, "zhanli", INT32_MIN, INT32_MAX, zhanli);
    // The presence of "winType1" decides whether a report is expected. {"zhanli": 5000} loads as a
    // power alone, while {"zhanli": 5000, "winType1": 1} is rejected for its missing items.
    if (readable && saved.contains("winType1")) {
      int64_t winType = 0, time = 0, buZhenId = 0;
      readable = ReadInt(saved, "winType1", INT32_MIN, INT32_MAX, winType) &&
                 ReadInt(saved, "time1", INT64_MIN, INT64_MAX, time) &&
                 ReadInt(saved, "buzhenId1", INT32_MIN, INT32_MAX, buZhenId);
      if (readable) {
        auto report = std::make_shared<BattleEndReport>();
        report->jieJuType = static_cast<int32_t>(winType);
        report->battleFm = time;
        report->buZhenId = static_cast<int32_t>(buZhenId);
        report->count = 3;
        restored = std::move(report);
      }
    }
    if (!readable) {
      Engine::Debug::LogError("WuJinJinJieSkipCheckComponent.LoadZhanLi: preference " + key +
                              " holds no integer \"zhanli\" (32 bits) with, after \"winType1\", integer "
                              "\"time1\" and \"buzhenId1\"; no first win is kept");
      // The power may have been read before a later item failed, so it is cleared too.
      zhanli = 0;
      restored.reset();
    }
  }
  if (wuJin2) {
    wuJin2->zhanliTeam1 = static_cast<int32_t>(zhanli);
    if (restored) wuJin2->battle1Result = restored;
  }
  if (instance) {
    instance->zhanLi = static_cast<int32_t>(zhanli);
    if (restored) instance->battle1Result = restored;
  }
  return static_cast<int32_t>(zhanli);
}

void WuJinJinJieSkipCheckComponent::ResetBattle(bool notice) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::ResetBattle, notice);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // Has to run before SaveZhanLi, which sets zhanliTeam1 to 0: the tip depends on whether a power
  // was still kept.
  if (wuJin2) {
    if (!notice) {
      wuJin2->zhanliTeam1 = 0;
      wuJin2->team1ResetTip = false;
    } else if (wuJin2->zhanliTeam1 != 0) {
      wuJin2->team1ResetTip = true;
    }
  }
  SaveZhanLi(0, nullptr);
  // Listeners run after the saved state is cleared but before the instance is released, so they
  // can still see an instance, with power 0.
  EventCenter::instance().CallEvent(GameEventTypeDefine::WuJinJinJieBattle1Reset);
  instance.reset();
}

void WuJinJinJieSkipCheckComponent::Init() {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::Init);
  if (instance) return;
  const int32_t power = LoadZhanLi();
  // ResetBattle saves a power of 0, so a dropped win ends here and no listener is registered.
  if (power <= 0) return;
  auto kept = std::make_shared<WuJinJinJieSkipCheckComponent>();
  kept->zhanLi = power;
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
    // The pointer form of any_cast gives null for an empty or differently typed value; the win is
    // then kept with its power but no report.
    if (const auto* restored = std::any_cast<std::shared_ptr<const BattleEndReport>>(&wuJin2->battle1Result))
      kept->battle1Result = *restored;
  }
  instance = std::move(kept);
}

void WuJinJinJieSkipCheckComponent::DestroyInstance() {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::DestroyInstance);
  // The model and the preference are untouched, so a later Init can bring the win back.
  instance.reset();
}

}  // namespace Veyrun
