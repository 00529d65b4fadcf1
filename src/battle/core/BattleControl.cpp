/*
 * Drives one battle from the engine's fixed steps: it builds the logic centre, the model and the
 * skill service, starts the fight with a seed, turns elapsed time into logic frames, and sends the
 * end report. Init has to run first, then the fighters are added, then StartZhanDou sets the
 * battle going. FixedUpdate either paces frames by the speed factor, runs one per step when there
 * is no presentation, or hands over to a routine that skips ahead. Both ways of running watch the
 * centre's nowShengFuState and run no frame once it is non-zero. The presentation is held weakly,
 * so the logic can go on after it has gone.
 */
#include "battle/core/BattleControl.h"

#include <cmath>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/IBattleFxCenter.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pools/ActivePool.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BattlePlayModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// One engine fixed step stands for this much battle time, whatever the engine's own step.
constexpr float kFixedStepSeconds = 0.02f;
// The skip runs this many logic frames per rendered frame, in at most this many batches.
constexpr int kSkipFramesPerBatch = 60;
// 30 batches of 60 make 1800 frames, the same as BattleCenter::kFrameLimit, so a skip from the
// first frame can cover a whole battle.
constexpr int kSkipBatches = 30;
// From 2^20 s up, taking one frame's time off the accumulator no longer changes the float, so
// the slot loop would never end.
constexpr float kLastEndingTime = 1048576.0f;

}  // namespace

BattleControl::BattleControl() = default;
BattleControl::~BattleControl() = default;

// The delay between the BattleEnd event and the BattlePanelWhileResult event, used in
// MakeSendDataWhenBattleEnd.
void BattleControl::Start() {
  VEYRUN_HOTFIX(&BattleControl::Start, this);
  delayEndTime = 1;
}

void BattleControl::OnDestroy() {
  VEYRUN_HOTFIX(&BattleControl::OnDestroy, this);
  if (ActivePool* pools = ActivePool::instance) pools->ClearRes(false);
  // The model exists only after Init, and this object may be destroyed before that.
  if (battleModel) battleModel->jiaSuBeiShu = 1;
}

// All the parts are created before the first of them gets this object, so none finds a null
// neighbour among them. The centre and the skill service are initialised while the model is still
// blank, so its battle type can be relied on only after its own Init.
void BattleControl::Init(int32_t battleType, bool ifPVP, bool ifVideo, const std::vector<int32_t>* enemyBuffIds,
                         int32_t wmzId, const std::shared_ptr<IBattleFxCenter>& batFxCenter) {
  VEYRUN_HOTFIX(&BattleControl::Init, this, battleType, ifPVP, ifVideo, enemyBuffIds, wmzId, batFxCenter);
  battleMapModel = std::make_shared<BattleMapModel>();
  battleCenter = std::make_shared<BattleCenter>();
  battleSkiUnitCenter = SkillServicesSeam::Get().CreateSkiUnitCenter();
  battleModel = std::make_shared<BattleModel>();
  battleCenter->Init(this);
  battleSkiUnitCenter->Init(this);
  battleModel->Init(battleType, ifPVP, ifVideo, wmzId);
  DataPool* pool = DataPool::instance;
  // The exploration buffs are added only together with an enemy list; a null enemyBuffIds leaves
  // out both.
  if (battleType == BattleTypeDefine::FUBEN && enemyBuffIds) {
    std::vector<const StaticBattleBuffVo*> exploration;
    if (pool && pool->models && pool->models->tanSuoModel) exploration = pool->models->tanSuoModel->GetBuffList();
    battleModel->AddMapBuffAndBattleBuffWhenBattleBefore(&exploration, enemyBuffIds);
  } else if (battleType == BattleTypeDefine::EVERYDAY_FUBEN) {
    if (pool && pool->models && pool->models->everydayFuBenModel)
      battleModel->meiRiFuBenType = pool->models->everydayFuBenModel->remberBattleFuBenType;
  }
  battleFxCenter = batFxCenter;
  // Remembers that a presentation was given. It stays true if that presentation dies later, which
  // is why callers test fxCenter() as well.
  battleModel->ifHavePfb = static_cast<bool>(batFxCenter);
}

// The lock ends on return, so the pointer keeps nothing alive. Callers ask again each time instead
// of storing it.
IBattleFxCenter* BattleControl::fxCenter() const { return battleFxCenter.lock().get(); }

