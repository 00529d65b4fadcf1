#pragma once
// The desktop player's chat-log button: shown only there, a tap raises SaveChatLog. Where a log
// would be written is not settled, so nothing hears it beyond the chat log's listener.

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BtnSaveChatLog : public Engine::Behaviour {
 public:
  void Start() override;
  // The argument is ignored.
  void BtnClick(const Payload& obj = {});

  // A button screens nest; its root is named "BtnSaveChatLog".
  static Prefab::Node Describe();
};

}  // namespace Veyrun
