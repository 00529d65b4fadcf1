/*
 * Drives the special motions of fighter models by writing to their transforms. Most components
 * follow one pattern: a start call resets the elapsed time and sets a working flag, and each fixed
 * step advances the time, turns it into progress from 0 to 1, applies a height or scale and clears
 * the flag at the end. Enlarging and knock-ups run at battle speed, while the landing and the
 * throw run on engine time. The grab and the shadow also read the fighter's logic state, so they
 * need a fighter handed to them first.
 */
#include "battle/view/effects/FighterModelComponents.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/PlaySpeed.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IQualityConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {

// The fighter state of wreckage.
constexpr int32_t kWreckage = 9;

Engine::GameObject* ModelOf(const BaseActive* fighter) { return fighter ? fighter->modelObject.Get() : nullptr; }

}  // namespace

// --- ArrestActorSkill

void ArrestActorSkill::StartZhuaBuDongZuo(BaseActive* actor) {
  VEYRUN_HOTFIX(&ArrestActorSkill::StartZhuaBuDongZuo, this, actor);
  Engine::Transform* grabPoint = zhuaBuTrs.Get();
  // A second grab while one is held would overwrite the stored parent and position with those of
  // the grab point, so it is refused until DaDuanZhuaBu has run.
  if (ifWorking || !grabPoint || !actor) return;
  zhuaBuZhe = actor;
  const BaseJudgerSkillCast* cast = actor->stateVo ? actor->stateVo->useJudege : nullptr;
  BaseActive* grabbed = cast && cast->targetData ? cast->targetData->keyActor : nullptr;
  if (!grabbed) return;
  Engine::GameObject* grabbedModel = ModelOf(grabbed);
  Engine::GameObject* grabberModel = ModelOf(actor);
  if (!grabbedModel || !grabberModel) return;
  // Held elsewhere already.
  if (grabbedModel->transform()->parent() != grabberModel->transform()->parent()) return;
  beNolActor = grabbed;
  grabbed->ChangeZhuaBuState(true);
  // The old parent and position must be stored before SetParent below, as DaDuanZhuaBu restores
  // the model from them.
  beActorOldTrs = grabbedModel->transform()->parent();
  const BattleV2* at = grabbed->stateVo ? grabbed->stateVo->nowPosV2.get() : nullptr;
  // The logic position is flat: its x and y become x and z here, with height 0. Without one, the
  // model's present local position is kept instead.
  beActorOldPos = at ? Engine::Vector3(at->x, 0, at->y) : grabbedModel->transform()->localPosition();
  grabbedModel->transform()->SetParent(grabPoint, false);
  // SetParent with false keeps the local values, so position and scale are reset to put the model
  // exactly on the grab point at its natural size.
  grabbedModel->transform()->SetLocalPosition(Engine::Vector3::zero());
  grabbedModel->transform()->SetLocalScale(Engine::Vector3::one());
  ifWorking = true;
}

void ArrestActorSkill::DaDuanZhuaBu() {
  VEYRUN_HOTFIX(&ArrestActorSkill::DaDuanZhuaBu, this);
  if (!ifWorking) return;
  // The grabbed model may be gone by now; the fighter's state and this component's fields are
  // still reset, so that a later grab can start.
  if (Engine::GameObject* model = ModelOf(beNolActor)) {
    Engine::Transform* trs = model->transform();
    // The parent comes first, because the stored position is local to the old parent.
    trs->SetParent(beActorOldTrs.Get(), false);
    trs->SetLocalPosition(beActorOldPos);
    trs->SetLocalScale(Engine::Vector3::one());
    trs->SetRotation(Engine::Quaternion::LookRotation({0, 0, 1}));
  }
  if (beNolActor) beNolActor->ChangeZhuaBuState(false);
  beNolActor = nullptr;
  beActorOldTrs = nullptr;
  ifWorking = false;
}

// --- FangDaSkill

