#pragma once
// The abyss season's figures that several screens share: the player's level row, the rank in
// the group, the end-of-week forecast, the best-stage and rank texts, the final-boss win's best
// fighter, the day number of the daily visit and a member's server name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Veyrun {

class BattleRoleInfo;
class ShenYuanData;
class ShenYuanGroup;
class ShenYuanMemberVo;
class StaticServerListPool;
class StaticShenYuanPool;
class StaticShenYuanRewardPool;
struct StaticShenYuanRewardVo;
struct StaticShenYuanVo;

namespace ShenYuanRules {

// The row of `shenYuanId` when it is set, else the band row for the role's level and points;
// null (logged once per missing id) when the table has none.
const StaticShenYuanVo* LevelRow(const StaticShenYuanPool* pool, const ShenYuanData& data, int32_t roleLevel);

// The member of that role id, or null.
std::shared_ptr<ShenYuanMemberVo> FindMember(const ShenYuanGroup& group, const std::string& roleId);

// 1-based position in the kept list, else in the promoted list; none when in neither.
std::optional<int32_t> GroupRank(const ShenYuanGroup& group, const std::string& roleId);

// The current rank as the challenge screen writes it: the number, or "未参战".
std::string RankText(const ShenYuanGroup& group, const std::string& roleId);

// The best stage cleared: "第10关" once the boss took damage, else the stage before the highest
// reached, else "未参战".
std::string MaxLevelText(int64_t bossdamage, int32_t maxProgress);

// The difficulty's name (1 "普通" … 4 "终极"); none for any other value.
std::optional<std::string> NanDuName(int32_t nandu);

struct Forecast {
  std::optional<int32_t> rank;                       // none: not ranked yet
  const StaticShenYuanRewardVo* reward = nullptr;    // the current rank's reward row
  const StaticShenYuanRewardVo* first = nullptr;     // the rank-1 reward row
  int32_t newPoints = 0;                             // before the band lookup; may be negative
  const StaticShenYuanVo* row = nullptr;             // the forecast row; null: no forecast
  std::string up;                                    // "保持", "提升" or "降低"; "" without a row
};

// Where the week would leave the player if the ranking stood: points + the rank's reward − the
// row's deduction, looked up in the band of the role's level (negative points read as 0).
Forecast MakeForecast(const StaticShenYuanVo& current, const StaticShenYuanPool* levels,
                      const StaticShenYuanRewardPool* rewards, const ShenYuanGroup& group,
                      const std::string& roleId, int32_t jifen, int32_t roleLevel);

// The rise/stay/fall word between the current and the forecast row.
std::string UpText(const StaticShenYuanVo& current, const StaticShenYuanVo& forecast);

// Kill weight × total damage in single precision, converted with saturation.
int64_t BestValue(const BattleRoleInfo& info);

// The index in `infos` of the best fighter: strictly the highest value, the first of equals,
// never one whose `index` is -1; -1 when none qualifies.
int32_t ChooseBest(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos);

// Whole days since 1970-01-01 UTC of that server time in milliseconds; computed in 64 bits.
int32_t DayNumber(int64_t serverMs);

inline constexpr const char* kUnknownServer = "未知";

// The name of a member's server: the row of that server type and id in the login flow's server
// list, else the list's first row; kUnknownServer without either.
std::string ServerName(const StaticServerListPool* servers, int32_t serverType, int32_t serverId);
// The same over the list the login flow kept and the build's server type.
std::string ServerNameOf(int32_t serverId);

// The stage a screen may fight: `progress` within 1..10; none (logged) outside.
std::optional<int32_t> PlayableStage(int32_t progress);

}  // namespace ShenYuanRules
}  // namespace Veyrun
