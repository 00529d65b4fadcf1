#pragma once
// The rarity frames of the item-detail screens (item info, item use, the purchase dialogs of shop
// goods and discount packs): one sprite per rarity 0 to 3. Any other rarity has no frame, and a
// screen then leaves the frame it shows as it is.

#include <array>
#include <cstdint>

namespace Veyrun::ItemFrames {

inline constexpr std::array<const char*, 4> kQualityFrames = {"XIANGQING_15", "XIANGQING_16", "XIANGQING_17",
                                                              "XIANGQING_18"};

// The frame of `rarity`; null outside 0 to 3.
constexpr const char* Of(int32_t rarity) {
  return rarity >= 0 && rarity < static_cast<int32_t>(kQualityFrames.size())
             ? kQualityFrames[static_cast<size_t>(rarity)]
             : nullptr;
}

}  // namespace Veyrun::ItemFrames
