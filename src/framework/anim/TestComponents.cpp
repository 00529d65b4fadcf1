/*
 * Small independent behaviours for trying out animation, sprites and picking. TestChangeAnimation
 * is the only one with a state machine: a timer in Update sets needType, and the next Update sees
 * that it differs from nowType, fades to the matching clip and restarts the timer. The others act
 * directly in Start or Update and share no state with it.
 */
#include "framework/anim/TestComponents.h"

#include <algorithm>

#include "base/HotFix.h"
#include "framework/anim/AnimationFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

void TestAnimation::Start() {
  VEYRUN_HOTFIX(&TestAnimation::Start, this);
  for (int32_t i = 1; i <= 5; ++i) AnimationFactory::GetMonsterAnimationModel(i);
}

void TestChangeAnimation::CrossFade(const char* clip) {
  VEYRUN_HOTFIX(&TestChangeAnimation::CrossFade, this, clip);
  // Without an animator on the object the request is dropped, while the timed cycle in Update
  // keeps running.
  if (Engine::Animator* animator = animator_.Get()) animator->CrossFade(clip);
}

void TestChangeAnimation::Start() {
  VEYRUN_HOTFIX(&TestChangeAnimation::Start, this);
  animator_ = gameObject()->GetComponent<Engine::Animator>();
  if (Engine::Animator* animator = animator_.Get())
    for (const Engine::AnimationState& state : animator->states())
      Engine::Debug::Log(state.name + ":" + std::to_string(state.length));
  CrossFade("walk");
  // needType defaults to RUN in the header, so with that default the first Update already finds a
  // difference and fades from walk to run.
  nowType = ANIMATION_TYPE::WALK;
}

void TestChangeAnimation::Update() {
  VEYRUN_HOTFIX(&TestChangeAnimation::Update, this);
  if (Engine::Input::GetKeyUp(Engine::KeyCode::A))
    CrossFade("run");
  else if (Engine::Input::GetKeyUp(Engine::KeyCode::S))
    CrossFade("walk");
  else if (Engine::Input::GetKeyUp(Engine::KeyCode::W))
    CrossFade("qinna_a");
  // The keys above change the clip but not nowType, so a clip chosen by key lasts until the cycle
  // makes its next change.
  if (nowType != needType) {
    nowType = needType;
    lastTime = Engine::Time::time();
    if (nowType == ANIMATION_TYPE::WALK) CrossFade("walk");
    if (nowType == ANIMATION_TYPE::QINA) CrossFade("qinna_a");
    if (nowType == ANIMATION_TYPE::RUN) CrossFade("run");
  }
  // Only the wish is recorded here; the fade follows in the next Update. With waitTime 2 and a
  // change at second 10, needType moves on once the time has passed 12. The order is walk,
  // qinna_a, run, walk. The tests read nowType, which they don't alter, so one step at most is
  // taken per frame.
  if (Engine::Time::time() - lastTime > waitTime) {
    if (nowType == ANIMATION_TYPE::WALK) needType = ANIMATION_TYPE::QINA;
    if (nowType == ANIMATION_TYPE::QINA) needType = ANIMATION_TYPE::RUN;
    if (nowType == ANIMATION_TYPE::RUN) needType = ANIMATION_TYPE::WALK;
  }
}

void Animation2DTest::Update() {
  VEYRUN_HOTFIX(&Animation2DTest::Update, this);
  // At most four sprites are used. A shorter list narrows the random range to what exists and is
  // logged once, since this runs every frame.
  const int32_t shown = static_cast<int32_t>(std::min<size_t>(animations.size(), 4));
  if (shown < 4 && !warned_) {
    warned_ = true;
    Engine::Debug::LogError("Animation2DTest: " + std::to_string(animations.size()) + " sprites of four on " +
                            gameObject()->name());
  }
  if (shown > 0)
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get())
      renderer->sprite = animations[Engine::Random::Range(0, shown)];
  // Maps the random number to a coordinate from -4 upwards in steps of 0.08: 0 gives -4, 50 gives
  // 0 and 75 gives 2.
  const float x = static_cast<float>(Engine::Random::Range(0, 100)) / 100.0f * 8 - 4;
  const float y = static_cast<float>(Engine::Random::Range(0, 100)) / 100.0f * 8 - 4;
  transform()->SetLocalPosition({x, y, 0});
}

void TestPosition::Update() {
  VEYRUN_HOTFIX(&TestPosition::Update, this);
  if (!Engine::Input::GetMouseButtonDown(0)) return;
  Engine::Camera* camera = worldCamare.Get();
  if (!camera) return;
  Engine::RaycastHit hit;
  // The huge length leaves the ray practically unlimited. On a miss, hitPoint and the object keep
  // their last position.
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), &hit, 1e30f)) return;
  hitPoint = hit.point;
  if (Engine::GameObject* go = goObjWorld.Get()) go->transform()->SetPosition(hitPoint);
}

}  // namespace Veyrun
