/*
 * Holds the mails of message 1149 in cells and leaves the work on them to the shared mail helpers.
 * Update changes the list through ApplyMails, and the two getters search that same list, so they
 * see the outcome of the latest message.
 */
#include "models/bosses/ShouLingZhanEmailModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"
#include "models/social/MailCells.h"

namespace Veyrun {

bool ShouLingZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanEmailModel::Update, this, json);
  return Models::ApplyMails(cells, json, "ShouLingZhanEmailModel.Update", 1149);
}

ShouLingZhanEmailModel::Mail ShouLingZhanEmailModel::GetEmail(int32_t id) const {
  VEYRUN_HOTFIX(&ShouLingZhanEmailModel::GetEmail, this, id);
  return Models::FindMail(cells, id);
}

std::vector<ShouLingZhanEmailModel::Mail> ShouLingZhanEmailModel::GetEmails(int32_t eType) const {
  VEYRUN_HOTFIX(&ShouLingZhanEmailModel::GetEmails, this, eType);
  return Models::MailsOfType(cells, eType);
}

const std::vector<ResponseTable::Row> ShouLingZhanEmailModel::responseRows{
    {1149, {MSG(shouLingZhanEmailModel, ShouLingZhanEmailModel, Update)}},  // RESPONSE_BOSSRAID_EMAIL
};

}  // namespace Veyrun
