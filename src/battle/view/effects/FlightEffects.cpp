/*
 * Moves projectiles from a start to an end point and removes them afterwards. Create stores the
 * end points and the duration, FixedUpdate turns elapsed time into a share of the path, and
 * arrival stops the flight and schedules DeleteEft after flyEndDeleteTime; all but the
 * out-and-back flight can also leave an explosion. Four of the effects add up fixed steps scaled
 * by their battle speed, while NvYaoBullet counts the battle view's frames. Only BulletSkill can
 * return to a pool, so its Create must reset whatever an earlier flight left behind.
 */
#include "battle/view/effects/FlightEffects.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/EffectMotion.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {

// Seconds per battle frame; multiplying by it turns a flight length in frames into the seconds
// that tempTime is compared with.
constexpr float F = BatTool::normalFrameTime;
// A target in this state or a lower one is still in the fight (not reviving, dying or wreckage).
constexpr int32_t kLastFollowedState = 6;

void Hide(const Engine::Ref<Engine::GameObject>& obj) {
  if (Engine::GameObject* go = obj.Get()) go->SetActive(false);
}

void Show(const Engine::Ref<Engine::GameObject>& obj) {
  if (Engine::GameObject* go = obj.Get()) go->SetActive(true);
}

// The effect's clock step: the fixed step length times its battle speed.
float StepOf(const SkillFxBase& fx) { return Engine::Time::fixedDeltaTime() * fx.nowUseSpeed; }

Engine::Transform* ParentOf(const Engine::Component& c) { return c.transform()->parent(); }

}  // namespace

// --- BulletSkill

void BulletSkill::Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence, const std::string& fxUrl,
                         int32_t flyNeedFrames) {
  VEYRUN_HOTFIX(&BulletSkill::Create, this, actor, defence, fxUrl, flyNeedFrames);
  atkActor = std::move(actor);
  target = std::move(defence);
  bulFxUrl = fxUrl;
  // A copy taken from the pool may still be inactive, since DeleteEft switches it off before
  // handing it back.
  gameObject()->SetActive(true);
  const std::shared_ptr<BaseActive> defender = target.lock();
  if (!defender) {
    // Without a target there is no end point, so the bullet is removed before any flight state is
    // set.
    DeleteEft({});
    return;
  }
  const std::shared_ptr<BaseActive> caster = atkActor.lock();
  // The flight begins at the caster's muzzle, or where the effect already is if the caster is
  // gone.
  startV3 = caster ? EffectMotion::Anchor(*caster, 6) : transform()->position();
  endPos = EffectMotion::Anchor(*defender, 3);
  flyJinDu = 0;
  tempTime = 0;
  allFlyTime = F * static_cast<float>(flyNeedFrames);
  if (ifBEZ) {
    // The view's own random: a shown battle draws nothing from the battle's.
    const int32_t b = Engine::Random::Range(0, 10);
    // The halving is done in integers, so the sideways bend comes in whole units: b = 8 gives -1
    // on x and 4 on y, b = 3 gives 1 on both. The control point lies a third of the way along z.
    const Engine::Vector3 control(startV3.x + static_cast<float>((5 - b) / 2), startV3.y + static_cast<float>(b / 2),
                                  startV3.z + (endPos.z - startV3.z) / 3);
    bez = Bezier(startV3, control, endPos);
  }
  flying = true;
  EffectMotion::Face(transform(), endPos);
}

