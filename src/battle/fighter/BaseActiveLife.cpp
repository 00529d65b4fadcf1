// Hit points, anger, death and revive of a fighter, and the main player's skill use. The rules
// that hang passives, shields and buffs on these moments come later; here a hit takes hit
// points, a heal gives them back up to the maximum, and a fighter at 0 starts dying.

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/space/BatTool.h"
#include "core/DataPool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameDefine.h"
#include "models/BattleCeShiModel.h"
#include "models/ModelSet.h"

namespace Veyrun {
namespace {

constexpr int32_t kHeal = 4;
constexpr int32_t kKill = 5;

bool IsDamage(int32_t type) { return (type >= 0 && type <= 3) || type == 6; }

// The test bench's invincibility: in a test battle only kills act.
bool Invincible(const BattleControl* control) {
#if VEYRUN_DEV_TOOLS
  if (!control || !control->battleModel || control->battleModel->battleType != BattleTypeDefine::CESHI_ZHANDOU)
    return false;
  DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->battleCeShiModel && pool->models->battleCeShiModel->ceShiIfWuDi;
#else
  (void)control;
  return false;
#endif
}

}  // namespace

void BaseActive::ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua) {
  VEYRUN_HOTFIX(&BaseActive::ChangeActorHp, this, type, damage, recover, wlMoFa, ifPuGongQiangHua);
  if (type != kKill && Invincible(battleControl)) return;
  BattleRoleVo& record = *battleRoleVo;
  if (type == kHeal) {
    record.hp += recover;
    if (record.hp > record.initHp) {
      const int64_t excess = record.hp - record.initHp;
      if (activeBuff->maxPurpleShield >= 1)
        activeBuff->nowPurpleShield = std::min(activeBuff->nowPurpleShield + excess, activeBuff->maxPurpleShield);
      record.hp = record.initHp;
    }
    HpBarUpdateView();
    return;
  }
  if (type == kKill) {
    record.hp = 0;
    StartDeadStripReading();
    return;
  }
  if (!IsDamage(type)) return;
  const int64_t initHp = record.initHp;
  const int64_t lost = YiRenShenQiDmgXianZhi(damage, wlMoFa);
  record.hp -= lost;
  record.allloseHp += lost;
  stateVo->beiDong1205LoseHp += damage;
  ChuFaLuSiShouHu();
  WhenShenHuaBossLoseHp();
  const int64_t losePfb = initHp == 0 ? 0 : lost * 100 / initHp;
  if (record.hp <= 0) {
    record.allloseHp += record.hp;
    record.hp = 0;
    // Nothing saves a fighter yet: it dies.
    StartDeadStripReading();
  } else {
    WhenHeroLoseHpTryTriggerAndHaveHp(losePfb);
  }
  HpBarUpdateView();
}

void BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp(int64_t losePfb) {
  VEYRUN_HOTFIX(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp, this, losePfb);
}

void BaseActive::WhenShenHuaBossLoseHp() { VEYRUN_HOTFIX(&BaseActive::WhenShenHuaBossLoseHp, this); }

void BaseActive::ZhanShaTypeDmg(int64_t damage) {
  VEYRUN_HOTFIX(&BaseActive::ZhanShaTypeDmg, this, damage);
  BattleRoleVo& record = *battleRoleVo;
  if (record.ifBoss) return;
  record.allloseHp += record.hp;
  record.hp = 0;
  StartDeadStripReading();
  HpBarUpdateView();
}

void BaseActive::StartDeadStripReading() {
  VEYRUN_HOTFIX(&BaseActive::StartDeadStripReading, this);
  BattleRoleVo& record = *battleRoleVo;
  StateVo& state = *stateVo;
  if (state.state >= StateDefine::USESKILL_START && state.state <= StateDefine::USESKILL_CONTINUE)
    InterruptWhenActorGetDebuff();
  if (record.hp > 0) return;
  HeroAniAtDead();
  BattleCenter& centre = *battleControl->battleCenter;
  centre.ClearAllTagAboutThis(this, false);
  activeBuff->ClearAllBuff();
  ClearAllBuffFx();
  if (state.useJudege) {
    state.useJudege->ClearAllRemFxWhenDead();
    state.useJudege = nullptr;
  }
  state.state = StateDefine::DYING;
  record.now_camp = record.initCamp;
  record.enemy_camp = record.initCamp == 1 ? 2 : 1;
  state.deadEndFrame = NowFrame() + BatTool::daoXiaAniTime;
  state.limitedLifeTime = 0;
  HpBarUpdateView();
  centre.PanDuanShengFu(record.initCamp, record.ifBuZhenHero);
  state.ifKuiLei = false;
  state.isWhoKuiLeiActor = nullptr;
}

void BaseActive::DeadLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::DeadLogic, this, nowFrame);
  StateVo& state = *stateVo;
  if (state.ifBeiZhuaBu) state.deadEndFrame += 1;
  if (state.deadEndFrame < nowFrame) state.state = StateDefine::WRECKAGE;
}

