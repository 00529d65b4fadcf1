#pragma once
// The walking-speed factor the speed button stores per account and server (an integer, 1 when
// absent). The avatar and the button both read it here, so the two never disagree on the key or
// on what a stored value means.

#include <cstdint>
#include <string>

namespace Veyrun {

class TanSuoSpeedSetting {
 public:
  static constexpr const char* kKeySuffix = "TanSuoSpeed";
  // The button's highest factor unless its template says otherwise.
  static constexpr int32_t kDefaultMaxSpeed = 2;

  // Login name, "_", server id, "TanSuoSpeed".
  static std::string Key();
  // The stored factor brought into [1, maxSpeed]: a factor of 0 or less would stop the avatar
  // for good (a division by zero in its segment times), and one above the button's range is left
  // from another build. A clamped value is logged with the key.
  // A stored value that is no integer (written by something else) reads as 1, logged too.
  static int32_t Read(int32_t maxSpeed = kDefaultMaxSpeed);
  // What the button stores; the next Read brings it into range.
  static void Write(int32_t level);
};

}  // namespace Veyrun
