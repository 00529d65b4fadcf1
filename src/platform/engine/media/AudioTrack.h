#pragma once
// The engine's audio track: clips of sound played through the audio source the track is bound
// to. The target kinds carry no audio kind, so its output type is the audio source by name. As
// with every track here nothing is heard: the clips and the binding are records to read.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Timeline.h"

namespace Veyrun::Engine {

// A clip of an audio track: the sound it plays.
class AudioPlayableAsset final : public PlayableAsset {
 public:
  AudioPlayableAsset() = default;
  explicit AudioPlayableAsset(std::shared_ptr<const AudioClip> sound) : clip(std::move(sound)) {}

  std::shared_ptr<const AudioClip> clip;
};

class AudioTrack final : public TrackAsset {
 public:
  static TimelineTargetType OutputType() { return TimelineTargetType::Named("AudioSource"); }

  AudioTrack() : TrackAsset({}, OutputType()) {}
  explicit AudioTrack(std::string name) : TrackAsset(std::move(name), OutputType()) {}
};

}  // namespace Veyrun::Engine
