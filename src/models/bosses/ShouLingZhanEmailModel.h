#pragma once
// The boss raid's own mail (1149): merged or removed by the operate code, as the mailbox is.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/social/EmailVo.h"

namespace Veyrun {

class ShouLingZhanEmailModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Mail = std::shared_ptr<EmailVo>;

  // 1149: "operate" 1 merges "emails" by id, 2 removes them, any other value changes nothing.
  bool Update(const Json& json);
  Mail GetEmail(int32_t id) const;
  // The mails of that kind, in list order.
  std::vector<Mail> GetEmails(int32_t eType) const;

  std::vector<Mail> cells;
};

}  // namespace Veyrun
