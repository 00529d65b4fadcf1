/*
 * Applies one mail message to a mailbox's list and looks mails up in it. The operate code is read
 * first and decides the path: removal erases by id, while a merge goes through FillEmpty when the
 * list is empty and through MergeEach when it already holds mails. Ids are searched in list order,
 * and the entries are dereferenced without a test, so a list must hold no null pointer.
 */
#include "models/social/MailCells.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/social/EmailVo.h"

namespace Veyrun::Models {
namespace {

constexpr int32_t kOperateMerge = 1;
constexpr int32_t kOperateRemove = 2;

// The operate code, which says what the message does; false (logged) when it cannot be read.
bool ReadOperate(const JsonView& json, std::string_view where, int32_t code, int32_t& operate) {
  struct Operate {
    int32_t value = 0;
  } read;
  static const JsonLayout<Operate> layout = JsonLayout<Operate>().Int32("operate", &Operate::value, JsonPresence::Id);
  std::string reason;
  if (!layout.Read(read, json, &reason)) return Refuse(where, code, reason);
  // Written only after a good read, so a rejected message leaves the caller's value alone.
  operate = read.value;
  return true;
}

// The first fill of an empty box: each element read once into a new record, its id found with
// its fields rather than looked up first; an id the message repeats is read again into the mail
// it added, as a merge reads it.
void FillEmpty(std::vector<Mail>& cells, const JsonView& list, std::string_view where, int32_t code) {
  auto idOf = [](const EmailVo& vo) { return vo.id; };
  KeyedMerge::Detail::HeldIndex<EmailVo, decltype(idOf)> held(cells, idOf, list.size());
  cells.reserve(list.size());
  size_t position = 0;
  for (const JsonView element : list) {
    // Counted before anything can skip the element, so the number logged is its place in the
    // message: with element 0 skipped, the next is still "mail 1".
    const size_t at = position++;
    std::string notes;
    auto fresh = std::make_shared<EmailVo>();
    if (!fresh->Update(element, &notes)) {
      LogMessageProblem(where, code, "mail " + std::to_string(at) + " skipped: " + notes);
      continue;
    }
    // For ids 7, 9, 7 the third element finds the first mail: that mail is updated in place,
    // `fresh` is dropped, and the list ends with two mails.
    Mail target = held.Find(fresh->id);
    if (target) {
      // The read into `fresh` already noted this element's problems; without the clear they would
      // be logged twice.
      notes.clear();
      target->Update(element, &notes);
    }
    if (!notes.empty()) LogKept(where, code, "mail " + std::to_string(at) + ": " + notes);
    if (target) continue;
    cells.push_back(std::move(fresh));
    held.Appended();
  }
}

}  // namespace

// Makes the same test as ApplyMails without touching a list. An unknown operate value or a missing
// "emails" still counts as readable.
bool MailsReadable(const JsonView& json, std::string_view where, int32_t code) {
  int32_t operate = 0;
  return ReadOperate(json, where, code, operate);
}

bool ApplyMails(std::vector<Mail>& cells, const JsonView& json, std::string_view where, int32_t code) {
  int32_t operate = 0;
  if (!ReadOperate(json, where, code, operate)) return false;
  // Tested before the array is looked for, so an operate value that changes nothing logs nothing
  // about "emails".
  if (operate != kOperateMerge && operate != kOperateRemove) return true;
  const JsonView list = FindArray(json, "emails", where, code);
  if (!list) return true;
  if (operate == kOperateRemove) {
    ForEachElement(*list, where, code, "removal", [&cells](const JsonView& element, std::string& notes) {
      int32_t mailId = 0;
      if (!KeyedMerge::IdKey<int32_t>{"a"}(element, mailId, &notes)) return false;
      auto it = std::find_if(cells.begin(), cells.end(), [mailId](const Mail& vo) { return vo->id == mailId; });
      if (it != cells.end()) cells.erase(it);
      // An id that is not in the list is no error: the removal counts as handled.
      return true;
    });
    return true;
  }
  if (cells.empty()) {
    FillEmpty(cells, list, where, code);
    return true;
  }
  KeyedMerge::MergeEach(
      cells, *list, [](const EmailVo& vo) { return vo.id; }, KeyedMerge::IdKey<int32_t>{"a"},
      [](EmailVo& vo, const JsonView& element, std::string* notes) { return vo.Update(element, notes); },
      {where, code, "mail"});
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
