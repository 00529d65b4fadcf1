#pragma once
// The timeline track of talk bubbles: each clip shows a bubble over the transform the track is
// bound to and may carry a voice line under "Talk/".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/audio/TanSuoAnimAudioInfo.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Timeline.h"

namespace Veyrun {

// The running part of a talk-bubble clip: the first time it is processed with a bound target it
// asks the screens for a bubble over that target (AddTalkBubble, 100103), then shows the clip's
// text in it without voice (the voice plays in step with the timeline on its own).
class TalkBubble3PlayableBehaviour final : public Engine::PlayableBehaviour {
 public:
  std::string text;
  std::string bubbleStyle = "talkBubble";
  Engine::Vector3 offset;
  std::string audioPath;
  TalkBubbleType talkBubbleType = TalkBubbleType::TanSuo;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;
  // The screens' answer: the bubble is shown with the text, or nothing when none came.
  void OnGetTalkBubble(TalkBubble* talkBubble);

 private:
  bool sent_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TalkBubble3ClipAsset final : public Engine::PlayableAsset {
 public:
  TalkBubble3ClipAsset() = default;
  explicit TalkBubble3ClipAsset(std::string audioPath) : audioPath(std::move(audioPath)) {}

  std::string audioPath;  // empty: a bubble without voice
  std::string text;
  std::string bubbleStyle = "talkBubble";
  Engine::Vector3 offset;
  TalkBubbleType talkBubbleType = TalkBubbleType::TanSuo;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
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
