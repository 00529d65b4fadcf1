/*
 * Computes the abyss season's figures from tables and group data passed in by the caller, keeping
 * no state of its own beyond the once-per-id log. GroupRank is the base of both RankText and
 * MakeForecast, so the shown rank and the forecast agree. MakeForecast turns the rank into a
 * reward, the reward into new points and the points into a level row, then has UpText compare that
 * row with the current one. ChooseBest ranks fighters by BestValue. Absent data mostly comes back
 * as null, an empty optional or a fallback text.
 */
#include "features/pve/abyss/ShenYuanRules.h"

#include <algorithm>
#include <climits>
#include <set>

#include "account/LoginManager.h"
#include "base/HotFix.h"
#include "base/LogOnce.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/GameMain.h"
#include "models/exploration/ShenYuanModel.h"
#include "platform/engine/Debug.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/login/ServerTables.h"

namespace Veyrun::ShenYuanRules {
namespace {

using Engine::Debug;

// Null entries are skipped but still counted: with a null at index 0 and the role at index 1, the
// result is 2.
std::optional<int32_t> PositionIn(const ShenYuanGroup::Members& list, const std::string& roleId) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->roleId == roleId) return static_cast<int32_t>(i) + 1;
  return std::nullopt;
}

// One line per id for the life of the process: the screens redraw on every answer.
void LogMissingOnce(int32_t id, int32_t roleLevel, int32_t jifen) {
  // Band lookups share id 0, so they log one line between them, with the level and points of the
  // first miss.
  if (!LogOnce::First("abyss level row " + std::to_string(id))) return;
  if (id != 0)
    Debug::LogError("ShenYuan: level row " + std::to_string(id) + " is not in Config/ShenYuanLevel");
  else
    Debug::LogError("ShenYuan: no Config/ShenYuanLevel band row for role level " + std::to_string(roleLevel) +
                    " and points " + std::to_string(jifen));
}

}  // namespace

const StaticShenYuanVo* LevelRow(const StaticShenYuanPool* pool, const ShenYuanData& data, int32_t roleLevel) {
  VEYRUN_HOTFIX(&LevelRow, pool, data, roleLevel);
  const StaticShenYuanVo* row = nullptr;
  // A set id is final: if its row is absent, the band lookup is not tried instead.
  if (pool) row = data.shenYuanId != 0 ? pool->GetStaticDataVo(data.shenYuanId) : pool->GetStaticDataVo(roleLevel, data.jifen);
  if (!row) LogMissingOnce(data.shenYuanId, roleLevel, data.jifen);
  return row;
}

std::shared_ptr<ShenYuanMemberVo> FindMember(const ShenYuanGroup& group, const std::string& roleId) {
  VEYRUN_HOTFIX(&FindMember, group, roleId);
  for (const auto& member : group.members)
    if (member && member->roleId == roleId) return member;
  return nullptr;
}

std::optional<int32_t> GroupRank(const ShenYuanGroup& group, const std::string& roleId) {
  VEYRUN_HOTFIX(&GroupRank, group, roleId);
  // Tests whether a position was found, not its value. A role present in both lists takes its
  // baojiList position.
  if (auto kept = PositionIn(group.baojiList, roleId)) return kept;
  return PositionIn(group.yuejiList, roleId);
}

std::string RankText(const ShenYuanGroup& group, const std::string& roleId) {
  VEYRUN_HOTFIX(&RankText, group, roleId);
  const std::optional<int32_t> rank = GroupRank(group, roleId);
  return rank ? std::to_string(*rank) : std::string("未参战");
}

std::string MaxLevelText(int64_t bossdamage, int32_t maxProgress) {
  VEYRUN_HOTFIX(&MaxLevelText, bossdamage, maxProgress);
  // Boss damage decides first, whatever maxProgress says.
  if (bossdamage >= 1) return "第10关";
  // Widened: a stage count near the 32-bit floor must not wrap into a stage.
  const int64_t cleared = static_cast<int64_t>(maxProgress) - 1;
  // A maxProgress of 5 gives "第4关"; 1 gives 0 cleared stages and falls through to "未参战".
  if (cleared >= 1) return "第" + std::to_string(cleared) + "关";
  return "未参战";
}

std::optional<std::string> NanDuName(int32_t nandu) {
  VEYRUN_HOTFIX(&NanDuName, nandu);
  static const char* const kNames[] = {"普通", "困难", "噩梦", "终极"};
  // Also guards the array index below, which is nandu - 1.
  if (nandu < 1 || nandu > 4) return std::nullopt;
  return std::string(kNames[nandu - 1]);
}

