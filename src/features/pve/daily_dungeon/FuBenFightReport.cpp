/*
 * Hears one fight's result through the event bus and hands it to a callback. Watch creates a
 * report, subscribes it and remembers it only weakly; the bus callbacks own it, so unsubscribing
 * is what lets it go. OnBattleResult ends the report before calling back, while OnPnClose ends one
 * whose fight was left without a result. Both endings go through Listen(false), which does nothing
 * the second time.
 */
#include "features/pve/daily_dungeon/FuBenFightReport.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BuZhenPanel.h"

namespace Veyrun {
namespace {

// Held weakly, so this slot never keeps an ended report alive; lock() gives null once nothing else
// holds it.
std::weak_ptr<FuBenFightReport>& Current() {
  static std::weak_ptr<FuBenFightReport> current;
  return current;
}

}  // namespace

void FuBenFightReport::Watch(OnResult onResult) {
  VEYRUN_HOTFIX(&FuBenFightReport::Watch, onResult);
  // The old report must end before the new one listens, or one battle result would reach both.
  if (std::shared_ptr<FuBenFightReport> old = Current().lock()) old->End();
  auto report = std::make_shared<FuBenFightReport>(std::move(onResult));
  // Listen calls shared_from_this, so a shared_ptr must already own the report here.
  report->Listen(true);
  Current() = report;
}

bool FuBenFightReport::Watching() {
  VEYRUN_HOTFIX(&FuBenFightReport::Watching);
  std::shared_ptr<FuBenFightReport> current = Current().lock();
  // A report can be ended yet still held by a pending callback, so a live pointer alone does not
  // count as watching.
  return current && current->listening_;
}

void FuBenFightReport::StopWatching() {
  VEYRUN_HOTFIX(&FuBenFightReport::StopWatching);
  if (std::shared_ptr<FuBenFightReport> current = Current().lock()) current->End();
}

void FuBenFightReport::Listen(bool on) {
  VEYRUN_HOTFIX(&FuBenFightReport::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // The bus keeps the report alive through these callbacks until they are removed.
  std::shared_ptr<FuBenFightReport> self = shared_from_this();
  // The lambdas are new on each call; the object and the name are what adding and removing have in
  // common.
  const auto result = CallBackFunctionWithObject::Named(this, "FuBenFightReport.OnBattleResult",
                                                        [self](const Payload& obj) { self->OnBattleResult(obj); });
  const auto close = CallBackFunctionWithObject::Named(this, "FuBenFightReport.OnPnClose",
                                                       [self](const Payload& obj) { self->OnPnClose(obj); });
  if (on) {
    events.AddListener(GameEventTypeDefine::BattleOnResult, result);
    events.AddListener(GameEventTypeDefine::PnClose, close);
  } else {
    events.RemoveListener(GameEventTypeDefine::BattleOnResult, result);
    events.RemoveListener(GameEventTypeDefine::PnClose, close);
  }
}

void FuBenFightReport::End() {
  VEYRUN_HOTFIX(&FuBenFightReport::End, this);
  Listen(false);
}

void FuBenFightReport::OnBattleResult(const Payload& obj) {
  VEYRUN_HOTFIX(&FuBenFightReport::OnBattleResult, this, obj);
  if (!listening_) return;
  const auto* held = obj.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  // This path does not end the report, so a later valid result is still taken.
  if (!report) {
    Engine::Debug::LogError("FuBenFightReport: a battle result without an end report is ignored");
    return;
  }
  // Ending before the callback means a Watch called from inside it finds this report already
  // stopped.
  End();  // one report per fight
  if (onResult_) onResult_(*report);
}

void FuBenFightReport::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&FuBenFightReport::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  if (!closed) return;
  if (dynamic_cast<const BattlePanel*>(closed)) {
    // A retry closes the battle screen and opens the formation again: decide a frame later.
    UIManager* ui = UIManager::Instance();
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!ui || !timeLine) {
      End();
      return;
    }
    // The timed event holds the report too, since a result may end it and drop the bus's hold
    // before the check runs; End then changes nothing.
    std::shared_ptr<FuBenFightReport> self = shared_from_this();
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "FuBenFightReport.AfterBattle",
                                               [self](const Payload&) {
                                                 if (!self->BattleOrFormationUp()) self->End();
                                               }),
                           0, {}, ui->gameObject());
  } else if (dynamic_cast<const BuZhenPanel*>(closed)) {
    if (!BattleOrFormationUp()) End();
  }
}

bool FuBenFightReport::BattleOrFormationUp() const {
  VEYRUN_HOTFIX(&FuBenFightReport::BattleOrFormationUp, this);
  const UIManager* ui = UIManager::Instance();
  if (!ui) return false;
  // A panel still loading counts as up, otherwise the report would end in the gap between two
  // screens.
  for (int32_t id : {PANEL_ID::BattlePanel, PANEL_ID::BuZhenPanel})
    if (ui->HadOpenPanel(id) || ui->IsLoading(id)) return true;
  return false;
}

}  // namespace Veyrun
