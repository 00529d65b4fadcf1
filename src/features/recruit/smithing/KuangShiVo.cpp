/*
 * Holds one ore's state from Init until its removal, with hitable as the gate. Hit scores through
 * the callback and then tells the bound cell, and Destroy picks the ore's exit from that same
 * flag.
 */
#include "features/recruit/smithing/KuangShiVo.h"

#include <utility>

#include "base/HotFix.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun {

void KuangShiVo::Init(int32_t pos_, const StaticDaTieOddsVo* vo, HitAction action) {
  VEYRUN_HOTFIX(&KuangShiVo::Init, this, pos_, vo, action);
  pos = pos_;
  staticDaTieOddsVo = vo;
  hitAction = std::move(action);
  // The tables gave no kind: nothing to strike, so it only leaves with its round.
  if (!vo) hitable = false;
}

void KuangShiVo::Bind(DaTieKuangShiCell* bound) {
  VEYRUN_HOTFIX(&KuangShiVo::Bind, this, bound);
  cell = Engine::Ref<DaTieKuangShiCell>(bound);
}

void KuangShiVo::Hit() {
  VEYRUN_HOTFIX(&KuangShiVo::Hit, this);
  if (!hitable) return;
  // Closed before the callback runs, so a second Hit from inside it returns at once and scores
  // nothing.
  hitable = false;
  hited = true;
  if (hitAction) hitAction(*this);
  if (DaTieKuangShiCell* c = cell.Get()) c->OnHit();
}

void KuangShiVo::SetDisable() {
  VEYRUN_HOTFIX(&KuangShiVo::SetDisable, this);
  hitable = false;
}

void KuangShiVo::Destroy(bool autoHit) {
  VEYRUN_HOTFIX(&KuangShiVo::Destroy, this, autoHit);
  if (!hitable) {
    if (DaTieKuangShiCell* c = cell.Get()) c->OnRemove();
  } else if (autoHit) {
    Hit();
  } else if (DaTieKuangShiCell* c = cell.Get()) {
    c->OnBurned();
  }
}

}  // namespace Veyrun
