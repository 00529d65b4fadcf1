#pragma once
// The movement signals of a map-event timeline. Each behaviour belongs to one clip and tells the
// exploration world, once, the first time its clip is processed, which cell should walk where:
// `MoveToNodePlayableBehaviour` one cell (TanSuoTimelineSignal, 100049), `MoveToNodePlayableBehaviour2`
// a group with start delays (TanSuoTimelineSignal2, 100112). `owner` is the timeline's object, so
// that each event timeline hears only its own signals.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/effects/timeline/MoveToNodeInfo.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

// What a single move clip signals; its clip asset holds it and each behaviour starts from a copy.
struct MoveToNodeSettings {
  std::string trackName;
  // Target x and z in the scene's local space.
  Engine::Vector2 position;
  // Final facing in degrees; 0 or less keeps the facing.
  float angle = -1;
  // The timeline waits until the cell has arrived.
  bool pause = true;
};

class MoveToNodePlayableBehaviour : public Engine::PlayableBehaviour, public MoveToNodeSettings {
 public:
  Engine::Ref<Engine::GameObject> owner;

  // The clip is processed: the first call raises 100049 with
  // [Ref<GameObject> owner, trackName, Vector2 position, pause, angle]; later calls do nothing.
  void ProcessFrame();
  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;

 private:
  bool sent_ = false;
};

class MoveToNodePlayableBehaviour2 : public Engine::PlayableBehaviour {
 public:
  Engine::Ref<Engine::GameObject> owner;
  std::vector<MoveToNodeInfo> infos;

  // The clip is processed: the first call raises 100112 with
  // [Ref<GameObject> owner, std::vector<MoveToNodeInfo> infos]; later calls do nothing.
  void ProcessFrame();
  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;

 private:
  bool sent_ = false;
};

// The clips hand each director's own object to their behaviours as the signals' owner.
class MoveToNodeClipAsset final : public Engine::PlayableAsset, public MoveToNodeSettings {
 public:

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& owner) const override;
};

class MoveToNodeClipAsset2 final : public Engine::PlayableAsset {
 public:
  std::vector<MoveToNodeInfo> infos;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& owner) const override;
};

// Bound to nothing: the signals name the timeline's owner.
class MoveToNodeTrack final : public Engine::TrackAsset {
 public:
  explicit MoveToNodeTrack(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::None)) {}
};

class MoveToNodeTrack2 final : public Engine::TrackAsset {
 public:
  explicit MoveToNodeTrack2(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::None)) {}
};

}  // namespace Veyrun
