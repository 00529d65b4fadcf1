/*
 * Shows a fighter of the battle logic as a 3D model. AddGameObjectPfb attaches the loaded model
 * and caches its parts. After that each logic frame sets a target position and turns the model,
 * while NormalActiveUpdate eases the root towards that target. The overrides call the base version
 * first and then bring model, animation and effects in line with the state it left. Without a
 * model the fighter still runs its logic, and anchor queries answer with the logic position.
 */
#include "battle/view/NormalActive.h"

#include <algorithm>
#include <cmath>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/DetMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/WithModeJudgerSkillCast.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// 180 / pi: Atan2f gives radians while Euler takes degrees.
constexpr float kRadToDeg = 57.29577951308232f;
constexpr const char* kTuJiJumpFx = "Effects/Hero_TJ_Jump";

// Animation kinds.
constexpr int32_t kAniIdle = 0;
constexpr int32_t kAniInterrupt = 1;
constexpr int32_t kAniCharge = 2;
constexpr int32_t kAniSkill = 3;
constexpr int32_t kAniNormalAttack = 4;
constexpr int32_t kAniWalk = 5;
// Kinds 6 and 7 have no constant here; HeroAniChange plays idle for them.
constexpr int32_t kAniDeath = 8;
constexpr int32_t kAniRevive = 9;
constexpr int32_t kAniGrab = 10;

// Frames a wind-up turn and a turn after a channel tick take.
constexpr float kWindUpTurnFrames = 15;
constexpr float kChannelTurnFrames = 10;

// The rotation that looks along `forward` with +y up (a turn about the up axis).
Engine::Quaternion LookAlong(Engine::Vector3 forward) {
  // Without a horizontal part there is no heading, so the result is no turn at all.
  if (forward.x == 0 && forward.z == 0) return Engine::Quaternion::identity();
  // With x first, the angle is measured from +z towards +x: (0,0,1) gives 0 degrees and (1,0,0)
  // gives 90.
  return Engine::Quaternion::Euler(0, DetMath::Atan2f(forward.x, forward.z) * kRadToDeg, 0);
}

// The normalized linear blend along the shorter arc.
Engine::Quaternion Blend(const Engine::Quaternion& a, const Engine::Quaternion& b, float t) {
  // A quaternion and its negative are the same rotation. A negative dot means b lies on the far
  // side, so its sign is flipped to avoid turning the long way round.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  const float s = dot < 0 ? -1.0f : 1.0f;
  Engine::Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                       a.w + (s * b.w - a.w) * t};
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Guards the division below.
  if (len == 0) return b;
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Progress of a timed turn; a span of zero frames counts as done.
float Fraction(int64_t done, int64_t span) {
  // Avoids dividing by zero. Otherwise 3 of 12 frames give 0.25; the result is not limited to 0..1
  // here, TurnTowards does that.
  if (span == 0) return 1;
  return static_cast<float>(done) / static_cast<float>(span);
}

Engine::Vector3 WorldOf(const Engine::Ref<Engine::Transform>& anchor, Engine::Vector3 fallback) {
  return anchor ? anchor->position() : fallback;
}

// The logic plane's second axis becomes world z; height is zero.
Engine::Vector3 Flat(const BattleV2& v) { return {v.x, 0, v.y}; }

}  // namespace

// Both parts are needed: a model without a ConfigActive still sets ifuseModel, so code that reads
// baseConfig must pass this test and not ifuseModel alone.
bool NormalActive::WithModel() const { return ifuseModel && baseConfig; }

Engine::Vector3 NormalActive::LogicPosition() const {
  // Falls back to the origin while the fighter has no state or no position yet.
  return stateVo && stateVo->nowPosV2 ? BatTool::GetV3ByV2(*stateVo->nowPosV2) : Engine::Vector3{};
}

std::shared_ptr<BaseJudgerSkillCast> NormalActive::MakeSkillJudge(const std::shared_ptr<BattleSkillVo>& skill,
                                                                  int32_t index) {
  auto judge = std::make_shared<WithModeJudgerSkillCast>();
  judge->Create(this, skill, index, battleControl);
  return judge;
}

