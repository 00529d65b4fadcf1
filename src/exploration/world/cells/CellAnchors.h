#pragma once
// The marker anchors a map cell's model carries, shared by the exploration cells and the small
// walkable maps' cells: a direct child named "task" places the task-state anchor, "choose" the
// choice marker (position and scale), "shadow" the blob shadow's scale.

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class ShadowPlane;

// Places what `child` anchors; false when its name is none of the three. Absent targets are skipped.
bool PlaceCellAnchor(const Engine::Transform& child, Engine::Transform* tsTaskState, Engine::GameObject* selectObj,
                     ShadowPlane* shadowPlane);

}  // namespace Veyrun
