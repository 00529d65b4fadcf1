/*
 * Feeds one mailbox from its server message and answers lookups from the same mail list, with the
 * response code and log name given at construction so that one class can serve two mailboxes.
 */
#include "models/contest/WeiMianZhanEmailModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/social/MailCells.h"

namespace Veyrun {

// Both checks run before the first write, so a refused message leaves the mails and totals as they
// were. Past them the result is true, even when single mails were skipped.
bool WeiMianZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::Update, this, json);
  using M = WeiMianZhanEmailModel;
  static const JsonLayout<M> totals = JsonLayout<M>()
                                          .Int32("a", &M::yazhuTime)
                                          .Int32("b", &M::yazhuSuccess)
                                          .Int32("c", &M::yazhuzuanshi)
                                          .Int32("d", &M::jianglizuanshi);
  // Without a readable "operate" the whole message is refused, its totals too.
  if (!Models::IsMessage(json, where_, code_) || !Models::MailsReadable(json, where_, code_)) return false;
  Models::ReadWhole(totals, *this, json, where_, code_);
  Models::ApplyMails(cells, json, where_, code_);
  return true;
}

WeiMianZhanEmailModel::Mail WeiMianZhanEmailModel::GetEmail(int32_t id) const {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::GetEmail, this, id);
  return Models::FindMail(cells, id);
}

std::vector<WeiMianZhanEmailModel::Mail> WeiMianZhanEmailModel::GetEmails(int32_t eType) const {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::GetEmails, this, eType);
  return Models::MailsOfType(cells, eType);
}

// The row binds 1132 alone and does not follow code_, so a mailbox built with another code needs a
// row of its own.
const std::vector<ResponseTable::Row> WeiMianZhanEmailModel::responseRows{
    {1132, {MSG(weiMianZhanEmailModel, WeiMianZhanEmailModel, Update)}},  // RESPONSE_WEIMIANZHAN_EMAIL
};

}  // namespace Veyrun