void NormalActive::AddGameObjectPfb(Engine::GameObject* heroObj) {
  VEYRUN_HOTFIX(&NormalActive::AddGameObjectPfb, this, heroObj);
  // Set before the null test, so a load that yields no object also counts as finished.
  modelLoadFinish = true;
  if (!heroObj) return;
  modelObject = heroObj;
  ConfigActive* config = heroObj->GetComponent<ConfigActive>();
  if (!config) config = heroObj->GetComponentInChildren<ConfigActive>(true);
  baseConfig = config;
  if (!config) Engine::Debug::LogError("NormalActive726模型没有Config");
  // Must come before the height query below: until it is set, WithModel is false and
  // GetActivePosV3ByType answers with the logic position instead of the top anchor.
  ifuseModel = true;
  hpBarHeight = GetActivePosV3ByType(2).y;
  if (config) model_r = config->ModelRadius();
  heroAnimation = heroObj->GetComponentInChildren<HeroAnimator>(true);
  if (heroAnimation) heroAnimation->InitAnimation();
  // Facing is applied to the parent of the body anchor, not to the root, so turning the model
  // leaves the root that carries its position alone.
  if (config && config->tsBody) modelCenterTrs = config->tsBody->parent();
  tempShiJiPos = LogicPosition();
  // Placed directly; otherwise NormalActiveUpdate would slide the new model in from wherever it
  // was loaded.
  heroObj->transform()->SetLocalPosition(tempShiJiPos);
  HpBarInit();
  UpdateHpBarPos();
  if (stateVo && stateVo->nowForward) pfbForward = Flat(*stateVo->nowForward);
  // The first facing is set without a blend, since there is no earlier rotation to turn from.
  nowModelQuate = LookAlong(pfbForward);
  MakeChangeRotate();
  if (config) {
    zhuaBuSkiComponent = config->zhuaBuSkiComponent;
    fangDaComponent = config->fangDaComponent;
    xueZhuaComponent = config->xueZhuaComponent;
    skiXuLiFxPfb = config->skillXuLiFxPfb;
    ifUseIdleMove = config->ifUseIdleMove;
    fuHuoJiNengFxObj = config->fuHuoFxObject;
    ifHaveAtk03 = config->ifHaveAttack03;
    // Only the starting value: the first skill sets it for good when ifHaveAtk03 holds.
    ifAllUseAtk03 = config->ifStartUseAttack03;
  }
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (config && centre) {
    if (!config->kuiLeiChaoFengMusic.empty()) centre->GetAduioWhenInBattleNoSpeed(config->kuiLeiChaoFengMusic);
    if (battleRoleVo && battleRoleVo->ifKLZHW) centre->AddKuiLeiZhaoHuanFx(config);
  }
  if (config && config->skillGuangHuanPfb)
    config->skillGuangHuanPfb->SetActive(GetOnlyBeiDongByType(PasSkiEftDefine::TakeEftWhichACDTimesIfLife) != nullptr);
  // Comes after heroAnimation and ifuseModel are set, because ChangeAniSpeed drops the speed
  // without them. Speed is 1 when there is no centre.
  ChangeAniSpeed(centre ? centre->BattleSpeed() : 1);
}

