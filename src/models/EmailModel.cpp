/*
 * Applies mail messages to the list in cells. The operate code selects between merging records by
 * id and removing them; a wrong envelope rejects the whole message, while a bad element costs only
 * itself. The lookups scan that same list, and UpdateTip derives the unread flag from it as a
 * separate call, since Update leaves tip alone.
 */
#include "models/EmailModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

void LogRejected(const std::string& reason) { Engine::Debug::LogError("EmailModel.Update: response 1050: " + reason); }

}  // namespace

bool EmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EmailModel::Update, this, json);
  const Json* operate = JsonFields::Find(json, "operate");
  std::string reason;
  if (!operate || !JsonFields::Check(JsonKind::Int32, *operate, &reason)) {
    LogRejected(operate ? "key \"operate\": " + reason : "key \"operate\" missing");
    return false;
  }
  const int32_t code = operate->get<int32_t>();
  // Other codes are accepted before "emails" is looked at, so such a message may leave the list
  // out and still returns true.
  if (code != kOperateMerge && code != kOperateRemove) return true;
  const Json* list = JsonFields::Find(json, "emails");
  if (!list || !list->is_array()) {
    LogRejected(std::string("key \"emails\" ") + (list ? "is not an array" : "missing"));
    return false;
  }
  size_t position = 0;
  for (const Json& element : *list) {
    // Counted ahead of every continue, so the log names the element's place in the message: with
    // element 0 skipped, the next is still 1.
    const size_t at = position++;
    if (code == kOperateRemove) {
      const Json* id = JsonFields::Find(element, "a");
      std::string why;
      if (!JsonFields::IsObject(element) || !id || !JsonFields::Check(JsonKind::Int32, *id, &why)) {
        LogRejected("removal " + std::to_string(at) + " skipped: " +
                    (!JsonFields::IsObject(element) ? "not a JSON object"
                     : id                           ? "key \"a\": " + why
                                                    : "key \"a\" missing"));
        continue;
      }
      const int32_t mailId = id->get<int32_t>();
      // The loop must stop after the erase, which invalidates the iterator. An id that is not held
      // is passed over silently.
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
      LogRejected("mail " + std::to_string(at) + " skipped: " + why);
      continue;
    }
    // A held mail is read again in place rather than overwritten with incoming: content and reward
    // survive there when "d" and "e" are absent, and a copy would blank them.
    Mail vo = GetEmail(incoming.id);
    if (!vo) {
      vo = std::make_shared<EmailVo>();
      cells.push_back(vo);
    }
    vo->Update(element);
  }
  return true;
}

EmailModel::Mail EmailModel::GetEmail(int32_t id) const {
  VEYRUN_HOTFIX(&EmailModel::GetEmail, this, id);
  for (const Mail& vo : cells)
    if (vo->id == id) return vo;
  return nullptr;
}

std::vector<EmailModel::Mail> EmailModel::GetEmails(int32_t eType) const {
  VEYRUN_HOTFIX(&EmailModel::GetEmails, this, eType);
  std::vector<Mail> found;
  for (const Mail& vo : cells)
    if (vo->eType == eType) found.push_back(vo);
  return found;
}

void EmailModel::UpdateTip() {
  VEYRUN_HOTFIX(&EmailModel::UpdateTip, this);
  // Cleared first, so an empty list or one with every mail read leaves it false.
  tip = false;
  for (const Mail& vo : cells) {
    if (!vo->read) {
      tip = true;
      return;
    }
  }
}

const std::vector<ResponseTable::Row> EmailModel::responseRows{
    {1050, {MSG(emailModel, EmailModel, Update)}},  // RESPONSE_EMAIL
};

}  // namespace Veyrun
