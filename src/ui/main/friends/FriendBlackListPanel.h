#pragma once
// The black-list page: the server-side black list with a remove button per row.

#include "ui/main/friends/FriendPage.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FriendBlackListPanel : public FriendPage {
 public:
  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Init() override;
  void Clear() override;
};

}  // namespace Veyrun
