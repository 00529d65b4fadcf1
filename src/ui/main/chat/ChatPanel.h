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

  // The stored simple-chat flag's key for this login.
  static std::string SimpleChatKey();
  // Whether the small chat strips show: the stored flag is 1, or the key is missing.
  static bool SimpleChatShown();
  static void SetSimpleChatShown(bool shown);

  // FRIEND_CHAT's payload: [channel (boxed integer), role name].
  static Payload FriendChatPayload(int32_t channel, const std::string& roleName);
  // Reads that payload; false (outputs untouched) for anything else.
  static bool ReadFriendChat(const Payload& obj, int32_t& channel, std::string& roleName);
};

}  // namespace Veyrun
