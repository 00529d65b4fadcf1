/*
 * Reads one mail in two passes: "d" and "e" go into a temporary, the other keys straight into the
 * record, and the temporary's texts then become content and reward under rules of their own. The
 * temporary comes first, so a bad "d" or "e" is refused before the record changes. Calling Update
 * again on a held record acts as an update.
 */
#include "models/EmailVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

// The two keys read around the record's own layout.
struct MailKeys {
  std::string content;
  std::string reward;
};

// The layout is built on the first call and reused, so reading many mails does not rebuild it.
const JsonLayout<EmailVo>& MailLayout() {
  static const JsonLayout<EmailVo> layout = JsonLayout<EmailVo>()
                                                .Int32("a", &EmailVo::id)
                                                .Int32("b", &EmailVo::eType, JsonPresence::Optional)
                                                .Text("c", &EmailVo::title, JsonPresence::OptionalNonNull)
                                                .Int64("f", &EmailVo::sendTime, JsonPresence::Optional)
                                                .Bool("g", &EmailVo::getReward, JsonPresence::Optional)
                                                .Text("h", &EmailVo::sendName, JsonPresence::OptionalNonNull)
                                                .Bool("i", &EmailVo::read, JsonPresence::Optional);
  return layout;
}

const JsonLayout<MailKeys>& AroundLayout() {
  static const JsonLayout<MailKeys> layout = JsonLayout<MailKeys>()
                                                 .Text("d", &MailKeys::content, JsonPresence::OptionalNonNull)
                                                 .Text("e", &MailKeys::reward, JsonPresence::OptionalNonNull);
  return layout;
}

// A key holding null counts as absent, just like a missing one.
bool Present(const Json& json, const char* key) {
  const Json* value = JsonFields::Find(json, key);
  return value && !JsonFields::IsNull(*value);
}

}  // namespace

bool EmailVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&EmailVo::Update, this, json, reason);
  MailKeys around;
  if (!AroundLayout().Read(around, json, reason)) return false;
  if (!MailLayout().Read(*this, json, reason)) return false;
  // The body is kept once it is filled: with "A" held, a later "d" of "B" is dropped, whereas a
  // later "e" replaces the reward list.
  if (Present(json, "d") && content.empty()) content = std::move(around.content);
  // The reward string's own parser logs and skips a malformed item.
  if (Present(json, "e")) reward = DropVo::GetList(around.reward);
  // Must follow the layout read, which may have supplied the name.
  if (sendName.empty()) sendName = kSystemSender;
  return true;
}

}  // namespace Veyrun