void NormalActive::UpdateFrameLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&NormalActive::UpdateFrameLogic, this, nowFrame);
  // The base step runs first, so everything below reads the state after this frame's logic.
  BaseActive::UpdateFrameLogic(nowFrame);
  if (!WithModel() || !modelObject) return;
  const StateVo& state = *stateVo;
  if (state.state == StateDefine::REVIVE) return;
  if (state.state == StateDefine::WRECKAGE) {
    // ReviveToActor switches the object on again.
    modelObject->SetActive(false);
    return;
  }
  // A hidden fighter keeps its last target and facing.
  if (state.ifYinShen()) return;
  // A held model stays at the local zero that ChangeZhuaBuState gave it, so no target is computed
  // for it.
  if (!ifBeZhuaBu) {
    Engine::Vector3 target = LogicPosition();
    // Walks backwards so that erasing an entry does not shift those still to be visited. Heights
    // add up: knock-ups of 1.5 and 0.5 lift the target by 2, and references that have become empty
    // are dropped.
    for (size_t i = tempDys.size(); i-- > 0;) {
      if (StrikeFlySkill* knockUp = tempDys[i].Get())
        target.y += knockUp->GetJiFeiGaoDu();
      else
        tempDys.erase(tempDys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Only the target changes here; NormalActiveUpdate moves the model.
    tempShiJiPos = target;
    // Expects a unit direction. A shorter one, such as zero, leaves the facing as it is.
    if (state.nowForward && state.nowForward->magnitude() > 0.99f) {
      pfbForward = Flat(*state.nowForward);
      switch (state.state) {
        case StateDefine::USESKILL_START:
          TurnTowards(pfbForward, static_cast<float>(nowFrame - state.qianYaoStartFrame) / kWindUpTurnFrames);
          break;
        case StateDefine::USESKILL_STORAGE:
          // Spread over the whole charge, however long it is; a charge of zero frames turns at
          // once.
          TurnTowards(pfbForward, Fraction(nowFrame - state.xuLiStartFrame, state.xuLiEndFrame - state.xuLiStartFrame));
          break;
        case StateDefine::USESKILL_CONTINUE:
          // Counted from the last skill effect, so each new one starts the turn over: 5 frames
          // after it the factor is 0.5.
          TurnTowards(pfbForward, static_cast<float>(nowFrame - state.oldSkillEftTakeFrame) / kChannelTurnFrames);
          break;
        case StateDefine::MOVING:
        case StateDefine::TUJI:
          // Both kinds of movement use the same start and end frames, so the turn completes
          // together with the move.
          TurnTowards(pfbForward, Fraction(nowFrame - startMoveFrame, endMoveFrame - startMoveFrame));
          break;
        // Other states store the direction but do not turn the model.
        default: break;
      }
    }
  }
  // Outside the grab test, so the bar is updated for a held fighter too.
  UpdateHpBarPos();
}

void NormalActive::NormalActiveUpdate() {
  VEYRUN_HOTFIX(&NormalActive::NormalActiveUpdate, this);
  if (!WithModel() || !modelObject || ifBeZhuaBu) return;
  const StateVo& state = *stateVo;
  // The same states in which UpdateFrameLogic sets no target; easing on would pull the model
  // towards an old one.
  if (state.state == StateDefine::REVIVE || state.state == StateDefine::WRECKAGE || state.ifYinShen()) return;
  Engine::Transform* root = modelObject->transform();
  const Engine::Vector3 now = root->localPosition();
  // Covers half of the remaining way per call: 8 units off becomes 4, then 2, then 1. This smooths
  // the steps between logic frames.
  root->SetLocalPosition(now + (tempShiJiPos - now) * 0.5f);
}

void NormalActive::MoveLogicInContinue(int64_t nowFrame) {
  VEYRUN_HOTFIX(&NormalActive::MoveLogicInContinue, this, nowFrame);
  // Read before the base step, which may change these fields, so the turn below depends on the
  // situation at entry.
  const bool moving = stateVo->ifCouldMoveInSki && nowFrame <= endMoveFrame;
  BaseActive::MoveLogicInContinue(nowFrame);
  if (!moving || !WithModel() || !stateVo->nowForward) return;
  const BattleV2& facing = *stateVo->nowForward;
  // A zero facing has no heading, and LookAlong would swing the model to the identity rotation.
  if (facing.x == 0 && facing.y == 0) return;
  TurnTowards(Flat(facing), Fraction(nowFrame - startMoveFrame, endMoveFrame - startMoveFrame));
}

void NormalActive::MoveLogicWhenShunYi(const BattleV2& cell, const BattleV2& facing) {
  VEYRUN_HOTFIX(&NormalActive::MoveLogicWhenShunYi, this, cell, facing);
  BaseActive::MoveLogicWhenShunYi(cell, facing);
  // Sets target and model together, so a jump to another cell is not drawn as a quick slide.
  if (WithModel()) PlaceAtLogicPosition();
}

void NormalActive::MakeStartTuJi(int64_t nowFrame, bool ifGameFirst) {
  VEYRUN_HOTFIX(&NormalActive::MakeStartTuJi, this, nowFrame, ifGameFirst);
  BaseActive::MakeStartTuJi(nowFrame, ifGameFirst);
  // Runs after the base call because SpawnTuJiJump checks for the TUJI state; if the base did not
  // enter it, no effect is requested.
  SpawnTuJiJump();
}

void NormalActive::MakeZhuJueTuJiMaxAtkEnemy() {
  VEYRUN_HOTFIX(&NormalActive::MakeZhuJueTuJiMaxAtkEnemy, this);
  BaseActive::MakeZhuJueTuJiMaxAtkEnemy();
  SpawnTuJiJump();
}

void NormalActive::SpawnTuJiJump() {
  if (!WithModel() || !modelObject || stateVo->state != StateDefine::TUJI) return;
  SpawnPooled(kTuJiJumpFx, modelObject->transform(), Engine::Vector3::zero(), [this](Engine::GameObject* obj) {
    if (BattleFxCenter* centre = BattleFxCenter::instance) {
      // The centre takes over the effect. Without one it goes back to the pool under the path it
      // was requested with, since nobody else would end it.
      centre->AddTiaoYueFxToActor(this, obj);
    } else if (ActivePool* p = ActivePool::instance) {
      p->PutRes(kTuJiJumpFx, obj, false);
    }
  });
}

void NormalActive::ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime) {
  VEYRUN_HOTFIX(&NormalActive::ReviveToActor, this, syHp, initNuQi, revAniTime);
  BaseActive::ReviveToActor(syHp, initNuQi, revAniTime);
  if (!WithModel() || !modelObject) return;
  // Position, scale and visibility are restored together: the wreckage state had switched the
  // object off, and the model may stand away from its logic cell.
  PlaceAtLogicPosition();
  modelObject->transform()->SetLocalScale(Engine::Vector3::one());
  modelObject->SetActive(true);
  UpdateHpBarPos();
  if (BattleFxCenter* centre = BattleFxCenter::instance) centre->AddFuHuoFx(*stateVo->nowPosV2, fuHuoJiNengFxObj.Get());
}

