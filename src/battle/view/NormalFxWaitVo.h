#pragma once
// One hit explosion waiting for a logic frame: the centre releases at most one a frame.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;

struct NormalFxWaitVo {
  int32_t fxPosType = 0;
  std::string bdfxUrl;
  Engine::Ref<Engine::Transform> tempBdTrs;
  float baoDianSize = 1;
  Engine::Vector3 fxPos;
  bool ifMainSki = false;
  BaseActive* skiTarget = nullptr;
  std::function<void(Engine::GameObject*)> cb;
  Engine::Vector3 startV3;
  Engine::Vector3 endV3;
  BaseActive* attackActor = nullptr;
  BaseActive* targetActor = nullptr;
  float flyFrames = 0;
};

}  // namespace Veyrun
