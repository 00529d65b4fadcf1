#pragma once
// Steps the map-event wrappers (box opening, resource collection, NPC event) share: turning the
// avatar to the cell before the cut-scene, and delayed calls owned by the wrapper's object, so
// they are dropped with it.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Behaviour;
class Transform;
}

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DCellAnim;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

namespace EventAnimSteps {

// Gives `anim` the event and registers `cell` with it; without a controller nothing is bound,
// a line naming `who` and the event is logged, and false comes back.
bool BindEvent(TanSuo3DCellAnim* anim, std::string_view who, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
               TanSuo3DScene* scene, std::function<void()> endCallback, TanSuo3DBaseCell* cell);

// `fn` after `delay` seconds of the rendered-frame queue, owned by `owner`'s object; `name`
// tells the entry apart. Nothing is scheduled without the queue (logged).
void After(Engine::Behaviour& owner, std::string_view name, float delay, std::function<void()> fn);

// `turn` gets the floor direction from `avatar` to `cell`; `then` runs `turnDuration` later, owned
// by `owner`'s object. Without either transform `then` runs at once.
void TurnThen(Engine::Behaviour& owner, std::string_view name, Engine::Transform* avatar, Engine::Transform* cell,
              const std::function<void(Engine::Vector3)>& turn, float turnDuration, std::function<void()> then);

// The avatar turns from its place towards `cell`; `anim` starts once the turn is over, so the
// avatar faces the cell when the cut-scene begins. Without an avatar `anim` starts at once.
void TurnAvatarThenPlay(Engine::Behaviour& owner, std::string_view name, TanSuo3DScene* scene,
                        TanSuo3DBaseCell* cell, TanSuo3DCellAnim* anim);

}  // namespace EventAnimSteps
}  // namespace Veyrun
