/*
 * Applies message 1132, which carries betting totals and mail. Update checks both parts before it
 * changes either, then merges the mail into cells, where GetEmail and GetEmails look it up by id
 * and by type.
 */
#include "models/WeiMianZhanEmailModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MailCells.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::Update, this, json);
  using M = WeiMianZhanEmailModel;
  static const JsonLayout<M> totals = JsonLayout<M>()
                                          .Int32("a", &M::yazhuTime)
                                          .Int32("b", &M::yazhuSuccess)
                                          .Int32("c", &M::yazhuzuanshi)
                                          .Int32("d", &M::jianglizuanshi);
  const char* where = where_;
  WeiMianZhanEmailModel read(code_, where_);
  // Both checks come before ApplyMails because that call works on the live cells; a later failure
  // would leave new mail beside old totals.
  if (!Models::ReadWhole(totals, read, json, where, code_) || !Models::MailsReadable(json, where, code_)) return false;
  Models::ApplyMails(cells, json, where, code_);
  // Copied one by one, since assigning `read` whole would also replace cells with its own. A total
  // added to the layout needs a line here too.
  yazhuTime = read.yazhuTime;
  yazhuSuccess = read.yazhuSuccess;
  yazhuzuanshi = read.yazhuzuanshi;
  jianglizuanshi = read.jianglizuanshi;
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

const std::vector<ResponseTable::Row> WeiMianZhanEmailModel::responseRows{
    {1132, {MSG(weiMianZhanEmailModel, WeiMianZhanEmailModel, Update)}},  // RESPONSE_WEIMIANZHAN_EMAIL
};

}  // namespace Veyrun