void BulletSkill::FixedUpdate() {
  VEYRUN_HOTFIX(&BulletSkill::FixedUpdate, this);
  if (!flying) return;
  const std::shared_ptr<BaseActive> defender = target.lock();
  // The end point follows the target for as long as it exists. After that the last known point
  // stays, and the bullet finishes its flight there.
  if (defender) {
    endPos = EffectMotion::Anchor(*defender, 3);
    if (ifBEZ)
      bez.UpdateTargetPos(endPos);
    else
      EffectMotion::Face(transform(), endPos);
  }
  // Arrival is tested before the clock advances, so the bullet is drawn at its end for one step
  // before it explodes. With 0.1 seconds of flight and steps of 0.04, t is 0.4, 0.8 and 1, and the
  // fourth step arrives. A flight of zero frames arrives on its first step and never reaches the
  // division below.
  if (tempTime >= allFlyTime) {
    flyJinDu = 1;
    if (Engine::GameObject* templ = baoDianObject.Get()) {
      // An area explosion is left where the bullet is and needs no target. The other kind is
      // placed on the target through the effect centre, so it is skipped once the target is gone.
      if (ifBaoZhaAOE)
        EffectMotion::SpawnUnder(templ, ParentOf(*this), transform()->localPosition(), transform()->localRotation());
      else if (BattleFxCenter* centre = BattleFxCenter::instance; centre && defender)
        centre->AddBaoDianToFx(defender.get(), templ);
    }
    // Clearing the flag keeps the steps during the removal delay from arriving a second time.
    flying = false;
    Hide(tuoWeiFxObj);
    EffectMotion::Schedule(TimeLineCall::Make(this, &BulletSkill::DeleteEft), flyEndDeleteTime, gameObject(),
                           "BulletSkill");
    return;
  }
  tempTime += StepOf(*this);
  const float t = tempTime > allFlyTime ? 1 : tempTime / allFlyTime;
  flyJinDu = t;
  if (ifBEZ) {
    transform()->SetPosition(bez.GetPointAtTime(t));
    // The bullet looks at a point slightly ahead on the curve. In the last hundredth there is
    // none, so it keeps its rotation.
    if (t + 0.01f <= 1) EffectMotion::Face(transform(), bez.GetPointAtTime(t + 0.01f));
  } else {
    transform()->SetPosition(EffectMotion::Lerp(startV3, endPos, t));
  }
}

void BulletSkill::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&BulletSkill::DeleteEft, this, obj);
  // A removal still pending must go too, or it would fire on this object after the pool has given
  // it out for another flight.
  EffectMotion::Unschedule(TimeLineCall::Make(this, &BulletSkill::DeleteEft));
  flying = false;
  // The url is the pool's key; a bullet without one cannot be pooled and is destroyed.
  if (bulFxUrl.empty()) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  gameObject()->SetActive(false);
  if (ActivePool* pools = ActivePool::instance)
    pools->PutRes(bulFxUrl, gameObject(), false);
  else
    Engine::Object::Destroy(gameObject());
}

void BulletSkill::OnDestroy() {
  VEYRUN_HOTFIX(&BulletSkill::OnDestroy, this);
  // The object can be destroyed during the removal delay, and the timeline must not keep a call
  // bound to it.
  EffectMotion::Unschedule(TimeLineCall::Make(this, &BulletSkill::DeleteEft));
}

// --- ZhiFeiSkill

void ZhiFeiSkill::Create(Engine::Vector3 st_Pos, Engine::Vector3 end_Pos, int32_t fly_fm) {
  VEYRUN_HOTFIX(&ZhiFeiSkill::Create, this, st_Pos, end_Pos, fly_fm);
  startPos = st_Pos;
  endPos = end_Pos;
  tempTime = 0;
  const Engine::Vector3 d = end_Pos - st_Pos;
  const float length = d.magnitude();
  if (fly_fm < 1)
    Engine::Debug::LogWarning("ZhiFeiSkill: " + gameObject()->name() + " asked to fly " + std::to_string(fly_fm) +
                              " frames; its speed is that of one frame");
  // Counting at least one frame keeps the divisor positive. The duration below still uses the
  // count as given, so a count of 0 without allFxFlyTime lands on the first step without moving.
  flySpeed = length / (F * static_cast<float>(fly_fm < 1 ? 1 : fly_fm));
  // Start and end at the same point have no direction; the effect then stays in place for its
  // whole duration.
  flyForward = length > 0.00001f ? d * (1 / length) : Engine::Vector3::zero();
  // allFxFlyTime changes the duration but not the speed. Over a distance of 10 in 0.5 seconds the
  // speed is 20, so an allFxFlyTime of 1 carries the effect 20 units, past end_Pos.
  allFlyTime = allFxFlyTime > 0 ? allFxFlyTime : F * static_cast<float>(fly_fm);
  EffectMotion::Face(transform(), end_Pos);
  flying = true;
}