void NormalActive::StartDeadStripReading() {
  VEYRUN_HOTFIX(&NormalActive::StartDeadStripReading, this);
  BaseActive::StartDeadStripReading();
  // Called after the base has changed the state, so the controller looks at the new situation.
  // Fighters not using a model skip it.
  if (ifuseModel && battleControl) battleControl->UpdateIfHaveReviveTarget();
}

void NormalActive::StartReviveStripReading(int32_t fuHuoAniTime) {
  VEYRUN_HOTFIX(&NormalActive::StartReviveStripReading, this, fuHuoAniTime);
  BaseActive::StartReviveStripReading(fuHuoAniTime);
  if (ifuseModel && battleControl) battleControl->UpdateIfHaveReviveTarget();
}

void NormalActive::HeroAniAtDead() {
  VEYRUN_HOTFIX(&NormalActive::HeroAniAtDead, this);
  BaseActive::HeroAniAtDead();
  // For a held fighter the death animation waits; ChangeZhuaBuState plays it on release when hp is
  // 0.
  if (ifuseModel && !ifBeZhuaBu && heroAnimation) HeroAniChange(kAniDeath, "");
}

void NormalActive::HeroAniChange(int32_t type, const std::string& str) {
  VEYRUN_HOTFIX(&NormalActive::HeroAniChange, this, type, str);
  BaseActive::HeroAniChange(type, str);
  HeroAnimator* ani = heroAnimation.Get();
  if (!ifuseModel || !ani) return;
  // A second death request would replay the animation and its sound.
  if (oldAniType == kAniDeath && type == kAniDeath) return;
  // A normal attack runs at its own scaled speed, so leaving it must restore the plain battle
  // speed or the next animation would inherit the scaling.
  if (oldAniType == kAniNormalAttack && type != kAniNormalAttack) {
    ani->WhenBattleAniSpeedChange(remNowUseSpeed);
    if (type == kAniDeath || type == kAniInterrupt) ani->InterruptLight();
  }
  // Recorded after the tests above, which need the previous kind. ChangeAniSpeed reads it too.
  oldAniType = type;
  switch (type) {
    case kAniInterrupt:
      ani->Interrapt();
      // An interrupt also undoes what a skill has begun: the size change, a running grab and the
      // charge effect.
      if (FangDaSkill* grow = fangDaComponent.Get()) grow->BianHuiChuShi();
      if (ArrestActorSkill* grab = zhuaBuSkiComponent.Get()) grab->DaDuanZhuaBu();
      if (DeleteEft* charge = skiXuLiObj.Get()) charge->StopAndDestoryThisFx();
      skiXuLiObj = nullptr;
      return;
    case kAniCharge: ani->SkillStorage(); return;
    case kAniSkill: {
      // From the first skill on, normal attacks of such a model play SpecialAttack03.
      if (ifHaveAtk03) ifAllUseAtk03 = true;
      ani->SkillAttack(false);
      if (FangDaSkill* grow = fangDaComponent.Get()) grow->StartBianDa();
      BattleFxCenter* centre = BattleFxCenter::instance;
      // The effect is remembered so that an interrupt can stop it later.
      if (skiXuLiFxPfb && centre && baseConfig)
        skiXuLiObj = centre->GetSkiXuLiFxObjByPfb(skiXuLiFxPfb.Get(), baseConfig->tsBottom.Get(), false);
      return;
    }
    case kAniNormalAttack:
      // showPuGongSpeed is a percentage: battle speed 1.5 with 120 plays at 1.8.
      ani->WhenBattleAniSpeedChange(remNowUseSpeed * static_cast<float>(stateVo->showPuGongSpeed) / 100.0f);
      if (ifAllUseAtk03)
        ani->SpecialAttack03();
      else
        ani->NormalAttack(false);
      return;
    case kAniWalk:
      if (ifUseIdleMove)
        ani->Idle();
      else
        ani->Walk(remNowUseSpeed);
      return;
    case kAniDeath: {
      // The grab is broken off before the fighter dies, so its victim is not left held by a dead
      // fighter.
      if (ArrestActorSkill* grab = zhuaBuSkiComponent.Get()) grab->DaDuanZhuaBu();
      ani->Dead();
      BattleFxCenter* centre = BattleFxCenter::instance;
      if (centre && baseConfig && !baseConfig->kuiLeiDeadMusic.empty())
        centre->GetAduioWhenInBattleNoSpeed(baseConfig->kuiLeiDeadMusic);
      // The flag is cleared with the visual, so the claw is not set back twice.
      if (bd1134IfShiXue) {
        if (FangDaSkill* claw = xueZhuaComponent.Get()) claw->BianHuiChuShi();
        bd1134IfShiXue = false;
      }
      return;
    }
    case kAniRevive: ani->Resurrection(); return;
    case kAniGrab:
      if (ArrestActorSkill* grab = zhuaBuSkiComponent.Get()) grab->StartZhuaBuDongZuo(this);
      return;
    // Idle itself arrives here with kinds 6 and 7. Negative kinds and those above 10 change
    // oldAniType but play nothing.
    default:
      // Idle kinds play idle; kinds above the table are only remembered.
      if (type >= kAniIdle && type < kAniDeath) ani->Idle();
      return;
  }
}

