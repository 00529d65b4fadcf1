#pragma once
// The applications page: one row per application received, in the model's order.

#include "base/Payload.h"
#include "ui/main/friends/FriendPage.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FriendApplyPanel : public FriendPage {
 public:
  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Init() override;
  void OnDestroy() override;

  // RESPONSE_FRIEND_IFNO, while the page shows.
  void ShowView(const Payload& obj);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
