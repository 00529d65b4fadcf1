#pragma once
// The contest's mailbox (1132): the betting-reward mails, merged or removed by the operate code,
// and the player's betting totals, which every message overwrites. The weekly arena's mailbox
// is the same class under its own code.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class EmailVo;

class WeiMianZhanEmailModel : public ModelBase {
 public:
  using Mail = std::shared_ptr<EmailVo>;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  // `code` and `where`: the response that feeds this mailbox and its reader's name, for the log.
  explicit WeiMianZhanEmailModel(int32_t code = 1132, const char* where = "WeiMianZhanEmailModel.Update")
      : code_(code), where_(where) {}

  // The mails by "operate" (1 merge, 2 remove, other nothing), then the totals "a" to "d". A
  // message whose totals or mail part are missing or malformed changes nothing; a bad mail is
  // skipped with a log line.
  bool Update(const Json& json);
  Mail GetEmail(int32_t id) const;
  // A new list of the mails of that kind, in list order.
  std::vector<Mail> GetEmails(int32_t eType) const;

  std::vector<Mail> cells;
  int32_t yazhuTime = 0;       // supports placed
  int32_t yazhuSuccess = 0;    // supports that won
  int32_t yazhuzuanshi = 0;    // diamonds staked
  int32_t jianglizuanshi = 0;  // diamonds won

 private:
  int32_t code_;
  const char* where_;
};

}  // namespace Veyrun
