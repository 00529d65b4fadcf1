#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::shared_ptr<WuJinJinJieSkipCheckComponent> WuJinJinJieSkipCheckComponent::instance;

namespace {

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
  return heroIndex != -1 && edited == WuJinJinJieSkipCheckComponent::kTeam2 && TeamOneHolds(*buZhen, heroIndex);
}

}  // namespace

void WuJinJinJieSkipCheckComponent::CheckChangePos(std::function<void()> onConfirm, std::function<void()> onCancel,
                                                   int32_t heroIndex) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::CheckChangePos, onConfirm, onCancel, heroIndex);
  if (!instance || !TouchesTeamOne(heroIndex)) {
    if (onConfirm) onConfirm();
    return;
  }
  auto confirm = std::make_shared<std::function<void()>>(std::move(onConfirm));
  auto cancel = std::make_shared<std::function<void()>>(std::move(onCancel));
  ConfirmRequest request;
  request.desc = kAsk;
  request.OK = CallBackFunctionWithObject::Named(nullptr, "WuJinJinJieSkipCheckComponent.Confirm",
                                                 [confirm](const Payload&) {
                                                   if (*confirm) (*confirm)();
                                                   ResetBattle(false);
                                                 });
  request.Cancel = CallBackFunctionWithObject::Named(nullptr, "WuJinJinJieSkipCheckComponent.Cancel",
                                                     [cancel](const Payload&) {
                                                       if (*cancel) (*cancel)();
                                                     });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void WuJinJinJieSkipCheckComponent::Create(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::Create, report);
  auto kept = std::make_shared<WuJinJinJieSkipCheckComponent>();
  if (BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel)) kept->zhanLi = buZhen->GetZhanLi(kTeam1);
  kept->battle1Result = std::make_shared<BattleEndReport>(report);
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
    wuJin2->zhanliTeam1 = kept->zhanLi;
    wuJin2->battle1Result = kept->battle1Result;
  }
  instance = std::move(kept);
}

void WuJinJinJieSkipCheckComponent::ResetBattle(bool notice) {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::ResetBattle, notice);
  instance.reset();
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
    wuJin2->zhanliTeam1 = 0;
    wuJin2->battle1Result.reset();
    wuJin2->team1ResetTip = notice;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::WuJinJinJieBattle1Reset);
}

void WuJinJinJieSkipCheckComponent::Init() {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::Init);
  if (instance) return;
  const std::string key = GameMain::AccountServerKey() + kSavedKey;
  const std::string text = Store::PlayerPrefs::GetString(key);
  if (text.empty()) return;
  const Json saved = Json::parse(text, nullptr, false);
  const auto zhanli = saved.is_object() ? saved.find("zhanli") : saved.end();
  if (zhanli == saved.end() || !zhanli->is_number_integer()) {
    Engine::Debug::LogError("WuJinJinJieSkipCheckComponent.Init: preference " + key +
                            " holds no integer \"zhanli\"; no first win is kept");
    return;
  }
  const int64_t power = zhanli->get<int64_t>();
  if (power <= 0) return;
  auto kept = std::make_shared<WuJinJinJieSkipCheckComponent>();
  kept->zhanLi = power > INT32_MAX ? INT32_MAX : static_cast<int32_t>(power);
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) wuJin2->zhanliTeam1 = kept->zhanLi;
  instance = std::move(kept);
}

void WuJinJinJieSkipCheckComponent::DestroyInstance() {
  VEYRUN_HOTFIX(&WuJinJinJieSkipCheckComponent::DestroyInstance);
  instance.reset();
}

}  // namespace Veyrun
