/*
 * Reads chat messages and notices from JSON through two static key tables, and keeps a channel's
 * list bounded. ChatModel parses a record with Update first and then hands the shared pointer to
 * Append.
 */
#include "models/social/ChatVo.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

// Built on first use and shared by later reads. "c" is marked Id, so a message without a channel
// fails the whole read; "l" may be absent, which leaves serverId at 0, the own server, in a new
// record.
const JsonLayout<ChatVo>& ChatLayout() {
  using V = ChatVo;
  using P = JsonPresence;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("c", &V::chanel, P::Id)
                                          .Text("a", &V::roleName)
                                          .Text("b", &V::msg)
                                          .Int32("d", &V::msgType)
                                          .Int32("e", &V::msgId)
                                          .Int32("f", &V::chId)
                                          .Int32("g", &V::templateId)
                                          .Text("h", &V::targetName, P::OptionalNonNull)
                                          .Text("i", &V::roleId)
                                          .Int32("j", &V::level)
                                          .Text("k", &V::teamName, P::Optional)
                                          .Int32("l", &V::serverId, P::Optional)
                                          .Int32("m", &V::chengHaoLevel, P::Optional);
  return layout;
}

const JsonLayout<GongGaoVo>& NoticeLayout() {
  using V = GongGaoVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::ggType)
                                          .Text("b", &V::msg1, JsonPresence::Optional)
                                          .Text("c", &V::msg2, JsonPresence::Optional);
  return layout;
}

}  // namespace

bool ChatVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ChatVo::Update, this, json, reason);
  if (!ChatLayout().Read(*this, json, reason)) return false;
  // Runs after a successful read, so a refused message leaves the old text as it was.
  msg.erase(std::remove(msg.begin(), msg.end(), '\n'), msg.end());
  return true;
}

void ChatChannelVo::Append(std::shared_ptr<ChatVo> chat) {
  VEYRUN_HOTFIX(&ChatChannelVo::Append, this, chat);
  list.push_back(std::move(chat));
  // The size test must come first: with 51 messages one is erased, while with fewer than 50 `end()
  // - kMaxMessages` would lie before begin().
  if (list.size() > kMaxMessages) list.erase(list.begin(), list.end() - kMaxMessages);
}

bool GongGaoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&GongGaoVo::Update, this, json, reason);
  return NoticeLayout().Read(*this, json, reason);
}

}  // namespace Veyrun
