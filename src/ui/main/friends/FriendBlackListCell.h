#pragma once
// A row of the black-list page: a blocked role with its remove button (no question asked).

#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun {

class FriendBlackListCell : public BaseFriendBar {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendBlackListCell";

  // Authored.
  Engine::Ref<Engine::GameObject> btnDelete;

  static Prefab::Node Describe();

  void Start() override;
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
