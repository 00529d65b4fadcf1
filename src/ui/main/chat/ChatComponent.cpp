#include "ui/main/chat/ChatComponent.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node ChatComponent::Describe() {
  using namespace Prefab;
  return Node("ChatComponent").Add(Script<ChatComponent>());
}

void ChatComponent::FriendChat(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatComponent::FriendChat, this, obj);
}

void ChatComponent::ChannelChange(int32_t channel, const std::string& roleName) {
  VEYRUN_HOTFIX(&ChatComponent::ChannelChange, this, channel, roleName);
}

}  // namespace Veyrun
