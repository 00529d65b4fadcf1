#pragma once
// The search page: recommendations, a search by name and the refresh with its cooldown.

#include "ui/main/friends/FriendPage.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FriendFindPanel : public FriendPage {
 public:
  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Init() override;
  void Clear() override;
};

}  // namespace Veyrun
