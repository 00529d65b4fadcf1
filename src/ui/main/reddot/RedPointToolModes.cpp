/*
 * Answers yes or no for the red dot of one game mode at a time, judging the login's models against
 * the static tables and the server clock. A predicate first fetches what it needs and answers no
 * when a model or table it depends on is absent. It then applies the mode's gate, which may be an
 * unlocked panel, a role level or a time window, and last looks for something to claim, fight or
 * fill in. The helpers in the unnamed namespace hold the rules that several modes share for
 * windows, mail and betting rounds. Dungeons and exploration maps work in two layers: one function
 * judges a single record, another scans the list with it.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/AccountMarks.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/JiTanModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/economy/GoalTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/main/reddot/RedPointMissing.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

using RedPointMissing::Report;

// Null while no role record is loaded, so callers test the result before reading a field.
const RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }

const StaticDataPool* Store() { return StaticDataPool::instance; }

// Server time in milliseconds. Without a data pool it is 0, and a window that starts at 0 or later
// then stays closed under StrictlyInside.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// The unlock test of a screen; a login without its unlock model has nothing open.
bool Open(PANEL_ID panel) {
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  return unlocks && unlocks->CheckOpen(panel);
}

// A missing role fails at whatever level is asked, so a caller needs no null check of its own.
bool LevelAtLeast(int32_t level) {
  const RoleVo* role = Role();
  return role && role->level >= level;
}

// Both ends are excluded: for a window from 100 to 200 the times 101 to 199 pass. A window left at
// 0 and 0 never passes.
bool StrictlyInside(int64_t start, int64_t now, int64_t end) { return start < now && now < end; }

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A mail counts only with a reward attached that has not been taken. Plain text mails and null
// entries are passed over, and an empty list answers no.
bool HoldsUnclaimedMail(const std::vector<std::shared_ptr<EmailVo>>& cells) {
  return std::any_of(cells.begin(), cells.end(),
                     [](const auto& mail) { return mail && !mail->reward.empty() && !mail->getReward; });
}

// A match carries a bet when its two stakes do not add up to 0: ya1 = 0 with ya2 = 500 is staked.
// A null match counts as not staked.
template <class Match>
bool Staked(const Match& match) {
  return match && match->ya1 + match->ya2 != 0;
}

// The betting stages of a knockout contest: the final when it has an index, else the first
// non-empty round from the smallest up. `rounds` lists them as (stage, matches) in that order;
// `staked64` answers the round of 64 whose bets live in the contest model instead.
template <class Match, class Window>
bool BracketBet(const Match& final, const std::vector<std::pair<int32_t, const std::vector<Match>*>>& rounds,
                bool staked64, Window&& window) {
  // Stage 0 means that no round was found. The other values are the stage numbers handed to
  // `window`: 2 for the final, otherwise the number paired with the round's list.
  int32_t stage = 0;
  bool staked = false;
  if (final && final->index != 0) {
    stage = 2;
    staked = Staked(final);
  } else {
    for (const auto& [round, matches] : rounds) {
      // The first filled list wins and the loop ends there, so the caller's order matters. With
      // matches in both the round of 4 and the round of 8, only the round of 4 is judged, and the
      // bets of the larger round no longer count.
      if (matches->empty()) continue;
      stage = round;
      // One staked match is enough to settle the whole round. For 64 the match list only shows
      // that the round exists; the answer about bets comes from the caller.
      staked = round == 64 ? staked64 : std::any_of(matches->begin(), matches->end(), Staked<Match>);
      break;
    }
  }
  if (stage == 0) return false;
  // Type 1 is the start of the betting window and type 2 its end. Example: the round of 4 is empty
  // and the round of 8 has matches without a stake, so the stage is 8 and the dot shows strictly
  // between window(8, 1) and window(8, 2).
  return StrictlyInside(window(stage, 1), Now(), window(stage, 2)) && !staked;
}

// The preliminary stage of the cross-server contest, signed up.
bool InWeiMianZhanPreliminary(const WeiMianZhanModel& contest) {
  // Stage 0 of GetTargetTime is the preliminary window. Both reward predicates of this contest go
  // through here, so a role that did not sign up sees neither dot.
  return StrictlyInside(contest.GetTargetTime(0, 1), Now(), contest.GetTargetTime(0, 2)) && contest.baoming;
}

// Today's number in whole days of the 32-bit second clock: it turns at 00:00 UTC.
int32_t ShenYuanDayNumber(int64_t nowMs) {
  // Milliseconds become seconds first, then only the low 32 bits are kept. Example: 86,399,999 ms
  // gives 86,399 s and day 0, while 86,400,000 ms gives 86,400 s and day 1. The result is compared
  // for equality with a stored number, so this arithmetic has to stay in step with whatever writes
  // that number.
  const auto seconds = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(nowMs / 1000)));
  return seconds / 86400;
}

}  // namespace

// Neither level nor unlock is tested here; a non-empty reward list alone lights the dot.
bool RedPointTool::WuJinJinJie() {
  VEYRUN_HOTFIX(&RedPointTool::WuJinJinJie);
  const WuJinModel2* tower = ModelOf(&ModelSet::wujinModel2);
  return tower && !tower->reward.empty();
}

// Judges one dungeon. The type's first table row supplies the needed level, and saoDangTime must
// still be under the model's maximum: with a maximum of 2, a count of 1 lights and a count of 2
// does not.
bool RedPointTool::EverydayFuBen(const EverydayFuBenVo& vo) {
  // The name has two overloads, so the cast has to pick one; a bare member address would be
  // ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<bool (*)(const EverydayFuBenVo&)>(&RedPointTool::EverydayFuBen),
                   "RedPointTool.EverydayFuBen", vo);
  const EverydayFuBenModel* dungeons = ModelOf(&ModelSet::everydayFuBenModel);
  const StaticDataPool* tables = Store();
  const StaticEverydayFuBenPool* pool = tables ? tables->staticEverydayFuBenPool.get() : nullptr;
  if (!dungeons || !pool) return false;
  // A type without rows has no level requirement to read. The check for an empty list also
  // protects the front() call below.
  const std::vector<StaticEverydayFuBenVo>* rows = pool->GetStaticDataVoByType(vo.type);
  if (!rows || rows->empty()) return false;
  return LevelAtLeast(rows->front().needLevel) && vo.saoDangTime < dungeons->maxSaoDangTime;
}

bool RedPointTool::EverydayFuBen() {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)()>(&RedPointTool::EverydayFuBen), "RedPointTool.EverydayFuBen");
  const EverydayFuBenModel* dungeons = ModelOf(&ModelSet::everydayFuBenModel);
  // The panel unlock is tested only in this overload. Code that calls the one for a single dungeon
  // directly gets the level and count rules without it.
  if (!dungeons || !Open(Panels::EverydayFuBenListPanel)) return false;
  return std::any_of(dungeons->vos.begin(), dungeons->vos.end(),
                     [](const auto& vo) { return vo && EverydayFuBen(*vo); });
}

bool RedPointTool::PVP() {
  VEYRUN_HOTFIX(&RedPointTool::PVP);
  const PVPModel* arena = ModelOf(&ModelSet::pvpModel);
  const RoleVo* role = Role();
  if (!arena || !role || !Open(Panels::PVPPanel)) return false;
  // Two independent reasons: a jjcTime above 0, or a reward that is due from the third attack of
  // the day until it is taken.
  return role->jjcTime > 0 || (arena->todayAttackTimes >= 3 && !arena->todayReward);
}

bool RedPointTool::WuXianBOSS() {
  VEYRUN_HOTFIX(&RedPointTool::WuXianBOSS);
  const WuXianBossModel* boss = ModelOf(&ModelSet::wuXianBossModel);
  // The gate is a level held by the model, not a panel unlock as in the arena above.
  if (!boss || !LevelAtLeast(boss->needRoleLv)) return false;
  // The one window of these modes that includes both ends.
  const int64_t now = Now();
  return boss->startTime <= now && now <= boss->endTime && boss->hadAtkNum < boss->couldAtkMaxNum;
}

bool RedPointTool::ZhongJiWuXianBoss() {
  VEYRUN_HOTFIX(&RedPointTool::ZhongJiWuXianBoss);
  const ZJWXBossModel* boss = ModelOf(&ModelSet::zJWXBossModel);
  const RoleVo* role = Role();
  if (!boss || !role || role->level < boss->needRoleLv) return false;
  if (!StrictlyInside(boss->startTime, Now(), boss->endTime)) return false;
  // Any one of three reasons is enough once level and window have passed: canJumpLv has reached
  // nowLevel, at least one battle today has left the daily reward waiting, or wuxianbi stands at
  // 50 or more.
  return boss->canJumpLv >= boss->nowLevel || (boss->todayBattleTime >= 1 && !boss->dailyReward) ||
         role->wuxianbi >= 50;
}

bool RedPointTool::ShuangMianBoss() {
  VEYRUN_HOTFIX(&RedPointTool::ShuangMianBoss);
  const ShuangMianBossModel* boss = ModelOf(&ModelSet::shuangMianBossModel);
  if (!boss || !Open(Panels::ShuangMianBossPanel)) return false;
  if (!StrictlyInside(boss->startTime, Now(), boss->endTime)) return false;
  // The daily reward falls due at three attacks. With attacks left the dot shows regardless of
  // that reward.
  return (!boss->todayReward && boss->todayAttackTimes >= 3) || boss->canAttackTime > 0;
}

bool RedPointTool::ShouLingZhan() {
  VEYRUN_HOTFIX(&RedPointTool::ShouLingZhan);
  const ShouLingZhanModel* war = ModelOf(&ModelSet::shouLingZhanModel);
  if (!war || !Open(Panels::ShouLingZhanPanel)) return false;
  // The three tips are equal in weight; clearing one leaves the dot on while another still holds.
  return war->zhaohuanNum > 0 || war->shopDayTip || war->challengeLoginTip;
}

bool RedPointTool::ShouLingZhanBoss() {
  VEYRUN_HOTFIX(&RedPointTool::ShouLingZhanBoss);
  const ShouLingZhanModel* war = ModelOf(&ModelSet::shouLingZhanModel);
  const RoleVo* role = Role();
  if (!war || !role || !Open(Panels::ShouLingZhanPanel)) return false;
  // Bosses whose rankReward is not set are skipped before the role's own record is looked up. A
  // role without a record on a boss has nothing to claim there, and the search moves on to the
  // next one.
  return std::any_of(war->bossVos.begin(), war->bossVos.end(), [role](const auto& boss) {
    if (!boss || !boss->rankReward) return false;
    const auto mine = boss->GetChallengeVo(role->roleId);
    return mine && !mine->reward.empty() && !mine->hadGetReward;
  });
}

bool RedPointTool::ShouLingZhanEmail() {
  VEYRUN_HOTFIX(&RedPointTool::ShouLingZhanEmail);
  const ShouLingZhanEmailModel* mails = ModelOf(&ModelSet::shouLingZhanEmailModel);
  return mails && Open(Panels::ShouLingZhanPanel) && HoldsUnclaimedMail(mails->cells);
}

bool RedPointTool::ShenYuanCanZhan() {
  VEYRUN_HOTFIX(&RedPointTool::ShenYuanCanZhan);
  const ShenYuanModel* abyss = ModelOf(&ModelSet::shenYuanModel);
  if (!abyss || !Open(Panels::ShenYuanPanel) || !abyss->open) return false;
  // Lights while an abyss is assigned (a non-zero id) and its progress is still 0; the first step
  // of progress puts it out.
  return abyss->shenYuanData.shenYuanId != 0 && abyss->shenYuanData.progress == 0;
}

bool RedPointTool::ShenYuanEveryday() {
  VEYRUN_HOTFIX(&RedPointTool::ShenYuanEveryday);
  const ShenYuanModel* abyss = ModelOf(&ModelSet::shenYuanModel);
  if (!abyss || !Open(Panels::ShenYuanPanel) || !abyss->open) return false;
  // Written by the abyss entry screen as the same day number; any other number, larger too, lights it.
  const int32_t stored = AccountMarks::ReadInt(AccountMarks::Key("_ShenYuanEnterTip"), -1);
  // An account without the mark reads -1, which no present-day number equals, so the dot shows
  // until the mark is written.
  return stored != ShenYuanDayNumber(Now());
}

bool RedPointTool::ShenGeShiLian() {
  VEYRUN_HOTFIX(&RedPointTool::ShenGeShiLian);
  const ShenGeShiLianModel* trial = ModelOf(&ModelSet::shenGeShiLianModel);
  // It goes dark only when dailyBox and clickTip are both true; either one missing keeps it lit.
  // The gate is a fixed role level of 71 instead of a panel unlock.
  return trial && LevelAtLeast(71) && !(trial->dailyBox && trial->clickTip);
}

bool RedPointTool::ShenHuaShiLian() {
  VEYRUN_HOTFIX(&RedPointTool::ShenHuaShiLian);
  const ShenHuaShiLianModel* trial = ModelOf(&ModelSet::shenHuaShiLianModel);
  const StaticDataPool* tables = Store();
  // Held as a shared pointer, not a raw one, because the Report call in the loop is handed the
  // pool itself.
  const std::shared_ptr<StaticShenHuaBossPool> bosses = tables ? tables->staticShenHuaBossPool : nullptr;
  if (!trial || !bosses || !LevelAtLeast(101)) return false;
  for (const auto& vo : trial->vos) {
    if (!vo || !vo->open) continue;
    const std::vector<const StaticShenHuaBossVo*> rows = bosses->GetStaticDataVo(vo->type);
    // A trial type without boss rows cannot tell its attempts: it does not count.
    if (rows.empty()) {
      Report("ShenHuaShiLian", "ShenHuaBoss type", bosses, vo->type);
      continue;
    }
    // The first row of the type sets the attempt limit. With a challengeTime of 3, a used count of
    // 2 lights the dot and 3 moves on to the next open trial.
    if (vo->time < rows.front()->challengeTime) return true;
  }
  return false;
}

bool RedPointTool::JiTan() {
  VEYRUN_HOTFIX(&RedPointTool::JiTan);
  const JiTanModel* altar = ModelOf(&ModelSet::jiTanModel);
  const StaticDataPool* tables = Store();
  const StaticJiTanOpenPool* slots = tables ? tables->staticJiTanOpenPool.get() : nullptr;
  if (!altar || !slots || !Open(Panels::JiTanPanel)) return false;
  // The price is that of the next opening: with openNum at 3, row 4 is looked up. When no such row
  // exists there is nothing further to open, and the result is no.
  const StaticJiTanOpenVo* next = slots->GetStaticDataVoByOpenNum(IntMath::WrappingAdd(altar->openNum, 1));
  return next && altar->yinglingNum >= next->exp;
}

bool RedPointTool::XueZhan() {
  VEYRUN_HOTFIX(&RedPointTool::XueZhan);
  const XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  // The reward falls due at the tenth attack of the day, and taking it ends the dot.
  return arena && Open(Panels::XueZhanChallengePanel) && arena->todayAttackTimes >= 10 && !arena->todayReward;
}

// Looks for a gap in the saved formation in three steps: too few heroes placed, an empty skill
// slot, then an empty assist slot among those already opened. The first gap found answers yes, so
// the assist table is needed only when heroes and skills are complete.
bool RedPointTool::XueZhanBuZhen() {
  VEYRUN_HOTFIX(&RedPointTool::XueZhanBuZhen);
  ModelSet* models = ModelSet::Current();
  const std::shared_ptr<XueZhanModel> arena = models ? models->xueZhanModel : nullptr;
  const std::shared_ptr<BuZhenModel> formations = models ? models->buZhenModel : nullptr;
  // The lock test reads the role record; without one there is nothing to judge.
  if (!arena || !formations || !Role() || !Open(Panels::XueZhanChallengePanel) || arena->CheckLockBuZhen())
    return false;
  const std::shared_ptr<BuZhenVo> team = formations->GetSavedBuZhenVo(BuZhenModel::kXueZhanIndex);
  if (!team) return Report("XueZhanBuZhen", "formation", formations, BuZhenModel::kXueZhanIndex);
  // The size is cast to a signed type so that a negative shangzhenNum compares as a small number
  // and not as a huge unsigned one.
  if (static_cast<int64_t>(team->poses.size()) < formations->shangzhenNum) return true;
  // A skill id of 0 marks a slot with nothing in it.
  if (Contains(team->skills, 0)) return true;
  const StaticDataPool* tables = Store();
  const StaticXueZhanZhuZhanOpenPool* assists = tables ? tables->staticXueZhanZhuZhanOpenPool.get() : nullptr;
  if (!assists) return false;
  // Table row i describes entry i of zhuzhans. The index ties the two lists together, so filtering
  // or sorting the rows would check the wrong slots.
  for (size_t i = 0; i < assists->datapool.size(); ++i) {
    // A slot opens once totalBattleTime reaches its battleTime. Example: rows asking for 0, 20 and
    // 50 with a total of 30 open slots 0 and 1; entries {7, 0} light the dot because slot 1 is
    // empty, while {7, 9} do not.
    if (assists->datapool[i].battleTime > arena->totalBattleTime) continue;
    // An opened slot the server sent no entry for is not known to be empty.
    if (i >= arena->zhuzhans.size()) {
      Report("XueZhanBuZhen", "assist entry", arena, static_cast<int64_t>(i));
      continue;
    }
    if (arena->zhuzhans[i] == 0) return true;
  }
  return false;
}

bool RedPointTool::XueZhanBiWu() {
  VEYRUN_HOTFIX(&RedPointTool::XueZhanBiWu);
  XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  const XueZhanBiWuModel* bracket = ModelOf(&ModelSet::xueZhanBiWuModel);
  if (!arena || !bracket || !Open(Panels::XueZhanChallengePanel)) return false;
  using Match = XueZhanBiWuModel::Match;
  // Listed from the smallest round up, as BracketBet takes the first one that is filled. This
  // contest has no round of 64, hence the plain false passed for its bets.
  const std::vector<std::pair<int32_t, const std::vector<Match>*>> rounds{
      {4, &bracket->biwu4}, {8, &bracket->biwu8}, {16, &bracket->biwu16}, {32, &bracket->biwu32}};
  return BracketBet(bracket->biwu2, rounds, false,
                    [arena](int32_t stage, int32_t type) { return arena->GetTargetTime(stage, type); });
}

bool RedPointTool::XueZhanEmail() {
  VEYRUN_HOTFIX(&RedPointTool::XueZhanEmail);
  const XueZhanEmailModel* mails = ModelOf(&ModelSet::xueZhanEmailModel);
  // Only the mail list decides; unlike ShouLingZhanEmail, no panel unlock is asked for.
  return mails && HoldsUnclaimedMail(mails->cells);
}

bool RedPointTool::WeiMianZhanBaoMing() {
  VEYRUN_HOTFIX(&RedPointTool::WeiMianZhanBaoMing);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  if (!contest || !Open(Panels::WeiMianZhanPanel)) return false;
  // Stage -1 is the sign-up window. The dot ends as soon as baoming is set, which is also what
  // InWeiMianZhanPreliminary requires for the next stage.
  return StrictlyInside(contest->GetTargetTime(-1, 1), Now(), contest->GetTargetTime(-1, 2)) && !contest->baoming;
}

bool RedPointTool::WeiMianZhanDuanWeiReward() {
  VEYRUN_HOTFIX(&RedPointTool::WeiMianZhanDuanWeiReward);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const StaticDataPool* tables = Store();
  const StaticWeiMianZhanJiFenPool* ranks = tables ? tables->staticWeiMianZhanJiFenPool.get() : nullptr;
  if (!contest || !ranks || !InWeiMianZhanPreliminary(*contest)) return false;
  // A rank reward is due when its starting score is no higher than saijiMaxJiFen and its id is not
  // among those taken. With a maximum of 1200, an untaken row starting at 1000 lights the dot and
  // one starting at 1500 does not.
  return std::any_of(ranks->datapool.begin(), ranks->datapool.end(), [contest](const StaticWeiMianZhanJiFenVo& row) {
    return !Contains(contest->rewards, row.id) && row.startJiFen <= contest->saijiMaxJiFen;
  });
}

bool RedPointTool::WeiMianZhanDailyReward() {
  VEYRUN_HOTFIX(&RedPointTool::WeiMianZhanDailyReward);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  if (!contest || !InWeiMianZhanPreliminary(*contest)) return false;
  // No fight yet is a call to fight; the tenth fight opens the daily reward.
  return contest->todayTimes == 0 || (contest->todayTimes >= 10 && !contest->todayReward);
}

bool RedPointTool::WeiMianZhanBiWu() {
  VEYRUN_HOTFIX(&RedPointTool::WeiMianZhanBiWu);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const WeiMianZhanBiWuModel* bracket = ModelOf(&ModelSet::weiMianZhanBiWuModel);
  if (!contest || !bracket || !Open(Panels::WeiMianZhanPanel)) return false;
  using Match = WeiMianZhanBiWuModel::Match;
  const std::vector<std::pair<int32_t, const std::vector<Match>*>> rounds{{4, &bracket->biwu4},
                                                                          {8, &bracket->biwu8},
                                                                          {16, &bracket->biwu16},
                                                                          {32, &bracket->biwu32},
                                                                          {64, &bracket->biwu64}};
  // Bets on the round of 64 are read from ya64: a non-empty list means a stake was placed. The
  // smaller rounds are judged by the stakes on their own matches.
  return BracketBet(bracket->biwu2, rounds, !contest->ya64.empty(),
                    [contest](int32_t stage, int32_t type) { return contest->GetTargetTime(stage, type); });
}

bool RedPointTool::WeiMianZhanEmail() {
  VEYRUN_HOTFIX(&RedPointTool::WeiMianZhanEmail);
  const WeiMianZhanEmailModel* mails = ModelOf(&ModelSet::weiMianZhanEmailModel);
  return mails && HoldsUnclaimedMail(mails->cells);
}

bool RedPointTool::CaiCai() {
  VEYRUN_HOTFIX(&RedPointTool::CaiCai);
  const DravikCCCModel* guess = ModelOf(&ModelSet::dravikCCCModel);
  const RoleVo* role = Role();
  if (!guess || !role || role->level < 14) return false;
  if (!StrictlyInside(guess->startTime, Now(), guess->endTime)) return false;
  const StaticDataPool* tables = Store();
  const std::shared_ptr<StaticCaiCaiYaZhuPool> stakes = tables ? tables->staticCaiCaiYaZhuPool : nullptr;
  if (!stakes) return false;
  // The smallest stake is the first number of the first row. Both levels must be non-empty before
  // that value is read below.
  if (stakes->datapool.empty() || stakes->datapool.front().num.empty())
    return Report("CaiCai", "CaiCaiYaZhu smallest stake of row", stakes, 0);
  // All three conditions must hold for the dot to go dark. Example with a smallest stake of 100:
  // ccbi 50, a non-zero lingquCCbi and huanlebi 99 leave nothing to do, while huanlebi 100 alone
  // turns the dot on again.
  const bool nothingToDo =
      role->ccbi < stakes->datapool.front().num.front() && guess->lingquCCbi != 0 && role->huanlebi <= 99;
  return !nothingToDo;
}

// Judges one map, and every condition must pass: a nandu above 0, the map's tip task currently
// held, the role level if the map sets one, and enough points on up to two other maps.
bool RedPointTool::TanSuoDiYuMode(const StaticTanSuoMapVo& map) {
  VEYRUN_HOTFIX(&RedPointTool::TanSuoDiYuMode, map);
  const TanSuoModel* exploration = ModelOf(&ModelSet::tanSuoModel);
  const RoleVo* role = Role();
  if (!exploration || !role || map.nandu <= 0) return false;
  const bool tipTaskHeld = std::any_of(exploration->tasks.begin(), exploration->tasks.end(),
                                       [&map](const auto& task) { return task && task->id == map.tipTaskId; });
  if (!tipTaskHeld) return false;
  if (map.openWeiJie != 0 && role->level < map.openWeiJie) return false;
  for (const Tables::IntPair& need : {map.mapProgress1, map.mapProgress2}) {
    // An x of 0 means that this requirement is not set. Otherwise x is the id of another map and y
    // the points needed there.
    if (need.x == 0) continue;
    const std::shared_ptr<TanSuoMapVo> done = exploration->GetMapVo(need.x);
    // A map without a record counts as not reached. For a requirement of {12, 300}, map 12 must
    // have a totalJiFen of at least 300.
    if (!done || done->totalJiFen < need.y) return false;
  }
  return true;
}

bool RedPointTool::TanSuoDiYu() {
  VEYRUN_HOTFIX(&RedPointTool::TanSuoDiYu);
  const StaticDataPool* tables = Store();
  const StaticTanSuoMapPool* maps = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  if (!maps) return false;
  // The table, not the player's map list, is scanned, so maps without a player record are judged
  // as well.
  return std::any_of(maps->datapool.begin(), maps->datapool.end(),
                     [](const StaticTanSuoMapVo& map) { return TanSuoDiYuMode(map); });
}

bool RedPointTool::TanSuoProgressBox(const TanSuoMapVo& map) {
  VEYRUN_HOTFIX(&RedPointTool::TanSuoProgressBox, map);
  for (const TanSuoProgressVo& entry : map.boxProgressVoList) {
    const StaticTanSuoProgressVo* row = entry.staticTanSuoProgressVo.get();
    // Entries without a table row and boxes already taken are passed over, leaving only boxes that
    // could still be claimed.
    if (!row || Contains(map.lingquBoxProgressList, row->id)) continue;
    // A box without its points can never be earned; the other boxes still count.
    if (row->param.empty()) {
      Report("TanSuoProgressBox", "TanSuoProgress box points of row", entry.staticTanSuoProgressVo, row->id);
      continue;
    }
    // The first parameter is the box's price in map points: a box at 60 lights with a totalJiFen
    // of 60 or more.
    if (row->param.front() <= map.totalJiFen) return true;
  }
  return false;
}

bool RedPointTool::TanSuoProgressList(const TanSuoMapVo& map) {
  VEYRUN_HOTFIX(&RedPointTool::TanSuoProgressList, map);
  return std::any_of(map.progressVoList.begin(), map.progressVoList.end(), [&map](const TanSuoProgressVo& entry) {
    const StaticTanSuoProgressVo* row = entry.staticTanSuoProgressVo.get();
    // Here the number of parameters is the target, not their values: a row with three parameters
    // is complete at progress 3. The size is cast to a signed type so that a negative progress
    // stays below it.
    return row && !Contains(map.lingquProgressList, row->id) &&
           entry.progress >= static_cast<int64_t>(row->param.size());
  });
}

bool RedPointTool::TanSuoProgress(const TanSuoMapVo& map) {
  VEYRUN_HOTFIX(&RedPointTool::TanSuoProgress, map);
  // Boxes are checked first, and the list is scanned only when no box is waiting. The two keep
  // separate lists of taken rewards.
  return TanSuoProgressBox(map) || TanSuoProgressList(map);
}

}  // namespace Veyrun
