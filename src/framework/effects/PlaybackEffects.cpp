/*
 * Five independent components that share no state with each other. Each is driven by the engine's
 * start, enable and update calls or by button clicks, and resolves its tracked references on every
 * use, so a target that is absent or gone is skipped.
 */
#include "framework/effects/PlaybackEffects.h"

#include <cstdio>

#include "base/HotFix.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// --- EffectPlayReserve

void EffectPlayReserve::Initialize() {
  VEYRUN_HOTFIX(&EffectPlayReserve::Initialize, this);
  particleSystems.clear();
  for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(false))
    particleSystems.emplace_back(system);
  simulationTimes.assign(particleSystems.size(), 0.0f);
  initialized_ = true;
}

// Gathers the systems on the first enabling only; later ones reuse the list. The times are zeroed
// on each enabling, so playback starts again from startTime.
void EffectPlayReserve::OnEnable() {
  VEYRUN_HOTFIX(&EffectPlayReserve::OnEnable, this);
  if (!initialized_) Initialize();
  simulationTimes.assign(particleSystems.size(), 0.0f);
  if (particleSystems.empty()) return;
  if (Engine::ParticleSystem* root = particleSystems[0].Get()) root->Simulate(startTime, true, true, true);
}

// Runs backwards by rebuilding: each frame the particles are cleared and simulated afresh up to a
// slightly earlier moment. With startTime 2, speeds of 1 and frames of 0.1 s, the systems are
// simulated to 1.9, then 1.8, and so on until the time falls below 0.
void EffectPlayReserve::Update() {
  VEYRUN_HOTFIX(&EffectPlayReserve::Update, this);
  if (particleSystems.empty()) return;
  Engine::ParticleSystem* root = particleSystems[0].Get();
  if (!root) return;
  root->Stop(true, true);
  root->Clear(true);
  // Goes from the last system to the root at index 0. The test decrements after comparing, so the
  // unsigned index never wraps inside the body.
  for (size_t i = particleSystems.size(); i-- > 0;) {
    Engine::ParticleSystem* system = particleSystems[i].Get();
    if (!system || i >= simulationTimes.size()) continue;
    // A fixed seed makes every rebuild produce the same particles; with a new seed each frame they
    // would jump about. The system's own setting is put back after the simulation.
    const bool seeded = system->useAutoRandomSeed;
    system->useAutoRandomSeed = false;
    system->Play(false);
    const float frame = system->useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    simulationTimes[i] -= frame * system->simulationSpeed * simulationSpeedScale;
    system->Simulate(startTime + simulationTimes[i], false, false, true);
    system->useAutoRandomSeed = seeded;
    // Past the beginning, a loop goes back to startTime by zeroing the offset. Without loop the
    // offset stays negative, so later updates reach this branch again and the system stays
    // stopped.
    if (startTime + simulationTimes[i] < 0) {
      if (loop) {
        simulationTimes[i] = 0;
      } else {
        system->Play(false);
        system->Stop(false, true);
      }
    }
  }
}

// --- MetarialChange

void MetarialChange::Start() {
  VEYRUN_HOTFIX(&MetarialChange::Start, this);
  initialBeamOffset = static_cast<float>(Engine::Random::Range(0, 2));
}

void MetarialChange::Update() {
  VEYRUN_HOTFIX(&MetarialChange::Update, this);
  Engine::Renderer* renderer = render.Get();
  Engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  const float t = Engine::Time::time();
  // Computed from the absolute time, not added up per frame, so the speed does not depend on the
  // frame rate. At 10 s with offX 0.1 and a start offset of 1, x is 2.
  material->SetTextureOffset("_MainTex", {t * offX + initialBeamOffset, t * offY + initialBeamOffset});
}

// --- ReplaySpine

void ReplaySpine::OnEnable() {
  VEYRUN_HOTFIX(&ReplaySpine::OnEnable, this);
  Engine::SkeletonAnimation* spine = skeletonAnimation.Get();
  if (!spine) return;
  if (Engine::SkeletonAnimation::TrackEntry* current = spine->GetCurrent(0)) {
    // Copied, because SetAnimation may replace the track entry that holds the name.
    const std::string name = current->animation;
    spine->SetAnimation(0, name, false);
  }
}

void ReplaySpine::Reset() {
  VEYRUN_HOTFIX(&ReplaySpine::Reset, this);
  skeletonAnimation = gameObject()->GetComponent<Engine::SkeletonAnimation>();
}

// --- PlaySpinePartical

void PlaySpinePartical::Start() {
  VEYRUN_HOTFIX(&PlaySpinePartical::Start, this);
  // The handlers capture this, so the component has to live as long as the buttons can be clicked.
  if (Ui::Button* b = btnStart.Get()) b->AddOnClick([this](Engine::GameObject*) { OnStart(); });
  if (Ui::Button* b = btnResume.Get()) b->AddOnClick([this](Engine::GameObject*) { OnResume(); });
  if (Ui::Button* b = btnPause.Get()) b->AddOnClick([this](Engine::GameObject*) { OnPause(); });
}

void PlaySpinePartical::OnStart() {
  VEYRUN_HOTFIX(&PlaySpinePartical::OnStart, this);
  if (Engine::SkeletonAnimation* spine = spineAnim.Get()) {
    // A pause leaves the scale at 0, and the new animation would stand still without this.
    spine->timeScale = 1;
    spine->SetAnimation(0, nowSpineState, true);
  }
  if (Engine::ParticleSystem* system = par.Get()) {
    // Rewinds the particles to time 0 before playing; OnResume leaves this out and so continues
    // from the paused moment.
    system->Simulate(0, true, true);
    system->Play();
  }
}

void PlaySpinePartical::OnResume() {
  VEYRUN_HOTFIX(&PlaySpinePartical::OnResume, this);
  if (Engine::SkeletonAnimation* spine = spineAnim.Get()) spine->timeScale = 1;
  if (Engine::ParticleSystem* system = par.Get()) system->Play();
}

void PlaySpinePartical::OnPause() {
  VEYRUN_HOTFIX(&PlaySpinePartical::OnPause, this);
  if (Engine::SkeletonAnimation* spine = spineAnim.Get()) spine->timeScale = 0;
  if (Engine::ParticleSystem* system = par.Get()) system->Pause();
}

// --- FPSShow

void FPSShow::Start() {
  VEYRUN_HOTFIX(&FPSShow::Start, this);
  lastInterval = Engine::Time::realtimeSinceStartupAsDouble();
  frames = 0;
}

void FPSShow::Update() {
  VEYRUN_HOTFIX(&FPSShow::Update, this);
  ++frames;
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  // Past this line the elapsed time is greater than updateInterval, so with an interval of 0 or
  // more the division below cannot be by zero. For example, 30 frames in 0.501 s give 59.88.
  if (now <= lastInterval + updateInterval) return;
  fps = static_cast<float>(frames / (now - lastInterval));
  frames = 0;
  lastInterval = now;
  if (Ui::Label* label = txtFps.Get()) {
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %.2f", fps);
    label->text = text;
  }
}

}  // namespace Veyrun
