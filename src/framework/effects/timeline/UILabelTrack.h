#pragma once
// The track of a UI label's text: every frame of an active clip sets the bound label's text to
// the clip's; the text stays when the clip ends.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/media/Timeline.h"

namespace Veyrun {

class UILabelPlayableBehaviour final : public Engine::PlayableBehaviour {
 public:
  std::string str;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;
};

class UILabelClipAsset final : public Engine::PlayableAsset {
 public:
  std::string str;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
};

class UILabelTrack final : public Engine::TrackAsset {
 public:
  static constexpr const char* kBoundType = "UILabel";
  explicit UILabelTrack(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Named(kBoundType)) {}
};

}  // namespace Veyrun