void NormalActive::ChangeAniSpeed(float sp) {
  VEYRUN_HOTFIX(&NormalActive::ChangeAniSpeed, this, sp);
  BaseActive::ChangeAniSpeed(sp);
  HeroAnimator* ani = heroAnimation.Get();
  if (!ifuseModel || !ani) return;
  // Reached only with a model in use, so a speed given earlier is not kept; AddGameObjectPfb sets
  // the current one when it finishes.
  remNowUseSpeed = sp;
  // A speed change during a normal attack keeps the attack's percentage: speed 2 at 150 plays at
  // 3.
  ani->WhenBattleAniSpeedChange(
      oldAniType == kAniNormalAttack ? sp * static_cast<float>(stateVo->showPuGongSpeed) / 100.0f : sp);
}

void NormalActive::ChangShangYinShen(bool ifYinShen, bool ifLongWang) {
  VEYRUN_HOTFIX(&NormalActive::ChangShangYinShen, this, ifYinShen, ifLongWang);
  BaseActive::ChangShangYinShen(ifYinShen, ifLongWang);
  // The model is touched only when ifLongWang is set; other cases end with the base call.
  if (!WithModel() || !ifLongWang) return;
  // Switches off the inner node and the bar, while the root object stays active.
  if (Engine::Transform* centre = modelCenterTrs.Get()) centre->gameObject()->SetActive(!ifYinShen);
  if (HeadStateBarBase* bar = headBar.Get()) bar->gameObject()->SetActive(!ifYinShen);
  if (ifYinShen) return;
  // UpdateFrameLogic skipped the model while it was hidden, so it has to catch up at once with the
  // current position and facing.
  PlaceAtLogicPosition();
  FaceLogicForward();
}