// Clears what an earlier run left behind and starts the centre. A seed of 0 means that none was
// given and one is drawn here; any other value is used unchanged, which is how a recorded battle
// gets the same random numbers again.
void BattleControl::StartZhanDou(int32_t suiJiShu) {
  VEYRUN_HOTFIX(&BattleControl::StartZhanDou, this, suiJiShu);
  jumpFxBattle = false;
  // Set before MakeBattleStart, so that a battle ending within its own start, which clears the
  // flag through WhenBattleEnd, is not switched on again afterwards.
  ifWorking = true;
  ifZanTing = false;
  showIfCouldUseRevive = false;
  battleCenter->nowShengFuState = 0;
  trace_.Clear();
  batTool.zongZhenShu =
      battleModel->battleType == BattleTypeDefine::CESHI_ZHANDOU ? BatTool::ceShiZhanDouTime : BatTool::allZhanDouTime;
  lastFrameTime = 0;
  if (battleModel->ifHavePfb) WhenAniAndFxSpeedChange();
  if (suiJiShu == 0) {
    // Two draws in this order; a product of 0 is used as it comes.
    const int32_t a = Engine::Random::Range(0, 10000);
    const int32_t b = Engine::Random::Range(0, 10000);
    // Neither draw exceeds 10000, so the product is at most 100,000,000 and fits 32 bits.
    suiJiShu = a * b;
  }
  if (battleModel->ifHavePfb) {
    if (IBattleFxCenter* fx = fxCenter()) fx->WhenBattleStartFxStart(battleModel->battleType);
  }
  battleCenter->MakeBattleStart(suiJiShu);
  // Battle speed comes from jiaSuBeiShu in NextFrameTime. Another engine time scale would change
  // how often fixed steps come and so alter the pace a second time.
  Engine::Time::SetTimeScale(1);
}

