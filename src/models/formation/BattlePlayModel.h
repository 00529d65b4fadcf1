#pragma once
// The player's battle play settings (automatic play in player-versus-environment battles, the
// speed of each kind of battle), stored per account on the device, and a few values the battle
// screens hand to each other.

#include <cstdint>
#include <string>

#include "core/ModelBase.h"

namespace Veyrun {

class BattlePlayModel : public ModelBase {
 public:
  // The exploration task whose completion lets the stored settings apply.
  static constexpr int32_t kSettingsTaskId = 11000004;
  static constexpr const char* kStorageSuffix = "ZiDongAndSpeed";

  bool ifPVEZiDong = false;
  float battleSpeedPVE = 1;
  float battleSpeedPVP = 1;
  bool ifHaveRem = false;  // the stored settings were consulted since the model was created
  int32_t theWinCamp = -1;
  int32_t battleMvpHeroId = -1;
  int32_t nowUseIndex = 100;

  // Consults the stored settings once per model (once per login); the arguments do not change
  // the result.
  void UpdateJiaSuBeiShu(bool if_pvp, bool if_BiXuZiDong);
  // Stores the three settings as "1|2|1": automatic play, PVE speed, PVP speed.
  void SaveItemSting();
  // The number of the battle being initialised: the running number, incremented first.
  int32_t NextUseIndex();
  // Login name, server id and the suffix, with no separator; "" without an entry object or a
  // chosen server. Two accounts whose names and ids run together ("ab"+"1", "a"+"b1") share it.
  static std::string StorageKey();
  // Whether the exploration task kSettingsTaskId is among the finished ones now.
  static bool SettingsTaskFinished();
};

}  // namespace Veyrun
