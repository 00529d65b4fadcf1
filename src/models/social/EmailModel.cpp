/*
 * Hands its mail list to the shared Models helpers, which merge or remove mails and look them up
 * by id or kind, and derives the unread flag in a separate step.
 */
#include "models/social/EmailModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"
#include "models/social/MailCells.h"

namespace Veyrun {

bool EmailModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&EmailModel::Update, this, json);
  return Models::ApplyMails(cells, json, "EmailModel.Update", 1050);
}

EmailModel::Mail EmailModel::GetEmail(int32_t id) const {
  VEYRUN_HOTFIX(&EmailModel::GetEmail, this, id);
  return Models::FindMail(cells, id);
}

std::vector<EmailModel::Mail> EmailModel::GetEmails(int32_t eType) const {
  VEYRUN_HOTFIX(&EmailModel::GetEmails, this, eType);
  return Models::MailsOfType(cells, eType);
}

// Stops at the first unread mail; an empty mailbox gives false. Update does not call this, so tip
// changes when a caller asks.
void EmailModel::UpdateTip() {
  VEYRUN_HOTFIX(&EmailModel::UpdateTip, this);
  tip = false;
  for (const Mail& vo : cells) {
    if (!vo->read) {
      tip = true;
      return;
    }
  }
}

const std::vector<ResponseTable::Row> EmailModel::responseRows{
    {1050, {VIEW(emailModel, EmailModel, Update)}},  // RESPONSE_EMAIL
};

}  // namespace Veyrun