std::string UpText(const StaticShenYuanVo& current, const StaticShenYuanVo& forecast) {
  VEYRUN_HOTFIX(&UpText, current, forecast);
  // The start level outranks the difficulty: moving from startLevel 40, nandu 4 to startLevel 50,
  // nandu 1 reads "提升". Difficulty counts only when the start levels are equal.
  if (forecast.startLevel != current.startLevel) return forecast.startLevel < current.startLevel ? "降低" : "提升";
  if (forecast.nandu == current.nandu) return "保持";
  return forecast.nandu > current.nandu ? "提升" : "降低";
}

Forecast MakeForecast(const StaticShenYuanVo& current, const StaticShenYuanPool* levels,
                      const StaticShenYuanRewardPool* rewards, const ShenYuanGroup& group,
                      const std::string& roleId, int32_t jifen, int32_t roleLevel) {
  VEYRUN_HOTFIX(&MakeForecast, current, levels, rewards, group, roleId, jifen, roleLevel);
  Forecast out;
  out.rank = GroupRank(group, roleId);
  if (out.rank && rewards) {
    out.reward = rewards->GetStaticDataVo(current.id, *out.rank);
    // A ranked player without a reward row gets a warning, and the forecast goes on with 0 reward
    // points.
    if (!out.reward)
      Debug::LogWarning("ShenYuan: no Config/ShenYuanRank row for level row " + std::to_string(current.id) + " rank " +
                        std::to_string(*out.rank) + "; the forecast assumes no reward");
  }
  // Looked up apart from the player's own rank, so an unranked player still gets the rank-1 row.
  if (rewards) out.first = rewards->GetStaticDataVo(current.id, 1);
  // In 64 bits: the table's figures are sums of three 32-bit values.
  const int64_t points = int64_t{jifen} + (out.reward ? out.reward->jifen : 0) - current.koufen;
  // With 100 points, a reward of 30 and a deduction of 50 this is 80. With 10 points and no reward
  // it is -40, which is kept here while the band lookup below uses 0. The clamp must come before
  // the narrowing cast.
  out.newPoints = static_cast<int32_t>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX));
  if (levels) out.row = levels->GetStaticDataVo(roleLevel, std::max(out.newPoints, 0));
  if (out.row) out.up = UpText(current, *out.row);
  return out;
}

int64_t BestValue(const BattleRoleInfo& info) {
  VEYRUN_HOTFIX(&BestValue, info);
  // A float holds whole numbers exactly only up to 16777216, so larger totals that lie close
  // together can come out equal; ChooseBest then keeps the earlier fighter.
  const float product = info.GetKillPercent() * static_cast<float>(info.hero_AllOT_Dmg);
  return BattleMath::ToInt64(static_cast<double>(product));
}

int32_t ChooseBest(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos) {
  VEYRUN_HOTFIX(&ChooseBest, infos);
  int32_t best = -1;
  // Starts below zero so that a fighter with a value of 0 can still be chosen.
  int64_t bestValue = -1;
  for (size_t i = 0; i < infos.size(); ++i) {
    if (!infos[i]) continue;
    const int64_t value = BestValue(*infos[i]);
    // The strict comparison keeps the first of equals: values 5, 9, 9 return position 1. An entry
    // with index -1 does not raise bestValue, so it cannot shut out a weaker fighter that
    // qualifies.
    if (value > bestValue && infos[i]->index != -1) {
      best = static_cast<int32_t>(i);
      bestValue = value;
    }
  }
  return best;
}

int32_t DayNumber(int64_t serverMs) {
  VEYRUN_HOTFIX(&DayNumber, serverMs);
  const int64_t seconds = serverMs / 1000;
  // Narrowed only after both divisions: 86399999 ms is still day 0 and 86400000 ms is day 1.
  return static_cast<int32_t>(seconds / 86400);
}

std::optional<int32_t> PlayableStage(int32_t progress) {
  VEYRUN_HOTFIX(&PlayableStage, progress);
  if (progress >= 1 && progress <= 10) return progress;
  // Logged on each refused call, unlike the level row miss, which is logged once per id.
  Debug::LogError("ShenYuan: progress " + std::to_string(progress) + " is outside stages 1 to 10; enter refused");
  return std::nullopt;
}

std::string ServerName(const StaticServerListPool* servers, int32_t serverType, int32_t serverId) {
  VEYRUN_HOTFIX(&ServerName, servers, serverType, serverId);
  if (!servers) return kUnknownServer;
  if (const StaticServerListVo* row = servers->GetStaticDataVo(serverType, serverId)) return row->serverName;
  // The empty check must come first, since front() on an empty container is undefined.
  return servers->datapool.empty() ? kUnknownServer : servers->datapool.front().serverName;
}

std::string ServerNameOf(int32_t serverId) {
  VEYRUN_HOTFIX(&ServerNameOf, serverId);
  const GameMain* main = GameMain::instance.Get();
  // Without a GameMain the lookup uses server type 0.
  return ServerName(LoginManager::ServerListPool(), main ? main->serverType : 0, serverId);
}

}  // namespace Veyrun::ShenYuanRules
