#include "framework/audio/AudioComponents.h"

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

Engine::Ref<AudioManagerInEditor> AudioManagerInEditor::Instance;

namespace {
double RealNow() { return Engine::Time::realtimeSinceStartupAsDouble(); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// SelfAudioComponent

void SelfAudioComponent::Start() {
  VEYRUN_HOTFIX(&SelfAudioComponent::Start, this);
  startTime = RealNow() + (delay > 0 ? delay : 0);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &SelfAudioComponent::Step));
}

void SelfAudioComponent::Step() {
  VEYRUN_HOTFIX(&SelfAudioComponent::Step, this);
  if (RealNow() < startTime) return;
  if (gameObject()->activeInHierarchy())
    if (AudioManager* audio = AudioManager::instance.Get()) audioSource = audio->PlayYinXiao(path, id);
  if (!loop) {
    if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
      fixed->RemoveListener(gameObject(), FrameAction::Make(this, &SelfAudioComponent::Step));
  } else {
    startTime = RealNow() + delay + loopDelay;
  }
}

void SelfAudioComponent::OnDestroy() {
  VEYRUN_HOTFIX(&SelfAudioComponent::OnDestroy, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &SelfAudioComponent::Step));
}

// ---------------------------------------------------------------------------------------------
// EffectSound

void EffectSound::Start() {
  VEYRUN_HOTFIX(&EffectSound::Start, this);
  TimeLine* timeline = TimeLine::GetInstance();
  if (!timeline) return;
  const TimeLineCall step = TimeLineCall::Make(this, &EffectSound::PlayStep);
  timeline->AddTimeEvent(step, delayTime, {}, gameObject());
  for (int32_t k = 1; k < playTimes; ++k)
    timeline->AddTimeEvent(step, delayTime + static_cast<float>(k) * playDelayTime, {}, gameObject());
}

void EffectSound::PlayStep(const Payload& param) {
  VEYRUN_HOTFIX(&EffectSound::PlayStep, this, param);
  if (!audioSource) audioSource = gameObject()->GetComponent<Engine::AudioSource>();
}

void EffectSound::OnDestroy() {
  VEYRUN_HOTFIX(&EffectSound::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &EffectSound::PlayStep));
}

// ---------------------------------------------------------------------------------------------
// EffectRandomSound

void EffectRandomSound::Start() {
  VEYRUN_HOTFIX(&EffectRandomSound::Start, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &EffectRandomSound::Step), static_cast<float>(delayTime), {},
                           gameObject());
}

void EffectRandomSound::Step(const Payload& param) {
  VEYRUN_HOTFIX(&EffectRandomSound::Step, this, param);
  if (!audioSource) audioSource = gameObject()->GetComponent<Engine::AudioSource>();
  Engine::Object::Destroy(gameObject());
}

void EffectRandomSound::OnDestroy() {
  VEYRUN_HOTFIX(&EffectRandomSound::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &EffectRandomSound::Step));
}

// ---------------------------------------------------------------------------------------------
// AudioManagerInEditor

void AudioManagerInEditor::OnEnable() {
  VEYRUN_HOTFIX(&AudioManagerInEditor::OnEnable, this);
  Instance = this;
}

void AudioManagerInEditor::PlayYinXiao(const std::string& path, const std::string& name) {
  VEYRUN_HOTFIX(&AudioManagerInEditor::PlayYinXiao, this, path, name);
}

}  // namespace Veyrun