void ZhiFeiSkill::FixedUpdate() {
  VEYRUN_HOTFIX(&ZhiFeiSkill::FixedUpdate, this);
  if (!flying) return;
  if (tempTime < allFlyTime) {
    const float step = StepOf(*this);
    tempTime += step;
    transform()->SetPosition(transform()->position() + flyForward * (flySpeed * step));
    return;
  }
  // The explosion appears where the effect has got to, which can differ from endPos.
  if (Engine::GameObject* templ = baoDianObject.Get())
    if (BattleFxCenter* centre = BattleFxCenter::instance)
      centre->AddZhiFeiLuoDiBaoDianToFx(transform()->position(), templ);
  flying = false;
  Hide(tuoWeiFxObj);
  EffectMotion::Schedule(TimeLineCall::Make(this, &ZhiFeiSkill::DeleteEft), flyEndDeleteTime, gameObject(),
                         "ZhiFeiSkill");
}

void ZhiFeiSkill::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&ZhiFeiSkill::DeleteEft, this, obj);
  Engine::Object::Destroy(gameObject());
}

void ZhiFeiSkill::OnDestroy() {
  VEYRUN_HOTFIX(&ZhiFeiSkill::OnDestroy, this);
  EffectMotion::Unschedule(TimeLineCall::Make(this, &ZhiFeiSkill::DeleteEft));
}

// --- PingPangSkill

void PingPangSkill::Create(Engine::Vector3 st_Pos, Engine::Vector3 guaiWan_Pos, int32_t flyAllFrames) {
  VEYRUN_HOTFIX(&PingPangSkill::Create, this, st_Pos, guaiWan_Pos, flyAllFrames);
  startPos = st_Pos;
  guaiDianPos = guaiWan_Pos;
  tempTime = 0;
  flyJinDu = 0;
  allFlyTime = F * static_cast<float>(flyAllFrames);
  // The offset itself is looked at as a position.
  EffectMotion::Face(transform(), guaiWan_Pos - st_Pos);
  flying = true;
}

void PingPangSkill::FixedUpdate() {
  VEYRUN_HOTFIX(&PingPangSkill::FixedUpdate, this);
  if (!flying) return;
  // Passing this test also means that allFlyTime is above 0, so the division below is valid.
  if (allFlyTime > tempTime) {
    tempTime += StepOf(*this);
    const float u = 2 * tempTime / allFlyTime;
    // The way out takes the first half and the way back the second. With a flight of 2 seconds,
    // 0.5 gives 0.5, 1 gives the turning point and 1.5 gives 0.5 again. A last step beyond the end
    // turns negative, and Lerp clamps it to the start.
    flyJinDu = u < 1 ? u : 2 - u;
    transform()->SetPosition(EffectMotion::Lerp(startPos, guaiDianPos, flyJinDu));
    return;
  }
  flying = false;
  EffectMotion::Schedule(TimeLineCall::Make(this, &PingPangSkill::DeleteEft), flyEndDeleteTime, gameObject(),
                         "PingPangSkill");
}

void PingPangSkill::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&PingPangSkill::DeleteEft, this, obj);
  Engine::Object::Destroy(gameObject());
}

void PingPangSkill::OnDestroy() {
  VEYRUN_HOTFIX(&PingPangSkill::OnDestroy, this);
  EffectMotion::Unschedule(TimeLineCall::Make(this, &PingPangSkill::DeleteEft));
}

// --- PaiJiPaoSkill

void PaiJiPaoSkill::Create(Engine::Vector3 startFlyV3, Engine::Vector3 endFlyV3, int32_t flyNeedFrames) {
  VEYRUN_HOTFIX(&PaiJiPaoSkill::Create, this, startFlyV3, endFlyV3, flyNeedFrames);
  startV3 = startFlyV3;
  // The shell flies to height 1 over the target, while a ground explosion sits at height 0.1; the
  // given end height is used for neither.
  endPos = {endFlyV3.x, 1, endFlyV3.z};
  endBaoDianPos = {endFlyV3.x, 0.1f, endFlyV3.z};
  tempTime = 0;
  flyJinDu = 0;
  allFlyTime = F * static_cast<float>(flyNeedFrames);
  // The control point is a third of the way along and max_H above the start. The curve is pulled
  // toward it without passing through it, so the shell's peak stays below that height.
  const Engine::Vector3 control(startV3.x + (endFlyV3.x - startV3.x) / 3, startV3.y + max_H,
                                startV3.z + (endFlyV3.z - startV3.z) / 3);
  bez = Bezier(startV3, control, endPos);
  flying = true;
  EffectMotion::Face(transform(), endPos);
}

