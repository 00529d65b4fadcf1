/*
 * Binds the numbered cells of the tower, boss, raid, shop and ranking tables to the fields of
 * their row structs, and answers lookups over the loaded rows. Layout gives the cell-to-field map
 * of one row type, and the pool of that type holds the rows in the inherited datapool, in file
 * order. Lookups by key scan with a predicate through First, while the maximum and jump lookups
 * read datapool directly from its end and so depend on the row order. The lookups are const and
 * share no state beyond datapool. Each one passes its own address and arguments to a hot-fix hook
 * before its own body runs.
 */
#include "tables/exploration/TowerTables.h"

#include <algorithm>

#include "base/HotFix.h"

namespace Veyrun {

using Tables::TableLayout;

// The layout is a function-local static: it is built on the first call, under the language's
// thread-safe initialisation, and the same object is returned by reference for the rest of the
// run. The number in each call is the cell's index in the row, from 0, so a column inserted in the
// table means renumbering all the entries behind it.
const TableLayout<StaticWuJinVo>& StaticWuJinVo::Layout() {
  static const TableLayout<StaticWuJinVo> layout = TableLayout<StaticWuJinVo>()
                                                       .Int32(0, &StaticWuJinVo::level)
                                                       .Text(1, &StaticWuJinVo::levelName)
                                                       .Int32(2, &StaticWuJinVo::battleId)
                                                       .Rewards(3, &StaticWuJinVo::drops)
                                                       .Int32(4, &StaticWuJinVo::buff)
                                                       .Int32(5, &StaticWuJinVo::maxBuff)
                                                       .Float(6, &StaticWuJinVo::guajiExp)
                                                       .Float(7, &StaticWuJinVo::guajiGold)
                                                       .Float(8, &StaticWuJinVo::guajiChenLiePinYuanShi);
  return layout;
}

// Compares the level stored in the row, not the row's position, so gaps in the levels or a table
// starting above 1 do not shift the result.
const StaticWuJinVo* StaticWuJinPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticWuJinPool::GetStaticDataVo, this, level);
  return First([level](const StaticWuJinVo& vo) { return vo.level == level; });
}

// Differs from the one-team floor in carrying two battle ids (cells 2 and 3) and two reward lists
// (cells 4 and 5), which moves buff and maxBuff to cells 6 and 7. The two layouts are therefore
// not interchangeable although both have 9 cells.
const TableLayout<StaticWuJinVo2>& StaticWuJinVo2::Layout() {
  static const TableLayout<StaticWuJinVo2> layout = TableLayout<StaticWuJinVo2>()
                                                        .Int32(0, &StaticWuJinVo2::level)
                                                        .Text(1, &StaticWuJinVo2::levelName)
                                                        .Int32(2, &StaticWuJinVo2::battleId1)
                                                        .Int32(3, &StaticWuJinVo2::battleId2)
                                                        .Rewards(4, &StaticWuJinVo2::drops)
                                                        .Rewards(5, &StaticWuJinVo2::everydayDrops)
                                                        .Int32(6, &StaticWuJinVo2::buff)
                                                        .Int32(7, &StaticWuJinVo2::maxBuff)
                                                        .Int32(8, &StaticWuJinVo2::manhuangLevel);
  return layout;
}

// The key is the stage's own level. The tower floor in manhuangLevel is not checked here, so a row
// found says nothing about whether the player may enter it.
const StaticWuJinVo2* StaticWuJinPool2::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticWuJinPool2::GetStaticDataVo, this, level);
  return First([level](const StaticWuJinVo2& vo) { return vo.level == level; });
}

// Cells 0 to 3 have the same meaning and types as the first four of a tower floor, but the row
// ends there.
const TableLayout<StaticWuXianBossVo>& StaticWuXianBossVo::Layout() {
  static const TableLayout<StaticWuXianBossVo> layout = TableLayout<StaticWuXianBossVo>()
                                                            .Int32(0, &StaticWuXianBossVo::level)
                                                            .Text(1, &StaticWuXianBossVo::levelName)
                                                            .Int32(2, &StaticWuXianBossVo::battleId)
                                                            .Rewards(3, &StaticWuXianBossVo::drops);
  return layout;
}

// An exact match on the level: a level past the last row is not lowered to it. GetStaticMaxLevel
// gives the bound a caller can clamp to.
const StaticWuXianBossVo* StaticWuXianBossPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticWuXianBossPool::GetStaticDataVo, this, level);
  return First([level](const StaticWuXianBossVo& vo) { return vo.level == level; });
}

