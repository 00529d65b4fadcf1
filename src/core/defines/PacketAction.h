/*
 * Numbers the operations 0 to 7 without gaps; since ACTION_ADD is 0, an operate value left at zero
 * reads as an add.
 */
#pragma once
// Generic "operate" values of requests.

#include <cstdint>

namespace Veyrun {

class PacketAction {
 public:
  static constexpr int32_t ACTION_ADD = 0;
  static constexpr int32_t ACTION_UPDATA = 1;
  static constexpr int32_t ACTION_DELETE = 2;
  static constexpr int32_t ACTION_LOGIN = 3;
  static constexpr int32_t ACTION_SELECT_ROLE = 4;
  static constexpr int32_t ACTION_CREATE = 5;
  static constexpr int32_t ACTION_CLOSE = 6;
  static constexpr int32_t ACTION_OPEN = 7;
};

}  // namespace Veyrun
