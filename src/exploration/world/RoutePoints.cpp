/*
 * Converts between plane positions, walk nodes and ground points, and derives route samples and
 * facing angles from them. Sample builds on NodePoint, so its points lie on the lines between the
 * ground points of successive nodes.
 */
#include "exploration/world/RoutePoints.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleMath.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::RoutePoints {

bool FiniteInPlane(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

AStarSpace::Node NodeOf(Engine::Vector3 planePos, int32_t cellWidth, int32_t cellHeight) {
  return {BattleMath::ToInt32(planePos.x / static_cast<float>(cellWidth)),
          BattleMath::ToInt32(planePos.y / static_cast<float>(cellHeight))};
}

Engine::Vector3 NodePoint(const AStarSpace::Node& node, int32_t cellWidth, int32_t cellHeight) {
  const float width = static_cast<float>(cellWidth);
  // Only x is moved to the middle of the cell. With 64 by 64 cells, node (2, 3) gives x = 128 + 32
  // = 160 and z = 192 * 1.3054, about 250.6.
  return {width * static_cast<float>(node.X) + width * 0.5f, 0,
          static_cast<float>(cellHeight) * static_cast<float>(node.Y) * TanSuo3DScene::kDepthScale};
}

void Sample(const AStarSpace::Node& start, const std::vector<AStarSpace::Node>& path, int32_t cellWidth,
            int32_t cellHeight, float length, size_t maxPoints, std::vector<Engine::Vector3>& out) {
  const AStarSpace::Node* from = &start;
  // How far into the current segment the next point lies. With length 32 and a first segment of
  // 50, points fall at 0 and 32, and 64 - 50 = 14 carries over.
  float carry = 0;
  for (const AStarSpace::Node& to : path) {
    const Engine::Vector3 a = NodePoint(*from, cellWidth, cellHeight);
    const Engine::Vector3 b = NodePoint(to, cellWidth, cellHeight);
    const Engine::Vector3 ab = b - a;
    const float segment = ab.magnitude();
    // A segment of zero length never enters the loop, so the division below is by a positive
    // number.
    while (carry < segment && out.size() < maxPoints) {
      out.push_back(a + ab * std::min(1.0f, std::max(0.0f, carry / segment)));
      carry += length;
    }
    carry -= segment;
    from = &to;
  }
}

std::optional<Engine::Vector3> AvatarPosition(const Engine::Ref<TanSuo3DScene>& exploration,
                                              const Engine::Ref<NormalMapScene>& normal) {
  const Engine::Component* avatar = nullptr;
  if (TanSuo3DScene* scene = exploration.Get())
    avatar = scene->mainCharactor.Get();
  else if (NormalMapScene* small = normal.Get())
    avatar = small->mainCharactor.Get();
  if (!avatar) return std::nullopt;
  return avatar->transform()->position();
}

float YawTo(Engine::Vector3 d) {
  const float size = d.magnitude();
  // Written as a negation so that a size that is not a number also gives 0.
  if (!(size >= 1e-15f)) return 0;
  constexpr float kDegrees = 57.29577951308232f;
  // The clamp keeps rounding from pushing the cosine outside the range of acos. For d = (1, 0, 0)
  // the angle is 90 and the result -90; for (-1, 0, 0) it is 90.
  const float angle = std::acos(std::clamp(-d.z / size, -1.0f, 1.0f)) * kDegrees;
  return d.x > 0 ? -angle : angle;
}

}  // namespace Veyrun::RoutePoints
