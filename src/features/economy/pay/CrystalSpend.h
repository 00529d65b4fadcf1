#pragma once
// Buying a recharge item with plane crystals, the one rule every seller of recharge items
// follows once its own checks (limits, unlock order) have passed: too few crystals asks to go
// to the recharge screen's crystal tab; otherwise a question names the price and the item, and
// its OK sends the purchase. Nothing is deducted here: the server answers with 1054 and 1001.

#include <cstdint>
#include <string>

#include "core/services/IUIManager.h"

namespace Veyrun::CrystalSpend {

// The recharge screen's crystal tab.
inline constexpr int32_t kCrystalTab = 3;
inline constexpr const char* kShortageText = "位面结晶不足，是否前往打赏？";

// "位面结晶购买" + name + "？", the common tail of the question.
std::string BuyTail(const std::string& shownName);

// The question is "是否消耗" + price + tail; `layer` is where the recharge screen opens on a
// shortage (the default layer unless the seller says otherwise).
void Spend(int32_t itemId, int32_t price, const std::string& tail, int32_t layer = kLayerOfId);

// Opens the recharge screen on its crystal tab.
void OpenCrystalTab(int32_t layer = kLayerOfId);

// Sends the purchase of recharge item `itemId`; false (logged) when there is no connection object.
bool SendPurchase(int32_t itemId);

// The role's plane crystals, 0 without a role.
int64_t Balance();

}  // namespace Veyrun::CrystalSpend