// Reads one row instead of searching for a maximum, so it is right only while the highest level
// stands last. Rows 8, 9, 10 give 10, but a row for level 3 added below them would turn the answer
// into 3. The empty test comes first because back() on an empty container is undefined.
int32_t StaticWuXianBossPool::GetStaticMaxLevel() const {
  VEYRUN_HOTFIX(&StaticWuXianBossPool::GetStaticMaxLevel, this);
  return datapool.empty() ? 0 : datapool.back().level;
}

// Cell 3 is a plain amount read as an integer, where the endless-boss table has a reward list in
// the same place.
const TableLayout<StaticZJWXBossVo>& StaticZJWXBossVo::Layout() {
  static const TableLayout<StaticZJWXBossVo> layout = TableLayout<StaticZJWXBossVo>()
                                                          .Int32(0, &StaticZJWXBossVo::level)
                                                          .Text(1, &StaticZJWXBossVo::levelName)
                                                          .Int32(2, &StaticZJWXBossVo::battleId)
                                                          .Int32(3, &StaticZJWXBossVo::zjwxBiRew)
                                                          .Int32(4, &StaticZJWXBossVo::jumpLv);
  return layout;
}

// Finds the row by exact level. The jump level plays no part here; GetCanJumpLv is the lookup that
// weighs it.
const StaticZJWXBossVo* StaticZJWXBossPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticZJWXBossPool::GetStaticDataVo, this, level);
  return First([level](const StaticZJWXBossVo& vo) { return vo.level == level; });
}

// The result points at the row inside datapool, so it stays valid only as long as the pool keeps
// its rows in place. "Max" rests on the ascending file order, as no levels are compared.
const StaticZJWXBossVo* StaticZJWXBossPool::GetMaxStaDataVo() const {
  VEYRUN_HOTFIX(&StaticZJWXBossPool::GetMaxStaDataVo, this);
  return datapool.empty() ? nullptr : &datapool.back();
}

// Takes the first fit from the end, so the result is the highest level only if levels ascend. With
// levels 1 to 4 and jump levels 0, 10, 20, 30, a role of level 25 fails at 30, passes at 20 and
// gets level 3. The jump levels themselves need no order, since a row that does not fit is skipped
// and the walk goes on.
int32_t StaticZJWXBossPool::GetCanJumpLv(int32_t playerLv) const {
  VEYRUN_HOTFIX(&StaticZJWXBossPool::GetCanJumpLv, this, playerLv);
  // The first row is where every player starts, never a jump target.
  for (size_t i = datapool.size(); i-- > 1;) {
    // The loop test compares i before lowering it, so three rows visit indexes 2 and 1. A table of
    // one row or none never gets here.
    const StaticZJWXBossVo& vo = datapool[i];
    // The lower bound of 1 is needed for rows that allow no jump: a jump level of 0 would
    // otherwise pass for every role level from 0 up and win over the real targets below it.
    if (vo.jumpLv >= 1 && vo.jumpLv <= playerLv) return vo.level;
  }
  // Reached when no row fits, including a role below every positive jump level. Callers have to
  // treat 0 as "no jump" and not as a level.
  return 0;
}

// Cells 3 to 6 are four separate reward lists of the same type, so swapping two of their numbers
// would still compile and would hand out the wrong rewards.
const TableLayout<StaticShouLingZhanVo>& StaticShouLingZhanVo::Layout() {
  static const TableLayout<StaticShouLingZhanVo> layout = TableLayout<StaticShouLingZhanVo>()
                                                              .Int32(0, &StaticShouLingZhanVo::id)
                                                              .Int32(1, &StaticShouLingZhanVo::battleId)
                                                              .Int32(2, &StaticShouLingZhanVo::damageShouLingBi)
                                                              .Rewards(3, &StaticShouLingZhanVo::winReward)
                                                              .Rewards(4, &StaticShouLingZhanVo::zhaohuanReward)
                                                              .Rewards(5, &StaticShouLingZhanVo::canyuReward)
                                                              .Rewards(6, &StaticShouLingZhanVo::loseReward)
                                                              .Int32(7, &StaticShouLingZhanVo::bossLevel)
                                                              .Int32(8, &StaticShouLingZhanVo::zhaohuanJiFen)
                                                              .Int32(9, &StaticShouLingZhanVo::jishaJiFen)
                                                              .Int32(10, &StaticShouLingZhanVo::timeJiFen)
                                                              .Text(11, &StaticShouLingZhanVo::desc)
                                                              .Int32(12, &StaticShouLingZhanVo::heroId);
  return layout;
}

