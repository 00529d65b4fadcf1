#pragma once
// The extra purchases per good that the open shop screen allows on top of a good's own limit
// (from the exhibit bonus in the shops that take it). The shop screen sets it on each tab and
// puts it back to 0 when it closes, so the purchase dialogs of other shops read 0.

#include <cstdint>

namespace Veyrun::ShopLimits {

inline int32_t xianGouNumUp = 0;

}  // namespace Veyrun::ShopLimits
