#pragma once
// Moves its object along a Bézier curve in local space: from `from` through the control
// objects' local positions (taken at each start) to `to` over `duration`, the time fraction
// shaped by `curve`. A forward play ends on `to`, a reverse play follows the same curve back to
// `from`; the end callback runs once at a run's natural end, and every time ResetToBeginning
// or Finish is used. After a run it stays enabled and idle.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class BezierTool;

using OnBezierCallBack = std::function<void()>;

class TweenPositionBezier final : public Engine::Behaviour {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  std::vector<Engine::Ref<Engine::Transform>> controlTrans;
  float duration = 0;  // seconds; zero or less ends a run at its first step
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  // False: stepped every rendered frame on game time; true: every fixed step on real time
  // since start-up.
  bool useFixedUpdate = false;
  OnBezierCallBack cb;
  std::vector<Engine::Vector3> control;  // the control points read at the last start
  float startTime = 0;                   // the clock at the last start
  bool ifReverse = false;
  bool ifCb = false;  // the current run's end callback has been called
  // Emptied at every start; only ChangeTargateRealTime edits it.
  std::vector<Engine::Vector3> points;
  std::shared_ptr<BezierTool> bezierTool;  // the current run's curve; empty when idle

  void PlayForward();
  void PlayReverse();
  // Stop at once on `from` (ResetToBeginning) or `to` (Finish), calling back each time.
  void ResetToBeginning();
  void Finish();
  void SetOnFinish(OnBezierCallBack callback);
  // Replaces the last entry of `points` when there is one; the running curve is not touched.
  void ChangeTargateRealTime(Engine::Vector3 target);

  void Update() override;
  void FixedUpdate() override;

 private:
  void Play(bool reverse);
  void Step();
  // Stands on `at`, goes idle and calls back when `always` or not yet called in this run.
  void End(Engine::Vector3 at, bool always);
  float Clock() const;
};

}  // namespace Veyrun