void FangDaSkill::Start() {
  VEYRUN_HOTFIX(&FangDaSkill::Start, this);
  // A positive duration keeps the change gradual; FixedUpdate treats any other as already
  // finished.
  if (suoFang_Time <= 0) suoFang_Time = 0.2f;
}

void FangDaSkill::StartBianDa() {
  VEYRUN_HOTFIX(&FangDaSkill::StartBianDa, this);
  // Growth starts only from scale 1 with nothing running, so repeated calls do not restart it.
  if (ifWorking || nowFangDaState == kGrowing || sfSize > 1) return;
  ifWorking = true;
  tempTime = suoFang_Time;
  nowFangDaState = kGrowing;
}

void FangDaSkill::BianHuiChuShi() {
  VEYRUN_HOTFIX(&FangDaSkill::BianHuiChuShi, this);
  // Unlike StartBianDa this does not test ifWorking, so it can turn a running growth into a
  // shrink. Below 1.01 the model counts as normal size already.
  if (nowFangDaState == kShrinking || sfSize < 1.01f) return;
  ifWorking = true;
  tempTime = suoFang_Time;
  nowFangDaState = kShrinking;
}

void FangDaSkill::QiangZhiZhengChang() {
  VEYRUN_HOTFIX(&FangDaSkill::QiangZhiZhengChang, this);
  // At scale 1 there is nothing to snap back, and the state is left alone.
  if (sfSize <= 1) return;
  ifWorking = false;
  sfSize = 1;
  tempTime = 0;
  nowFangDaState = kSteady;
  transform()->SetLocalScale(Engine::Vector3::one());
}

void FangDaSkill::FixedUpdate() {
  VEYRUN_HOTFIX(&FangDaSkill::FixedUpdate, this);
  if (!ifWorking) return;
  // Clamping at 0 lets the last step reach the final scale and makes the exact comparison with 0
  // below valid.
  tempTime = std::max(0.0f, tempTime - Engine::Time::fixedDeltaTime() * BattlePlaySpeed());
  // The share is the part of the time still left. With 0.2 seconds in all, 0.05 left and
  // max_BeiShu 2, it is 0.25: growing gives scale 1.75, shrinking gives 1.25.
  const float share = suoFang_Time > 0 ? tempTime / suoFang_Time : 0;
  if (nowFangDaState == kGrowing)
    sfSize = 1 + (max_BeiShu - 1) * (1 - share);
  else if (nowFangDaState == kShrinking)
    sfSize = 1 + (max_BeiShu - 1) * share;
  transform()->SetLocalScale(Engine::Vector3::one() * sfSize);
  if (tempTime == 0) {
    ifWorking = false;
    nowFangDaState = kSteady;
  }
}

// --- StrikeFlySkill

void StrikeFlySkill::Create() {
  VEYRUN_HOTFIX(&StrikeFlySkill::Create, this);
  tempTime = 0;
  jiFeiJinDu = 0;
  ifJiFeiIng = true;
  // FixedUpdate divides by this duration, so it has to be positive before the first step.
  if (jiFei_Time <= 0) jiFei_Time = 0.5f;
}

void StrikeFlySkill::FixedUpdate() {
  VEYRUN_HOTFIX(&StrikeFlySkill::FixedUpdate, this);
  if (!ifJiFeiIng) return;
  // At speed 2 a fixed step of 0.02 adds 0.04 seconds, so a knock-up of 0.5 seconds ends on the
  // 13th step.
  tempTime += Engine::Time::fixedDeltaTime() * nowUseSpeed;
  jiFeiJinDu = tempTime / jiFei_Time;
  if (jiFeiJinDu >= 1) {
    jiFeiJinDu = 1;
    ifJiFeiIng = false;
    Engine::Object::Destroy(gameObject());
  }
}

// Once the flag is cleared the height is 0 at once, whatever value the curve ends on.
float StrikeFlySkill::GetJiFeiGaoDu() const { return ifJiFeiIng ? animationCurve.Evaluate(jiFeiJinDu) : 0.0f; }

// --- ZhanDouShadow

