/*
 * Fills the codex rows from table lines and answers lookups on them. The nine row types share four
 * cell arrangements, so a single layout template serves them all, told by a small cell map which
 * cells exist and by a member pointer which field is the key. The plain columns are bound first,
 * and the reward step follows because it picks its parser by the reward type already read. The
 * pools then search their loaded rows by key, some by key and level, and hand out pointers to
 * rows.
 */
#include "tables/collections/CodexTables.h"

#include "base/HotFix.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Where one of the four codex layouts keeps its cells; -1: that layout has no such cell. The
// key is always cell 0.
struct CodexCells {
  // A value of this struct is passed as a template argument below, which needs C++20 and asks that
  // its members stay public and of simple constant types. That is what lets the layout decide at
  // compile time which columns a row type has.
  int32_t level;
  int32_t rewardType;
  int32_t reward;
  int32_t desc;
};

// Order of the numbers is level, reward type, reward, desc. A hero level line thus reads key,
// level, type, reward, text in cells 0 to 4.
constexpr CodexCells kHeroLevelEntry{1, 2, 3, 4};
// Without a level the later cells move up by one: type in 1, reward in 2, text in 3.
constexpr CodexCells kObtainEntry{-1, 1, 2, 3};
constexpr CodexCells kExhibitLevelEntry{1, 2, 3, -1};

// Unscoped with a fixed type, so the values compare with the int32_t rewardType without a cast.
enum : int32_t { kRewardAttributes = 1, kRewardItems = 2 };

// The reward cell is read by the parser its type names; other types leave it unparsed.
template <class Row, int32_t kRewardCell>
bool ReadReward(Row& row, const RowCells& cells) {
  // The cell must be present even for a type that leaves it unparsed, so a line too short for it
  // fails here whatever its type.
  if (!cells.Need(kRewardCell)) return false;
  std::string reason;
  // Stays true for types other than 1 and 2: such a row is accepted with both reward members
  // untouched.
  bool ok = true;
  if (row.rewardType == kRewardAttributes) {
    ok = Tables::ReadAttributes(cells[kRewardCell], row.rewardAtts, reason);
  } else if (row.rewardType == kRewardItems) {
    ok = Tables::ReadRewards(cells[kRewardCell], row.rewardItems, reason);
  }
  // Reports the parser's reason against the reward column, so the message points at the cell that
  // failed.
  if (!ok) cells.Error(kRewardCell, reason);
  return ok;
}

// The key is a parameter because hero rows call it heroId and exhibit rows id. The static layout
// exists once for each combination of template arguments and keeps the key of the first call. This
// works because each row type passes just one member pointer; a second key for the same row type
// would be ignored.
template <class Row, CodexCells kCells, class Key>
const TableLayout<Row>& CodexLayout(Key Row::*key) {
  static const TableLayout<Row> layout = [key] {
    TableLayout<Row> l;
    l.Int32(0, key);
    // The compile-time test is required, not just quicker: obtain rows have no level member and
    // exhibit level rows no desc, so naming the member in an ordinary if would not compile.
    if constexpr (kCells.level >= 0) l.Int32(kCells.level, &Row::level);
    l.Int32(kCells.rewardType, &Row::rewardType);
    if constexpr (kCells.desc >= 0) l.Text(kCells.desc, &Row::desc);
    // Added after the rewardType column because ReadReward branches on that field. With
    // kHeroLevelEntry, a 2 in cell 2 sends cell 3 to ReadRewards and into rewardItems.
    l.With("reward", ReadReward<Row, kCells.reward>);
    return l;
  }();
  return layout;
}

}  // namespace