// Does nothing until all fighters are added and, with a presentation, each one but the main
// players has its model or has finished loading. It has to be called again as loads complete,
// since it does not wait by itself.
void BattleControl::WhenNoModelTryStartBat() {
  VEYRUN_HOTFIX(&BattleControl::WhenNoModelTryStartBat, this);
  if (!hadAddAllWait) return;
  if (fxCenter()) {
    for (const auto& actor : battleCenter->GetAllActiveList()) {
      // A fighter whose loads all failed is settled without a model; the battle starts anyway.
      if (!actor->battleRoleVo->ifPlayer && !actor->HasModel() && !actor->modelLoadFinish) return;
    }
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
  DataPool* pool = DataPool::instance;
  // Without a record model the seed is 0, which makes StartZhanDou draw one.
  const int32_t seed =
      pool && pool->models && pool->models->battleVideoModel ? pool->models->battleVideoModel->seed : 0;
  StartZhanDou(seed);
}

// Compares whole cell numbers with the position exactly: (2, 1) finds cell 2, 1, while (2.5, 1)
// finds none. A null map or an unlisted cell gives null.
Engine::GameObject* BattleControl::FindModel(const BattleV2& initPosV2, const ModelsByCell* dic) {
  VEYRUN_HOTFIX(&BattleControl::FindModel, initPosV2, dic);
  if (!dic) return nullptr;
  for (const auto& [cell, model] : *dic) {
    if (static_cast<float>(cell[0]) == initPosV2.x && static_cast<float>(cell[1]) == initPosV2.y) return model;
  }
  return nullptr;
}

// With a live presentation, making the fighter is left to it, with or without a model object.
// Otherwise a logic fighter is created here and added to the centre.
void BattleControl::AddBaseActorToCenter(Engine::GameObject* heroObj, std::shared_ptr<BattleRoleVo> tempVo) {
  VEYRUN_HOTFIX(&BattleControl::AddBaseActorToCenter, this, heroObj, tempVo);
  if (battleModel->ifHavePfb) {
    if (IBattleFxCenter* fx = fxCenter()) {
      if (heroObj)
        fx->AddActiveByPfbAndVoToBattleCenter(heroObj, tempVo);
      else
        fx->AddNormalActorByVoToBattle(tempVo);
      return;
    }
  }
  // A visual battle whose presentation is gone goes on without one.
  battleModel->ifHavePfb = false;
  auto fighter = std::make_shared<BaseActive>();
  fighter->Create(std::move(tempVo), this);
  battleCenter->AddBaseActiveWhenBefore(std::move(fighter));
}

// Returns the new accumulator value without storing it; FixedUpdate does that. With 0.01 s left
// over and a factor of 2, the result is 0.01 + 2 * 0.02 = 0.05 s.
float BattleControl::NextFrameTime() {
  VEYRUN_HOTFIX(&BattleControl::NextFrameTime, this);
  const float factor = battleModel->jiaSuBeiShu;
  const float next = lastFrameTime + factor * kFixedStepSeconds;
  // Any factor whose slot loop ends keeps its pacing, negative ones (no frames) included. Past
  // kLastEndingTime the loop would never end; an accumulator that is not a number or infinite
  // would never run a frame again, whatever the factor later.
  if (std::isfinite(next) && next <= kLastEndingTime) return next;
  if (!badFactorLogged_) {
    badFactorLogged_ = true;
    Engine::Debug::LogError("battle clock: speed factor " + std::to_string(factor) +
                            " would stop the clock for good; this step runs at 1 (logged once)");
  }
  // The old value passed the check above and was then drained by the slot loop, so this sum is
  // finite and small.
  return lastFrameTime + kFixedStepSeconds;
}

void BattleControl::FixedUpdate() {
  VEYRUN_HOTFIX(&BattleControl::FixedUpdate, this);
  if (jumpFxBattle) return;
  // Tested before the pause and working flags, so a requested skip starts even while the battle is
  // paused. jumpFxBattle is set first, and from then on the fixed steps return at the top and
  // leave the frames to the routine.
  if (waitJumpFxBattle) {
    jumpFxBattle = true;
    if (IBattleFxCenter* fx = fxCenter()) fx->WantJumpBattle();
    myCoroutine = StartCoroutine(PlayBattleOnFrame());
    return;
  }
  if (!ifWorking || ifZanTing || !battleCenter) return;
  if (battleModel->ifHavePfb) {
    lastFrameTime = NextFrameTime();
    // Each pass takes one frame's time, and the remainder carries over to the next step. An
    // accumulator of 2.5 frame times gives two passes and keeps 0.5.
    while (lastFrameTime > BatTool::normalFrameTime) {
      lastFrameTime -= BatTool::normalFrameTime;
      // A start delay is counted in frame slots: each unit uses up one slot's time without running
      // logic.
      if (delayStartTime >= 1) {
        delayStartTime -= 1;
        continue;
      }
      // Goes on draining instead of leaving the loop, so no unspent time piles up once there is a
      // result.
      if (battleCenter->nowShengFuState != 0) continue;
      battleCenter->UpdateOnFrame();
      if (battleModel->ifHavePfb) {
        if (IBattleFxCenter* fx = fxCenter()) fx->UpdateTheLogFrame(battleCenter->nowFrame);
      }
    }
    return;
  }
  // Without a presentation the speed factor plays no part: each fixed step runs one logic frame.
  if (battleCenter->nowShengFuState == 0) battleCenter->UpdateOnFrame();
}

// Runs logic frames in batches, yielding between them so that rendering goes on. It ends with the
// frame that brings a result, or after the last batch.
Engine::Routine BattleControl::PlayBattleOnFrame() {
  for (int batch = 0; batch < kSkipBatches; ++batch) {
    for (int i = 0; i < kSkipFramesPerBatch; ++i) {
      // A result already present when the routine begins means that no frame runs; it only waits
      // out its batches.
      if (battleCenter->nowShengFuState != 0) continue;
      battleCenter->UpdateOnFrame();
      if (battleCenter->nowShengFuState != 0) co_return;
    }
    // The rules wait 0.0001 s, which means "resume on a later rendered frame"; said so directly,
    // it does not depend on how the fixed step's clock lags the frame's.
    co_await Engine::NextFrame{};
  }
}

// Saves the speed factor and sets it to 0, which makes NextFrameTime add nothing. The first test
// matters: a second pause would otherwise save 0 and lose the speed to return to.
void BattleControl::MakeBattlePause() {
  VEYRUN_HOTFIX(&BattleControl::MakeBattlePause, this);
  if (battleModel->jiaSuBeiShu == 0) return;
  remberBeiSu = battleModel->jiaSuBeiShu;
  battleModel->jiaSuBeiShu = 0;
  if (batTool.pfbPlaySpeed == 0) return;
  batTool.pfbPlaySpeed = 0;
  if (IBattleFxCenter* fx = fxCenter()) fx->WhenBattleFxZanTing();
  ifZanTing = true;
}

// Puts back the factor saved by MakeBattlePause. A saved 0 means that no pause has stored one, so
// there is nothing to restore.
void BattleControl::MakeBattleResume() {
  VEYRUN_HOTFIX(&BattleControl::MakeBattleResume, this);
  if (remberBeiSu == 0) return;
  battleModel->jiaSuBeiShu = remberBeiSu;
  if (batTool.pfbPlaySpeed == remberBeiSu) return;
  batTool.pfbPlaySpeed = battleModel->jiaSuBeiShu;
  if (IBattleFxCenter* fx = fxCenter()) fx->WhenBattleFxJixu(remberBeiSu);
  ifZanTing = false;
}

void BattleControl::WhenAniAndFxSpeedChange() {
  VEYRUN_HOTFIX(&BattleControl::WhenAniAndFxSpeedChange, this);
  // pfbPlaySpeed holds the speed last applied to the presentation, so an unchanged factor causes
  // no call.
  if (batTool.pfbPlaySpeed == battleModel->jiaSuBeiShu) return;
  batTool.pfbPlaySpeed = battleModel->jiaSuBeiShu;
  if (IBattleFxCenter* fx = fxCenter()) fx->ChangeShowAniAndFxSpeed(battleModel->jiaSuBeiShu);
}

// Only files the request; the next FixedUpdate starts the skip. Repeated requests change nothing,
// so one battle does not get two routines.
void BattleControl::StartJumpBattleFx() {
  VEYRUN_HOTFIX(&BattleControl::StartJumpBattleFx, this);
  if (!jumpFxBattle && !waitJumpFxBattle) waitJumpFxBattle = true;
}

void BattleControl::BattleEndInterrupt() {
  VEYRUN_HOTFIX(&BattleControl::BattleEndInterrupt, this);
  if (battleCenter) battleCenter->BattleEndInterrupt();
  if (IBattleFxCenter* fx = fxCenter()) fx->WhenBattleEndClearActives();
}

// Keeps later fixed steps from running frames. A slot loop already in progress does not look at
// this flag; there nowShengFuState stops the frames.
void BattleControl::WhenBattleEnd() {
  VEYRUN_HOTFIX(&BattleControl::WhenBattleEnd, this);
  ifWorking = false;
}

// Called by BattleEndResult while the centre still lists its fighters. The report is gathered from
// that list first, then the model's closing data is updated, then the events go out, and the
// presentation clears its fighters last.
void BattleControl::MakeSendDataWhenBattleEnd(int32_t jieJuType, int64_t nowFrame, int32_t mainNuQi) {
  VEYRUN_HOTFIX(&BattleControl::MakeSendDataWhenBattleEnd, this, jieJuType, nowFrame, mainNuQi);
  // The skip routine ends itself once the frame it runs has a result; stopping it here, from
  // inside that frame, would free the routine under its own feet.
  if (jieJuType == 1 && !battleModel->ifPVP) {
    WhenBattlePVEEndSend();
    FaSongJiangLi();
  }
  AddDataToBattleVideoModeWhenEnd();
  BattleEndReport report;
  report.jieJuType = jieJuType;
  report.battleFm = nowFrame;
  report.buZhenId = thisBattleBuZhenId;
  report.nuqi = mainNuQi;
  const int32_t type = battleModel->battleType;
  DataPool* pool = DataPool::instance;
  const bool abyssBoss = type == BattleTypeDefine::SHENYUAN && pool && pool->models && pool->models->shenYuanModel &&
                         pool->models->shenYuanModel->shenYuanData.progress == 10;
  const bool stagedBoss = type == BattleTypeDefine::SHENHUASHILIAN || type == BattleTypeDefine::WUXIANBOSS ||
                          type == BattleTypeDefine::SHUANGMIANBOSS || type == BattleTypeDefine::BOSSRAID;
  int32_t stage = 0;
  for (const std::shared_ptr<BaseActive>& actor : battleCenter->activeList) {
    if (!actor || !actor->battleRoleVo) continue;
    const BattleRoleVo& vo = *actor->battleRoleVo;
    // Sorted by the camp a fighter began in, so one that changed sides is still reported among the
    // heroes of camp 1.
    if (vo.initCamp == 1) {
      report.heros.push_back(MakeHeroBattleData(vo));
    } else if (vo.ifBoss) {
      // The abyss adds up boss damage without touching stage, so its bossGuan comes out as 1.
      if (abyssBoss) {
        report.bossDamage = BattleMath::WrapAdd(report.bossDamage, vo.allloseHp);
      } else if (stagedBoss) {
        // Damage is summed over several bosses, but the stage is that of the last one in the list.
        stage = vo.hadLoseBossGuan;
        report.bossDamage = BattleMath::WrapAdd(report.bossDamage, vo.allloseHp);
      }
    }
    battleModel->SaveEndHpInitHpWhenXuZhanBatEnd(vo);
  }
  // One more than the stages lost: 2 gives 3, and a battle without a staged boss gives 1.
  report.bossGuan = stage + 1;
  // These pointers share ownership of the whole centre and point at its lists, so nothing is
  // copied and the centre lives at least as long as the report.
  report.remUseSkiFrames = std::shared_ptr<std::vector<int32_t>>(battleCenter, &battleCenter->remUseSkiFrames);
  report.remUseSkis = std::shared_ptr<std::vector<int32_t>>(battleCenter, &battleCenter->remUseSkis);
  report.seed = battleCenter->GetPVESuiJiShu();
  report.batOnlyIndex = battleModel->batOnlyIndex;
  report.wjBuff = battleModel->wjBuff;
  DebugLogExcTip();
  // Done before the events, so that their listeners find the winner and best hero already stored.
  UpdateBattleModeShowDataWhenBattleEnd(jieJuType);
  const Payload payload = Payload::Of(std::make_shared<const BattleEndReport>(std::move(report)));
  // With a presentation, BattleEnd goes out now and the result panel's event follows through the
  // time line with the same payload; without one, a single event carries the result.
  if (battleModel->ifHavePfb) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleEnd, payload);
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleControl::RaiseDelayedResult), delayEndTime, payload,
                             gameObject());
  } else {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleSimpleResult, payload);
  }
  if (IBattleFxCenter* fx = fxCenter()) fx->WhenBattleEndClearActives();
}

