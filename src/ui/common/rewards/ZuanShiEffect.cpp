/*
 * Drives an icon burst through pooled objects and chained callbacks. Create requests the flash and
 * the icons; StartIcon receives each icon and starts its straight outward tween, whose end calls
 * PlayBeziar for the curved sweep, whose end calls IconArrived to request the arrival burst and
 * return the icon. Awake must run before Create, since it builds the callbacks handed to the pool.
 * StartIcon raises `totalTime`, which Update compares with the time since Create to decide when to
 * destroy the object.
 */
#include "ui/common/rewards/ZuanShiEffect.h"

#include <algorithm>
#include <limits>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "ui/common/rewards/TweenPositionBezier.h"

namespace Veyrun {
namespace {

// Switched off and on again, every particle system from time 0.
void Replay(Engine::GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  go->SetActive(true);
  Engine::ParticleSystem::ResetAndPlay(go);
}

// A random entry of a list of curves; nothing drawn when it is empty.
const Engine::AnimationCurve* PickCurve(const std::vector<Engine::AnimationCurve>& curves) {
  if (curves.empty()) return nullptr;
  // The result points into the caller's list and is valid only while that list is unchanged;
  // PlayBeziar therefore copies the curve it keeps.
  return &curves[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(curves.size())))];
}

}  // namespace

void ZuanShiEffect::Awake() {
  VEYRUN_HOTFIX(&ZuanShiEffect::Awake, this);
  replay_ = [](Engine::GameObject* go, const Payload&) { Replay(go); };
  // The pool may deliver an icon after this effect is gone. The tracked reference then yields null
  // and the delivery is ignored, where a captured `this` would dangle.
  Engine::Ref<ZuanShiEffect> self(this);
  iconReady_ = [self](Engine::GameObject* go, const Payload&) {
    if (ZuanShiEffect* effect = self.Get()) effect->StartIcon(go);
  };
}

void ZuanShiEffect::Create(Engine::Vector3 fromPos, Engine::Vector3 toPos, std::function<void()> finish) {
  VEYRUN_HOTFIX(&ZuanShiEffect::Create, this, fromPos, toPos, finish);
  from = fromPos;
  to = toPos;
  onFinish = std::move(finish);
  startTime = Engine::Time::time();
  ActivePool* pools = ActivePool::instance;
  if (!pools) Engine::Debug::LogError("ZuanShiEffect: no object pool; the burst shows nothing");
  if (pools && !path1.empty()) pools->GetResAsync(path1, transform(), from, Engine::Vector3::one(), {}, replay_, true);
  totalTime += delay1;
  if (delay1 != 0) {
    if (TimeLine* timeline = TimeLine::GetInstance())
      timeline->AddTimeEvent(TimeLineCall::Make(this, &ZuanShiEffect::DelayCreate), delay1, {}, gameObject());
    return;
  }
  for (int32_t i = 0; i < num; ++i) CreateOneEft();
}

void ZuanShiEffect::DelayCreate(const Payload&) {
  VEYRUN_HOTFIX(&ZuanShiEffect::DelayCreate, this, Payload());
  CreateOneEft();
}

void ZuanShiEffect::CreateOneEft() {
  VEYRUN_HOTFIX(&ZuanShiEffect::CreateOneEft, this);
  if (path2.empty() || !ActivePool::instance) return;
  ActivePool::instance->GetResAsync(path2, transform(), from, Engine::Vector3::one(), {}, iconReady_, true);
}

void ZuanShiEffect::StartIcon(Engine::GameObject* icon) {
  VEYRUN_HOTFIX(&ZuanShiEffect::StartIcon, this, icon);
  if (!icon) return;
  icon->SetActive(false);
  icon->SetActive(true);
  auto* spring = icon->GetComponent<Ui::TweenPosition>();
  auto* tp = icon->GetComponent<TweenPositionBezier>();
  if (!spring || !tp) {
    Engine::Debug::LogError("ZuanShiEffect: the icon " + path2 + " lacks its position or Bezier tween; given back");
    ActivePool::instance->PutRes(path2, icon, true);
    return;
  }
  const float rx = Engine::Random::Range(-lineRandomRange, lineRandomRange);
  const float ry = Engine::Random::Range(-lineRandomRange, lineRandomRange);
  // The random offset sets the direction and part of the distance, and `linebaseDis` adds a fixed
  // length along it. An offset of (3, 4, 0) with a base of 10 gives (3 + 6, 4 + 8, 0) = (9, 12,
  // 0), which is 15 units from the start: 5 random plus 10 fixed.
  const Engine::Vector3 offset(rx, ry, 0);
  spring->from = from;
  spring->to = from + offset + offset.normalized() * linebaseDis;
  const float springTime = lineDuration + Engine::Random::Range(-lineDurationRange, lineDurationRange);
  spring->duration = springTime;
  // The toolkit's position tween eases linearly here; the pick keeps the generator's sequence.
  PickCurve(lineCurves);
  // Off while the spring tween moves the icon, so that two tweens do not write the same position;
  // PlayForward enables it again.
  tp->SetEnabled(false);
  const float sweepTime = duration + Engine::Random::Range(-durationRange, durationRange);
  tp->duration = sweepTime;
  spring->ResetToBeginning();
  // Two plain pointers fit the callback's own storage; both go with this effect's tree.
  spring->onFinished.clear();
  spring->onFinished.emplace_back([this, tp] { PlayBeziar(tp); });
  spring->PlayForward();
  // Icons arrive one by one, so the longest is kept as a running maximum: 1.2 + 0.9 s followed by
  // 0.8 + 1.0 s leaves 2.1 s.
  totalTime = std::max(totalTime, springTime + sweepTime);
}

