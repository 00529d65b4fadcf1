#pragma once
// Components that drive an effect's own playback: particles played backwards, a scrolling
// texture, a skeletal animation restarted on each enabling, a preview with start, resume and
// pause buttons, and a frame-rate label.

#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Button;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

// Plays the particle systems below it from their state at `startTime` back towards 0, and
// with `loop` over again.
class EffectPlayReserve : public Engine::Behaviour {
 public:
  // The first is the root.
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
  std::vector<float> simulationTimes;
  float startTime = 2;
  float simulationSpeedScale = 1;
  bool loop = true;

  // Gathers the active particle systems below the component, each with a zeroed time.
  void Initialize();
  void OnEnable() override;
  void Update() override;

 private:
  bool initialized_ = false;
};

// Scrolls the "_MainTex" offset of its renderer's material with game time.
class MetarialChange : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Renderer> render;
  float offX = 0;
  float offY = 0;
  float initialBeamOffset = 0;

  void Start() override;
  void Update() override;
};

// Plays the skeletal animation on track 0 once from its start whenever enabled.
class ReplaySpine : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;

  void OnEnable() override;
  // The set-up hook: the skeletal animation of the same object.
  void Reset();
};

// An animation preview: start plays `nowSpineState` looping with its particles from the
// beginning; resume and pause set the time scale and the particles' playback.
class PlaySpinePartical : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Button> btnStart;
  Engine::Ref<Ui::Button> btnResume;
  Engine::Ref<Ui::Button> btnPause;
  Engine::Ref<Engine::SkeletonAnimation> spineAnim;
  Engine::Ref<Engine::ParticleSystem> par;
  std::string nowSpineState;

  void Start() override;
  void OnStart();
  void OnResume();
  void OnPause();
};

// Frames per real second, measured over `updateInterval` and shown as "FPS: 59.94".
class FPSShow : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtFps;
  float updateInterval = 0.5f;
  double lastInterval = 0;
  int frames = 0;
  float fps = 0;

  void Start() override;
  void Update() override;
};

}  // namespace Veyrun
