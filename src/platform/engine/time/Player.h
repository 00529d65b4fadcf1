#pragma once
// The host loop: it owns time and runs the engine's callbacks, one rendered frame per Step.
//
// A frame: advance the clocks (game time by the capped, scaled delta; real time by the delta);
// first-frame callbacks of new behaviours; the fixed steps that are due, each running every
// FixedUpdate (new behaviours get Start first); first-frame callbacks again; Update; resumable
// routines; LateUpdate; end-of-frame hooks; a requested scene load; then the destruction of
// what was marked, callbacks first, children before parents.
// Tests say "run 10 frames of 1/60 s"; nothing sleeps.

#include <functional>
#include <string_view>
#include <vector>

namespace Veyrun::Engine {

class Player {
 public:
  using Hook = std::function<void()>;

  // Loads the first scene at once.
  static void Boot(std::string_view sceneName);
  static void Step(double realDeltaSeconds);
  static void RunFrames(int frames, double realDeltaSeconds = 1.0 / 60.0);
  // Advances real time only, as when the game clock is paused by the host; no callbacks run.
  static void AdvanceRealTime(double seconds);
  static void Pause(bool paused);
  // OnApplicationQuit on every behaviour, then every object is destroyed.
  static void Shutdown();
  static int AddEndOfFrameHook(Hook hook);
  static void RemoveEndOfFrameHook(int id);

  // Back to a fresh engine: objects destroyed (with callbacks), clocks, input, scenes and
  // application settings at their defaults. For tests.
  static void ResetEngine();
};

}  // namespace Veyrun::Engine
