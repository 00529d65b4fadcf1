#pragma once
// A friend's row: private chat (online friends only), the card, delete after a question, and the
// duel once exploration task 11000013 is finished.

#include <cstdint>

#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun {

class FriendListCell : public BaseFriendBar {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendListBar";
  static constexpr int32_t kQieCuoTask = 11000013;
  static constexpr const char* kOfflineTip = "好友不在线。";
  static constexpr const char* kDeleteQuestion = "是否删除好友？";

  // Authored.
  Engine::Ref<Ui::Sprite> btnChat;
  Engine::Ref<Engine::GameObject> btnDelete;
  Engine::Ref<Engine::GameObject> btnBattle;
  Engine::Ref<Engine::GameObject> btnChaKan;

  static Prefab::Node Describe();

  void Start() override;
  void Show(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;

  // The tip of a locked duel: "完成任务：" + the task's first line without "。" + "后开启好友切磋。".
  static std::string QieCuoLockedTip();
};

}  // namespace Veyrun
