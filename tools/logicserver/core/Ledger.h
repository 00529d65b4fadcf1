#pragma once
// What the stand-in game server charged and paid one role: each purchase counted against its
// limit, each claim made once, and the amount charged per currency. It keeps the books only;
// the handlers' shared steps (Answers.h) charge the role and answer.

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Veyrun::StandIn {

class Ledger {
 public:
  // Counts one purchase of `key`; false when `limit` purchases were made (0: no limit).
  bool CountPurchase(const std::string& key, int32_t limit);
  void RecordCharge(const std::string& currency, int64_t amount) { charged_[currency] += amount; }
  // Records a claim of `key`; false when it was claimed before.
  bool RecordClaim(const std::string& key) { return claims_.insert(key).second; }

  int32_t Purchases(const std::string& key) const;
  bool Claimed(const std::string& key) const { return claims_.count(key) != 0; }
  int64_t Charged(const std::string& currency) const;
  // Every purchase, claim and charge, one line each, in key order.
  std::string Describe() const;

 private:
  std::map<std::string, int32_t> purchases_;
  std::set<std::string> claims_;
  std::map<std::string, int64_t> charged_;
};

}  // namespace Veyrun::StandIn