// Searches by the fight alone and ignores id and bossLevel. The other overload takes the raid boss
// and its level instead; as both begin with an int32_t, the number of arguments decides which one
// a call reaches.
const StaticShouLingZhanVo* StaticShouLingZhanPool::GetStaticDataVo(int32_t battleId) const {
  using Sig = const StaticShouLingZhanVo* (StaticShouLingZhanPool::*)(int32_t) const;
  // The method is overloaded, so its bare address is ambiguous and the cast to Sig picks this one.
  // The name is spelled out to keep the two overloads' hooks apart.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShouLingZhanPool::GetStaticDataVo), "StaticShouLingZhanPool.GetStaticDataVo",
                   this, battleId);
  return First([battleId](const StaticShouLingZhanVo& vo) { return vo.battleId == battleId; });
}

// Finds the row of one raid boss at one boss level, with the level capped first.
const StaticShouLingZhanVo* StaticShouLingZhanPool::GetStaticDataVo(int32_t id, int32_t bossLevel) const {
  using Sig = const StaticShouLingZhanVo* (StaticShouLingZhanPool::*)(int32_t, int32_t) const;
  // This hook's name differs from the method's own name, as the one-argument overload already uses
  // that. It receives the level as passed in, before the cap.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShouLingZhanPool::GetStaticDataVo),
                   "StaticShouLingZhanPool.GetStaticDataVoByBossLevel", this, id, bossLevel);
  // Only the upper end is limited: 45 becomes 30 and 12 stays 12, while 0 or a negative level goes
  // through unchanged and matches only a row that carries that very number.
  const int32_t level = std::min(bossLevel, kMaxBossLevel);
  // Both parts are needed, because the same id comes back in one row per boss level.
  return First([id, level](const StaticShouLingZhanVo& vo) { return vo.id == id && vo.bossLevel == level; });
}

// Offers and prices alternate: offer n sits in cell 2n - 1 and its price in cell 2n, so item3 is
// cell 5 and price3 cell 6. The group's reward follows the fifth pair in cell 11.
const TableLayout<StaticShouLingZhanShopVo>& StaticShouLingZhanShopVo::Layout() {
  static const TableLayout<StaticShouLingZhanShopVo> layout = TableLayout<StaticShouLingZhanShopVo>()
                                                                  .Int32(0, &StaticShouLingZhanShopVo::id)
                                                                  .Rewards(1, &StaticShouLingZhanShopVo::item1)
                                                                  .Int32(2, &StaticShouLingZhanShopVo::price1)
                                                                  .Rewards(3, &StaticShouLingZhanShopVo::item2)
                                                                  .Int32(4, &StaticShouLingZhanShopVo::price2)
                                                                  .Rewards(5, &StaticShouLingZhanShopVo::item3)
                                                                  .Int32(6, &StaticShouLingZhanShopVo::price3)
                                                                  .Rewards(7, &StaticShouLingZhanShopVo::item4)
                                                                  .Int32(8, &StaticShouLingZhanShopVo::price4)
                                                                  .Rewards(9, &StaticShouLingZhanShopVo::item5)
                                                                  .Int32(10, &StaticShouLingZhanShopVo::price5)
                                                                  .Rewards(11, &StaticShouLingZhanShopVo::reward);
  return layout;
}

// Returns a whole group with its five offers. Choosing an offer and its matching price is left to
// the caller.
const StaticShouLingZhanShopVo* StaticShouLingZhanShopPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShouLingZhanShopPool::GetStaticDataVo, this, id);
  return First([id](const StaticShouLingZhanShopVo& vo) { return vo.id == id; });
}

// The daily rewards come before the defeat rewards; both cells hold the same type, so only the
// index tells them apart.
const TableLayout<StaticShuangMianBossVo>& StaticShuangMianBossVo::Layout() {
  static const TableLayout<StaticShuangMianBossVo> layout = TableLayout<StaticShuangMianBossVo>()
                                                                .Int32(0, &StaticShuangMianBossVo::id)
                                                                .Int32(1, &StaticShuangMianBossVo::battleId)
                                                                .Rewards(2, &StaticShuangMianBossVo::dailyRewards)
                                                                .Rewards(3, &StaticShuangMianBossVo::defeatRewards)
                                                                .Text(4, &StaticShuangMianBossVo::desc)
                                                                .Int32(5, &StaticShuangMianBossVo::heroId);
  return layout;
}

// The id is the face, 1 or 2, and not the battle id in the next cell.
const StaticShuangMianBossVo* StaticShuangMianBossPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShuangMianBossPool::GetStaticDataVo, this, id);
  return First([id](const StaticShuangMianBossVo& vo) { return vo.id == id; });
}

