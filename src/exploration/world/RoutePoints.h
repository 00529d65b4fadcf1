#pragma once
// The geometry the route arrows, the tracking steps and the tracking pointer share: walk nodes of
// plane positions, the ground points of nodes, points every so many units along a route, the
// avatar's position, and the yaw that faces a direction.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class NormalMapScene;
class TanSuo3DScene;

namespace RoutePoints {

// A position in the path search's plane (only x and y count) is finite.
bool FiniteInPlane(Engine::Vector3 planePos);

// A plane position's walk node, truncated toward zero; saturating, so a position far off the map
// names a far node rather than an undefined one.
AStarSpace::Node NodeOf(Engine::Vector3 planePos, int32_t cellWidth, int32_t cellHeight);

// The ground point of a walk node: (w · X + w / 2, 0, h · Y · 1.3054).
Engine::Vector3 NodePoint(const AStarSpace::Node& node, int32_t cellWidth, int32_t cellHeight);

// Points every `length` units along the route from `start` through `path`, the first on the start
// node's point; at most `maxPoints`. `length` must be positive and finite.
void Sample(const AStarSpace::Node& start, const std::vector<AStarSpace::Node>& path, int32_t cellWidth,
            int32_t cellHeight, float length, size_t maxPoints, std::vector<Engine::Vector3>& out);

// The world position of the scene's avatar (the exploration scene's, else the small map's).
std::optional<Engine::Vector3> AvatarPosition(const Engine::Ref<TanSuo3DScene>& exploration,
                                              const Engine::Ref<NormalMapScene>& normal);

// The signed angle in degrees about the vertical axis from (0, 0, -1) to d; 0 for a vanishing d.
float YawTo(Engine::Vector3 d);

}  // namespace RoutePoints
}  // namespace Veyrun
