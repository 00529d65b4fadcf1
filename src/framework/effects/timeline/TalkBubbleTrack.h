#pragma once
// The track of a talk bubble already in the scene: while a clip is active the bound bubble shows
// the clip's text; when the clip stops being active the bubble closes and is hidden, not destroyed.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TalkBubble;

class TalkBubblePlayableBehaviour final : public Engine::PlayableBehaviour {
 public:
  std::string str;
  bool blStart = false;
  Engine::Ref<TalkBubble> talkBubble;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;
  void OnBehaviourPause(Engine::PlayableDirector& director) override;
};

class TalkBubbleClipAsset final : public Engine::PlayableAsset {
 public:
  std::string str;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
};

class TalkBubbleTrack final : public Engine::TrackAsset {
 public:
  static constexpr const char* kBoundType = "TalkBubble";
  explicit TalkBubbleTrack(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Named(kBoundType)) {}
};

}  // namespace Veyrun