void PaiJiPaoSkill::FixedUpdate() {
  VEYRUN_HOTFIX(&PaiJiPaoSkill::FixedUpdate, this);
  if (!flying) return;
  bez.UpdateTargetPos(endPos);
  // As with the bullet, the test comes before the clock step, so a flight of zero frames explodes
  // at once and is never divided by.
  if (tempTime >= allFlyTime) {
    flyJinDu = 1;
    if (Engine::GameObject* templ = baoDianObject.Get()) {
      // The spawn position is local to the effect's parent, and that includes the ground point
      // when baoDianDown is set.
      Engine::GameObject* blast =
          EffectMotion::SpawnUnder(templ, ParentOf(*this), baoDianDown ? endBaoDianPos : transform()->localPosition());
      if (BattleFxCenter* centre = BattleFxCenter::instance; centre && blast) centre->MakeNormalFxCanChangeSpeed(blast);
    }
    flying = false;
    Hide(tuoWeiFxObj);
    EffectMotion::Schedule(TimeLineCall::Make(this, &PaiJiPaoSkill::DeleteEft), flyEndDeleteTime, gameObject(),
                           "PaiJiPaoSkill");
    return;
  }
  tempTime += StepOf(*this);
  const float t = tempTime / allFlyTime < 1 ? tempTime / allFlyTime : 1;
  transform()->SetPosition(bez.GetPointAtTime(t));
  if (t + 0.01f <= 1) EffectMotion::Face(transform(), bez.GetPointAtTime(t + 0.01f));
}

void PaiJiPaoSkill::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&PaiJiPaoSkill::DeleteEft, this, obj);
  Engine::Object::Destroy(gameObject());
}

void PaiJiPaoSkill::OnDestroy() {
  VEYRUN_HOTFIX(&PaiJiPaoSkill::OnDestroy, this);
  EffectMotion::Unschedule(TimeLineCall::Make(this, &PaiJiPaoSkill::DeleteEft));
}

// --- NvYaoBullet

namespace {

int64_t ViewFrame() { return BattleFxCenter::instance ? BattleFxCenter::instance->nowFrame : 0; }

Engine::Vector3 GroundOf(const BaseActive& fighter) {
  if (!fighter.stateVo || !fighter.stateVo->nowPosV2) return {};
  // The logic plane's x and y are the world's x and z.
  const BattleV2& p = *fighter.stateVo->nowPosV2;
  return {p.x, 0, p.y};
}

}  // namespace

void NvYaoBullet::Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence) {
  VEYRUN_HOTFIX(&NvYaoBullet::Create, this, actor, defence);
  atkActor = std::move(actor);
  target = std::move(defence);
  const std::shared_ptr<BaseActive> defender = target.lock();
  // The target needs a model as well as a fighter, or the bullet is removed at once.
  if (!defender || !defender->modelObject) {
    DeleteEft({});
    return;
  }
  const std::shared_ptr<BaseActive> caster = atkActor.lock();
  startV3 = caster ? GroundOf(*caster) : Engine::Vector3{transform()->position().x, 0, transform()->position().z};
  endPos = GroundOf(*defender);
  EffectMotion::Face(transform(), endPos);
  // The wait is counted in view frames from now; until this frame FixedUpdate neither moves the
  // effect nor shows its trail.
  startFlyFrame = ViewFrame() + waitStartFrame;
  int64_t frames = 0;
  if (flySpeed <= 0) {
    Engine::Debug::LogError("NvYaoBullet: " + gameObject()->name() + " has flySpeed " + std::to_string(flySpeed) +
                            "; it arrives on departure");
  } else if (caster && caster->stateVo && caster->stateVo->nowPosV2 && defender->stateVo &&
             defender->stateVo->nowPosV2) {
    const double d = BatTool::GetChiDisByV2(*caster->stateVo->nowPosV2, *defender->stateVo->nowPosV2);
    // Adding 0.99 rounds nearly every fraction up: a distance of 10 at speed 3 gives 4 frames and
    // 9 gives 3, but a remainder below a hundredth of a frame is dropped.
    const double whole = std::floor(d / flySpeed + 0.99);
    // A distance that is no number flies no frames; one beyond any battle saturates.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
      frames = std::numeric_limits<int32_t>::max();
    else if (whole > 0)
      frames = static_cast<int64_t>(whole);
  }
  // The sum is made in 64 bits, so even a saturated frame count does not overflow it.
  endFlyFrame = startFlyFrame + frames;
  flyJinDu = 0;
  ifWorking = true;
  flying = false;
}

