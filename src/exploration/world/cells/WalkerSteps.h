#pragma once
// The steps every walker of a map shares, on the exploration map and the small walkable maps
// alike: sliding along a blocker's wall, turning on the floor, loading an asset under a cell that
// may go while it loads, and leaving copies of the blockers while the walker is switched off.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Behaviour;
class Collider;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Tweener;
class TweenRotation;
}  // namespace Veyrun::Ui

namespace Veyrun::WalkerSteps {

// Where a step from `origin` to `target` ends: the target when no collider tagged `tag` lies on
// the way; else, on the first check, where the step slid along that collider's wall (checked
// again); else the origin. The blocking object goes to `blockObj`.
Engine::Vector3 CheckBlock(Engine::Vector3 origin, Engine::Vector3 target, bool secondCheck, std::string_view tag,
                           Engine::Ref<Engine::GameObject>& blockObj);

// Turns `turning` towards the floor direction `targetDir`: at once up to `turnAngle` degrees
// (measured from the yaw read in 0..360), else with `tween` over `turnDuration` seconds, along
// the shorter way round.
void Turn(Engine::Transform* turning, Ui::TweenRotation* tween, Engine::Vector3 targetDir, float turnAngle,
          float turnDuration);

// Seconds a straight segment from `from` to `to` takes at `speed`; without a speed 0, logged with
// `who`: the segment ends on its first step where it began.
float SegmentDuration(Engine::Vector3 from, Engine::Vector3 to, float speed, std::string_view who);
// Advances `nowTime` by one fixed step and answers where on the segment the walker is then.
Engine::Vector3 SegmentPoint(Engine::Vector3 from, Engine::Vector3 to, float& nowTime, float duration);

// What one fixed step of a segment came to.
enum class SegmentStep { Finished, Moved, Barred };
// One fixed step of the segment from `from` to `to` for `walker`: Finished once its time is up
// (the walker stays), else the walker moves to its next point unless `checkBlock` (origin,
// target → where the step ends) bars it.
SegmentStep StepSegment(Engine::Transform& walker, Engine::Vector3 from, Engine::Vector3 to, float& nowTime,
                        float duration,
                        const std::function<Engine::Vector3(Engine::Vector3, Engine::Vector3)>& checkBlock);

// Only a tween that plays is finished: an idle one still holds the end of an older turn or move.
void FinishIfPlaying(Ui::Tweener* tween);

// Loads prefab `key` under `parent`; the handle joins `handles`, which `owner` holds, and
// `onDone` gets the copy (null when it could not be loaded, logged with `who`). Once `owner` is
// gone nothing lands and nothing runs.
void LoadCopy(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, std::string_view who,
              const std::string& key, Engine::Transform* parent, std::function<void(Engine::GameObject*)> onDone);
// The same, placed at `localPosition` with `localScale`; `onLoaded` runs only with a copy.
void LoadInstance(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, std::string_view who,
                  const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                  Engine::Vector3 localScale, std::function<void(Engine::GameObject*)> onLoaded = {});

// Copies of the box colliders still tagged `tag`, at the same world placement under the 3D scene
// manager, so a switched-off walker keeps barring the way; none while `walker` or the manager is
// being destroyed.
void CopyBlockers(const Engine::Transform* walker, const std::vector<Engine::Ref<Engine::Collider>>& colliders,
                  std::string_view tag, std::vector<Engine::Ref<Engine::GameObject>>& copies);
void DestroyCopies(std::vector<Engine::Ref<Engine::GameObject>>& copies);

}  // namespace Veyrun::WalkerSteps
