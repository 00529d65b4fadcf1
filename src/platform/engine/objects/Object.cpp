/*
 * Gives each object its id and passes destroy requests to World, which carries them out.
 */
#include "platform/engine/objects/Object.h"

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

Object::Object(std::string name) : name_(std::move(name)), instanceId_(World::Get().NextInstanceId()) {}

Object::~Object() = default;

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  // A delayed destroy leaves the pending flag clear. A negative delay counts as zero.
  if (delaySeconds <= 0) object->destroyPending_ = true;
  World::Get().ScheduleDestroy(object, Time::timeAsDouble() + (delaySeconds > 0 ? delaySeconds : 0.0));
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  World::Get().DestroyNow(object);
}

}  // namespace Veyrun::Engine
