#pragma once
// The records of the chat model: one message, one channel and one server notice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

// One chat message.
class ChatVo {
 public:
  int32_t chanel = 0;  // the channel type
  std::string roleName;
  std::string msg;      // every line feed removed
  int32_t msgType = 0;  // 0 plain player text; 1 never accepted from another server
  int32_t msgId = 0;
  int32_t chId = 0;        // the sender's title
  int32_t templateId = 0;  // the sender's portrait
  std::string targetName;  // the addressee of a private message
  std::string roleId;
  int32_t level = 0;
  std::string teamName;
  int32_t serverId = 0;  // 0: the player's own server
  int32_t chengHaoLevel = 0;
  int32_t barType = -1;  // the row layout the chat screen picks once it measured the text
  // The bytes of the displayed text the chat screen shows, once it measured a line higher than a
  // player may send; -1: all of it.
  int64_t shownBytes = -1;

  // "a" to "j" ("h" skipped when null), and "k", "l", "m" when present. False (record unchanged,
  // `reason` set) without a readable channel "c", the key that says where the message goes;
  // another key that cannot be read keeps its field (noted in `reason`).
  bool Update(const Json& json, std::string* reason = nullptr);
};

// One chat channel.
class ChatChannelVo {
 public:
  static constexpr size_t kMaxMessages = 50;

  int32_t channelType = 0;                    // 1 general, 2 private, 3 guild
  std::vector<std::shared_ptr<ChatVo>> list;  // oldest first
  // Messages taken since login; the screens compare it with what they have shown.
  int32_t chatSum = 0;
  int32_t lastChatSum = 0;  // held for the screens
  bool enable = true;
  bool kuafu = true;  // takes messages sent from other servers

  // Appends, then drops the oldest beyond kMaxMessages.
  void Append(std::shared_ptr<ChatVo> chat);
};

// One server notice.
class GongGaoVo {
 public:
  int32_t ggType = 0;
  std::string msg1;  // shown in the scrolling marquee
  std::string msg2;

  // "a" required, "b" and "c" when present.
  bool Update(const Json& json, std::string* reason = nullptr);
};

}  // namespace Veyrun
