#pragma once
// The small sound components scenes and effect objects carry: an effect played by name after a
// delay (optionally repeating), the timed steps of effect objects, and the stand-in the timeline
// clips call when previewed outside play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// Plays `path` on channel `id` once real time reaches its start, on fixed steps.
class SelfAudioComponent : public Engine::Behaviour {
 public:
  std::string path;
  bool loop = false;
  float delay = 0;
  float loopDelay = 0;
  int32_t id = 1;

  double startTime = 0;
  Engine::Ref<Engine::AudioSource> audioSource;

  void Start() override;
  void OnDestroy() override;

 private:
  void Step();
};

// Play steps at delayTime and then every playDelayTime while fewer than playTimes; a step finds
// the object's audio source.
class EffectSound : public Engine::Behaviour {
 public:
  std::shared_ptr<const Engine::AudioClip> audioClip;
  float delayTime = 0;
  int32_t playTimes = 1;
  float playDelayTime = 0;
  Engine::Ref<Engine::AudioSource> audioSource;

  void Start() override;
  void OnDestroy() override;
  void PlayStep(const Payload& param);
};

// After delayTime whole seconds: finds the object's audio source, then destroys the object.
class EffectRandomSound : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const Engine::AudioClip>> audioClip;
  int32_t delayTime = 0;
  Engine::Ref<Engine::AudioSource> audioSource;

  void Start() override;
  void OnDestroy() override;
  void Step(const Payload& param);
};

class AudioManagerInEditor : public Engine::Behaviour {
 public:
  static Engine::Ref<AudioManagerInEditor> Instance;
  void OnEnable() override;
  // Plays nothing: previews have no sound here.
  void PlayYinXiao(const std::string& path, const std::string& name);
};

}  // namespace Veyrun