Engine::Vector3 ZuanShiEffect::GetOffsetVector(Engine::Vector3 direction) {
  VEYRUN_HOTFIX(&ZuanShiEffect::GetOffsetVector, direction);
  Engine::Vector3 tangent = Engine::Vector3::one();
  // OrthoNormalize rewrites both arguments; `direction` is a by-value copy, so the caller's vector
  // is untouched. For (1, 0, 0) the result is about (0, 0.71, 0.71).
  Engine::Vector3::OrthoNormalize(direction, tangent);
  return tangent;
}

void ZuanShiEffect::PlayBeziar(TweenPositionBezier* tp) {
  VEYRUN_HOTFIX(&ZuanShiEffect::PlayBeziar, this, tp);
  if (!tp) return;
  if (auto* spring = tp->gameObject()->GetComponent<Ui::TweenPosition>()) spring->onFinished.clear();
  const Engine::Vector3 p = tp->transform()->localPosition();
  tp->from = p;
  tp->to = to;
  const Engine::Vector3 back = (from - p).normalized();
  const Engine::Vector3 side = GetOffsetVector(to - p);
  Engine::Vector3 n;
  // Projecting `back` on `side` picks the sign: `n` runs along `side`, towards the half where the
  // start point lies. The control points subtract it, so the curve bows away from the start point.
  // The length test avoids projecting on a vector with no direction.
  if (side.magnitude() >= std::numeric_limits<float>::epsilon()) n = Engine::Vector3::Project(back, side).normalized();
  const float r = Engine::Random::Range(0.0f, randonRange);
  Engine::Transform* parent = tp->transform()->parent();
  // The controls stand at one and two fifths of the way. From (0, 0, 0) to (10, 0, 0) they are at
  // x = 2 and x = 4, both shifted sideways by the same random `r`.
  const Engine::Vector3 step = (to - p) * 0.2f;
  // Created under the icon's own parent because the Bezier tween reads their local positions as
  // points in the icon's space.
  Engine::GameObject* c1 = Engine::GameObject::Create("trans1", parent);
  c1->transform()->SetLocalPosition(p + step - n * r);
  Engine::GameObject* c2 = Engine::GameObject::Create("trans2", parent);
  c2->transform()->SetLocalPosition(p + step * 2 - n * r);
  // A reused icon still lists the controls of its previous sweep, which would add extra points to
  // this curve. The new list must be complete before PlayForward, which reads the positions once.
  tp->controlTrans.clear();
  tp->controlTrans.emplace_back(c1->transform());
  tp->controlTrans.emplace_back(c2->transform());
  // With no curves authored, the tween keeps the curve it already has.
  if (const Engine::AnimationCurve* curve = PickCurve(bezireCurves)) tp->curve = *curve;
  tp->SetOnFinish([this, icon = tp->gameObject()] { IconArrived(icon); });
  tp->PlayForward();
}

void ZuanShiEffect::IconArrived(Engine::GameObject* icon) {
  VEYRUN_HOTFIX(&ZuanShiEffect::IconArrived, this, icon);
  ActivePool* pools = ActivePool::instance;
  if (!pools || !icon) return;
  if (!path3.empty())
    pools->GetResAsync(path3, transform(), icon->transform()->localPosition(), Engine::Vector3::one(), {}, replay_,
                       true);
  // Cleared before the icon goes back, so that a later ResetToBeginning or Finish on the reused
  // icon cannot call into this effect. Doing so inside the callback is possible because the tween
  // calls a copy.
  if (auto* tp = icon->GetComponent<TweenPositionBezier>()) tp->SetOnFinish(nullptr);
  pools->PutRes(path2, icon, true);
}

void ZuanShiEffect::Update() {
  VEYRUN_HOTFIX(&ZuanShiEffect::Update, this);
  if (destroying_ || Engine::Time::time() - startTime <= totalTime + destroyDelay) return;
  // Set first so that further updates before the object is really gone do not request its
  // destruction again.
  destroying_ = true;
  Engine::Object::Destroy(gameObject());
}

void ZuanShiEffect::OnDestroy() {
  VEYRUN_HOTFIX(&ZuanShiEffect::OnDestroy, this);
  // Called from destruction itself, so the caller hears of the end even when something else
  // destroys the object before its time. The timeline entry is removed as well, since DelayCreate
  // may still be pending.
  if (onFinish) onFinish();
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
}

}  // namespace Veyrun
