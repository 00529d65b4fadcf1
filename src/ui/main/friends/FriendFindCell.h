#pragma once
// A row of the search page: a recommended or found role with its friend-request button, which
// hides after one request.

#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun {

class FriendFindCell : public BaseFriendBar {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendFindCell";

  // Authored.
  Engine::Ref<Engine::GameObject> btnSend;

  static Prefab::Node Describe();

  void Start() override;
  // The face, and the request button for the new record.
  void Show(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
