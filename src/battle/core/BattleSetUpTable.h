#pragma once
// Which set-up operation of BattleControl the battle screens call for each battle type, with
// the Init flags (ifPVP, ifVideo) they pass, the background screen's set-up and the start anger
// of the main player.

#include <cstdint>
#include <span>

namespace Veyrun {

enum class BattleSetUp {
  None,
  PVE,
  NoPfbHouTaiPVE,
  EVE,
  PVP,
  QieCuo,
  JJCVideoWithPfb,
  PVEVideoWithPfb,
  ManHuangVideoNoPfb,
  PVEJiCheng,
  PVEShenHuaBoss,
  PVPXueZhan,
  PVEVideo,
  ShenHuaBossVideo,
  CeShi,
};

struct BattleSetUpRow {
  int32_t battleType = 0;
  BattleSetUp setUp = BattleSetUp::None;
  bool ifPVP = false;
  bool ifVideo = false;
  // The background battle screen's set-up (None: the type has no background battle).
  BattleSetUp background = BattleSetUp::None;
  // A second way in: the guessing event's battle of type 24.
  BattleSetUp alternative = BattleSetUp::None;
  // The test battle passes ifPVP unless the bench fights a template.
  bool pvpUnlessBenchPve = false;
  // Init's wmzId is the contest battle index (team + 1); 0 otherwise.
  bool wmzIdFromTeam = false;
};

// Every row, in type order of the screens' table.
std::span<const BattleSetUpRow> BattleSetUpRows();
// The row of that type; null for a type without set-up (9, 13 to 16, 101, 102, 111, 112 and
// unknown ones).
const BattleSetUpRow* BattleSetUpOf(int32_t battleType);
// The main player's start anger: 1100 in the first template of type 1, else 0.
int32_t PveFirstMainNuQi(int32_t battleType, int32_t tempLateId);
// The formations of the background battles: 160 for the tower, 700 and 701 for the two fights
// of the advancement trial; -1 otherwise.
int32_t BackgroundBuZhenId(int32_t battleType, int32_t fight);
#if VEYRUN_DEV_TOOLS
// The test battle's seed: the bench's, or 8463468 when it has none.
int32_t CeShiSeed(int32_t remberSeed);
#endif

}  // namespace Veyrun
