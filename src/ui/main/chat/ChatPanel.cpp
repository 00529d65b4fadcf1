#include "ui/main/chat/ChatPanel.h"

#include <vector>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::string ChatPanel::SimpleChatKey() {
  VEYRUN_HOTFIX(&ChatPanel::SimpleChatKey);
  return GameMain::AccountServerKey() + kSimpleChatSuffix;
}

bool ChatPanel::SimpleChatShown() {
  VEYRUN_HOTFIX(&ChatPanel::SimpleChatShown);
  return Store::PlayerPrefs::GetInt(SimpleChatKey(), 1) == 1;
}

void ChatPanel::SetSimpleChatShown(bool shown) {
  VEYRUN_HOTFIX(&ChatPanel::SetSimpleChatShown, shown);
  Store::PlayerPrefs::SetInt(SimpleChatKey(), shown ? 1 : 0);
  Store::PlayerPrefs::Save();
}

Payload ChatPanel::FriendChatPayload(int32_t channel, const std::string& roleName) {
  VEYRUN_HOTFIX(&ChatPanel::FriendChatPayload, channel, roleName);
  return Payload::Of(std::vector<Payload>{Payload(channel), Payload(roleName)});
}

bool ChatPanel::ReadFriendChat(const Payload& obj, int32_t& channel, std::string& roleName) {
  VEYRUN_HOTFIX(&ChatPanel::ReadFriendChat, obj, channel, roleName);
  const auto* list = obj.As<std::vector<Payload>>();
  if (!list || list->size() != 2 || !(*list)[0].IsInt() || !(*list)[1].IsString()) return false;
  const int64_t value = (*list)[0].AsInt();
  if (value < INT32_MIN || value > INT32_MAX) return false;
  channel = static_cast<int32_t>(value);
  roleName = (*list)[1].AsString();
  return true;
}

}  // namespace Veyrun
