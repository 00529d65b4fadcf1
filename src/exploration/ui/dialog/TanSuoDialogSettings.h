#pragma once
// The two switches both dialog panels share, stored per account and server (login name, "_",
// server id, suffix; integer 1 on, 0 off, absent off).

#include <string>

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class TanSuoNPCDialogComponent;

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

  // What both dialog panels do with a switch: its on or off look shown, the state handed to both
  // speech boxes (either may be missing).
  static void ShowSwitch(bool on, Engine::GameObject* active, Engine::GameObject* inactive,
                         TanSuoNPCDialogComponent* left, TanSuoNPCDialogComponent* right,
                         void (TanSuoNPCDialogComponent::*apply)(bool));
  // The player's hand setting; left, as the setting starts, while nothing is loaded.
  static bool LeftHand();
};

}  // namespace Veyrun