// Damage is read as 64 bits, since a total may pass 2,147,483,647, the most an Int32 cell could
// hold.
const TableLayout<StaticShuangMianBossDamageVo>& StaticShuangMianBossDamageVo::Layout() {
  static const TableLayout<StaticShuangMianBossDamageVo> layout =
      TableLayout<StaticShuangMianBossDamageVo>()
          .Int32(0, &StaticShuangMianBossDamageVo::id)
          .Int64(1, &StaticShuangMianBossDamageVo::damage)
          .Rewards(2, &StaticShuangMianBossDamageVo::dailyRewards)
          .Text(3, &StaticShuangMianBossDamageVo::desc);
  return layout;
}

// Looks a band up by its id. It does not compare damage, so finding the band that a damage total
// reaches takes a walk over the rows elsewhere.
const StaticShuangMianBossDamageVo* StaticShuangMianBossDamagePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShuangMianBossDamagePool::GetStaticDataVo, this, id);
  return First([id](const StaticShuangMianBossDamageVo& vo) { return vo.id == id; });
}

// Both rank cells are inclusive bounds; a band for a single rank has the same number in each.
const TableLayout<StaticWXBossRankVo>& StaticWXBossRankVo::Layout() {
  static const TableLayout<StaticWXBossRankVo> layout = TableLayout<StaticWXBossRankVo>()
                                                            .Int32(0, &StaticWXBossRankVo::rankA)
                                                            .Int32(1, &StaticWXBossRankVo::rankB)
                                                            .Rewards(2, &StaticWXBossRankVo::reward);
  return layout;
}

// With bands 1-1, 2-10 and 11-50, rank 7 gets the second band, rank 0 the third, and rank 60
// matches none. The test for 0 must come before the search, as 0 lies below a first band that
// starts at 1.
const StaticWXBossRankVo* StaticWXBossRankPool::GetStaticDataVo(int32_t rankLv) const {
  VEYRUN_HOTFIX(&StaticWXBossRankPool::GetStaticDataVo, this, rankLv);
  // Players without a rank get the last band.
  if (rankLv == 0 && !datapool.empty()) return &datapool.back();
  // On an empty table rank 0 also arrives here and finds no row to match.
  return First([rankLv](const StaticWXBossRankVo& vo) { return vo.rankA <= rankLv && rankLv <= vo.rankB; });
}

// Takes the end of the last band, not its start: a last band of 11-50 gives 50. This relies on the
// bands ascending in the file.
int32_t StaticWXBossRankPool::GetStaticMaxLevel() const {
  VEYRUN_HOTFIX(&StaticWXBossRankPool::GetStaticMaxLevel, this);
  return datapool.empty() ? 0 : datapool.back().rankB;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticWuJinVo, StaticWuJinPool>;
// Each of these lines answers an extern template declaration in the header, which stops other
// sources from instantiating the class themselves. Without its line here, a pool's non-inline
// members would be missing at link time.
template class Tables::ListPool<StaticWuJinVo2, StaticWuJinPool2>;
template class Tables::ListPool<StaticWuXianBossVo, StaticWuXianBossPool>;
template class Tables::ListPool<StaticZJWXBossVo, StaticZJWXBossPool>;
template class Tables::ListPool<StaticShouLingZhanVo, StaticShouLingZhanPool>;
template class Tables::ListPool<StaticShouLingZhanShopVo, StaticShouLingZhanShopPool>;
template class Tables::ListPool<StaticShuangMianBossVo, StaticShuangMianBossPool>;
template class Tables::ListPool<StaticShuangMianBossDamageVo, StaticShuangMianBossDamagePool>;
template class Tables::ListPool<StaticWXBossRankVo, StaticWXBossRankPool>;
// The makers run parallel to the list above, one for each pool class; a new pool in this file
// takes a line in both.
template struct Tables::PoolMaker<StaticWuJinPool>;
template struct Tables::PoolMaker<StaticWuJinPool2>;
template struct Tables::PoolMaker<StaticWuXianBossPool>;
template struct Tables::PoolMaker<StaticZJWXBossPool>;
template struct Tables::PoolMaker<StaticShouLingZhanPool>;
template struct Tables::PoolMaker<StaticShouLingZhanShopPool>;
template struct Tables::PoolMaker<StaticShuangMianBossPool>;
template struct Tables::PoolMaker<StaticShuangMianBossDamagePool>;
template struct Tables::PoolMaker<StaticWXBossRankPool>;

}  // namespace Veyrun
