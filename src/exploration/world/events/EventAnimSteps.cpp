/*
 * Connects a wrapper object to its timeline and to the frame queue. TurnAvatarThenPlay builds on
 * TurnThen, which turns the avatar and leaves the start of the timeline to After; without the
 * queue, After logs and that start does not happen.
 */
#include "exploration/world/events/EventAnimSteps.h"

#include <string>
#include <utility>

#include "base/TimeLine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::EventAnimSteps {

bool BindEvent(TanSuo3DCellAnim* anim, std::string_view who, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
               TanSuo3DScene* scene, std::function<void()> endCallback, TanSuo3DBaseCell* cell) {
  if (!anim) {
    Engine::Debug::LogError(std::string(who) + ": the timeline of event " + std::to_string(vo ? vo->id : 0) +
                            " carries no timeline controller");
    return false;
  }
  // The row is moved away here, so vo must not be read below this call.
  anim->Create(std::move(vo), scene, std::move(endCallback));
  anim->AddCell(cell);
  return true;
}

void After(Engine::Behaviour& owner, std::string_view name, float delay, std::function<void()> fn) {
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError(std::string("map event: no frame timeline; ") + std::string(name) + " never runs");
    return;
  }
  // The owner's object goes in as the last argument; the wrappers clear their entries by that same
  // object in OnDestroy.
  timeLine->AddTimeEvent(TimeLineCall::Named(&owner, name, [fn = std::move(fn)](const Payload&) { fn(); }), delay, {},
                         owner.gameObject());
}

void TurnThen(Engine::Behaviour& owner, std::string_view name, Engine::Transform* avatar, Engine::Transform* cell,
              const std::function<void(Engine::Vector3)>& turn, float turnDuration, std::function<void()> then) {
  if (!avatar || !cell) {
    then();
    return;
  }
  // Both positions are local, so the direction holds for transforms under the same parent space:
  // from (2, 0, 1) to (5, 0, 5) it is (3, 0, 4).
  turn(cell->localPosition() - avatar->localPosition());
  After(owner, name, turnDuration, std::move(then));
}

void TurnAvatarThenPlay(Engine::Behaviour& owner, std::string_view name, TanSuo3DScene* scene,
                        TanSuo3DBaseCell* cell, TanSuo3DCellAnim* anim) {
  // Tracked, because start may run turnDuration later, when the timeline may be gone. The raw
  // avatar in the turn callback is used only during this call, and only when it is not null.
  Engine::Ref<TanSuo3DCellAnim> timeline(anim);
  auto start = [timeline] {
    if (TanSuo3DCellAnim* played = timeline.Get()) played->PlayAnim();
  };
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  TurnThen(
      owner, name, avatar ? avatar->transform() : nullptr, cell ? cell->transform() : nullptr,
      [avatar](Engine::Vector3 direction) { avatar->Rotate(direction); }, avatar ? avatar->turnDuration : 0,
      std::move(start));
}

}  // namespace Veyrun::EventAnimSteps