void NormalActive::ChangeZhuaBuState(bool ifZhuaBu) {
  VEYRUN_HOTFIX(&NormalActive::ChangeZhuaBuState, this, ifZhuaBu);
  BaseActive::ChangeZhuaBuState(ifZhuaBu);
  // Set ahead of the animation call below and read by HeroAniAtDead, AddTempDY and both update
  // methods.
  ifBeZhuaBu = ifZhuaBu;
  if (WithModel() && modelObject) {
    // Knock-ups are forgotten on grab and on release, so no old height lifts the model afterwards.
    tempDys.clear();
    if (ifZhuaBu) {
      // Puts the model exactly on its parent's origin, where it stays while held.
      modelObject->transform()->SetLocalPosition(Engine::Vector3::zero());
      if (bd1134IfShiXue) {
        if (FangDaSkill* claw = xueZhuaComponent.Get()) claw->QiangZhiZhengChang();
        bd1134IfShiXue = false;
      }
    } else {
      UpdateShiXueWhenBeiZhuaBuEnd();
    }
  }
  // Plays the death that HeroAniAtDead held back. The flag is already cleared here, and a repeated
  // death is ignored by HeroAniChange.
  if (!ifZhuaBu && battleRoleVo->hp == 0 && heroAnimation) HeroAniChange(kAniDeath, "");
}

void NormalActive::AddTempDY(StrikeFlySkill* jiFeiY) {
  VEYRUN_HOTFIX(&NormalActive::AddTempDY, this, jiFeiY);
  BaseActive::AddTempDY(jiFeiY);
  // The base call sees every knock-up, but a held fighter or one without a model keeps no height
  // for it.
  if (WithModel() && !ifBeZhuaBu && jiFeiY) tempDys.emplace_back(jiFeiY);
}

void NormalActive::LongHouLockSkiTarget() {
  VEYRUN_HOTFIX(&NormalActive::LongHouLockSkiTarget, this);
  BaseActive::LongHouLockSkiTarget();
  // Turns at once, without the blend, and only when there is a target.
  if (ifuseModel && stateVo->targetEnemy) FaceLogicForward();
}

void NormalActive::CallBackFxInActor(Engine::GameObject* objEft, const Payload& parm) {
  VEYRUN_HOTFIX(&NormalActive::CallBackFxInActor, this, objEft, parm);
  StrikeFlySkill* knockUp = objEft ? objEft->GetComponent<StrikeFlySkill>() : nullptr;
  // Effects without a knock-up component need nothing more from the fighter.
  if (!knockUp) return;
  knockUp->Create();
  AddTempDY(knockUp);
  BattleFxCenter* centre = BattleFxCenter::instance;
  // Brings a new effect in line with the running battle speed, or 1 without a centre.
  knockUp->ChangeAniAndFxSpeed(centre ? centre->BattleSpeed() : 1);
}

void NormalActive::SetNormalActiveNoUseModel() {
  VEYRUN_HOTFIX(&NormalActive::SetNormalActiveNoUseModel, this);
  if (!ifuseModel) return;
  // Must happen while ifuseModel is still true, as HeroAniChange leaves the model alone
  // afterwards. The interrupt ends charge, grab and growth, then idle gives a neutral pose. A dead
  // fighter keeps its death pose.
  if (battleRoleVo && battleRoleVo->hp > 0) {
    HeroAniChange(kAniInterrupt, "");
    HeroAniChange(kAniIdle, "");
  }
  EndHealHpBarState();
  ifuseModel = false;
}

