/*
 * Runs a timed check that calls the anti-addiction service, and holds it back during battles.
 * Update decides when a check is due, while the panel open and close events keep inBattle current.
 * A check that falls due in battle is remembered and run by OnPnClose.
 */
#include "ui/main/FangChenMiPoll.h"

#include <typeinfo>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/BasePanel.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/time/Time.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {

namespace {

// The exact battle screen: a subclass does not count.
bool IsBattlePanel(const Payload& obj) {
  // A payload holding something else gives null here and counts as not the battle screen.
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = ref ? ref->Get() : nullptr;
  // The null test must come first, since typeid on a dereferenced null pointer throws.
  return panel && typeid(*panel) == typeid(BattlePanel);
}

}  // namespace

void FangChenMiPoll::Awake() {
  VEYRUN_HOTFIX(&FangChenMiPoll::Awake, this);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::PnOpen, CallBackFunctionWithObject::Make(this, &FangChenMiPoll::OnPnOpen));
  bus.AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &FangChenMiPoll::OnPnClose));
}

void FangChenMiPoll::Update() {
  VEYRUN_HOTFIX(&FangChenMiPoll::Update, this);
  const float now = Engine::Time::time();
  // The comparison is strict: after a poll at 100 s, 160 s still waits and the first later frame
  // polls.
  if (now - checkKickOutTime <= kInterval) return;
  // Advanced even when the check is then held back, so the flag is set at most once per interval
  // rather than every frame.
  checkKickOutTime = now;
  if (inBattle) {
    // A flag, not a count: a battle that spans three due polls still leads to one call when it
    // closes.
    pendingAfterBattle = true;
    return;
  }
  KickOut();
}

void FangChenMiPoll::OnDestroy() {
  VEYRUN_HOTFIX(&FangChenMiPoll::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  // Built from the same object and method as in Awake, so that the bus can match the listener to
  // remove.
  bus.RemoveListener(GameEventTypeDefine::PnOpen, CallBackFunctionWithObject::Make(this, &FangChenMiPoll::OnPnOpen));
  bus.RemoveListener(GameEventTypeDefine::PnClose,
                     CallBackFunctionWithObject::Make(this, &FangChenMiPoll::OnPnClose));
}

void FangChenMiPoll::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&FangChenMiPoll::OnPnOpen, this, obj);
  if (IsBattlePanel(obj)) inBattle = true;
}

void FangChenMiPoll::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&FangChenMiPoll::OnPnClose, this, obj);
  if (!IsBattlePanel(obj)) return;
  inBattle = false;
  if (!pendingAfterBattle) return;
  pendingAfterBattle = false;
  KickOut();
}

void FangChenMiPoll::KickOut() {
  VEYRUN_HOTFIX(&FangChenMiPoll::KickOut, this);
  ModelServices::FangChenMiHelperSeam::Get().KickOut();
}

}  // namespace Veyrun
