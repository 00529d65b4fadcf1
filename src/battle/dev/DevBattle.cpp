#include "battle/dev/DevBattle.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BatTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "tables/SkillTables.h"

namespace Veyrun::DevBattle {
namespace {

constexpr int32_t kNormalAttackId = 10001;
constexpr int32_t kMainSkillId = 60001;
constexpr int32_t kMaxPerSide = 20;

bool InAction(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::TUJI; }

// The normal-attack rules of a cast judge: cooldown from the last start, a target in action,
// wind-up, one hit with one critical draw, recovery.
class NormalJudge final : public BaseJudgerSkillCast {
 public:
  bool MakeSkillJudge(int64_t nowFrame) override {
    const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
    StateVo& state = *ownActive->stateVo;
    if (row.skillType != SkillDefine::Judge_ZhuDongSkill || state.state != StateDefine::NONE) return false;
    if (nowFrame <= boundSkiVo->oldUseFrame + row.CD) return false;
    BaseActive* target = state.targetEnemy;
    if (!target || target->stateVo->state > StateDefine::MOVING) return false;
    targetData->ifOK = true;
    targetData->keyActor = target;
    battleControl->trace().Add(battleControl->battleCenter->surplusFrame, "Index", ownActive->battleRoleVo->index,
                               "OpenSki", row.id, "CDPer", state.showSkillCDPer, "now", ownActive->battleRoleVo->nuqi,
                               "\n");
    state.useJudege = this;
    boundSkiVo->oldUseFrame = nowFrame;
    boundSkiVo->allUseNum += 1;
    state.state = StateDefine::USESKILL_START;
    state.qianYaoStartFrame = nowFrame;
    return true;
  }

  void WhenActorInQianYao(int64_t nowFrame) override {
    StateVo& state = *ownActive->stateVo;
    const int64_t windUp = boundSkiVo->staticSkillVo->qianYaoTime * 100 / state.showPuGongSpeed;
    if (nowFrame - state.qianYaoStartFrame < windUp) return;
    Release();
    state.state = StateDefine::USESKILL_END;
    state.houYaoStartFrame = nowFrame;
  }

  void WhenActorInHouYao(int64_t nowFrame) override {
    StateVo& state = *ownActive->stateVo;
    const int64_t recovery = boundSkiVo->staticSkillVo->houYaoFrame * 100 / state.showPuGongSpeed;
    if (nowFrame - state.houYaoStartFrame < recovery) return;
    state.state = StateDefine::NONE;
    state.useJudege = nullptr;
  }

  void WhenActorInXuLi(int64_t) override {}
  void WhenActorInYinDao(int64_t) override {}
  void MakeJudgeInterrupt() override {}
  void MakeKeyTargetLost(BaseActive* target) override {
    if (targetData->keyActor == target) targetData->keyActor = nullptr;
  }
  bool ExeWhenActorDead() override { return false; }
  bool ZhiJieShengXiao() override { return false; }

 private:
  void Release() {
    auto* owner = static_cast<Fighter*>(ownActive);
    auto* target = dynamic_cast<Fighter*>(targetData->keyActor);
    if (!target || !InAction(*target)) return;
    const double roll = battleControl->battleCenter->GetBattleRandom("GetIFBaoJiInBattle", owner->battleRoleVo->index);
    target->TakeHit(roll < owner->critPercent ? owner->attack * 2 : owner->attack);
  }
};

// A main player's main skill: used once, when the anger covers its cost; the lock is always
// found (the first live enemy, if any, takes the hit).
class MainJudge final : public BaseJudgerSkillCast {
 public:
  bool MakeSkillJudge(int64_t) override { return false; }
  void WhenActorInQianYao(int64_t) override {}
  void WhenActorInXuLi(int64_t) override {}
  void WhenActorInYinDao(int64_t) override {}
  void WhenActorInHouYao(int64_t) override {}
  void MakeJudgeInterrupt() override {}
  void MakeKeyTargetLost(BaseActive*) override {}
  bool ExeWhenActorDead() override { return false; }

  bool ZhiJieShengXiao() override {
    if (boundSkiVo->allUseNum > 0) return false;
    BattleRoleVo& vo = *ownActive->battleRoleVo;
    const int32_t cost = boundSkiVo->staticSkillVo->skillNuQi;
    if (vo.nuqi < cost) return true;
    vo.nuqi -= cost;
    boundSkiVo->allUseNum += 1;
    BattleCenter& centre = *battleControl->battleCenter;
    centre.AddAndSaveOperationRecords(mainSkiIndex);
    for (const auto& actor : centre.GetAllActiveList()) {
      auto* fighter = dynamic_cast<Fighter*>(actor.get());
      if (fighter && InAction(*fighter) && fighter->battleRoleVo->now_camp != vo.now_camp) {
        fighter->TakeHit(static_cast<int64_t>(cost));
        break;
      }
    }
    return true;
  }
};

class Services final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    std::shared_ptr<BaseJudgerSkillCast> judge;
    if (skill->battleJudgeLv == 1) judge = std::make_shared<NormalJudge>();
    else if (skill->battleJudgeLv >= 6) judge = std::make_shared<MainJudge>();
    else judge = MakeIdleJudge();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

std::shared_ptr<const StaticSkillVo> SkillRow(int32_t id, int32_t cd, int32_t windUp, int32_t recovery, int32_t anger) {
  auto row = std::make_shared<StaticSkillVo>();
  row->id = id;
  row->level = 1;
  row->skillType = SkillDefine::Judge_ZhuDongSkill;
  row->CD = cd;
  row->qianYaoTime = windUp;
  row->houYaoFrame = recovery;
  row->skillNuQi = anger;
  return row;
}

std::shared_ptr<BattleRoleVo> FighterRecord(int32_t index, int32_t camp, int32_t slot) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->index = index;
  vo->infoIndex = index;
  vo->templateId = 1000 + slot;
  vo->infoHeroId = vo->templateId;
  vo->initCamp = camp;
  vo->now_camp = camp;
  vo->enemy_camp = camp == 1 ? 2 : 1;
  vo->zhongzu = slot % 4;
  vo->ActorDuty = 1 + slot % 7;
  // Initiatives repeat so that the acting order has ties to break.
  vo->xianShouSpeed = 100 + (slot * 7) % 5 + (camp == 2 ? 0.5 : 0.0);
  vo->initHp = 2000 + 150 * (slot % 3);
  vo->hp = vo->initHp;
  vo->nuqiMax = 1000;
  // Camp 1 fills its front row first; camp 2 likewise, from row 4.
  const int32_t column = slot % 5;
  const int32_t depth = slot / 5;
  vo->initPosV2 = std::make_shared<BattleV2>(static_cast<float>(column),
                                             static_cast<float>(camp == 1 ? 3 - depth : 4 + depth));
  // Cooldown, wind-up and recovery vary with the slot.
  vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(SkillRow(kNormalAttackId, 20 + slot % 4, 6 + slot % 3, 8, 0)));
  return vo;
}

