#pragma once
// The black-list page: the server-side black list with a remove button per row.

#include "ui/main/friends/FriendPage.h"

#include "base/Payload.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FriendBlackListPanel : public FriendPage {
 public:
  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  // Also asks for the friend lists and shows the list held.
  void Init() override;
  void Clear() override;

  // At Init and on response 1026 while the page shows: one row per blocked id, at the scroll
  // offset the list had.
  void ShowView(const Payload& obj = {});

 private:
  void Listen();
  bool listening_ = false;
};

}  // namespace Veyrun
