#include "models/social/EmailVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

const JsonLayout<EmailVo>& MailLayout() {
  static const JsonLayout<EmailVo> layout = JsonLayout<EmailVo>()
                                                .Int32("a", &EmailVo::id, JsonPresence::Id)
                                                .Int32("b", &EmailVo::eType, JsonPresence::Optional)
                                                .Text("c", &EmailVo::title, JsonPresence::OptionalNonNull)
                                                .Int64("f", &EmailVo::sendTime, JsonPresence::Optional)
                                                .Bool("g", &EmailVo::getReward, JsonPresence::Optional)
                                                .Text("h", &EmailVo::sendName, JsonPresence::OptionalNonNull)
                                                .Bool("i", &EmailVo::read, JsonPresence::Optional);
  return layout;
}

}  // namespace

bool EmailVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&EmailVo::Update, this, json, reason);
  if (!MailLayout().Read(*this, json, reason)) return false;
  // The body is taken only while the record has none, so a body once received stays.
  std::string text;
  if (JsonFields::ReadKey(json, "d", text, reason, JsonPresence::OptionalNonNull) && content.empty())
    content = std::move(text);
  // The reward string's own parser logs and skips a malformed item.
  if (JsonFields::ReadKey(json, "e", text, reason, JsonPresence::OptionalNonNull)) reward = DropVo::GetList(text);
  if (sendName.empty()) sendName = kSystemSender;
  return true;
}

}  // namespace Veyrun
