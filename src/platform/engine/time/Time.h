#pragma once
// The engine's clocks, advanced by the host loop (Player), never by sleeping.
//
// Game time is scaled by timeScale and is what delayed calls and heartbeats use; inside a fixed
// step it reads the fixed step's time. Real time since start-up ignores the scale and pauses.

#include <cstdint>

namespace Veyrun::Engine {

class Time {
 public:
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
  static double realtimeSinceStartupAsDouble();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace Veyrun::Engine
