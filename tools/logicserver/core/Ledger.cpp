/*
 * Purchases, claims and charges are kept under text keys in ordered containers, so Describe gives
 * the same text for the same totals whatever order they were booked in.
 */
#include "logicserver/core/Ledger.h"

namespace Veyrun::StandIn {

bool Ledger::CountPurchase(const std::string& key, int32_t limit) {
  int32_t& count = purchases_[key];
  // A refusal leaves the count as it was: with limit 2, two calls return true and the third false.
  if (limit > 0 && count >= limit) return false;
  ++count;
  return true;
}

int32_t Ledger::Purchases(const std::string& key) const {
  const auto it = purchases_.find(key);
  return it == purchases_.end() ? 0 : it->second;
}

int64_t Ledger::Charged(const std::string& currency) const {
  const auto it = charged_.find(currency);
  return it == charged_.end() ? 0 : it->second;
}

std::string Ledger::Describe() const {
  std::string text;
  for (const auto& [key, count] : purchases_) text += "purchase " + key + " x" + std::to_string(count) + "\n";
  for (const std::string& key : claims_) text += "claim " + key + "\n";
  for (const auto& [currency, amount] : charged_) text += "charged " + currency + " " + std::to_string(amount) + "\n";
  return text;
}

}  // namespace Veyrun::StandIn
