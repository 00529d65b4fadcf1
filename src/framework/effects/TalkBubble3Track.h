#pragma once
// The timeline track of talk bubbles: each clip shows a bubble over the transform the track is
// bound to and may carry a voice line under "Talk/".

#include <string>
#include <utility>
#include <vector>

#include "framework/audio/TanSuoAnimAudioInfo.h"
#include "platform/engine/media/Timeline.h"

namespace Veyrun {

class TalkBubble3ClipAsset final : public Engine::PlayableAsset {
 public:
  TalkBubble3ClipAsset() = default;
  explicit TalkBubble3ClipAsset(std::string audioPath) : audioPath(std::move(audioPath)) {}

  std::string audioPath;  // empty: a bubble without voice
};

class TalkBubble3Track final : public Engine::TrackAsset {
 public:
  explicit TalkBubble3Track(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Transform)) {}

  // Replaces `lines` with one voice line per clip of the director's talk-bubble tracks, in track
  // and clip order: every clip, or only those with a voice when `voicedOnly`.
  static void CollectLines(std::vector<TanSuoAnimAudioInfo>& lines, const Engine::PlayableDirector* director,
                           bool voicedOnly);
};

}  // namespace Veyrun
