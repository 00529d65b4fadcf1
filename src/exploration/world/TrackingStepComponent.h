#pragma once
// The footsteps towards the tracked cell. They come with their own issue; until then the scene's
// call does nothing.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DScene;

class TrackingStepComponent : public Engine::Behaviour {
 public:
  virtual void Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> reTrack, TanSuo3DScene* scene);
};

}  // namespace Veyrun
