#include "exploration/ui/dialog/TanSuoDialogSettings.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::string TanSuoDialogSettings::AutoKey() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::AutoKey);
  return GameMain::AccountServerKey() + kAutoSuffix;
}

std::string TanSuoDialogSettings::SpeedKey() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SpeedKey);
  return GameMain::AccountServerKey() + kSpeedSuffix;
}

bool TanSuoDialogSettings::Auto() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::Auto);
  return Store::PlayerPrefs::GetInt(AutoKey(), 0) == 1;
}

bool TanSuoDialogSettings::Speed() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::Speed);
  return Store::PlayerPrefs::GetInt(SpeedKey(), 0) == 1;
}

void TanSuoDialogSettings::SetAuto(bool on) {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SetAuto, on);
  Store::PlayerPrefs::SetInt(AutoKey(), on ? 1 : 0);
}

void TanSuoDialogSettings::SetSpeed(bool on) {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SetSpeed, on);
  Store::PlayerPrefs::SetInt(SpeedKey(), on ? 1 : 0);
}

}  // namespace Veyrun
