#pragma once
// The post-processing tracks: each drives the intensity of one override in a volume's profile,
// the weighted sum of its clips' intensities, written every frame (0 with no clips). The mixer
// takes the volume in the first frame that has one bound (trying again every frame until then)
// and looks, once, in that volume's own profile for the first override of exactly its kind;
// without one the track does nothing for the graph's life. At the graph's end the last value
// stays.

#include <memory>
#include <span>

#include "framework/effects/timeline/TimelineFamily.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class ChromaticAberrationPlayableBehaviour : public Engine::PlayableBehaviour {
 public:
  float intensity = 0;
};

class ChromaticAberrationMixerPlayableBehaviour : public Engine::MixerBehaviour {
 public:
  Engine::Ref<Engine::Volume> volume;
  std::shared_ptr<Engine::ChromaticAberration> chromaticAberration;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                    std::span<const Engine::MixerInput> inputs) override;
};

class ChromaticAberrationClipAsset final : public TemplateClipAsset<ChromaticAberrationPlayableBehaviour> {
 public:
  using TemplateClipAsset::TemplateClipAsset;
};

class ChromaticAberrationTrack final : public BlendingTrack<ChromaticAberrationMixerPlayableBehaviour> {
 public:
  static constexpr const char* kBindingName = "Volume";
  explicit ChromaticAberrationTrack(std::string name = {})
      : BlendingTrack(std::move(name), Engine::TimelineTargetType::Named(kBindingName)) {}
};

class LensDistortionPlayableBehaviour : public Engine::PlayableBehaviour {
 public:
  float intensity = 0;
};

class LensDistortionMixerPlayableBehaviour : public Engine::MixerBehaviour {
 public:
  Engine::Ref<Engine::Volume> volume;
  std::shared_ptr<Engine::LensDistortion> lensDistortion;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                    std::span<const Engine::MixerInput> inputs) override;
};

class LensDistortionClipAsset final : public TemplateClipAsset<LensDistortionPlayableBehaviour> {
 public:
  using TemplateClipAsset::TemplateClipAsset;
};

class LensDistortionTrack final : public BlendingTrack<LensDistortionMixerPlayableBehaviour> {
 public:
  static constexpr const char* kBindingName = "Volume";
  explicit LensDistortionTrack(std::string name = {})
      : BlendingTrack(std::move(name), Engine::TimelineTargetType::Named(kBindingName)) {}
};

}  // namespace Veyrun
