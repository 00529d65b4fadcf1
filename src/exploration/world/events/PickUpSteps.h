#pragma once
// Steps the rewards of the exploration map and of the small walkable maps share: an item flying
// into the avatar, the first reward of a removed item flying to the screen, and the random
// choice of a free drop anchor.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Behaviour;
class Camera;
class GameObject;
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

class DropVo;
class MatPropChanger;

namespace PickUpSteps {

// Bag items of this sub-type fly to the task list instead of the screen's counters.
inline constexpr int32_t kTaskListSubType = 5;

// The bag item's sub-type of a drop; -1 for another kind of drop or an item without a row.
int32_t CommonItemSubType(const DropVo& drop);

// A follow tween on `item` flies it into `target` (both in the same parent's space), starting
// towards the target (no direction when they are closer than 0.00001) at `speed`, gaining
// `addSpeed`; `onArrive` runs on arrival.
void FlyInto(Engine::GameObject& item, Engine::Transform& target, float speed, float addSpeed,
             std::function<void()> onArrive);

// The screen point of `world` through `camera` in UI units around the screen's centre (z 0);
// zero without a camera.
Engine::Vector3 UiPoint(const Engine::Camera* camera, Engine::Vector3 world);

// The reward flies from the UI point `start`: a bag item of the task-list sub-type raises
// TanSuoCollectFly; any other opens the drop fly panel, to the panel's dungeon target when
// `toDungeon`, else to the reward's own counter. `who` names the caller in the log.
void FlyToScreen(const DropVo& drop, Engine::Vector3 start, bool toDungeon, std::string_view who);

// One of `freeSlots` drawn uniformly and taken out of the list; -1 when none is left.
int32_t DrawSlot(std::vector<int32_t>& freeSlots);

// Loads the picture `icon` (below "PicRes/") and shows it as "_MainTex" of `changer` (a changer
// left unpointed changes its own object); with `fitScale` the changer's object takes the
// picture's size. The handle joins `handles` and the picture `pictures`, both held by `owner`;
// once `owner` or the changer is gone nothing lands. A missing picture is logged with `who`.
void ShowIcon(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles,
              std::vector<std::unique_ptr<Engine::Texture2D>>& pictures, const std::string& icon,
              MatPropChanger* changer, bool fitScale, std::string_view who);

}  // namespace PickUpSteps
}  // namespace Veyrun
