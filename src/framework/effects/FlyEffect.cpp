/*
 * Moves an object by one constant offset per fixed step until its duration has passed, then waits,
 * runs the callback and destroys the object. Create has to come first: it works out the offset and
 * sets the flag without which FixedUpdate returns at once.
 */
#include "framework/effects/FlyEffect.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void FlyEffect::Create(const std::string& texture, float flyDuration, Engine::Vector3 fromPos, Engine::Vector3 to,
                       Callback callback, Payload callbackParam) {
  VEYRUN_HOTFIX(&FlyEffect::Create, this, texture, flyDuration, fromPos, to, callback, callbackParam);
  from = fromPos;
  duration = std::max(flyDuration, 0.0f);
  if (Ui::Texture* widget = tex.Get()) widget->mainTexture = texture;
  const float steps = flyDuration / Engine::Time::fixedDeltaTime();
  if (flyDuration > 0 && steps > 0) {
    transform()->SetPosition(fromPos);
    // A flight of 1 second at a fixed step of 0.02 has 50 steps, so each covers a fiftieth of the
    // way.
    delta = (to - fromPos) * (1.0f / steps);
  } else {
    // Nothing to fly: already there.
    transform()->SetPosition(to);
    delta = {};
  }
  cb = std::move(callback);
  param = std::move(callbackParam);
  startTime = Engine::Time::time();
  start = true;
}

void FlyEffect::FixedUpdate() {
  VEYRUN_HOTFIX(&FlyEffect::FixedUpdate, this);
  if (!start) return;
  const float now = Engine::Time::time();
  if (now < startTime + duration) transform()->SetPosition(transform()->position() + delta);
  if (now > startTime + duration + waitTime) {
    // Cleared before the callback, so a later step cannot run it again.
    start = false;
    if (cb) cb(param);
    Engine::Object::Destroy(gameObject());
  }
}

}  // namespace Veyrun
