#pragma once
// The chat window (screen 3003): one tab per channel (a tab's index is its channel), the recent
// private-chat partners while the private tab is chosen, the marker of private messages that
// came while another tab was chosen, the two buttons that hide or show the small chat strips of
// the other screens, and the chat view with its input line.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChatComponent;
class EndlessScrollView;
class SelectGroup;

class ChatPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/ChatPanel";
  static constexpr const char* kAtlas = "ChatPanelAtlas";
  // Per account: login name + "_" + server id + this; an int, 1 shows the strips, 0 hides them.
  static constexpr const char* kSimpleChatSuffix = "_ShowSimpleChat";
  static constexpr const char* kHideQuestion = "隐藏聊天后，探索、主城、战斗中的聊天内容将会被隐藏，是否确定？";
  static constexpr const char* kShownTip = "探索、主城、战斗中的聊天已显示。";

  // Class-wide, kept from one opening of the window to the next: the chosen tab's channel and
  // the chosen private partner (empty when none).
  static inline int32_t nowSelectChannel = 1;  // the world channel
  static inline std::string nowSelectRole;

  // Authored.
  Engine::Ref<ChatComponent> chatComponent;
  Engine::Ref<SelectGroup> channelSelectGroup;
  Engine::Ref<Engine::GameObject> groupScrollView;
  Engine::Ref<EndlessScrollView> privateScrollView;
  Engine::Ref<Engine::GameObject> privateTip;
  Engine::Ref<Engine::GameObject> btnHideSimpleChat;
  Engine::Ref<Engine::GameObject> btnShowSimpleChat;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  // FRIEND_CHAT: [channel, role name]; the friends list calls it directly too.
  void OnFriendChat(const Payload& obj);
  // The tab group's change callback: the chosen tab's channel.
  void OnChannelChoose(int32_t index);
  // The chat component's word that a private message came that it had not shown.
  void OnPrivateTip();
  // UpdateChatSimpleComponent: the payload is ignored.
  void OnShowSimpleChat(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);

  // The stored simple-chat flag's key for this login.
  static std::string SimpleChatKey();
  // Whether the small chat strips show: the stored flag is 1, or the key is missing.
  static bool SimpleChatShown();
  static void SetSimpleChatShown(bool shown);

  // FRIEND_CHAT's payload: [channel (boxed integer), role name].
  static Payload FriendChatPayload(int32_t channel, const std::string& roleName);
  // Reads that payload; false (outputs untouched) for anything else.
  static bool ReadFriendChat(const Payload& obj, int32_t& channel, std::string& roleName);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
