/*
 * Runs the bonus round as a small timed state machine. Start arms startTime, Update turns the
 * round active once that time has passed and later ends it, and Hit counts taps in between;
 * GameEnd then turns the count into points for the finish callback and the bound cell. Init has to
 * come before Start, because Start already uses the configured delay.
 */
#include "features/recruit/smithing/HappyTimeController.h"

#include <utility>

#include "base/HotFix.h"
#include "features/recruit/smithing/DaTieConfig.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {
float Clock() { return Engine::Time::realtimeSinceStartup(); }

void Call(const std::function<void()>& callback) {
  if (callback) callback();
}
}  // namespace

void HappyTimeController::Init(const DaTieConfig& config) {
  VEYRUN_HOTFIX(&HappyTimeController::Init, this, config);
  happyTimeDuration = config.happyTimeDuration;
  minPoint = config.happyTimeMinPoint;
  maxPoint = config.happyTimeMaxPoint;
  fullPoint = config.happyTimeFullPoint;
  enterDelay = config.happyTimeStartDelay;
}

void HappyTimeController::Start(int32_t bonus_, std::function<void(int32_t point)> finish) {
  VEYRUN_HOTFIX(&HappyTimeController::Start, this, bonus_, finish);
  bonus = bonus_;
  onFinish = std::move(finish);
  happyTimeStart = false;
  startTime = Clock() + enterDelay;
  Call(updateUICallBack);
}

void HappyTimeController::Update() {
  VEYRUN_HOTFIX(&HappyTimeController::Update, this);
  const float now = Clock();
  // startTime is cleared once the round went active, so the round runs once.
  if (!happyTimeStart && startTime > 0 && now > startTime) {
    happyTimeStart = true;
    startTime = 0;
    tartgetEndTime = now + happyTimeDuration;
  }
  if (!happyTimeStart) return;
  if (now < tartgetEndTime) {
    Call(updateUITimeCallBack);
    return;
  }
  // Cleared before the callbacks, so a tap they cause no longer counts and the next Update returns
  // early.
  happyTimeStart = false;
  Call(updateUITimeCallBack);
  GameEnd();
}

void HappyTimeController::Hit(const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&HappyTimeController::Hit, this, hit);
  if (!happyTimeStart) return;
  hitTime += 1;
  if (DaTieHappyTimeCell* c = cell.Get()) c->OnHit(hitTime, hit);
  Call(updateUICallBack);
}

void HappyTimeController::Bind(DaTieHappyTimeCell* bound) {
  VEYRUN_HOTFIX(&HappyTimeController::Bind, this, bound);
  cell = Engine::Ref<DaTieHappyTimeCell>(bound);
}

void HappyTimeController::GameEnd() {
  VEYRUN_HOTFIX(&HappyTimeController::GameEnd, this);
  // For bonus 2 with the default values, five taps give 3000 × 2 = 6000; fewer draw from 5600 to
  // 5998, the + 1 making up for Range leaving out its upper bound.
  const int32_t point =
      hitTime >= kFullHits ? fullPoint * bonus : Engine::Random::Range(bonus * minPoint, bonus * maxPoint + 1);
  // The owner gets the points before the UI and the cell are told.
  if (onFinish) onFinish(point);
  Call(updateUICallBack);
  if (DaTieHappyTimeCell* c = cell.Get()) c->OnFinish(point);
}

}  // namespace Veyrun
