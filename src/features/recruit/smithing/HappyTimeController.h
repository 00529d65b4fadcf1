#pragma once
// The smithing bonus round: after an entry delay, taps on the bonus object are counted for a
// fixed time; five or more earn the full points per bonus step, fewer a random amount just
// below. Timed on the real-time clock; driven by the game controller's per-frame step.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
struct RaycastHit;
}

namespace Veyrun {

struct DaTieConfig;
class DaTieHappyTimeCell;

class HappyTimeController {
 public:
  static constexpr int32_t kFullHits = 5;

  float happyTimeDuration = 5.0f;
  int32_t minPoint = 2800;
  int32_t maxPoint = 2999;
  int32_t fullPoint = 3000;
  float enterDelay = 2.0f;

  std::function<void()> updateUICallBack;
  std::function<void()> updateUITimeCallBack;
  std::function<void(int32_t point)> onFinish;

  int32_t hitTime = 0;
  int32_t bonus = 1;  // step 1 to 5
  float startTime = 0;
  float tartgetEndTime = 0;
  bool happyTimeStart = false;
  Engine::Ref<DaTieHappyTimeCell> cell;

  void Init(const DaTieConfig& config);
  void Start(int32_t bonus, std::function<void(int32_t point)> onFinish);
  void Update();
  void Hit(const Engine::RaycastHit& hit);
  void Bind(DaTieHappyTimeCell* cell);
  // The points once the round is over: full with enough taps, else one draw in the band.
  void GameEnd();
};

}  // namespace Veyrun
