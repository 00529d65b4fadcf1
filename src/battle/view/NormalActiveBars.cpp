// What a shown fighter carries around its model: the head bar and shadow, buff effects and
// sounds, floating numbers and state words, the immune text, the kill-shot explosion, the rage
// sound and a deification boss's chests. Each override runs the logic step first.

#include "battle/view/NormalActive.h"

#include "base/HotFix.h"

namespace Veyrun {

void NormalActive::HpBarInit() { VEYRUN_HOTFIX(&NormalActive::HpBarInit, this); }

void NormalActive::UpdateHpBarPos() { VEYRUN_HOTFIX(&NormalActive::UpdateHpBarPos, this); }

void NormalActive::HpBarUpdateView() { VEYRUN_HOTFIX(&NormalActive::HpBarUpdateView, this); }

void NormalActive::ChangeLianSha() { VEYRUN_HOTFIX(&NormalActive::ChangeLianSha, this); }

void NormalActive::BuffShowUpdateView() {
  VEYRUN_HOTFIX(&NormalActive::BuffShowUpdateView, this);
  BaseActive::BuffShowUpdateView();
}

void NormalActive::DoFxWhenBuffAddOrLose(const std::shared_ptr<BuffVo>& buffVo, bool ifAdd) {
  VEYRUN_HOTFIX(&NormalActive::DoFxWhenBuffAddOrLose, this, buffVo, ifAdd);
}

void NormalActive::ClearAllBuffFx() { VEYRUN_HOTFIX(&NormalActive::ClearAllBuffFx, this); }

void NormalActive::ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua) {
  VEYRUN_HOTFIX(&NormalActive::ChangeActorHp, this, type, damage, recover, wlMoFa, ifPuGongQiangHua);
  BaseActive::ChangeActorHp(type, damage, recover, wlMoFa, ifPuGongQiangHua);
}

void NormalActive::ZhanShaTypeDmg(int64_t damage) {
  VEYRUN_HOTFIX(&NormalActive::ZhanShaTypeDmg, this, damage);
  BaseActive::ZhanShaTypeDmg(damage);
}

void NormalActive::WhenShenHuaBossLoseHp() {
  VEYRUN_HOTFIX(&NormalActive::WhenShenHuaBossLoseHp, this);
  BaseActive::WhenShenHuaBossLoseHp();
}

void NormalActive::MianYiWenZi() { VEYRUN_HOTFIX(&NormalActive::MianYiWenZi, this); }

void NormalActive::AddBeiZhanShaBaoDianFx(const std::string& fxUrl) {
  VEYRUN_HOTFIX(&NormalActive::AddBeiZhanShaBaoDianFx, this, fxUrl);
}

void NormalActive::BaoNuAngerPointChange(int32_t changNum) {
  VEYRUN_HOTFIX(&NormalActive::BaoNuAngerPointChange, this, changNum);
  BaseActive::BaoNuAngerPointChange(changNum);
}

void NormalActive::EndHealHpBarState() { VEYRUN_HOTFIX(&NormalActive::EndHealHpBarState, this); }

void NormalActive::Destroy() {
  VEYRUN_HOTFIX(&NormalActive::Destroy, this);
  BaseActive::Destroy();
}

}  // namespace Veyrun