void BattleControl::RaiseDelayedResult(const Payload& report) {
  VEYRUN_HOTFIX(&BattleControl::RaiseDelayedResult, this, report);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattlePanelWhileResult, report);
}

// Compares the frames left here with the recorded number, for four battle types only. A record of
// 1200 against 1198 here logs a line; the result itself is not changed.
void BattleControl::DebugLogExcTip() {
  VEYRUN_HOTFIX(&BattleControl::DebugLogExcTip, this);
  const int32_t type = battleModel->battleType;
  if (type != BattleTypeDefine::JJC && type != BattleTypeDefine::XUEZHAN && type != BattleTypeDefine::XUEZHAN_BIWU &&
      type != BattleTypeDefine::SHENYUAN)
    return;
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->models || !pool->models->battleVideoModel) return;
  const int32_t recorded = pool->models->battleVideoModel->surplusFrame;
  if (battleCenter->surplusFrame != recorded)
    Engine::Debug::Log("FM " + std::to_string(recorded) + "前端后端战斗不一致！存在bug!");
}

void BattleControl::UpdateBattleModeShowDataWhenBattleEnd(int32_t jieJuType) {
  VEYRUN_HOTFIX(&BattleControl::UpdateBattleModeShowDataWhenBattleEnd, this, jieJuType);
  // Comes first, because the copies below take theWinCamp and battleMvpHeroId as they stand after
  // this call.
  battleModel->WhenBattleEndGetMVPHeroId(jieJuType);
  DataPool* pool = DataPool::instance;
  if (battleModel->ifHavePfb && pool && pool->models && pool->models->battlePlayModel) {
    pool->models->battlePlayModel->theWinCamp = battleModel->theWinCamp;
    pool->models->battlePlayModel->battleMvpHeroId = battleModel->battleMvpHeroId;
  }
  if (!battleModel->ifPVP) return;
  // The loops below only append, so without clearing, entries from earlier use would remain in the
  // lists.
  battleModel->heroesCamp1.clear();
  battleModel->camp1Skills.clear();
  battleModel->heroesCamp2.clear();
  battleModel->camp2Skills.clear();
  for (const std::shared_ptr<BaseActive>& actor : battleCenter->activeList) {
    if (!actor || !actor->battleRoleVo || !actor->battleRoleVo->ifBuZhenHero) continue;
    const BattleRoleVo& vo = *actor->battleRoleVo;
    // An initCamp other than 1 or 2 goes into neither list.
    if (vo.initCamp == 1)
      battleModel->heroesCamp1.push_back(MakeHeroBattleData(vo));
    else if (vo.initCamp == 2)
      battleModel->heroesCamp2.push_back(MakeHeroBattleData(vo));
  }
  // The main players' skills are taken from their own pointers; a camp without a main player keeps
  // an empty list.
  const auto mainSkills = [](const std::shared_ptr<BaseActive>& main, std::vector<SkillLevelVo>& into) {
    if (!main || !main->battleRoleVo) return;
    for (const std::shared_ptr<BattleSkillVo>& ski : main->battleRoleVo->battleSkillVos)
      into.push_back(MakeSkillLevel(ski.get()));
  };
  mainSkills(battleCenter->campActor1, battleModel->camp1Skills);
  mainSkills(battleCenter->campActor2, battleModel->camp2Skills);
}

}  // namespace Veyrun
