/*
 * Maps the cells of the season and trial tables onto row structs and answers lookups over the
 * loaded rows. Each row type's Layout() names the cell behind each field, with hooks for cells
 * that fill more than one field, and the pools search the rows built that way. Most lookups want
 * an exact match on their keys. The two that take points or star levels instead keep the last row
 * that fits, so they depend on the order of rows in the table. The instantiations at the end pair
 * with the header's extern template declarations.
 */
#include "tables/exploration/AbyssTables.h"

#include <string_view>

#include "base/HotFix.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// One cell fills both halves of realSize, which a single Int32 column cannot do, so the layout
// calls this as a hook. The result of ReadRealPos is handed back unchanged, so a failed read
// reaches the layout as false.
bool ReadMapSize(StaticShenGeShiLianMapVo& vo, const RowCells& cells) {
  return Tables::ReadRealPos(cells, 5, vo.realSize.x, vo.realSize.y);
}

// Works like ReadMapSize, on cell 6. Only the real start point is stored; this row type has no
// map-cell fields to derive from it.
bool ReadMapStart(StaticShenGeShiLianMapVo& vo, const RowCells& cells) {
  return Tables::ReadRealPos(cells, 6, vo.startPos.x, vo.startPos.y);
}

}  // namespace

// --- Abyss season levels

const TableLayout<StaticShenYuanVo>& StaticShenYuanVo::Layout() {
  // The static local is built on the first call, which C++ makes thread-safe, and later calls
  // return the same object, so the reference stays good. Cell numbers count from 0: a column
  // inserted into the table shifts the numbers after it, and they must be changed here too.
  static const TableLayout<StaticShenYuanVo> layout = TableLayout<StaticShenYuanVo>()
                                                          .Int32(0, &StaticShenYuanVo::id)
                                                          .Int32(1, &StaticShenYuanVo::level)
                                                          .Int32(2, &StaticShenYuanVo::startLevel)
                                                          .Int32(3, &StaticShenYuanVo::endLevel)
                                                          .Int32(4, &StaticShenYuanVo::nandu)
                                                          .Int32(5, &StaticShenYuanVo::jifen)
                                                          .Int32(6, &StaticShenYuanVo::koufen);
  return layout;
}

const StaticShenYuanVo* StaticShenYuanPool::GetStaticDataVo(int32_t id) const {
  using Sig = const StaticShenYuanVo* (StaticShenYuanPool::*)(int32_t) const;
  // The method name is overloaded, so its bare address would be ambiguous; the cast to Sig picks
  // the one-argument form. The overload below passes a different name string to keep the two hooks
  // apart.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShenYuanPool::GetStaticDataVo), "StaticShenYuanPool.GetStaticDataVo", this,
                   id);
  return First([id](const StaticShenYuanVo& vo) { return vo.id == id; });
}

// With role levels 1 to 50 as the band and thresholds 0, 100 and 300, level 30 with 150 points
// takes the first two rows, stops at 300 and returns the row for 100. This relies on ascending
// thresholds: were 300 listed before 100, the walk would stop early and return the row for 0.
const StaticShenYuanVo* StaticShenYuanPool::GetStaticDataVo(int32_t level, int32_t jifen) const {
  using Sig = const StaticShenYuanVo* (StaticShenYuanPool::*)(int32_t, int32_t) const;
  // The hook stands before the clamp below, so it is given the points as the caller passed them,
  // possibly negative.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShenYuanPool::GetStaticDataVo), "StaticShenYuanPool.GetStaticDataVoByJifen",
                   this, level, jifen);
  // Without this, -20 points would miss even a first threshold of 0 and the answer would be null
  // instead of the band's lowest row.
  if (jifen < 0) jifen = 0;
  const StaticShenYuanVo* answer = nullptr;
  for (const StaticShenYuanVo& vo : datapool) {
    // Skips the row instead of ending the walk, so rows of other bands may stand before, after or
    // between the wanted ones. Levels equal to startLevel or endLevel belong to the band.
    if (level < vo.startLevel || level > vo.endLevel) continue;
    // The first threshold of the band that the points miss ends the walk.
    if (jifen < vo.jifen) return answer;
    // Points equal to the threshold also get here: 100 points earn the row that needs 100.
    answer = &vo;
  }
  // Reached when the points meet every threshold of the band, which gives its last row, or when no
  // band holds the level, which gives null.
  return answer;
}

// --- Abyss stages

