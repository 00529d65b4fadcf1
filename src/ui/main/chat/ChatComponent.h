#pragma once
// The body of the chat window: the message list of one channel, the new-message badge and the
// input line.

#include <cstdint>
#include <functional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChatComponent : public Engine::Behaviour {
 public:
  // Nested in the chat window's layout.
  static Prefab::Node Describe();

  // FRIEND_CHAT: [channel (boxed integer), role name]; the friends list calls it directly too.
  void FriendChat(const Payload& obj);
  void ChannelChange(int32_t channel, const std::string& roleName);

  // Set by the window: a private message arrived that the list had not shown.
  std::function<void()> onPrivateTip;
};

}  // namespace Veyrun
