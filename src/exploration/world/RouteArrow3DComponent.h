#pragma once
// The arrows along the avatar's walked route. They come with their own issue; until then the
// scene's calls do nothing.

#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DScene;

class RouteArrow3DComponent : public Engine::Behaviour {
 public:
  virtual void Init(int32_t cellWidth, int32_t cellHeight, float speed, TanSuo3DScene* scene);
  virtual void Clear(bool clearAll, bool clearPath);
};

}  // namespace Veyrun
