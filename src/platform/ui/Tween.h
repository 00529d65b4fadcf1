#pragma once
// Tweens on game time: a factor runs from 0 to 1 over `duration` after `delay` (forward) or
// back (reverse) and is applied to the object every frame. A tween that is not playing keeps
// its value; `ResetToBeginning` puts the factor at the start of the current direction.
// Enabled means playing, as authored tweens start on their own: enabling plays in the current
// direction, disabling pauses, and a Once tween disables itself at its end.
//
// Who steps it: the engine's frame (default), its fixed step (`useFixedUpdate`), or, with
// `useFrameCenter`, the game's frame hooks, which the game supplies through `SetFrameHooks`
// (the hook lives from the first activation to destruction). On first activation a tween with
// `resetFromStart` jumps to its beginning and applies it.

#include <functional>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Ui {

class Tweener : public Engine::Behaviour {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Style style = Style::Once;
  bool ignoreTimeScale = false;
  bool useFixedUpdate = false;
  bool useFrameCenter = false;
  bool resetFromStart = true;
  // Multiplies every step of the factor.
  float timeScale = 1;
  // Run once each time a Once tween reaches its end, then kept.
  std::vector<std::function<void()>> onFinished;

  float tweenFactor() const { return factor_; }
  bool isPlaying() const { return playing_; }
  bool forward() const { return forward_; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void ResetToBeginning();
  // Jumps to a factor and applies it.
  void Sample(float factor);
  // Factor 0, disabled; the next play starts afresh.
  void Stop();
  // Jumps to the end of the current direction, applies it and stops; no finish callbacks.
  void Finish();
  // The step run by the game's frame hook.
  void FrameCenterUpdate() { Step(); }
  // A tween that can read its value takes it as its start or end; the others ignore these.
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // Registers or removes a tween's frame hook on the fixed-step (true) or rendered-frame
  // dispatcher of the game.
  struct FrameHooks {
    std::function<void(Tweener*, bool fixed)> add;
    std::function<void(Tweener*, bool fixed)> remove;
  };
  // Returns the hooks it replaces.
  static FrameHooks SetFrameHooks(FrameHooks hooks);
  static const FrameHooks& frameHooks();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void OnUpdate(float factor) = 0;

 private:
  // Advances by this frame's time; nothing while disabled.
  void Step();

  bool hooked_ = false;
  bool hookFixed_ = false;
  float factor_ = 0;
  float waited_ = 0;
  bool playing_ = false;
  bool forward_ = true;
};

class TweenPosition final : public Tweener {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  bool worldSpace = false;

 protected:
  void OnUpdate(float factor) override;
};

class TweenScale final : public Tweener {
 public:
  Engine::Vector3 from = Engine::Vector3::one();
  Engine::Vector3 to = Engine::Vector3::one();

 protected:
  void OnUpdate(float factor) override;
};

// Turns the object between two sets of local Euler angles in degrees, each angle interpolated
// on its own (so a turn from 170 to 190 goes through 180, not back through 0).
class TweenRotation final : public Tweener {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;

 protected:
  void OnUpdate(float factor) override;
};

// Fills the Sprite on the same object (its fillAmount).
class TweenFill final : public Tweener {
 public:
  float from = 1;
  float to = 1;

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace Veyrun::Ui
