#pragma once
// The end of one battle as the screens, the modes and the reporting requests read it: twelve
// items in a fixed order. Items 7 and 8 are the battle centre's own cast lists (they keep the
// centre alive), not copies.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/HeroBattleDataVo.h"

namespace Veyrun {

class ActiveVo;
class BasePacket;
class BattleSkillVo;
class SkillLevelVo;

struct BattleEndReport {
  static constexpr int32_t kItemCount = 12;

  int32_t jieJuType = 0;                                  // 0: 1 camp 1 won, 2 camp 2 won
  int64_t battleFm = 0;                                   // 1: the ending frame
  int32_t buZhenId = -1;                                  // 2: the battle's formation id
  int32_t nuqi = 0;                                       // 3: camp 1's main player's anger
  int64_t bossDamage = 0;                                 // 4
  std::vector<HeroBattleDataVo> heros;                    // 5: camp 1 in acting order
  int32_t bossGuan = 1;                                   // 6: boss stage reached
  std::shared_ptr<std::vector<int32_t>> remUseSkiFrames;  // 7
  std::shared_ptr<std::vector<int32_t>> remUseSkis;       // 8
  int32_t seed = 0;                                       // 9: the starting seed
  int32_t batOnlyIndex = -1;                              // 10: the battle's running number
  int32_t wjBuff = 0;                                     // 11: the tower buff
  // How many items the report holds; receivers test it before reading by position.
  int32_t count = kItemCount;

  // The battle screen takes a report only of its own battle.
  bool AcceptedByScreen(int32_t screenBatOnlyIndex) const;
};

// Copies items 7 to 9 into a reporting request's "fList", "sList" and "seed" fields, only when
// the report holds more than 7 items.
void CopyReportIntoPacket(const BattleEndReport& report, BasePacket& packet);

// A fighter's carried state: shares nothing it could change; its skills are new records.
HeroBattleDataVo MakeHeroBattleData(const ActiveVo& vo);

// A battle skill as a level record: its row's id and level (0 and 0 without a row), not open.
SkillLevelVo MakeSkillLevel(const BattleSkillVo* ski);

}  // namespace Veyrun
