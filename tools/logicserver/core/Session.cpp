/*
 * A role is a set of JSON messages copied from the sample world, found by their "pd" number and
 * changed in place, so handlers can send a record straight back as an answer. Currencies are
 * fields of record 1001 and items are rows of record 1003; Pay, Held and Take hide that difference
 * behind reward kinds. Pay and Take both check the whole list before changing anything, so a
 * refusal leaves the role untouched.
 */
#include "logicserver/core/Session.h"

#include <algorithm>

#include "logicserver/SampleWorldRole.h"

namespace Veyrun::StandIn {
namespace {

// Reward kinds this server pays (the client's ResourceType): role currencies by their record key.
constexpr int32_t kGold = 1, kStamina = 2, kDiamond = 3, kItem = 5;

// Only integer elements are compared, so 7.0 in the list does not match id 7; anything but an
// array holds nothing.
bool Holds(const Json& list, int32_t id) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(), [id](const Json& v) { return v.is_number_integer() && v == id; });
}

}  // namespace

const char* CurrencyKey(int32_t type) {
  switch (type) {
    case kGold: return "g";
    case kStamina: return "e";
    case kDiamond: return "f";
    default: return nullptr;
  }
}

// Gold 100 and two of item 7 give "1|0|100#5|7|2"; an empty list gives an empty text.
std::string RewardText(const Rewards& rewards) {
  std::string text;
  for (const Reward& r : rewards) {
    if (!text.empty()) text += "#";
    text += std::to_string(r.type) + "|" + std::to_string(r.id) + "|" + std::to_string(r.count);
  }
  return text;
}

Session::Session(std::string name) : account(std::move(name)) {
  for (const char* text : SampleWorld::kLoginMessages) {
    Json message = Json::parse(text);
    // The login answer is made for each login; the records are the role's.
    if (message.value("pd", 0) != 1000) records.push_back(std::move(message));
  }
  for (const char* text : SampleWorld::kWorldMessages) {
    Json message = Json::parse(text);
    // Only the tasks are kept from the world messages, and only the mailbox from the social ones
    // below.
    if (message.value("pd", 0) == 1202) tasks = std::move(message);
  }
  for (const char* text : SampleWorld::kSocialMessages) {
    Json message = Json::parse(text);
    if (message.value("pd", 0) == 1050) mails = std::move(message);
  }
}

// The pointer leads into the records vector, so adding a record can invalidate it: fetch it again
// after a push_back.
Json* Session::Record(int32_t pd) {
  for (Json& record : records)
    if (record.value("pd", 0) == pd) return &record;
  return nullptr;
}

std::string Session::RoleId() const {
  for (const Json& record : records)
    if (record.value("pd", 0) == 1001) return record.value("b", std::string());
  return {};
}

std::string Session::RoleName() const {
  for (const Json& record : records)
    if (record.value("pd", 0) == 1001) return record.value("c", std::string());
  return {};
}

// A role without this currency's field, or without a role record, has 0.
int64_t Session::Amount(const char* currency) const {
  for (const Json& record : records)
    if (record.value("pd", 0) == 1001) return record.value(currency, int64_t{0});
  return 0;
}

void Session::AddAmount(const char* currency, int64_t delta) {
  Json& role = Role();
  // A missing field counts as 0, so the first payment creates it. No lower bound is applied here;
  // Take compares with Held before it subtracts.
  role[currency] = role.value(currency, int64_t{0}) + delta;
}

bool Session::Pay(const Rewards& rewards, std::string* why) {
  // All kinds are checked first, because a payment already made would not be undone by a later
  // failure.
  for (const Reward& r : rewards) {
    if (r.type != kItem && !CurrencyKey(r.type)) {
      *why = "reward kind " + std::to_string(r.type) + " is not paid by this server";
      return false;
    }
  }
  for (const Reward& r : rewards) {
    if (const char* currency = CurrencyKey(r.type)) {
      AddAmount(currency, r.count);
      continue;
    }
    // Items: the bag's row of that template grows, else a new row with the next record id.
    Json& items = (*Record(1003))["a"];
    auto row = std::find_if(items.begin(), items.end(), [&](const Json& item) { return item.value("b", 0) == r.id; });
    if (row != items.end()) {
      (*row)["c"] = row->value("c", int64_t{0}) + r.count;
    } else {
      // Record ids start at 1 in an empty bag and otherwise follow the highest: rows 1 and 4 make
      // the new one 5.
      int32_t next = 1;
      for (const Json& item : items) next = std::max(next, item.value("a", 0) + 1);
      items.push_back(Json{{"a", next}, {"b", r.id}, {"c", r.count}});
    }
  }
  return true;
}

int64_t Session::Held(int32_t type, int32_t id) const {
  if (const char* currency = CurrencyKey(type)) return Amount(currency);
  if (type != kItem) return 0;
  // Several rows may share a template, so their counts are summed; Take draws on them in the same
  // way.
  int64_t count = 0;
  for (const Json& record : records)
    if (record.value("pd", 0) == 1003)
      for (const Json& item : record.value("a", Json::array()))
        if (item.value("b", 0) == id) count += item.value("c", int64_t{0});
  return count;
}

bool Session::Take(const Rewards& costs, std::string* why) {
  for (const Reward& cost : costs) {
    if (Held(cost.type, cost.id) < cost.count) {
      *why = "short of " + RewardText({cost});
      return false;
    }
  }
  for (const Reward& cost : costs) {
    if (const char* currency = CurrencyKey(cost.type)) {
      // Costs are given as positive counts, and the sign is turned here.
      AddAmount(currency, -cost.count);
      continue;
    }
    // An emptied row stays at 0, so the bag's update tells the client it is gone.
    int64_t left = cost.count;
    for (Json& item : (*Record(1003))["a"]) {
      if (item.value("b", 0) != cost.id) continue;
      // Each row gives what it can until nothing is left to take: a cost of 5 over rows of 3 and 4
      // takes 3, then 2, leaving 0 and 2.
      const int64_t taken = std::min(left, item.value("c", int64_t{0}));
      item["c"] = item.value("c", int64_t{0}) - taken;
      left -= taken;
    }
  }
  return true;
}

bool Session::TaskFinished(int32_t id) const { return Holds(tasks.value("b", Json::array()), id); }

// Held tasks are objects with their id in "a", unlike the finished ones, which are plain ids.
bool Session::TaskHeld(int32_t id) const {
  const Json held = tasks.value("a", Json::array());
  return std::any_of(held.begin(), held.end(), [id](const Json& task) { return task.value("a", 0) == id; });
}

std::string Session::Describe() const {
  std::string text = "account " + account + "\n";
  // Each record is copied, so the fields erased below stay in the role itself.
  for (Json record : records) {
    // The avatar's place is reported on a real-time clock (at most one move a second), so how
    // often it was saved on the way varies from run to run: the record leaves it out.
    if (record.value("pd", 0) == 1201) {
      record.erase("c");
      record.erase("d");
    }
    text += record.dump() + "\n";
  }
  text += tasks.dump() + "\n";
  text += mails.dump() + "\n";
  text += "guides started " + Json(openIds).dump() + " finished " + Json(openBtns).dump() + "\n";
  return text + ledger.Describe();
}

}  // namespace Veyrun::StandIn
