/*
 * Restores and stores a player's automatic-play choice and two battle speeds as one text, under a
 * key built from login name and server id. The restore runs once per model: the first call sets
 * ifHaveRem before reading anything, so later calls leave the members as they are. Stored values
 * take effect when the settings task is finished and the text has enough parts; otherwise all
 * three members get their defaults. Saving uses the same key and field order, on which the restore
 * depends.
 */
#include "models/formation/BattlePlayModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Keeps empty pieces: "1||2" gives three parts and an empty text gives one empty part. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A stored speed that is no positive finite number plays at normal speed.
float Speed(std::string_view text) {
  float value = 0;
  if (!NumberParse::Float(text, value) || !std::isfinite(value) || value <= 0) return 1;
  return value;
}

}  // namespace

std::string BattlePlayModel::StorageKey() {
  VEYRUN_HOTFIX(&BattlePlayModel::StorageKey);
  GameMain* main = GameMain::instance.Get();
  if (!main || !main->serverVo) return "";
  return main->loginName + std::to_string(main->serverVo->serverId) + kStorageSuffix;
}

bool BattlePlayModel::SettingsTaskFinished() {
  VEYRUN_HOTFIX(&BattlePlayModel::SettingsTaskFinished);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->models || !pool->models->tanSuoModel) return false;
  const std::vector<int32_t>& ids = pool->models->tanSuoModel->finishedTaskIds;
  return std::find(ids.begin(), ids.end(), kSettingsTaskId) != ids.end();
}

void BattlePlayModel::UpdateJiaSuBeiShu(bool if_pvp, bool if_BiXuZiDong) {
  VEYRUN_HOTFIX(&BattlePlayModel::UpdateJiaSuBeiShu, this, if_pvp, if_BiXuZiDong);
  if (ifHaveRem) return;
  ifHaveRem = true;
  if (SettingsTaskFinished()) {
    std::string key = StorageKey();
    if (key.empty()) {
      Engine::Debug::LogError("BattlePlayModel.UpdateJiaSuBeiShu: no entry object or server; defaults apply");
    } else {
      std::string stored = localStorage::getItem(key);
      std::vector<std::string_view> parts = Split(stored, '|');
      // Parts after the third are ignored. "1|2|1" turns automatic play on with speeds 2 and 1,
      // while "1|2" has too few parts and falls through to the defaults.
      if (!stored.empty() && parts.size() > 2) {
        ifPVEZiDong = parts[0] == "1";
        battleSpeedPVE = Speed(parts[1]);
        battleSpeedPVP = Speed(parts[2]);
        return;
      }
    }
  }
  ifPVEZiDong = false;
  battleSpeedPVE = 1;
  battleSpeedPVP = 1;
}

void BattlePlayModel::SaveItemSting() {
  VEYRUN_HOTFIX(&BattlePlayModel::SaveItemSting, this);
  std::string key = StorageKey();
  if (key.empty()) {
    Engine::Debug::LogError("BattlePlayModel.SaveItemSting: no entry object or server; the settings are not saved");
    return;
  }
  localStorage::setItem(key, std::string(ifPVEZiDong ? "1" : "0") + "|" + NumberFormat::General(battleSpeedPVE) + "|" +
                                 NumberFormat::General(battleSpeedPVP));
}

int32_t BattlePlayModel::NextUseIndex() {
  VEYRUN_HOTFIX(&BattlePlayModel::NextUseIndex, this);
  // The counter starts at 100, so the first battle gets 101.
  return ++nowUseIndex;
}

}  // namespace Veyrun
