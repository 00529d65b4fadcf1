#pragma once
// An application received: how long ago it came, accept (refused while the list is full) and
// refuse.

#include <cstdint>
#include <string>

#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun {

class FriendApplyCell : public BaseFriendBar {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendApplyCell";

  // Authored.
  Engine::Ref<Engine::GameObject> btnAgree;
  Engine::Ref<Engine::GameObject> btnRefuse;
  Engine::Ref<Ui::Label> txtTime;

  static Prefab::Node Describe();

  void Start() override;
  void Show(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;

  // "n分钟前", "n小时前" or "n天前" for an application `elapsedMs` old (a negative age reads 0).
  static std::string AgoText(int64_t elapsedMs);
};

}  // namespace Veyrun