std::shared_ptr<BattleRoleVo> MainPlayerRecord(int32_t camp) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->index = camp == 1 ? -1 : -2;
  vo->infoIndex = vo->index;
  vo->infoHeroId = -1;
  vo->initCamp = camp;
  vo->now_camp = camp;
  vo->enemy_camp = camp == 1 ? 2 : 1;
  vo->ifPlayer = true;
  vo->ifBuZhenHero = false;
  vo->nuqiMax = 1000;
  vo->huiNuMeiMiao = 100;
  vo->initPosV2 = std::make_shared<BattleV2>(2.0f, camp == 1 ? -1.0f : 8.0f);
  for (int32_t slot = 0; slot < 3; ++slot) {
    auto skill = std::make_shared<BattleSkillVo>(SkillRow(kMainSkillId + slot, 0, 0, 0, 300 * (slot + 1)));
    skill->ifMainSkill = true;
    vo->battleSkillVos.push_back(std::move(skill));
  }
  return vo;
}

}  // namespace

ISkillServices& SkillServices() {
  static Services services;
  return services;
}

void Fighter::UpdateFrameLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&Fighter::UpdateFrameLogic, this, nowFrame);
  StateVo& state = *stateVo;
  switch (state.state) {
    case StateDefine::NONE: {
      BaseActive* target = state.targetEnemy;
      if (!target || !InAction(*target)) state.targetEnemy = FirstLiveEnemy();
      if (!state.targetEnemy) return;
      for (const auto& judge : skillJudges) {
        if (judge->MakeSkillJudge(nowFrame)) return;
      }
      return;
    }
    case StateDefine::USESKILL_START:
      if (state.useJudege) state.useJudege->WhenActorInQianYao(nowFrame);
      return;
    case StateDefine::USESKILL_END:
      if (state.useJudege) state.useJudege->WhenActorInHouYao(nowFrame);
      return;
    case StateDefine::DYING:
      if (nowFrame >= state.deadEndFrame) state.state = StateDefine::WRECKAGE;
      return;
    default:
      return;
  }
}

BaseActive* Fighter::FirstLiveEnemy() const {
  VEYRUN_HOTFIX(&Fighter::FirstLiveEnemy, this);
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    if (actor.get() != this && InAction(*actor) && actor->battleRoleVo->now_camp == battleRoleVo->enemy_camp) {
      return actor.get();
    }
  }
  return nullptr;
}

void Fighter::TakeHit(int64_t damage) {
  VEYRUN_HOTFIX(&Fighter::TakeHit, this, damage);
  BattleRoleVo& vo = *battleRoleVo;
  if (vo.hp <= 0) return;
  const int64_t lost = std::min(damage, vo.hp);
  vo.hp -= lost;
  vo.allloseHp += lost;
  if (vo.hp > 0) return;
  BattleCenter& centre = *battleControl->battleCenter;
  stateVo->state = StateDefine::DYING;
  stateVo->useJudege = nullptr;
  stateVo->deadEndFrame = centre.nowFrame + BatTool::daoXiaAniTime;
  centre.ClearAllTagAboutThis(this, false);
  centre.PanDuanShengFu(vo.initCamp, vo.ifBuZhenHero);
}

void Build(BattleControl& control, const Spec& spec) {
  Veyrun::SkillServices::Set(&SkillServices());
  control.Init(spec.battleType, spec.ifPVP, spec.ifVideo, nullptr, 0, nullptr);
  BattleCenter& centre = *control.battleCenter;
  centre.InitInBattleBefore(spec.ifPVP, spec.useFrames, spec.useSkis);
  const int32_t perSide = std::clamp(spec.perSide, 0, kMaxPerSide);
  // Template enemies are numbered from 1, the player's side after them.
  for (int32_t camp : {2, 1}) {
    for (int32_t slot = 0; slot < perSide; ++slot) {
      const int32_t index = (camp == 2 ? 0 : perSide) + slot + 1;
      auto fighter = std::make_shared<Fighter>();
      fighter->attack = 180 + 20 * (slot % 4);
      fighter->Create(FighterRecord(index, camp, slot), &control);
      centre.AddBaseActiveWhenBefore(std::move(fighter));
    }
  }
  if (spec.withMainPlayers) {
    centre.AddZhuJueWhenBefore(MainPlayerRecord(1), 0, std::make_shared<Fighter>());
    centre.AddZhuJueWhenBefore(MainPlayerRecord(2), 0, std::make_shared<Fighter>());
  }
}

}  // namespace Veyrun::DevBattle

#endif
