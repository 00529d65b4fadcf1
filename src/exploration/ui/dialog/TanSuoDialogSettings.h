#pragma once
// The two switches both dialog panels share, stored per account and server (login name, "_",
// server id, suffix; integer 1 on, 0 off, absent off).

#include <string>

namespace Veyrun {

class TanSuoDialogSettings {
 public:
  static constexpr const char* kAutoSuffix = "_DialogAuto";
  static constexpr const char* kSpeedSuffix = "_DialogSpeed";

  static std::string AutoKey();
  static std::string SpeedKey();
  // Only a stored 1 is on.
  static bool Auto();
  static bool Speed();
  static void SetAuto(bool on);
  static void SetSpeed(bool on);
};

}  // namespace Veyrun
