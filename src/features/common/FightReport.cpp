/*
 * Tracks one fight at a time by listening for battle results and closing panels. Watch ends the
 * previous report, registers the new one and notes it in a static slot. From then on the
 * registered callbacks own the report, so End, which removes them, is also what lets it go.
 */
#include "features/common/FightReport.h"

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

// The slot is weak so that it never prolongs a report's life: once nothing else holds the report,
// lock() gives null and the static calls see none.
std::weak_ptr<FightReport>& Current() {
  static std::weak_ptr<FightReport> current;
  return current;
}

}  // namespace

void FightReport::Watch(OnResult onResult) {
  VEYRUN_HOTFIX(&FightReport::Watch, onResult);
  if (std::shared_ptr<FightReport> old = Current().lock()) old->End();
  auto report = std::make_shared<FightReport>(std::move(onResult));
  // Listening starts while the local pointer still owns the report, because Listen calls
  // shared_from_this and the slot alone would not keep it.
  report->Listen(true);
  Current() = report;
}

bool FightReport::Watching() {
  VEYRUN_HOTFIX(&FightReport::Watching);
  std::shared_ptr<FightReport> current = Current().lock();
  // The flag is checked as well because an ended report can live on for a while, for instance
  // inside a pending AfterBattle call.
  return current && current->listening_;
}

void FightReport::StopWatching() {
  VEYRUN_HOTFIX(&FightReport::StopWatching);
  if (std::shared_ptr<FightReport> current = Current().lock()) current->End();
}

void FightReport::Listen(bool on) {
  VEYRUN_HOTFIX(&FightReport::Listen, this, on);
  // Makes a second End harmless, which matters because several paths may end the same report.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // The bus keeps the report alive through these callbacks until they are removed.
  std::shared_ptr<FightReport> self = shared_from_this();
  // The wrappers are built anew for removal too; what they share with the added ones is the owner
  // and the name, so keep both the same for either direction.
  const auto result = CallBackFunctionWithObject::Named(this, "FightReport.OnBattleResult",
                                                        [self](const Payload& obj) { self->OnBattleResult(obj); });
  const auto close = CallBackFunctionWithObject::Named(this, "FightReport.OnPnClose",
                                                       [self](const Payload& obj) { self->OnPnClose(obj); });
  if (on) {
    events.AddListener(GameEventTypeDefine::BattleOnResult, result);
    events.AddListener(GameEventTypeDefine::PnClose, close);
  } else {
    events.RemoveListener(GameEventTypeDefine::BattleOnResult, result);
    events.RemoveListener(GameEventTypeDefine::PnClose, close);
  }
}

void FightReport::End() {
  VEYRUN_HOTFIX(&FightReport::End, this);
  Listen(false);
}

// Without an answer function the first result ends the report. An answer of false keeps it
// listening for another result.
void FightReport::OnBattleResult(const Payload& obj) {
  VEYRUN_HOTFIX(&FightReport::OnBattleResult, this, obj);
  if (!listening_) return;
  const auto* held = obj.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Engine::Debug::LogError("FightReport: a battle result without an end report is ignored");
    return;
  }
  // An answer that starts the next fight has already ended this report through Watch.
  if (!onResult_ || onResult_(*report)) End();
}

void FightReport::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&FightReport::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  if (!closed) return;
  if (dynamic_cast<const BattlePanel*>(closed)) {
    // A retry closes the battle screen and then opens the formation again: decide a frame later.
    UIManager* ui = UIManager::Instance();
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!ui || !timeLine) {
      End();
      return;
    }
    std::shared_ptr<FightReport> self = shared_from_this();
    // The captured pointer keeps the report alive until the check runs, even if it was ended
    // meanwhile.
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "FightReport.AfterBattle",
                                               [self](const Payload&) {
                                                 if (!self->BattleOrFormationUp()) self->End();
                                               }),
                           0, {}, ui->gameObject());
  } else if (dynamic_cast<const BuZhenPanel*>(closed)) {
    // A formation that closes while the battle panel is open or loading leaves the report on; if
    // neither panel is up, no fight followed.
    if (!BattleOrFormationUp()) End();
  }
}

// A panel still loading counts as up, otherwise the gap between asking for it and its opening
// would end the report.
bool FightReport::BattleOrFormationUp() const {
  VEYRUN_HOTFIX(&FightReport::BattleOrFormationUp, this);
  const UIManager* ui = UIManager::Instance();
  if (!ui) return false;
  for (int32_t id : {PANEL_ID::BattlePanel, PANEL_ID::BuZhenPanel})
    if (ui->HadOpenPanel(id) || ui->IsLoading(id)) return true;
  return false;
}

}  // namespace Veyrun
