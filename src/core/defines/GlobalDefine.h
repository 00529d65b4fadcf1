#pragma once
// UI depth bands of panel ids: ids below 1000 share the first band, then one band per
// thousand up to 4000, where the last band takes every higher id.

#include <array>
#include <cstdint>

namespace Veyrun {

class GlobalDefine {
 public:
  static constexpr int32_t CanEventLayer = 20;
  static constexpr int32_t CanNotEventLayer = 21;
  static constexpr std::array<int32_t, 5> Layer = {1, 1000, 2000, 3000, 4000};

  // The base depth of the panel's band.
  static int32_t GetLayer(int32_t panelId);
  // The layer index 0 to 6 the panel manager files the panel under.
  static int32_t GetLayerIndex(int32_t panelId);
};

}  // namespace Veyrun
