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
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// What a clip asks for: the clip asset holds it and each director's behaviour starts from a copy.
struct TalkBubble3Settings {
  std::string str;
  std::string bubbleStyle = "talkBubble";
  Engine::Vector3 offset;
  std::string audioPath;  // empty: a bubble without voice
  TalkBubbleType talkBubbleType = TalkBubbleType::TanSuo;
};

// The running part of a talk-bubble clip: the first frame it is processed bound to an anchor it
// asks the screens for a bubble over that anchor (AddTalkBubble, 100103), then shows the clip's
// text in it without voice (the voice plays in step with the timeline on its own). When the clip
// stops being active the bubble closes and is destroyed, and the next activity asks again.
class TalkBubble3PlayableBehaviour final : public Engine::PlayableBehaviour, public TalkBubble3Settings {
 public:
  bool blStart = false;
  Engine::Ref<TalkBubble> talkBubble;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;
  void OnBehaviourPause(Engine::PlayableDirector& director) override;
  // The screens' answer: the bubble is shown with the text, or nothing when none came.
  void OnGetTalkBubble(TalkBubble* bubble);

 private:
  // The activity the open request belongs to; an answer of an earlier one is late.
  int activity_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TalkBubble3ClipAsset final : public Engine::PlayableAsset, public TalkBubble3Settings {
 public:
  TalkBubble3ClipAsset() = default;
  explicit TalkBubble3ClipAsset(std::string voice) { audioPath = std::move(voice); }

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