const TableLayout<StaticTuJianHeroWeiJieVo>& StaticTuJianHeroWeiJieVo::Layout() {
  return CodexLayout<StaticTuJianHeroWeiJieVo, kHeroLevelEntry>(&StaticTuJianHeroWeiJieVo::heroId);
}
const TableLayout<StaticTuJianHeroXingJiVo>& StaticTuJianHeroXingJiVo::Layout() {
  return CodexLayout<StaticTuJianHeroXingJiVo, kHeroLevelEntry>(&StaticTuJianHeroXingJiVo::heroId);
}
const TableLayout<StaticTuJianHeroZhuangBeiVo>& StaticTuJianHeroZhuangBeiVo::Layout() {
  return CodexLayout<StaticTuJianHeroZhuangBeiVo, kHeroLevelEntry>(&StaticTuJianHeroZhuangBeiVo::heroId);
}
const TableLayout<StaticTuJianHeroShenHuaVo>& StaticTuJianHeroShenHuaVo::Layout() {
  return CodexLayout<StaticTuJianHeroShenHuaVo, kHeroLevelEntry>(&StaticTuJianHeroShenHuaVo::heroId);
}
// The struct declares desc ahead of the reward fields, but cells are bound by member pointer, so
// the text still comes from cell 4 as in the other hero level tables.
const TableLayout<StaticTuJianHeroShouHuXingVo>& StaticTuJianHeroShouHuXingVo::Layout() {
  return CodexLayout<StaticTuJianHeroShouHuXingVo, kHeroLevelEntry>(&StaticTuJianHeroShouHuXingVo::heroId);
}
const TableLayout<StaticTuJianHeroVo>& StaticTuJianHeroVo::Layout() {
  return CodexLayout<StaticTuJianHeroVo, kObtainEntry>(&StaticTuJianHeroVo::heroId);
}
const TableLayout<StaticTuJianChenLiePinVo>& StaticTuJianChenLiePinVo::Layout() {
  return CodexLayout<StaticTuJianChenLiePinVo, kObtainEntry>(&StaticTuJianChenLiePinVo::id);
}
const TableLayout<StaticTuJianChenLiePinShengXingVo>& StaticTuJianChenLiePinShengXingVo::Layout() {
  return CodexLayout<StaticTuJianChenLiePinShengXingVo, kExhibitLevelEntry>(&StaticTuJianChenLiePinShengXingVo::id);
}
const TableLayout<StaticTuJianChenLiePinJueXingVo>& StaticTuJianChenLiePinJueXingVo::Layout() {
  return CodexLayout<StaticTuJianChenLiePinJueXingVo, kExhibitLevelEntry>(&StaticTuJianChenLiePinJueXingVo::id);
}

std::vector<const StaticTuJianHeroWeiJieVo*> StaticTuJianHeroWeiJiePool::GetStaticDataVo(int32_t heroId) const {
  // The macro takes the method's own address and its arguments in order, so a change of name or
  // parameters has to be carried over here. The plain form suits names without overloads.
  VEYRUN_HOTFIX(&StaticTuJianHeroWeiJiePool::GetStaticDataVo, this, heroId);
  return All([heroId](const StaticTuJianHeroWeiJieVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianHeroWeiJieVo* StaticTuJianHeroWeiJiePool::GetStaticDataVoByWeiJie(int32_t heroId,
                                                                                    int32_t weiJie) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroWeiJiePool::GetStaticDataVoByWeiJie, this, heroId, weiJie);
  // The level must match exactly, with no fallback to a lower one: with rows for ranks 5 and 10,
  // asking for 7 matches neither.
  return First([=](const StaticTuJianHeroWeiJieVo& vo) { return vo.heroId == heroId && vo.level == weiJie; });
}

std::vector<const StaticTuJianHeroXingJiVo*> StaticTuJianHeroXingJiPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroXingJiPool::GetStaticDataVo, this, heroId);
  return All([heroId](const StaticTuJianHeroXingJiVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianHeroXingJiVo* StaticTuJianHeroXingJiPool::GetStaticDataVoByXingJi(int32_t heroId,
                                                                                    int32_t xingji) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroXingJiPool::GetStaticDataVoByXingJi, this, heroId, xingji);
  return First([=](const StaticTuJianHeroXingJiVo& vo) { return vo.heroId == heroId && vo.level == xingji; });
}

std::vector<const StaticTuJianHeroZhuangBeiVo*> StaticTuJianHeroZhuangBeiPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroZhuangBeiPool::GetStaticDataVo, this, heroId);
  return All([heroId](const StaticTuJianHeroZhuangBeiVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianHeroZhuangBeiVo* StaticTuJianHeroZhuangBeiPool::GetStaticDataVoByLevel(int32_t heroId,
                                                                                         int32_t qiangHuaLevel) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroZhuangBeiPool::GetStaticDataVoByLevel, this, heroId, qiangHuaLevel);
  return First([=](const StaticTuJianHeroZhuangBeiVo& vo) { return vo.heroId == heroId && vo.level == qiangHuaLevel; });
}

std::vector<const StaticTuJianHeroShenHuaVo*> StaticTuJianHeroShenHuaPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroShenHuaPool::GetStaticDataVo, this, heroId);
  return All([heroId](const StaticTuJianHeroShenHuaVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianHeroShenHuaVo* StaticTuJianHeroShenHuaPool::GetStaticDataVoByLevel(
    int32_t heroId, int32_t shenQuQiangHuaLevel) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroShenHuaPool::GetStaticDataVoByLevel, this, heroId, shenQuQiangHuaLevel);
  return First(
      [=](const StaticTuJianHeroShenHuaVo& vo) { return vo.heroId == heroId && vo.level == shenQuQiangHuaLevel; });
}

