#pragma once
// The chat messages of the three channels (general, private, guild), the server notices, the
// black list the chat screen keeps here, and the recent private-chat partners. The private
// messages the chat screen saved on the device are replayed after login, under login name +
// server id + "privateChat" + n (n 0 to 49, no separators; two accounts whose names and ids run
// together share keys, a stored form installed clients rely on).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/social/ChatVo.h"

namespace Veyrun {

class ChatModel : public ModelBase {
 public:
  static constexpr size_t kMaxPrivateJson = 50;
  static constexpr int32_t kSavedPrivateKeys = 50;
  // A saved text longer than this is not a message the screen wrote.
  static constexpr size_t kMaxSavedTextBytes = 16 * 1024;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  // Channels 1, 3 and 2, each enabled and taking messages from other servers.
  ChatModel();
  ~ChatModel() override;

  void AddChannel(int32_t channelType, int32_t kuafu, int32_t enable);
  ChatChannelVo* GetChannel(int32_t channelType) const;
  static std::string GetChannelName(int32_t channelType);
  // 1005: One chat message, appended to the channels it belongs to unless filtered. A message
  // without a readable channel is dropped (logged) and the message rejected; another key that
  // cannot be read keeps its default (logged).
  bool Update(const Json& json);
  // 1058: One server notice, appended and shown in the marquee.
  bool UpdateGongGao(const Json& json);
  // Replays the private messages saved on the device, then counts them as read: once per model
  // (a reconnection's login answer replays nothing), each saved text once.
  void InitPivateChat();
  // Rebuilds the partner list from the private channel, newest first.
  void InitPrivateRoleList();
  // Puts the greeting into channel 1.
  void Clear();
  // The saved-message key of position n for this login.
  static std::string PrivateChatKey(int32_t n);

  std::vector<std::shared_ptr<ChatChannelVo>> channels;
  std::vector<std::shared_ptr<GongGaoVo>> gongGao;  // every notice since login, oldest first
  std::shared_ptr<ChatVo> nowChat;                  // the last message taken
  std::vector<JsonPtr> privateJson;                 // the raw private messages, oldest first
  // Blocked senders: a role name, or a server id, "#" and a role name.
  std::vector<std::string> blackList;
  std::string chatMsg;                       // typed, not yet sent
  std::vector<std::string> privateRoleList;  // recent partners, newest first, each once

 private:
  // `source` names the message in log lines.
  bool Take(const Json& json, std::string_view source);
  bool Blocked(const ChatVo& chat) const;
  void MoveToFront(const std::string& name);

  bool privateReplayed_ = false;  // the saved private messages were replayed into this model
};

}  // namespace Veyrun
