#include "ui/common/rewards/TweenPositionBezier.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

void TweenPositionBezier::SetOnFinish(std::function<void()> callback) {
  VEYRUN_HOTFIX(&TweenPositionBezier::SetOnFinish, this, callback);
  onFinish_ = std::move(callback);
}

void TweenPositionBezier::PlayForward() {
  VEYRUN_HOTFIX(&TweenPositionBezier::PlayForward, this);
  transform()->SetLocalPosition(from);
  points_.clear();
  points_.push_back(from);
  for (const auto& control : controlTrans)
    if (Engine::Transform* t = control.Get()) points_.push_back(t->localPosition());
  points_.push_back(to);
  elapsed_ = 0;
  playing_ = true;
  SetEnabled(true);
}

Engine::Vector3 TweenPositionBezier::PointAt(float t) const {
  VEYRUN_HOTFIX(&TweenPositionBezier::PointAt, this, t);
  if (points_.empty()) return to;
  // Bernstein form: sum over i of C(n, i) t^i (1 - t)^(n - i) P_i, without a scratch list.
  const size_t n = points_.size() - 1;
  const float u = 1 - t;
  Engine::Vector3 sum;
  float binomial = 1;
  for (size_t i = 0; i <= n; ++i) {
    float weight = binomial;
    for (size_t k = 0; k < i; ++k) weight *= t;
    for (size_t k = i; k < n; ++k) weight *= u;
    sum = sum + points_[i] * weight;
    binomial = binomial * static_cast<float>(n - i) / static_cast<float>(i + 1);
  }
  return sum;
}

void TweenPositionBezier::Update() {
  VEYRUN_HOTFIX(&TweenPositionBezier::Update, this);
  if (!playing_) return;
  elapsed_ += Engine::Time::deltaTime();
  if (duration > 0 && elapsed_ < duration) {
    transform()->SetLocalPosition(PointAt(curve.Evaluate(elapsed_ / duration)));
    return;
  }
  transform()->SetLocalPosition(to);
  playing_ = false;
  SetEnabled(false);
  if (onFinish_) {
    auto callback = onFinish_;  // it may set another
    callback();
  }
}

}  // namespace Veyrun
