#include "framework/pathfinding/Node.h"

#include <cstdlib>

#include "base/HotFix.h"
#include "framework/pathfinding/Map.h"

namespace Veyrun::AStarSpace {

Engine::Vector3 Node::GetCellPosition(int32_t width, int32_t height, bool center, float heightMultiply) const {
  VEYRUN_HOTFIX(&Node::GetCellPosition, this, width, height, center, heightMultiply);
  const int32_t x = X * width + (center ? width / 2 : 0);
  return {static_cast<float>(x), static_cast<float>(Y * height) * heightMultiply, 0};
}

int32_t Node::GetDistance(const Node& node) const {
  VEYRUN_HOTFIX(&Node::GetDistance, this, node);
  return std::abs(X - node.X) + std::abs(Y - node.Y);
}

NodeList CopyPath(const NodeList& path) {
  NodeList copy;
  copy.reserve(path.size());
  for (const NodePtr& node : path) {
    auto own = std::make_shared<Node>(node->X, node->Y);
    own->H = node->H;
    own->G = node->G;
    own->F = node->F;
    own->mapInfo = node->mapInfo;
    own->inOpen = node->inOpen;
    own->inClose = node->inClose;
    copy.push_back(std::move(own));
  }
  return copy;
}

NodePtr ReplacementGoal(const Map& map, const Node& start, const Node& goal, bool checkFog) {
  int32_t x = goal.X, y = goal.Y;
  map.WalkTowardStart(x, y, start.X, start.Y, checkFog);
  return std::make_shared<Node>(x, y);
}

void SmoothPath(const Map& map, NodeList& path) {
  for (size_t i = 0; i + 2 < path.size(); ++i) {
    const Node& anchor = *path[i];
    for (size_t j = path.size() - 1; j >= i + 2; --j) {
      if (!map.HasBarrier(anchor.X, anchor.Y, path[j]->X, path[j]->Y, true)) {
        path.erase(path.begin() + static_cast<std::ptrdiff_t>(i + 1), path.begin() + static_cast<std::ptrdiff_t>(j));
        break;
      }
    }
  }
}

}  // namespace Veyrun::AStarSpace
