#pragma once
// The stand-in game server's record of one account's role, kept in memory for the run: what its
// messages say at login (the role record, heroes, bag, formations, exploration map, main skills,
// the exploration tasks), the tutorial's progress, and its ledger of what was charged and paid.
// Every record is the server's message as the client reads it ("pd" included), so an answer is
// the record as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "logicserver/core/Ledger.h"

namespace Veyrun::StandIn {

// One reward item: its kind (the client's ResourceType), its id and how many.
struct Reward {
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
};
using Rewards = std::vector<Reward>;
// The reward text of a notice: "type|id|count" items joined by "#".
std::string RewardText(const Rewards& rewards);
// The role record key of a currency kind (the client's ResourceType: gold "g", stamina "e",
// diamonds "f"); null for a kind that is no currency of the role record.
const char* CurrencyKey(int32_t type);

struct Session {
  // A new role of the sample world for `account`.
  explicit Session(std::string account);

  std::string account;
  // The records sent at login, in order: 1001, 1025, 1003, 1047, 1201, 1208, 1216.
  std::vector<Json> records;
  // The exploration tasks (response 1202: "a" the held tasks, "b" the finished ids).
  Json tasks;
  // The mailbox (response 1050: "emails" the mails, each its "g" claimed and "i" read).
  Json mails;
  // Tutorial progress: the forced guides whose start was recorded, the finished guides.
  std::vector<int32_t> openIds;
  std::vector<int32_t> openBtns;
  Ledger ledger;

  // The record of response `pd`; null when the role has none.
  Json* Record(int32_t pd);
  Json& Role() { return *Record(1001); }
  // The role record's texts: its id ("b") and name ("c"; the id while the role is unnamed).
  std::string RoleId() const;
  std::string RoleName() const;
  bool Named() const { return RoleName() != RoleId(); }

  // How much of a currency the role has (a role record key: "f" diamonds, "g" gold, "e" stamina).
  int64_t Amount(const char* currency) const;
  void AddAmount(const char* currency, int64_t delta);
  // Pays the rewards into the role record and the bag; false, naming the first kind this server
  // cannot pay, in `why`, before anything is paid.
  bool Pay(const Rewards& rewards, std::string* why);
  // How much of one kind the role holds: a currency, or the bag's count of an item.
  int64_t Held(int32_t type, int32_t id) const;
  // Takes the costs from the role record and the bag; false, naming the first the role is short
  // of, in `why`, before anything is taken.
  bool Take(const Rewards& costs, std::string* why);

  bool TaskFinished(int32_t id) const;
  bool TaskHeld(int32_t id) const;

  // The role as the server records it, one line per record in a fixed order: the record the
  // road's hash is taken of.
  std::string Describe() const;
};

}  // namespace Veyrun::StandIn
