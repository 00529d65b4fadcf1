/*
 * Starts, times and hides the lights tied to a model's animation states. AttackLightConfig matches
 * a state name against its list and calls StartPlay on the lights at the same indices; each light
 * then registers LightStep with the fixed-step manager and runs itself from waiting through
 * showing to ended. The clock tempTime also serves as the playing flag, so StopPlay does nothing
 * while it is 0. Destroy has to run before a light goes, since the manager holds a callback bound
 * to it.
 */
#include "framework/effects/AttackLightConfig.h"

#include <algorithm>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "framework/effects/IBattleViewReads.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

// ---------------------------------------------------------------------------------------------
// LightBase

void LightBase::Start() {
  VEYRUN_HOTFIX(&LightBase::Start, this);
  Gather();
  // Hidden until played.
  gameObject()->SetActive(false);
}

// Clearing first lets this run again without listing a particle system twice.
void LightBase::Gather() {
  VEYRUN_HOTFIX(&LightBase::Gather, this);
  phyDgs.clear();
  for (Engine::ParticleSystem* particle : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
    phyDgs.emplace_back(particle);
}

void LightBase::ApplySpeed() {
  VEYRUN_HOTFIX(&LightBase::ApplySpeed, this);
  for (const Engine::Ref<Engine::ParticleSystem>& ref : phyDgs)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->simulationSpeed = tempSpeed;
}

void LightBase::StartPlay() {
  VEYRUN_HOTFIX(&LightBase::StartPlay, this);
  nowBfState = kWaiting;
  tempTime = 0;
  tempSpeed = BattleViewReadsSeam::Get().PlaySpeed();
  // Covers a light played before Start has filled the list; ApplySpeed needs the list, so the
  // order matters.
  if (phyDgs.empty()) Gather();
  ApplySpeed();
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &LightBase::LightStep));
}

void LightBase::LightStep() {
  VEYRUN_HOTFIX(&LightBase::LightStep, this);
  // Started while paused: the waiting clock would never move, and an interrupt ignores a light
  // whose clock is still at 0, so it takes the battle's speed once the battle goes on.
  if (nowBfState == kWaiting && tempSpeed == 0) {
    tempSpeed = BattleViewReadsSeam::Get().PlaySpeed();
    ApplySpeed();
  }
  // The clock advances in battle time: a 0.02 s step at speed 2 adds 0.04, so a delay of 0.1 is
  // passed on the third step, at 0.12.
  tempTime += Engine::Time::fixedDeltaTime() * tempSpeed;
  if (nowBfState == kShowing) {
    // The speed is read again on each showing step, so a pause freezes clock and particles at 0
    // and a later step picks up the new speed. The particle systems are touched only when the
    // value changes.
    const float speed = BattleViewReadsSeam::Get().PlaySpeed();
    if (speed != tempSpeed) {
      tempSpeed = speed;
      ApplySpeed();
    }
    // lightTime counts from the start, not from the appearance: with a delay of 0.1 and a
    // lightTime of 0.5 the light is visible for about 0.4.
    if (tempTime > lightTime) {
      nowBfState = kEnded;
      StopPlay();
    }
  } else if (nowBfState == kWaiting) {
    if (tempTime > delayTime) {
      nowBfState = kShowing;
      DelayPlay({});
    }
  }
}

void LightBase::StopPlay() {
  VEYRUN_HOTFIX(&LightBase::StopPlay, this);
  if (tempTime == 0) return;
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &LightBase::LightStep));
  EndPlay({});
  // Reset last, which turns a second StopPlay into a no-op until the light has been started and
  // stepped again.
  tempTime = 0;
}

void LightBase::DelayPlay(const Payload& obj) {
  VEYRUN_HOTFIX(&LightBase::DelayPlay, this, obj);
  gameObject()->SetActive(true);
  for (const Engine::Ref<Engine::ParticleSystem>& ref : phyDgs)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->Play(false);  // each system is in the list itself
}

void LightBase::EndPlay(const Payload& obj) {
  VEYRUN_HOTFIX(&LightBase::EndPlay, this, obj);
  for (const Engine::Ref<Engine::ParticleSystem>& ref : phyDgs)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->Stop(false);
  gameObject()->SetActive(false);
}

// Unlike StopPlay this ignores the clock and leaves the object's visibility alone; it only makes
// sure no further step reaches the light.
void LightBase::Destroy() {
  VEYRUN_HOTFIX(&LightBase::Destroy, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &LightBase::LightStep));
}

// ---------------------------------------------------------------------------------------------
// AttackLightConfig

size_t AttackLightConfig::Paired() {
  // Three names and two lights give 2, so callers can index both arrays below the result. The
  // mismatch is logged once per component, not on each play.
  VEYRUN_HOTFIX(&AttackLightConfig::Paired, this);
  if (animationNames.size() != lights.size() && !warnedUneven_) {
    warnedUneven_ = true;
    Engine::Debug::LogError("AttackLightConfig \"" + gameObject()->name() +
                            "\": " + std::to_string(animationNames.size()) + " animation names but " +
                            std::to_string(lights.size()) + " lights; only the common entries are used");
  }
  return std::min(animationNames.size(), lights.size());
}

void AttackLightConfig::PlayLight(const std::string& state) {
  VEYRUN_HOTFIX(&AttackLightConfig::PlayLight, this, state);
  const size_t count = Paired();
  for (size_t i = 0; i < count; ++i) {
    if (animationNames[i] != state) continue;
    LightBase* light = lights[i].Get();
    if (!light) continue;
    // Recorded only when a live light is found, so a state without one leaves the earlier state as
    // the target of InterruptLight.
    tempNowAni = state;
    light->StartPlay();
  }
}

void AttackLightConfig::InterruptLight() {
  VEYRUN_HOTFIX(&AttackLightConfig::InterruptLight, this);
  const size_t count = Paired();
  for (size_t i = 0; i < count; ++i) {
    // A name may occur several times; each matching light is stopped, and those not playing ignore
    // the call.
    if (animationNames[i] != tempNowAni) continue;
    if (LightBase* light = lights[i].Get()) light->StopPlay();
  }
}

// Goes through the whole light list rather than the paired part, so a light without a name is
// unhooked as well.
void AttackLightConfig::OnDestroy() {
  VEYRUN_HOTFIX(&AttackLightConfig::OnDestroy, this);
  tempNowAni.clear();
  for (const Engine::Ref<LightBase>& ref : lights)
    if (LightBase* light = ref.Get()) light->Destroy();
}

}  // namespace Veyrun
