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

class MoveToNodePlayableBehaviour : public Engine::PlayableBehaviour {
 public:
  Engine::Ref<Engine::GameObject> owner;
  std::string trackName;
  // Target x and z in the scene's local space.
  Engine::Vector2 position;
  // The timeline waits until the cell has arrived.
  bool pause = false;
  // Final facing in degrees; 0 or less keeps the facing.
  float angle = 0;

  // The clip is processed: the first call raises 100049 with
  // [Ref<GameObject> owner, trackName, Vector2 position, pause, angle]; later calls do nothing.
  void ProcessFrame();
  // The director's processing: its object is the owner when none was set.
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

// A clip whose behaviour is a copy of `behaviour` (authored with the clip) for each director.
template <class B>
class BehaviourClipAsset final : public Engine::PlayableAsset {
 public:
  BehaviourClipAsset() = default;
  explicit BehaviourClipAsset(B authored) : behaviour(std::move(authored)) {}
  B behaviour;
  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override { return std::make_unique<B>(behaviour); }
};

using MoveToNodeClipAsset = BehaviourClipAsset<MoveToNodePlayableBehaviour>;
using MoveToNodeClipAsset2 = BehaviourClipAsset<MoveToNodePlayableBehaviour2>;

}  // namespace Veyrun