void ZhanDouShadow::Start() {
  VEYRUN_HOTFIX(&ZhanDouShadow::Start, this);
  EventCenter::instance().AddListener(GameEventTypeDefine::ShadowQualityChange,
                                      CallBackFunctionWithObject::Make(this, &ZhanDouShadow::OnShadowQualityChange));
  subscribed_ = true;
  // Without autoInit the shadow's visibility waits for CreateInit or for the next quality change.
  if (autoInit) OnShadowQualityChange({});
}

void ZhanDouShadow::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanDouShadow::OnDestroy, this);
  // A shadow destroyed before its Start has no listener to remove.
  if (!subscribed_) return;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShadowQualityChange,
                                         CallBackFunctionWithObject::Make(this, &ZhanDouShadow::OnShadowQualityChange));
  subscribed_ = false;
}

void ZhanDouShadow::OnShadowQualityChange(const Payload& obj) {
  VEYRUN_HOTFIX(&ZhanDouShadow::OnShadowQualityChange, this, obj);
  ifWorking = QualityConfigSeam::Get().shadowQuality() < 3;
  if (Engine::GameObject* shadow = shadowObj.Get()) shadow->SetActive(ifWorking);
}

void ZhanDouShadow::CreateInit(BaseActive* nowActive) {
  VEYRUN_HOTFIX(&ZhanDouShadow::CreateInit, this, nowActive);
  localActive = nowActive;
  // This comes before the null check, so the quality setting is applied even when no fighter is
  // given.
  OnShadowQualityChange({});
  if (!nowActive) return;
  if (Engine::GameObject* model = ModelOf(nowActive)) {
    const Engine::Vector3 at = model->transform()->position();
    // Height 0 keeps the shadow on the ground while the model is in the air. World x and z are
    // then used as a local position, which matches only under a parent without offset, turn or
    // scale.
    normalPos = {at.x, 0, at.z};
    transform()->SetLocalPosition(normalPos);
  }
  const ConfigActive* config = nowActive->GetConfigActive();
  const float radius = config ? config->ModelRadius() : ConfigActive::kMinModelRadius;
  const int32_t elite = nowActive->battleRoleVo ? nowActive->battleRoleVo->jingYingType : 0;
  // A model of radius 0.5 gets a shadow scale of 2, or 4 for jingYingType 1 and 6 for type 2.
  const float times = elite == 2 ? 12.0f : elite == 1 ? 8.0f : 4.0f;
  shadowSize = Engine::Vector3::one() * (radius * times);
  if (Engine::GameObject* shadow = shadowObj.Get()) shadow->transform()->SetLocalScale(shadowSize);
}

void ZhanDouShadow::FixedUpdate() {
  VEYRUN_HOTFIX(&ZhanDouShadow::FixedUpdate, this);
  if (ifWorking) Follow(true);
}

void ZhanDouShadow::UpdateOnFrame() {
  VEYRUN_HOTFIX(&ZhanDouShadow::UpdateOnFrame, this);
  if (ifWorking) Follow(false);
}

void ZhanDouShadow::Follow(bool stopAtWreckage) {
  if (!localActive || !localActive->stateVo) return;
  Engine::GameObject* shadow = shadowObj.Get();
  // Invisibility hides the shadow but leaves ifWorking set, so it comes back on the first step
  // after the fighter is visible again.
  const bool invisible = localActive->stateVo->ifYinShen();
  bool shown = !invisible;
  if (localActive->stateVo->state == kWreckage) {
    shown = false;
    // Only FixedUpdate passes true here; UpdateOnFrame hides the shadow of wreckage without ending
    // the follow.
    if (stopAtWreckage) ifWorking = false;
  }
  if (shadow) shadow->SetActive(shown);
  // A hidden shadow is not moved. When it is shown again, the same call also brings it to the
  // model.
  if (!shown) return;
  if (Engine::GameObject* model = ModelOf(localActive)) {
    const Engine::Vector3 at = model->transform()->position();
    normalPos = {at.x, 0, at.z};
    transform()->SetLocalPosition(normalPos);
  }
}

