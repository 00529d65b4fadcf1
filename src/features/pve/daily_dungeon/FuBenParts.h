#pragma once
// Layout the dungeon list screens share: the close button, the list between its two anchors, and
// a list row's pictures and opening text.

#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"

namespace Veyrun::FuBenParts {

// The close button at the top right, one of the screen's close backgrounds.
Prefab::Node CloseNode();

// The list, 700 × 900.
Prefab::Node ListNode();

// The close button, the list's anchors (bound to the screen's topPoint and bottomPoint) and the
// list itself ("scrollView").
template <class P>
std::vector<Prefab::Node> ListNodes() {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(CloseNode());
  nodes.push_back(std::move(Node("topPoint").At(0, 450).Bind(&P::topPoint)));
  nodes.push_back(std::move(Node("bottomPoint").At(0, -450).Bind(&P::bottomPoint)));
  nodes.push_back(ListNode());
  return nodes;
}

// A row's background, icon and name picture, bound to the row's imgBg, imgIcon and imgName.
template <class B>
std::vector<Prefab::Node> BarPictureNodes() {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(std::move(Node("imgBg").Add(Sprite().Size(700, 200).Depth(2), &B::imgBg)));
  nodes.push_back(std::move(Node("imgIcon").At(-250, 0).Add(Sprite().Size(150, 150).Depth(3), &B::imgIcon)));
  nodes.push_back(std::move(Node("imgName").At(0, 50).Add(Sprite().Size(200, 50).Depth(3), &B::imgName)));
  return nodes;
}

// A row's opening text, bound to its objOpen and txtOpen.
template <class B>
Prefab::Node BarOpenNode() {
  using namespace Prefab;
  return std::move(Node("objOpen")
                       .At(0, -60)
                       .Bind(&B::objOpen)
                       .Children({Node("txtOpen").Add(Label().Size(400, 30).FontSize(22).Depth(4), &B::txtOpen)}));
}

}  // namespace Veyrun::FuBenParts
