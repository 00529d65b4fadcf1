#pragma once
// What the advance trial's screens share: its model, level rows and enemy rows, the per-account
// preference keys and the level's report built from the two fights' end reports.

#include <cstdint>
#include <memory>
#include <string>

namespace Veyrun {

class WuJinModel2;
class WuJinPacket2;
struct BattleEndReport;
struct StaticBattleEnemyVo;
struct StaticWuJinVo2;

namespace JinJieParts {

inline constexpr int32_t kBattleType = 30;
inline constexpr int32_t kTeam1 = 700;
inline constexpr int32_t kTeam2 = 701;

inline constexpr const char* kTipLocked = "通过蛮荒试炼第";
inline constexpr const char* kTipLockedEnd = "层开启";
inline constexpr const char* kJianDesc = "次日削弱该层怪物";
// The daily box's fixed part: item 10140 and gems 1 to 4, each 0 until a row adds to them.
inline constexpr const char* kEverydayBase = "5|10140|0#12|1|0#12|2|0#12|3|0#12|4|0";

WuJinModel2* Model();
const StaticWuJinVo2* LevelRow(int32_t level);
std::shared_ptr<const StaticWuJinVo2> HoldLevel(int32_t level);
// The first (`second` false) or second enemy row of a level; null where missing.
std::shared_ptr<const StaticBattleEnemyVo> EnemyOf(const StaticWuJinVo2* row, bool second);

std::string SkipBuZhenKey();
std::string SkipAnimKey();

// The kept fight result of the model, null when none (or not a report).
std::shared_ptr<const BattleEndReport> Held(bool second);

// A frame count as the request's 32-bit integer: saturated, with a log line, when beyond.
int32_t Frames32(int64_t frames, const char* which);

// The level's report (operate 1) from both end reports: a win only when both were; the buffs
// only from full reports (more than 11 items), so a restored first result sends 0.
void FillChallenge(const BattleEndReport& first, const BattleEndReport& second, WuJinPacket2& packet);

}  // namespace JinJieParts
}  // namespace Veyrun
