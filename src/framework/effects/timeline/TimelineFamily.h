#pragma once
// What the game's timeline track families share: the bound-object kind check, the clip asset of
// a blending family (a template behaviour copied per director) and the blending track that makes
// its family's mixer.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/media/Timeline.h"

namespace Veyrun {

// The track's bound object as the family's kind (the class or one derived from it), or null:
// anything else counts as no bound object.
template <class T>
T* BoundAs(Engine::Object* binding) {
  return dynamic_cast<T*>(binding);
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// A blending family's clip: its settings are the fields of `template_`, and each director's
// behaviour starts as a copy of it.
template <class B>
class TemplateClipAsset : public Engine::PlayableAsset {
 public:
  TemplateClipAsset() = default;
  explicit TemplateClipAsset(B authored) : template_(std::move(authored)) {}

  B template_;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override { return std::make_unique<B>(template_); }
};

// A track whose clips blend, with one `Mixer` per director.
template <class Mixer>
class BlendingTrack : public Engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;

  bool ClipsBlend() const override { return true; }
  std::unique_ptr<Engine::MixerBehaviour> CreateTrackMixer() const override { return std::make_unique<Mixer>(); }
};

}  // namespace Veyrun