void BaseActive::ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime) {
  VEYRUN_HOTFIX(&BaseActive::ReviveToActor, this, syHp, initNuQi, revAniTime);
}

void BaseActive::StartReviveStripReading(int32_t fuHuoAniTime) {
  VEYRUN_HOTFIX(&BaseActive::StartReviveStripReading, this, fuHuoAniTime);
}

void BaseActive::ReviveLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::ReviveLogic, this, nowFrame);
  StateVo& state = *stateVo;
  if (state.reviveFrame >= nowFrame) return;
  state.state = StateDefine::NONE;
  HpBarInit();
  HeroAniChange(9, "");
  GetBestLockTargetEnemy(nowFrame);
}

void BaseActive::ReviveTothePuppet(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                   int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen) {
  VEYRUN_HOTFIX(&BaseActive::ReviveTothePuppet, this, xiShuParm, newCamp, haveTime, aniNeedTime, infoIndex, infoHeroId,
                zhuRen);
}

void BaseActive::AddWangLingJunTuan(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                    int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen) {
  VEYRUN_HOTFIX(&BaseActive::AddWangLingJunTuan, this, xiShuParm, newCamp, haveTime, aniNeedTime, infoIndex, infoHeroId,
                zhuRen);
}

int32_t BaseActive::GetHealthPercentage() const {
  VEYRUN_HOTFIX(&BaseActive::GetHealthPercentage, this);
  const BattleRoleVo& record = *battleRoleVo;
  const int64_t maximum = record.initHp + activeBuff->maxPurpleShield;
  if (maximum == 0) return 0;
  const int64_t percent = (record.hp + activeBuff->nowPurpleShield) * 100 / maximum;
  return static_cast<int32_t>(std::clamp<int64_t>(percent, 0, 100));
}

int64_t BaseActive::GetNowShowHp(bool ifUseInitHp) const {
  VEYRUN_HOTFIX(&BaseActive::GetNowShowHp, this, ifUseInitHp);
  return battleRoleVo->initHp + (ifUseInitHp ? 0 : activeBuff->maxPurpleShield);
}

void BaseActive::AddMainNuQi() {
  VEYRUN_HOTFIX(&BaseActive::AddMainNuQi, this);
  BattleRoleVo& vo = *battleRoleVo;
  // A 32-bit sum, wrapping as the rules' does.
  vo.nuqi = std::min(BattleMath::WrapAdd(vo.nuqi, vo.huiNuMeiMiao), vo.nuqiMax);
  HpBarUpdateView();
}

void BaseActive::LoseNuQi(int32_t points) {
  VEYRUN_HOTFIX(&BaseActive::LoseNuQi, this, points);
  if (points <= 0) return;
  BattleRoleVo& vo = *battleRoleVo;
  vo.nuqi = std::max(BattleMath::WrapSub(vo.nuqi, points), 0);
  HpBarUpdateView();
}

void BaseActive::UpdateMainPlayerOnFm(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateMainPlayerOnFm, this, nowFrame);
  for (const auto& judge : skillJudges) {
    if (judge->ZhiJieShengXiao()) return;
  }
}

void BaseActive::MainPlayerUseSki(int32_t indexId) {
  VEYRUN_HOTFIX(&BaseActive::MainPlayerUseSki, this, indexId);
  // A slot the main player has no judge for is ignored like any other unknown slot.
  if (indexId < 0 || indexId > 2 || static_cast<size_t>(indexId) >= skillJudges.size()) return;
  skillJudges[static_cast<size_t>(indexId)]->ZhiJieShengXiao();
}

void BaseActive::WhenHeroUseMainSki(int32_t nowCamp, int32_t zhongZu) {
  VEYRUN_HOTFIX(&BaseActive::WhenHeroUseMainSki, this, nowCamp, zhongZu);
}

bool BaseActive::ChuFaShenSFYBeiDong(int64_t dmg, BaseActive* attack, BaseActive* beAtk, int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::ChuFaShenSFYBeiDong, this, dmg, attack, beAtk, nowFrame);
  return false;
}

bool BaseActive::GetIfHaveLabelZHW(int32_t fromSkiLv) const {
  VEYRUN_HOTFIX(&BaseActive::GetIfHaveLabelZHW, this, fromSkiLv);
  for (BaseActive* summoned : stateVo->ownSummoneds) {
    if (summoned && summoned->stateVo->isWhoZhaoHuanWuActor && summoned->battleRoleVo->hp > 0 &&
        summoned->stateVo->ls_SLTypeActorLv == fromSkiLv) {
      return true;
    }
  }
  return false;
}

bool BaseActive::GetOwnIfHaveZHW() const {
  VEYRUN_HOTFIX(&BaseActive::GetOwnIfHaveZHW, this);
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    const BaseActive* owner = actor->stateVo->isWhoZhaoHuanWuActor;
    if (actor->battleRoleVo->hp > 0 && owner && owner->battleRoleVo->index == battleRoleVo->index) return true;
  }
  return false;
}

}  // namespace Veyrun
