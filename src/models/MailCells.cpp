/*
 * Applies one mail message to a caller's vector of shared mail records: operate 1 merges the
 * listed mails by id, operate 2 removes them. MailsReadable and ApplyMails both go through
 * ReadOperate, so a message can be tested with the same gate before it is applied. The gate covers
 * only the operate code and the presence of the list; an element that fails later is logged and
 * costs just itself.
 */
#include "models/MailCells.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/JsonLayout.h"
#include "models/EmailVo.h"
#include "models/MessageReads.h"

namespace Veyrun::Models {
namespace {

constexpr int32_t kOperateMerge = 1;
constexpr int32_t kOperateRemove = 2;

// The operate code; 0 (logged) when the message cannot be applied.
bool ReadOperate(const Json& json, std::string_view where, int32_t code, int32_t& operate) {
  const Json* value = JsonFields::Find(json, "operate");
  std::string reason;
  if (!value || !JsonFields::Check(JsonKind::Int32, *value, &reason)) {
    LogMessageProblem(where, code, value ? "key \"operate\": " + reason : "key \"operate\" missing");
    return false;
  }
  operate = value->get<int32_t>();
  // A code other than 1 or 2 is accepted without looking for a list, so operate 3 gives true here
  // and ApplyMails then returns true with the cells untouched.
  if (operate != kOperateMerge && operate != kOperateRemove) return true;
  return FindArray(json, "emails", where, code) != nullptr;
}

}  // namespace

bool MailsReadable(const Json& json, std::string_view where, int32_t code) {
  int32_t operate = 0;
  return ReadOperate(json, where, code, operate);
}

bool ApplyMails(std::vector<Mail>& cells, const Json& json, std::string_view where, int32_t code) {
  int32_t operate = 0;
  if (!ReadOperate(json, where, code, operate)) return false;
  if (operate != kOperateMerge && operate != kOperateRemove) return true;
  // Dereferenced without a check because ReadOperate has already found an array under this key for
  // both codes.
  const Json& list = *JsonFields::Find(json, "emails");
  size_t position = 0;
  for (const Json& element : list) {
    const size_t at = position++;
    if (operate == kOperateRemove) {
      const Json* id = JsonFields::Find(element, "a");
      std::string why;
      if (!JsonFields::IsObject(element) || !id || !JsonFields::Check(JsonKind::Int32, *id, &why)) {
        LogMessageProblem(where, code,
                          "removal " + std::to_string(at) + " skipped: " +
                              (!JsonFields::IsObject(element) ? "not a JSON object"
                               : id                           ? "key \"a\": " + why
                                                              : "key \"a\" missing"));
        continue;
      }
      const int32_t mailId = id->get<int32_t>();
      // At most one cell goes per element: erase invalidates the iterator, so the loop has to stop
      // there. An id that no cell holds changes nothing and logs nothing.
      for (auto it = cells.begin(); it != cells.end(); ++it) {
        if ((*it)->id == mailId) {
          cells.erase(it);
          break;
        }
      }
      continue;
    }
    // Checked whole first, so a bad element adds no empty record.
    EmailVo incoming;
    std::string why;
    if (!incoming.Update(element, &why)) {
      LogMessageProblem(where, code, "mail " + std::to_string(at) + " skipped: " + why);
      continue;
    }
    // A held mail is updated in place, so whoever shares its pointer sees the new values. An id
    // repeated within one message lands on the record that its first element added.
    Mail vo = FindMail(cells, incoming.id);
    if (!vo) {
      vo = std::make_shared<EmailVo>();
      cells.push_back(vo);
    }
    vo->Update(element);
  }
  return true;
}

Mail FindMail(const std::vector<Mail>& cells, int32_t id) {
  for (const Mail& vo : cells)
    if (vo->id == id) return vo;
  return nullptr;
}

std::vector<Mail> MailsOfType(const std::vector<Mail>& cells, int32_t eType) {
  std::vector<Mail> found;
  for (const Mail& vo : cells)
    if (vo->eType == eType) found.push_back(vo);
  return found;
}

}  // namespace Veyrun::Models
