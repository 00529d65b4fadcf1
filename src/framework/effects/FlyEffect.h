#pragma once
// An effect that flies its object in a straight line between two world points in `duration`
// seconds of fixed steps, then, `waitTime` later, calls back and destroys itself. A duration
// that is not above 0 places it at the end point at once.

#include <functional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class FlyEffect : public Engine::Behaviour {
 public:
  using Callback = std::function<void(const Payload&)>;

  Engine::Ref<Ui::Texture> tex;
  float waitTime = 0.1f;
  Engine::Vector3 from;
  Engine::Vector3 delta;
  float duration = 0;
  float startTime = 0;
  Callback cb;
  Payload param;
  bool start = false;

  // `texture` is the asset path of the picture the texture widget shows.
  void Create(const std::string& texture, float flyDuration, Engine::Vector3 fromPos, Engine::Vector3 to,
              Callback callback, Payload callbackParam);
  void FixedUpdate() override;
};

}  // namespace Veyrun
