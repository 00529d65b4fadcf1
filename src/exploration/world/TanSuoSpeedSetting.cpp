/*
 * Keeps one integer per account and server in the player preferences and brings it into range on
 * reading, not on writing. Read never stores the corrected value, so a bad entry is logged again
 * at each read until Write replaces it.
 */
#include "exploration/world/TanSuoSpeedSetting.h"

#include <algorithm>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::string TanSuoSpeedSetting::Key() {
  VEYRUN_HOTFIX(&TanSuoSpeedSetting::Key);
  return GameMain::AccountServerKey() + kKeySuffix;
}

int32_t TanSuoSpeedSetting::Read(int32_t maxSpeed) {
  VEYRUN_HOTFIX(&TanSuoSpeedSetting::Read, maxSpeed);
  const std::string key = Key();
  // An absent key also gives 1 here and 2 below, hence the HasKey test before the two are
  // compared.
  const int32_t stored = Store::PlayerPrefs::GetInt(key, 1);
  // Two defaults that both come back mean the key holds something other than an integer.
  if (Store::PlayerPrefs::HasKey(key) && stored != Store::PlayerPrefs::GetInt(key, 2)) {
    Engine::Debug::LogWarning("TanSuoSpeed: the value under \"" + key + "\" is no integer; read as 1");
    return 1;
  }
  // The inner max keeps the upper bound from falling below 1, which std::clamp requires. With
  // maxSpeed 2, a stored 5 reads as 2 and a stored 0 as 1.
  const int32_t level = std::clamp(stored, 1, std::max(1, maxSpeed));
  if (level != stored)
    Engine::Debug::LogWarning("TanSuoSpeed: stored " + std::to_string(stored) + " under \"" + key + "\" read as " +
                              std::to_string(level));
  return level;
}

void TanSuoSpeedSetting::Write(int32_t level) {
  VEYRUN_HOTFIX(&TanSuoSpeedSetting::Write, level);
  Store::PlayerPrefs::SetInt(Key(), level);
}

}  // namespace Veyrun