std::vector<const StaticTuJianHeroShouHuXingVo*> StaticTuJianHeroShouHuXingPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroShouHuXingPool::GetStaticDataVo, this, heroId);
  return All([heroId](const StaticTuJianHeroShouHuXingVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianHeroShouHuXingVo* StaticTuJianHeroShouHuXingPool::GetStaticDataVoByLevel(
    int32_t heroId, int32_t xingZuoQiangHuaLevel) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroShouHuXingPool::GetStaticDataVoByLevel, this, heroId, xingZuoQiangHuaLevel);
  return First(
      [=](const StaticTuJianHeroShouHuXingVo& vo) { return vo.heroId == heroId && vo.level == xingZuoQiangHuaLevel; });
}

// One row is expected per hero, as obtain entries have no level; a second row with the same heroId
// would not be reached through this lookup.
const StaticTuJianHeroVo* StaticTuJianHeroPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticTuJianHeroPool::GetStaticDataVo, this, heroId);
  return First([heroId](const StaticTuJianHeroVo& vo) { return vo.heroId == heroId; });
}

const StaticTuJianChenLiePinVo* StaticTuJianChenLiePinPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTuJianChenLiePinPool::GetStaticDataVo, this, id);
  return First([id](const StaticTuJianChenLiePinVo& vo) { return vo.id == id; });
}

// There is no lookup by star level for exhibits, so a caller after a single level picks it from
// this list by the row's level.
std::vector<const StaticTuJianChenLiePinShengXingVo*> StaticTuJianChenLiePinShengXingPool::GetStaticDataVo(
    int32_t id) const {
  VEYRUN_HOTFIX(&StaticTuJianChenLiePinShengXingPool::GetStaticDataVo, this, id);
  return All([id](const StaticTuJianChenLiePinShengXingVo& vo) { return vo.id == id; });
}

std::vector<const StaticTuJianChenLiePinJueXingVo*> StaticTuJianChenLiePinJueXingPool::GetStaticDataVo(
    int32_t id) const {
  VEYRUN_HOTFIX(&StaticTuJianChenLiePinJueXingPool::GetStaticDataVo, this, id);
  return All([id](const StaticTuJianChenLiePinJueXingVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticTuJianHeroWeiJieVo, StaticTuJianHeroWeiJiePool>;
// The header declares these bases extern, which keeps other files from instantiating them. A new
// pool therefore needs its own line here as well as its extern line, or linking fails.
template class Tables::ListPool<StaticTuJianHeroXingJiVo, StaticTuJianHeroXingJiPool>;
template class Tables::ListPool<StaticTuJianHeroZhuangBeiVo, StaticTuJianHeroZhuangBeiPool>;
template class Tables::ListPool<StaticTuJianHeroShenHuaVo, StaticTuJianHeroShenHuaPool>;
template class Tables::ListPool<StaticTuJianHeroShouHuXingVo, StaticTuJianHeroShouHuXingPool>;
template class Tables::ListPool<StaticTuJianHeroVo, StaticTuJianHeroPool>;
template class Tables::ListPool<StaticTuJianChenLiePinVo, StaticTuJianChenLiePinPool>;
template class Tables::ListPool<StaticTuJianChenLiePinShengXingVo, StaticTuJianChenLiePinShengXingPool>;
template class Tables::ListPool<StaticTuJianChenLiePinJueXingVo, StaticTuJianChenLiePinJueXingPool>;
// One maker for each pool above; keep the two groups in step when adding or removing a pool.
template struct Tables::PoolMaker<StaticTuJianHeroWeiJiePool>;
template struct Tables::PoolMaker<StaticTuJianHeroXingJiPool>;
template struct Tables::PoolMaker<StaticTuJianHeroZhuangBeiPool>;
template struct Tables::PoolMaker<StaticTuJianHeroShenHuaPool>;
template struct Tables::PoolMaker<StaticTuJianHeroShouHuXingPool>;
template struct Tables::PoolMaker<StaticTuJianHeroPool>;
template struct Tables::PoolMaker<StaticTuJianChenLiePinPool>;
template struct Tables::PoolMaker<StaticTuJianChenLiePinShengXingPool>;
template struct Tables::PoolMaker<StaticTuJianChenLiePinJueXingPool>;

}  // namespace Veyrun
