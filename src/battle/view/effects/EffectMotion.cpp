/*
 * Holds the steps the flight effects have in common: finding a fighter's anchor, turning toward a
 * point, moving between two points, spawning a copy and delaying a removal. The functions keep no
 * state of their own; a delayed call lives on the frame timeline until it runs or Unschedule takes
 * it off.
 */
#include "battle/view/effects/EffectMotion.h"

#include <string>

#include "base/TimeLine.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::EffectMotion {

Engine::Vector3 Anchor(const BaseActive& fighter, int32_t type) {
  if (!fighter.stateVo || !fighter.stateVo->nowPosV2) return {};
  return fighter.GetActivePosV3ByType(type);
}

void Face(Engine::Transform* trs, Engine::Vector3 worldPoint) {
  if (!trs) return;
  const Engine::Vector3 dir = worldPoint - trs->position();
  // A direction of almost no length defines no rotation. Both sides are squared, so no root is
  // needed.
  if (dir.sqrMagnitude() < Engine::Vector3::kEpsilon * Engine::Vector3::kEpsilon) return;
  trs->SetRotation(Engine::Quaternion::LookRotation(dir));
}

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
  // Not-a-number counts as the start.
  if (!(t > 0)) t = 0;
  if (t > 1) t = 1;
  return a + (b - a) * t;
}

void Schedule(const TimeLineCall& call, float seconds, Engine::GameObject* owner, std::string_view who) {
  if (TimeLine* timeline = TimeLine::GetInstance()) {
    timeline->AddTimeEvent(call, seconds, {}, owner);
    return;
  }
  Engine::Debug::LogError(std::string(who) + ": no frame timeline; removed at once");
  // This runs inside Schedule, so a caller's own removal may already have happened when Schedule
  // returns.
  call({});
}

void Unschedule(const TimeLineCall& call) {
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEvent(call);
}

Engine::GameObject* SpawnUnder(Engine::GameObject* templ, Engine::Transform* parent, Engine::Vector3 localPos,
                               Engine::Quaternion localRot) {
  if (!templ) return nullptr;
  return Engine::Instantiate(templ, parent, localPos, localRot, Engine::Vector3::one());
}

}  // namespace Veyrun::EffectMotion