// --- KuiLeiLuoDi

void KuiLeiLuoDi::Start() {
  VEYRUN_HOTFIX(&KuiLeiLuoDi::Start, this);
  tempTime = 0;
  jumpJinDu = 0;
  ifJump = true;
  if (jump_Time <= 0) jump_Time = 0.5f;
  // Placing the model at the curve's first height now avoids a frame at the wrong height before
  // the first fixed step.
  linShiV3 = {0, animationCurve.Evaluate(0), 0};
  transform()->SetLocalPosition(linShiV3);
}

void KuiLeiLuoDi::FixedUpdate() {
  VEYRUN_HOTFIX(&KuiLeiLuoDi::FixedUpdate, this);
  if (!ifJump) return;
  // Engine time: the landing plays out whatever the battle speed.
  tempTime += Engine::Time::fixedDeltaTime();
  jumpJinDu = tempTime / jump_Time;
  if (jumpJinDu >= 1) {
    ifJump = false;
    // The landing ends at exactly zero, even if the curve's last value is not.
    linShiV3 = Engine::Vector3::zero();
  } else {
    linShiV3 = {0, animationCurve.Evaluate(jumpJinDu), 0};
  }
  transform()->SetLocalPosition(linShiV3);
}

// --- FuKong

void FuKong::Start() {
  VEYRUN_HOTFIX(&FuKong::Start, this);
  // The loop does not stop at a match, so with several animated children the last one is thrown.
  for (const auto& each : gameObject()->children())
    if (each->GetComponent<Engine::Animator>()) child = each->transform();
  if (Engine::Transform* animated = child.Get()) originRotion = animated->localRotation();
}

void FuKong::Update() {
  VEYRUN_HOTFIX(&FuKong::Update, this);
  Engine::Transform* animated = child.Get();
  if (!animated) return;
  const float dt = Engine::Time::deltaTime();
  Engine::Vector3 at = animated->localPosition();
  // Height is integrated frame by frame. A speed of 80 falling by 60 per second peaks after about
  // 1.33 seconds near height 53 and lands after about 2.67 seconds.
  at.y += initSpeed * dt;
  animated->SetLocalPosition(at);
  // The spin is limited by frames, not by time: i grows by 2 per frame, so a rollTime of 350
  // allows 175 turning frames. Each of them also lowers the turning rate by rA.
  if (gameObject()->name().find("BOSS") == std::string::npos && ifRotate && rollTime > i) {
    i += 2;
    animated->SetLocalRotation(animated->localRotation() * Engine::Quaternion::Euler(0, rotateAngle * dt, 0));
    rotateAngle -= rA;
  }
  initSpeed -= dt * A;
  if (animated->localPosition().y < 0) {
    at = animated->localPosition();
    at.y = 0;
    animated->SetLocalPosition(at);
    animated->SetLocalRotation(originRotion);
    // Only this component is removed; the model stays, set back to height 0 and its first
    // rotation.
    Engine::Object::Destroy(this);
  }
}

// --- Hourse

void Hourse::Create(int32_t camp) {
  VEYRUN_HOTFIX(&Hourse::Create, this, camp);
  // Camps count from 1. Testing for less than 1 first keeps a negative camp from becoming a huge
  // unsigned value in the cast.
  if (camp < 1 || static_cast<size_t>(camp) > camps.size()) {
    Engine::Debug::LogError("Hourse.Create: camp " + std::to_string(camp) + " has no material of " +
                            std::to_string(camps.size()) + " on " + gameObject()->name() + "; colour kept");
    return;
  }
  Engine::Renderer* found = gameObject()->GetComponentInChildren<Engine::Renderer>(true);
  render = found;
  if (!found) {
    Engine::Debug::LogError("Hourse.Create: " + gameObject()->name() + " has no renderer among its children");
    return;
  }
  found->SetMaterial(camps[static_cast<size_t>(camp) - 1]);
}

}  // namespace Veyrun