void NvYaoBullet::FixedUpdate() {
  VEYRUN_HOTFIX(&NvYaoBullet::FixedUpdate, this);
  if (!ifWorking) return;
  const int64_t now = ViewFrame();
  if (!flying) {
    if (now < startFlyFrame) return;
    flying = true;
    Show(tuoWeiFxObj);
  }
  const std::shared_ptr<BaseActive> defender = target.lock();
  // When the target leaves these states or disappears, endPos keeps its last value and the flight
  // ends there.
  if (defender && defender->stateVo && defender->stateVo->state <= kLastFollowedState) {
    if (Engine::GameObject* model = defender->modelObject.Get()) endPos = model->transform()->position();
    EffectMotion::Face(transform(), endPos);
  }
  const int64_t span = endFlyFrame - startFlyFrame;
  // Progress comes from the frame number, not from a sum of steps, so skipped frames are made up
  // at once. From frame 100 to 104, frame 101 gives 0.25. An empty span counts as arrived, which
  // also avoids dividing by zero.
  const float t = span <= 0 ? 1 : static_cast<float>(now - startFlyFrame) / static_cast<float>(span);
  flyJinDu = t;
  transform()->SetPosition(EffectMotion::Lerp(startV3, endPos, t));
  if (t >= 1) Arrive(defender.get());
}

// The target may be null here. An area explosion still appears at the bullet's place, while one
// bound to the target needs its first hit point.
void NvYaoBullet::Arrive(const BaseActive* hit) {
  VEYRUN_HOTFIX(&NvYaoBullet::Arrive, this, hit);
  if (Engine::GameObject* templ = baoDianObject.Get()) {
    Engine::GameObject* blast = nullptr;
    if (ifBaoZhaAOE) {
      blast =
          EffectMotion::SpawnUnder(templ, ParentOf(*this), transform()->localPosition(), transform()->localRotation());
    } else if (ConfigActive* config = hit ? hit->GetConfigActive() : nullptr) {
      if (!config->hitPoints.empty())
        if (Engine::Transform* point = config->hitPoints.front().Get())
          blast = EffectMotion::SpawnUnder(templ, point, Engine::Vector3::zero());
    }
    if (BattleFxCenter* centre = BattleFxCenter::instance; centre && blast) centre->MakeNormalFxCanChangeSpeed(blast);
  }
  // Both flags are cleared before the delay starts, so later fixed steps return early and Arrive
  // runs once per flight.
  ifWorking = false;
  flying = false;
  Hide(tuoWeiFxObj);
  EffectMotion::Schedule(TimeLineCall::Make(this, &NvYaoBullet::DeleteEft), flyEndDeleteTime, gameObject(),
                         "NvYaoBullet");
}

void NvYaoBullet::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&NvYaoBullet::DeleteEft, this, obj);
  ifWorking = false;
  Engine::Object::Destroy(gameObject());
}

void NvYaoBullet::OnDestroy() {
  VEYRUN_HOTFIX(&NvYaoBullet::OnDestroy, this);
  EffectMotion::Unschedule(TimeLineCall::Make(this, &NvYaoBullet::DeleteEft));
}

}  // namespace Veyrun
