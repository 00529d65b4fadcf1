#include "models/social/EmailVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

// The keys in the order a mail's elements carry them, the body and rewards among them, so the
// one pass over an element finds each key where it looks first.
const JsonLayout<EmailVo>& MailLayout() {
  static const JsonLayout<EmailVo> layout = JsonLayout<EmailVo>()
                                                .Int32("a", &EmailVo::id, JsonPresence::Id)
                                                .Int32("b", &EmailVo::eType, JsonPresence::Optional)
                                                .Text("c", &EmailVo::title, JsonPresence::OptionalNonNull)
                                                .Also("d")
                                                .Also("e")
                                                .Int64("f", &EmailVo::sendTime, JsonPresence::Optional)
                                                .Bool("g", &EmailVo::getReward, JsonPresence::Optional)
                                                .Text("h", &EmailVo::sendName, JsonPresence::OptionalNonNull)
                                                .Bool("i", &EmailVo::read, JsonPresence::Optional);
  return layout;
}

}  // namespace

bool EmailVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&EmailVo::Update, this, json, reason);
  // The body "d" and the rewards "e" are found with the fields.
  JsonView bodyAndRewards[2];
  if (!MailLayout().Read(*this, json, reason, bodyAndRewards)) return false;
  // The body is taken only while the record has none, so a body once received stays.
  std::string text;
  if (content.empty()) {
    if (JsonFields::ReadFound(bodyAndRewards[0], "d", text, reason, JsonPresence::OptionalNonNull))
      content = std::move(text);
  } else if (bodyAndRewards[0] && !bodyAndRewards[0].is_null() && !bodyAndRewards[0].is_string()) {
    JsonFields::Note(reason, "key \"d\": not a text");
  }
  // The reward string's own parser logs and skips a malformed item.
  if (JsonFields::ReadFound(bodyAndRewards[1], "e", text, reason, JsonPresence::OptionalNonNull))
    reward = DropVo::GetList(text);
  if (sendName.empty()) sendName = kSystemSender;
  return true;
}

}  // namespace Veyrun
