#pragma once
// The movement signals of a map-event timeline. Each behaviour belongs to one clip and tells the
// exploration world, once, the first time its clip is processed, which cell should walk where:
// `MoveToNodePlayableBehaviour` one cell (TanSuoTimelineSignal, 100049), `MoveToNodePlayableBehaviour2`
// a group with start delays (TanSuoTimelineSignal2, 100112). `owner` is the timeline's object, so
// that each event timeline hears only its own signals.

#include <string>
#include <vector>

#include "framework/effects/MoveToNodeInfo.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class MoveToNodePlayableBehaviour {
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

 private:
  bool sent_ = false;
};

class MoveToNodePlayableBehaviour2 {
 public:
  Engine::Ref<Engine::GameObject> owner;
  std::vector<MoveToNodeInfo> infos;

  // The clip is processed: the first call raises 100112 with
  // [Ref<GameObject> owner, std::vector<MoveToNodeInfo> infos]; later calls do nothing.
  void ProcessFrame();

 private:
  bool sent_ = false;
};

}  // namespace Veyrun
