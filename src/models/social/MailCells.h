#pragma once
// The mail lists of the mailboxes (the player's, the contest's, the weekly arena's): one message
// merges mails by id or removes them, by its operate code.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"

namespace Veyrun {

class EmailVo;

namespace Models {

using Mail = std::shared_ptr<EmailVo>;

// "operate" 1 merges every element of "emails" by its "a" (a new id appended); 2 removes the
// first mail of each element's "a"; any other value changes nothing. A message without the
// number "operate", which says what it does, is rejected, logged under `where` and `code`;
// without the array "emails" nothing changes (logged); an element without its "a" is skipped
// and a mail's key that cannot be read keeps its field, each with a log line.
bool ApplyMails(std::vector<Mail>& cells, const JsonView& json, std::string_view where, int32_t code);
// Whether ApplyMails would accept the message; logs why not.
bool MailsReadable(const JsonView& json, std::string_view where, int32_t code);
Mail FindMail(const std::vector<Mail>& cells, int32_t id);
// The mails of that kind, in list order.
std::vector<Mail> MailsOfType(const std::vector<Mail>& cells, int32_t eType);

}  // namespace Models
}  // namespace Veyrun