void NormalActive::MakeChangeRotate() {
  VEYRUN_HOTFIX(&NormalActive::MakeChangeRotate, this);
  // The node is missing when the model has no config or no body anchor; the rotation is then only
  // remembered.
  if (modelCenterTrs) modelCenterTrs->SetLocalRotation(nowModelQuate);
}

void NormalActive::PlaceAtLogicPosition() {
  tempShiJiPos = LogicPosition();
  if (modelObject) modelObject->transform()->SetLocalPosition(tempShiJiPos);
}

void NormalActive::FaceLogicForward() {
  // With no logic facing, the last known direction is used again.
  if (stateVo->nowForward) pfbForward = Flat(*stateVo->nowForward);
  nowModelQuate = LookAlong(pfbForward);
  MakeChangeRotate();
}

void NormalActive::TurnTowards(Engine::Vector3 forward, float t) {
  // Blends from the current rotation, not from the one at the start, so the turn runs ahead of
  // linear. With factors 0.25, 0.5, 0.75 and 1, roughly 75, 38, 9 and 0 percent of it remain. The
  // clamp keeps late frames from overshooting.
  nowModelQuate = Blend(nowModelQuate, LookAlong(forward), std::clamp(t, 0.0f, 1.0f));
  MakeChangeRotate();
}

// The head bar's heal state comes with the bar itself.

ConfigActive* NormalActive::GetConfigActive() const {
  VEYRUN_HOTFIX(&NormalActive::GetConfigActive, this);
  return WithModel() ? baseConfig.Get() : nullptr;
}

Engine::Vector3 NormalActive::GetActivePosV3ByType(int32_t pos_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetActivePosV3ByType, this, pos_type);
  const Engine::Vector3 logic = LogicPosition();
  // Callers always get a usable point: without a model, or for an anchor that is not set, it is
  // the logic position.
  if (!WithModel()) return logic;
  const ConfigActive& c = *baseConfig;
  switch (pos_type) {
    case 0: return WorldOf(c.tsBottom, logic);
    case 1: return WorldOf(c.tsBody, logic);
    case 2: return WorldOf(c.tsTop, logic);
    case 3: return c.hitPoints.empty() ? logic : WorldOf(c.hitPoints.front(), logic);
    // Tries its own anchor, then the top one, then the logic position.
    case 4: return c.tsShouWang ? c.tsShouWang->position() : WorldOf(c.tsTop, logic);
    case 5: return WorldOf(c.tsWuQi, logic);
    case 6: return WorldOf(c.outPoint, logic);
    default: return logic;
  }
}

Engine::Transform* NormalActive::GetFxTrsByPosType(int32_t pos_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetFxTrsByPosType, this, pos_type);
  if (!WithModel()) return nullptr;
  const ConfigActive& c = *baseConfig;
  switch (pos_type) {
    case 0: return c.tsBottom.Get();
    case 4: return c.tsShouWang.Get();
    case 5: return c.tsWuQi.Get();
    case 7: return c.transform();
    // Any other type, including 2 and 3, gives the body anchor, although the position query tells
    // those apart.
    default: return c.tsBody.Get();
  }
}

Engine::GameObject* NormalActive::GetObjPfbByType(int32_t fx_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetObjPfbByType, this, fx_type);
  // Tests ifuseModel alone, so that a model without a config reaches the error below instead of
  // returning silently.
  if (!ifuseModel) return nullptr;
  if (!baseConfig) {
    Engine::Debug::LogError("NormalActive726模型没有Config");
    return nullptr;
  }
  switch (fx_type) {
    case 0: return baseConfig->bulletObject.Get();
    case 1: return baseConfig->baoDianObject.Get();
    case 2: return baseConfig->fuHuoFxObject.Get();
    case 3: return baseConfig->deadPerObj.Get();
    default: return nullptr;
  }
}

}  // namespace Veyrun
