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

namespace Veyrun::EventAnimSteps {

void After(Engine::Behaviour& owner, std::string_view name, float delay, std::function<void()> fn) {
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError(std::string("map event: no frame timeline; ") + std::string(name) + " never runs");
    return;
  }
  timeLine->AddTimeEvent(TimeLineCall::Named(&owner, name, [fn = std::move(fn)](const Payload&) { fn(); }), delay, {},
                         owner.gameObject());
}

void TurnAvatarThenPlay(Engine::Behaviour& owner, std::string_view name, TanSuo3DScene* scene,
                        TanSuo3DBaseCell* cell, TanSuo3DCellAnim* anim) {
  Engine::Ref<TanSuo3DCellAnim> timeline(anim);
  auto start = [timeline] {
    if (TanSuo3DCellAnim* played = timeline.Get()) played->PlayAnim();
  };
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  if (!avatar || !cell) {
    start();
    return;
  }
  avatar->Rotate(cell->transform()->localPosition() - avatar->transform()->localPosition());
  After(owner, name, avatar->turnDuration, std::move(start));
}

}  // namespace Veyrun::EventAnimSteps