const TableLayout<StaticShenYuanBattleVo>& StaticShenYuanBattleVo::Layout() {
  static const TableLayout<StaticShenYuanBattleVo> layout = TableLayout<StaticShenYuanBattleVo>()
                                                                .Int32(0, &StaticShenYuanBattleVo::id)
                                                                .Int32(1, &StaticShenYuanBattleVo::progress)
                                                                .Int32(2, &StaticShenYuanBattleVo::battleId)
                                                                .Rewards(3, &StaticShenYuanBattleVo::reward);
  return layout;
}

// The id is that of the season level and repeats across its stages, so only id and progress
// together pick out a row.
const StaticShenYuanBattleVo* StaticShenYuanBattlePool::GetStaticDataVo(int32_t id, int32_t progress) const {
  VEYRUN_HOTFIX(&StaticShenYuanBattlePool::GetStaticDataVo, this, id, progress);
  return First([id, progress](const StaticShenYuanBattleVo& vo) { return vo.id == id && vo.progress == progress; });
}

// --- Abyss rank rewards

const TableLayout<StaticShenYuanRewardVo>& StaticShenYuanRewardVo::Layout() {
  // The cell order is this table's own: jifen is cell 2 here but cell 5 in StaticShenYuanVo, so
  // column lists cannot be copied between the two.
  static const TableLayout<StaticShenYuanRewardVo> layout = TableLayout<StaticShenYuanRewardVo>()
                                                                .Int32(0, &StaticShenYuanRewardVo::id)
                                                                .Int32(1, &StaticShenYuanRewardVo::rank)
                                                                .Int32(2, &StaticShenYuanRewardVo::jifen)
                                                                .Rewards(3, &StaticShenYuanRewardVo::reward);
  return layout;
}

// The rank must match exactly. With rows for ranks 1 and 5, rank 3 matches neither; there is no
// fallback to a neighbouring rank.
const StaticShenYuanRewardVo* StaticShenYuanRewardPool::GetStaticDataVo(int32_t id, int32_t rank) const {
  using Sig = const StaticShenYuanRewardVo* (StaticShenYuanRewardPool::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShenYuanRewardPool::GetStaticDataVo),
                   "StaticShenYuanRewardPool.GetStaticDataVoByRank", this, id, rank);
  return First([id, rank](const StaticShenYuanRewardVo& vo) { return vo.id == id && vo.rank == rank; });
}

std::vector<const StaticShenYuanRewardVo*> StaticShenYuanRewardPool::GetStaticDataVo(int32_t id) const {
  using Sig = std::vector<const StaticShenYuanRewardVo*> (StaticShenYuanRewardPool::*)(int32_t) const;
  // Here the plain hook name belongs to the list overload, and the single-row overload above
  // carries the "ByRank" suffix. A swapped pair of strings would still compile.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticShenYuanRewardPool::GetStaticDataVo),
                   "StaticShenYuanRewardPool.GetStaticDataVo", this, id);
  return All([id](const StaticShenYuanRewardVo& vo) { return vo.id == id; });
}

// --- Abyss hero bonuses

const TableLayout<StaticShenYuanBuffVo>& StaticShenYuanBuffVo::Layout() {
  static const TableLayout<StaticShenYuanBuffVo> layout = TableLayout<StaticShenYuanBuffVo>()
                                                              .Int32(0, &StaticShenYuanBuffVo::heroId)
                                                              .Int32(1, &StaticShenYuanBuffVo::get)
                                                              .Int32(2, &StaticShenYuanBuffVo::xing)
                                                              .Int32(3, &StaticShenYuanBuffVo::shouhuxing)
                                                              .Int32(4, &StaticShenYuanBuffVo::buff);
  return layout;
}

// Suppose a hero's steps need (xing, shouhuxing) of (1, 0), (3, 0) and (5, 2). Levels 5 and 1 pass
// the first two, fail the third on shouhuxing, and return the (3, 0) step.
const StaticShenYuanBuffVo* StaticShenYuanBuffPool::GetStaticDataVo(int32_t heroId, int32_t xing,
                                                                    int32_t shouhuxing) const {
  VEYRUN_HOTFIX(&StaticShenYuanBuffPool::GetStaticDataVo, this, heroId, xing, shouhuxing);
  const std::vector<StaticShenYuanBuffVo>* steps = GetGroup(heroId);
  // A hero without rows has no group, so this test must come before the loop dereferences the
  // pointer.
  if (!steps) return nullptr;
  const StaticShenYuanBuffVo* answer = nullptr;
  // A step that fails does not end the loop, unlike the season walk, because two conditions are
  // tested and a later step may still pass. The last fit wins by position; the buff values are
  // never compared.
  for (const StaticShenYuanBuffVo& vo : *steps)
    if (vo.xing <= xing && vo.shouhuxing <= shouhuxing) answer = &vo;
  return answer;
}

