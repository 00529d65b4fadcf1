#pragma once
// Layout pieces the star screens share: a row of five star sprites bound to a list field, and
// the cost display.

#include <memory>
#include <string>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::StarLayout {

constexpr int kStarSprites = 5;

// "<name>0" … "<name>4" side by side, each appended to `field`.
template <class M>
Prefab::Node Stars(const std::string& name, float x, float y, M field) {
  using namespace Prefab;
  std::vector<Node> stars;
  for (int i = 0; i < kStarSprites; ++i)
    stars.push_back(std::move(Node(name + std::to_string(i))
                                  .At(-80.0f + 40.0f * static_cast<float>(i), 0)
                                  .Add(Prefab::Sprite().Size(36, 36), field)));
  return std::move(Node(name).At(x, y).Children(std::move(stars)));
}

// The cost display at (x, y), bound to `field`.
template <class M>
Prefab::Node Cost(float x, float y, M field) {
  using namespace Prefab;
  return std::move(Node("needResource")
                       .At(x, y)
                       .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells(), field));
}

}  // namespace Veyrun::StarLayout
