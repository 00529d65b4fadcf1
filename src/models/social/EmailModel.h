#pragma once
// The mailbox, in order of first arrival (1050): mails merged by id or removed, by the operate
// code.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/social/EmailVo.h"

namespace Veyrun {

class EmailModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Mail = std::shared_ptr<EmailVo>;

  static constexpr int32_t kOperateMerge = 1;
  static constexpr int32_t kOperateRemove = 2;

  // 1050: "operate" 1 merges every element of "emails" by its "a"; 2 removes the first mail of
  // each element's "a"; any other value changes nothing. A message without the number
  // "operate", or (for 1 and 2) the array "emails", is rejected; an element without its "a"
  // (or malformed) is skipped with a log line.
  bool Update(const JsonView& json);
  Mail GetEmail(int32_t id) const;
  // The mails of that kind, in list order.
  std::vector<Mail> GetEmails(int32_t eType) const;
  // tip: whether some mail is unread.
  void UpdateTip();

  std::vector<Mail> cells;
  bool tip = false;
};

}  // namespace Veyrun