// --- Trial maps

const TableLayout<StaticShenGeShiLianMapVo>& StaticShenGeShiLianMapVo::Layout() {
  // Cells 5 and 6 are filled by the two hooks, which hold those numbers themselves, so moving
  // either column means editing the hook and not this list.
  static const TableLayout<StaticShenGeShiLianMapVo> layout = TableLayout<StaticShenGeShiLianMapVo>()
                                                                  .Int32(0, &StaticShenGeShiLianMapVo::type)
                                                                  .Int32(1, &StaticShenGeShiLianMapVo::id)
                                                                  .List(2, &StaticShenGeShiLianMapVo::levels, '|', true)
                                                                  .Text(3, &StaticShenGeShiLianMapVo::mapData)
                                                                  .Text(4, &StaticShenGeShiLianMapVo::mapResource)
                                                                  .With("real size", ReadMapSize)
                                                                  .With("start point", ReadMapStart);
  return layout;
}

// The root already ends in a slash, so mapResource is expected without a leading one: "a/b"
// becomes "3DScene/ShenGeShiLianScene/a/b". An empty mapResource yields the bare root.
std::string StaticShenGeShiLianMapVo::MapResourcePath() const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianMapVo::MapResourcePath, this);
  return std::string(kMapResourceRoot) + mapResource;
}

const StaticShenGeShiLianMapVo* StaticShenGeShiLianMapPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianMapPool::GetStaticDataVo, this, id);
  return First([id](const StaticShenGeShiLianMapVo& vo) { return vo.id == id; });
}

const StaticShenGeShiLianMapVo* StaticShenGeShiLianMapPool::GetStaticDataVoByLevel(int32_t type, int32_t level) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianMapPool::GetStaticDataVoByLevel, this, type, level);
  // The type is tested first because stage levels are numbered within a type. A type 2 map listing
  // levels 1, 2 and 3 answers (2, 3) but not (1, 3), and a map with no levels matches nothing.
  return First([type, level](const StaticShenGeShiLianMapVo& vo) {
    if (vo.type != type) return false;
    for (int32_t l : vo.levels)
      if (l == level) return true;
    return false;
  });
}

// --- Trial stages

const TableLayout<StaticShenGeShiLianVo>& StaticShenGeShiLianVo::Layout() {
  // Cell 8 supplies realX, realY and the map cell x, y. By the header's rule a point "100|100"
  // lies in cell (3, 2), as 100 / 32 is 3.125 and 100 / 41.7728 is about 2.39. The 8 in NotRead
  // and the 8 in RealPoint must change together.
  static const TableLayout<StaticShenGeShiLianVo> layout =
      TableLayout<StaticShenGeShiLianVo>()
          .Int32(0, &StaticShenGeShiLianVo::id)
          .Int32(1, &StaticShenGeShiLianVo::type)
          .Text(2, &StaticShenGeShiLianVo::levelName)
          .Int32(3, &StaticShenGeShiLianVo::battleId)
          .Rewards(4, &StaticShenGeShiLianVo::battleRewards)
          .Int32(5, &StaticShenGeShiLianVo::zhongzu)
          .Int32(6, &StaticShenGeShiLianVo::level)
          .Text(7, &StaticShenGeShiLianVo::resourcePath)
          .NotRead(8)  // the position hook reads it
          .FlagTrue(9, &StaticShenGeShiLianVo::ifBoss)
          .Rewards(10, &StaticShenGeShiLianVo::boxReward)
          .With("position", Tables::RealPoint<StaticShenGeShiLianVo, 8>);
  return layout;
}

const StaticShenGeShiLianVo* StaticShenGeShiLianPool::GetStaticDataVoByLevel(int32_t type, int32_t level) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianPool::GetStaticDataVoByLevel, this, type, level);
  return First([type, level](const StaticShenGeShiLianVo& vo) { return vo.type == type && vo.level == level; });
}

// --- Trial resource points

const TableLayout<StaticShenGeShiLianResourceVo>& StaticShenGeShiLianResourceVo::Layout() {
  // The position is cell 5 here, written in both NotRead and RealPoint, so the two numbers must be
  // kept equal.
  static const TableLayout<StaticShenGeShiLianResourceVo> layout =
      TableLayout<StaticShenGeShiLianResourceVo>()
          .Int32(0, &StaticShenGeShiLianResourceVo::id)
          .Int32(1, &StaticShenGeShiLianResourceVo::fubenType)
          .Int32(2, &StaticShenGeShiLianResourceVo::progress)
          .Rewards(3, &StaticShenGeShiLianResourceVo::reward)
          .Text(4, &StaticShenGeShiLianResourceVo::icon)
          .NotRead(5)  // the position hook reads it
          .Int32(6, &StaticShenGeShiLianResourceVo::resourceType)
          .With("position", Tables::RealPoint<StaticShenGeShiLianResourceVo, 5>);
  return layout;
}

const StaticShenGeShiLianResourceVo* StaticShenGeShiLianRewardPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianRewardPool::GetStaticDataVo, this, id);
  return First([id](const StaticShenGeShiLianResourceVo& vo) { return vo.id == id; });
}

// The type argument is compared with fubenType, not with the row's resourceType. Progress must be
// equal, so points of earlier progress values are not included.
std::vector<const StaticShenGeShiLianResourceVo*> StaticShenGeShiLianRewardPool::GetStaticDataVoList(
    int32_t type, int32_t progress) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianRewardPool::GetStaticDataVoList, this, type, progress);
  return All([type, progress](const StaticShenGeShiLianResourceVo& vo) {
    return vo.fubenType == type && vo.progress == progress;
  });
}

// --- Trial boxes

const TableLayout<StaticShenGeShiLianBoxVo>& StaticShenGeShiLianBoxVo::Layout() {
  static const TableLayout<StaticShenGeShiLianBoxVo> layout = TableLayout<StaticShenGeShiLianBoxVo>()
                                                                  .Int32(0, &StaticShenGeShiLianBoxVo::clearNum)
                                                                  .Rewards(1, &StaticShenGeShiLianBoxVo::drops)
                                                                  .Text(2, &StaticShenGeShiLianBoxVo::icon)
                                                                  .Text(3, &StaticShenGeShiLianBoxVo::desc);
  return layout;
}

// Clear counts are matched exactly: with boxes at 5 and 10, a count of 7 matches neither. A caller
// that wants the next or last box must choose its count first.
const StaticShenGeShiLianBoxVo* StaticShenGeShiLianBoxPool::GetStaticDataVo(int32_t clearNum) const {
  VEYRUN_HOTFIX(&StaticShenGeShiLianBoxPool::GetStaticDataVo, this, clearNum);
  return First([clearNum](const StaticShenGeShiLianBoxVo& vo) { return vo.clearNum == clearNum; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticShenYuanVo, StaticShenYuanPool>;
template class Tables::ListPool<StaticShenYuanBattleVo, StaticShenYuanBattlePool>;
template class Tables::ListPool<StaticShenYuanRewardVo, StaticShenYuanRewardPool>;
// The key member is part of the template's identity, so these arguments must repeat the header's
// extern declaration exactly. With another key this would instantiate a different class and leave
// the declared one undefined at link time.
template class Tables::GroupedPool<StaticShenYuanBuffVo, int32_t, &StaticShenYuanBuffVo::heroId,
                                   StaticShenYuanBuffPool>;
template class Tables::ListPool<StaticShenGeShiLianMapVo, StaticShenGeShiLianMapPool>;
template class Tables::ListPool<StaticShenGeShiLianVo, StaticShenGeShiLianPool>;
template class Tables::ListPool<StaticShenGeShiLianResourceVo, StaticShenGeShiLianRewardPool>;
template class Tables::ListPool<StaticShenGeShiLianBoxVo, StaticShenGeShiLianBoxPool>;
// A pool added to this file needs a maker line here as well as its pool line above.
template struct Tables::PoolMaker<StaticShenYuanPool>;
template struct Tables::PoolMaker<StaticShenYuanBattlePool>;
template struct Tables::PoolMaker<StaticShenYuanRewardPool>;
template struct Tables::PoolMaker<StaticShenYuanBuffPool>;
template struct Tables::PoolMaker<StaticShenGeShiLianMapPool>;
template struct Tables::PoolMaker<StaticShenGeShiLianPool>;
template struct Tables::PoolMaker<StaticShenGeShiLianRewardPool>;
template struct Tables::PoolMaker<StaticShenGeShiLianBoxPool>;

}  // namespace Veyrun
