/*
 * Turns rows of the competitive tables into typed records and answers lookups on them. Each record
 * type describes its cells in a Layout, and the small readers at the top handle cells that a plain
 * column cannot express, such as pairs and optional tails. Rows land in a pool's datapool, and the
 * lookups return pointers into that storage, so callers borrow rows and don't own them. The public
 * lookups first offer the call to a script replacement, then search by key, by band, by level or
 * at random. The contest server pool also adjusts its rows to the captured platform while reading,
 * and its lookups rely on that.
 */
#include "tables/competitive/CompetitiveTables.h"

#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "tables/BandLookup.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Cells 10 and 11 come together; a row of exactly 11 cells keeps its points and has no icon.
bool ReadLoseTail(StaticPVPVo& vo, const RowCells& cells) {
  constexpr int32_t kLoseJiFen = 10;
  constexpr int32_t kIcon = 11;
  // The constants are cell indexes, so a row of 10 cells (0 to 9) ends here. It is accepted, with
  // loseJiFen left at 0 and icon left empty.
  if (cells.size() <= kLoseJiFen) return true;
  std::string reason;
  if (!NumberParse::Int32(cells[kLoseJiFen], vo.loseJiFen, &reason)) {
    cells.Error(kLoseJiFen, reason);
    return false;
  }
  if (cells.size() > kIcon) {
    vo.icon = std::string(cells[kIcon]);
  } else {
    // The missing icon is reported, but control still reaches the true below, so loseJiFen read
    // above is kept. Only an unreadable number in cell 10 makes this reader return false.
    cells.Error(kIcon, "missing beside loseJiFen: the row is kept without an icon");
  }
  return true;
}

// "templateId|level" into a new main-skill record.
template <auto Member, int32_t Cell>
bool ReadSkill(StaticXueZhanAIVo& vo, const RowCells& cells) {
  // The field and the cell index are template arguments, so one body serves all three skill
  // columns and each instance can be handed to With as a plain function. The presence of the cell
  // is checked before it is indexed.
  if (!cells.Need(Cell)) return false;
  Tables::IntPair pair;
  std::string reason;
  if (!Tables::ReadPair(cells[Cell], '|', pair, reason)) {
    cells.Error(Cell, std::move(reason));
    return false;
  }
  // The record is written only after the whole pair has parsed, so a bad cell leaves templateId
  // and level as they were. "301|5" gives templateId 301 and level 5.
  SkillMainLevelVo& skill = vo.*Member;
  skill.templateId = pair.x;
  skill.level = pair.y;
  return true;
}

// Treats every cell of the row as one "level#num" option, so the number of options is the number
// of cells. "10#100" followed by "20#500" gives level {10, 20} and num {100, 500}. A row without
// cells is accepted with both lists empty. The first bad cell ends the reading with false, and
// options from earlier cells are then still in vo.
bool ReadStakes(StaticCaiCaiYaZhuVo& vo, const RowCells& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    Tables::IntPair pair;
    std::string reason;
    if (!Tables::ReadPair(cells[i], '#', pair, reason)) {
      cells.Error(static_cast<int32_t>(i), std::move(reason));
      return false;
    }
    // Both lists grow in the same step, which keeps them equally long: index i in level and index
    // i in num belong to the same cell.
    vo.level.push_back(pair.x);
    vo.num.push_back(pair.y);
  }
  return true;
}

// Draws one row with the given generator, or with the default one when range is null. The result
// points into rows and is null for an empty table or an index out of bounds. The logged flag
// belongs to the calling pool, so each pool keeps its own record of having reported an empty
// table.
template <class Row>
const Row* RandomRow(const std::vector<Row>& rows, UniformRange range, bool& logged, const char* what) {
  if (rows.empty()) {
    Tables::LogEmptyBandTable(logged, what);
    return nullptr;
  }
  const int32_t count = static_cast<int32_t>(rows.size());
  // The upper bound is exclusive: with 3 rows the call is (0, 3) and the valid answers are 0, 1
  // and 2.
  const int32_t index = (range ? range : DefaultUniformRange())(0, count);
  // The generator can be supplied by the caller, so its answer is checked before it indexes the
  // vector. With 3 rows, an answer of 3 or -1 is logged and gives null.
  if (index < 0 || index >= count) {
    Engine::Debug::LogError(std::string(what) + ": drawn index " + std::to_string(index) + " outside 0.." +
                            std::to_string(count - 1));
    return nullptr;
  }
  return &rows[static_cast<size_t>(index)];
}

// Collects the rows whose lLevel equals level, walking from the end of the table to its start. The
// result is empty when none match. Its pointers refer to elements of rows, so anything that makes
// that vector reallocate leaves them dangling.
template <class Row>
std::vector<const Row*> ByLevelLastFirst(const std::vector<Row>& rows, int32_t level) {
  std::vector<const Row*> found;
  // The condition tests i and then decrements it, so 3 rows are visited as 2, 1, 0 and an empty
  // vector is never entered. A plain i >= 0 test would always hold for the unsigned index.
  for (size_t i = rows.size(); i-- > 0;)
    if (rows[i].lLevel == level) found.push_back(&rows[i]);
  return found;
}

}  // namespace

// Hands out a bare function pointer, so a replacement generator must be a free or static function,
// or a lambda without captures, with the same signature.
UniformRange DefaultUniformRange() { return &Engine::Random::Range; }

// --- Arena bands

const TableLayout<StaticPVPVo>& StaticPVPVo::Layout() {
  using V = StaticPVPVo;
  // Built on the first call and shared by later ones, as with the other layouts here. The numbers
  // are zero-based cell indexes. Cells 10 and 11 are left to ReadLoseTail because older-length
  // rows of 10 cells are accepted as well.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::startJiFen)
                                           .Int32(1, &V::endJiFen)
                                           .Int32(2, &V::winJiFen)
                                           .Rewards(3, &V::winReward)
                                           .Rewards(4, &V::todayReward)
                                           .Rewards(5, &V::saijiReward)
                                           .Text(6, &V::duanwei)
                                           .Int32(7, &V::lLevel)
                                           .Int32(8, &V::sLevel)
                                           .Rewards(9, &V::loseReward)
                                           .With("loseJiFen and icon", ReadLoseTail);
  return layout;
}

// Both band ends are inclusive. Points outside every band still yield a row, the table's last, so
// a non-null result does not prove that jifen lies between its startJiFen and endJiFen.
const StaticPVPVo* StaticPVPPool::GetStaticDataVo(int32_t jifen) const {
  VEYRUN_HOTFIX(&StaticPVPPool::GetStaticDataVo, this, jifen);
  return Tables::BandByRange(datapool, &StaticPVPVo::startJiFen, &StaticPVPVo::endJiFen, jifen, emptyLogged_,
                             "StaticPVPPool.GetStaticDataVo");
}

// Matches on lLevel only, so rows that differ just in sLevel are returned together.
std::vector<const StaticPVPVo*> StaticPVPPool::GetStaticDataVoByLevel(int32_t level) const {
  VEYRUN_HOTFIX(&StaticPVPPool::GetStaticDataVoByLevel, this, level);
  return ByLevelLastFirst(datapool, level);
}

// --- Contest zones

const TableLayout<StaticWeiMianZhanServerVo>& StaticWeiMianZhanServerVo::Layout() {
  using V = StaticWeiMianZhanServerVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::zhanquID)
                                           .Int32(1, &V::idStart)
                                           .Int32(2, &V::idEnd)
                                           .Int32(3, &V::levelStart)
                                           .Int32(4, &V::levelEnd)
                                           .Text(5, &V::serverIP)
                                           .Int32(6, &V::serverPort)
                                           .Text(7, &V::desc)
                                           .Int32(8, &V::platType);
  return layout;
}

// Appends the parsed rows to datapool, then shifts the server bounds of those new rows on two
// platforms. The lookup by server id compares against the shifted bounds, so the shift has to be
// finished before that lookup is used.
void StaticWeiMianZhanServerPool::AddData(const Tables::TableLines& lines) {
  VEYRUN_HOTFIX(&StaticWeiMianZhanServerPool::AddData, this, lines);
  // Remembers where the new rows begin. Without it, a second call would lower the bounds of the
  // rows from the first call again.
  const size_t first = datapool.size();
  // Read here, not through the template's reader: that has a slot of this pool's name too, and a
  // script's replacement must be asked once.
  Tables::ReadRows<StaticWeiMianZhanServerVo>(
      lines, [this](StaticWeiMianZhanServerVo&& row) { datapool.push_back(std::move(row)); });
  // The platform comes from the context stored at construction, so a later platform change does
  // not affect a pool that already exists.
  if (context_.platId != PlatDefine::Plat_Android_NONE && context_.platId != PlatDefine::Plat_IOS_NONE) return;
  // Those platforms number their servers from 1000 lower than the table writes.
  for (size_t i = first; i < datapool.size(); ++i) {
    // Both ends move together, so the width of the range stays the same: 1001 to 1100 becomes 1 to
    // 100.
    datapool[i].idStart -= 1000;
    datapool[i].idEnd -= 1000;
  }
}

// Plat_Android alone selects kPlatTypeAndroid; every other platform id selects kPlatTypeOther. A
// row whose platType is neither of the two values is found by neither zone lookup.
bool StaticWeiMianZhanServerPool::ServesThisPlatform(const StaticWeiMianZhanServerVo& vo) const {
  return vo.platType == (context_.platId == PlatDefine::Plat_Android ? StaticWeiMianZhanServerVo::kPlatTypeAndroid
                                                                     : StaticWeiMianZhanServerVo::kPlatTypeOther);
}

// With one argument the number is a zone id, while the two-argument overload takes a server id, so
// dropping the level changes the meaning of the first argument. The platform test is part of the
// match because the same zhanquID may be listed for both platform types.
const StaticWeiMianZhanServerVo* StaticWeiMianZhanServerPool::GetStaticDataVoById(int32_t zhanquID) const {
  using Sig = const StaticWeiMianZhanServerVo* (StaticWeiMianZhanServerPool::*)(int32_t) const;
  // The method is overloaded, so its address is ambiguous until the cast picks a signature. The
  // slot name is spelled out as well, which gives the two overloads separate slots.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticWeiMianZhanServerPool::GetStaticDataVoById),
                   "StaticWeiMianZhanServerPool.GetStaticDataVoById", this, zhanquID);
  return First([&](const StaticWeiMianZhanServerVo& vo) { return vo.zhanquID == zhanquID && ServesThisPlatform(vo); });
}

// Reduces the server id to the numbering of the table, then looks for a zone of this platform that
// covers both the id and the level.
const StaticWeiMianZhanServerVo* StaticWeiMianZhanServerPool::GetStaticDataVoById(int32_t serverId,
                                                                                  int32_t level) const {
  using Sig = const StaticWeiMianZhanServerVo* (StaticWeiMianZhanServerPool::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticWeiMianZhanServerPool::GetStaticDataVoById),
                   "StaticWeiMianZhanServerPool.GetStaticDataVoByServer", this, serverId, level);
  int32_t id = serverId;
  // The larger threshold is tested first, and at most one subtraction is made: 100005 becomes 5,
  // 1005 becomes 5, 101005 becomes 1005, and 999 stays as it is. With the tests swapped, 100005
  // would become 99005.
  if (id >= 100000) {
    id -= 100000;
  } else if (id >= 1000) {
    id -= 1000;
  }
  // All four bounds are inclusive. A lowered row of 1 to 100 therefore covers server id 1100,
  // which was reduced to 100 above.
  return First([&](const StaticWeiMianZhanServerVo& vo) {
    return vo.idStart <= id && id <= vo.idEnd && vo.levelStart <= level && level <= vo.levelEnd &&
           ServesThisPlatform(vo);
  });
}

// --- Contest bands, stakes, rewards and fake opponents

const TableLayout<StaticWeiMianZhanJiFenVo>& StaticWeiMianZhanJiFenVo::Layout() {
  using V = StaticWeiMianZhanJiFenVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::startJiFen)
                                           .Int32(2, &V::endJiFen)
                                           .Rewards(3, &V::dailyReward)
                                           .Rewards(4, &V::duanweiReward)
                                           .Text(5, &V::desc)
                                           .Int32(6, &V::lLevel)
                                           .Int32(7, &V::sLevel)
                                           .Text(8, &V::icon)
                                           .Int32(9, &V::winPoint)
                                           .Int32(10, &V::losePoint);
  return layout;
}

// Uses the same band search as the arena pool, including the last row for points in no band, but
// with an empty-table flag of its own.
const StaticWeiMianZhanJiFenVo* StaticWeiMianZhanJiFenPool::GetStaticDataVo(int32_t jifen) const {
  VEYRUN_HOTFIX(&StaticWeiMianZhanJiFenPool::GetStaticDataVo, this, jifen);
  return Tables::BandByRange(datapool, &StaticWeiMianZhanJiFenVo::startJiFen, &StaticWeiMianZhanJiFenVo::endJiFen,
                             jifen, emptyLogged_, "StaticWeiMianZhanJiFenPool.GetStaticDataVo");
}

std::vector<const StaticWeiMianZhanJiFenVo*> StaticWeiMianZhanJiFenPool::GetStaticDataVoByLevel(int32_t level) const {
  VEYRUN_HOTFIX(&StaticWeiMianZhanJiFenPool::GetStaticDataVoByLevel, this, level);
  return ByLevelLastFirst(datapool, level);
}

const TableLayout<StaticWeiMianZhanYaZhuVo>& StaticWeiMianZhanYaZhuVo::Layout() {
  using V = StaticWeiMianZhanYaZhuVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::rank)
                                           .Rewards(1, &V::rankReward)
                                           .Rewards(2, &V::juesaiWinReward)
                                           .Int32(3, &V::yazhuType)
                                           .Int32(4, &V::price1)
                                           .Int32(5, &V::price2)
                                           .Int32(6, &V::price3)
                                           .Rewards(7, &V::juesaiLoseReward);
  return layout;
}

// The rank must match exactly; there is no range search here, so a rank without its own row is not
// covered by a neighbouring one.
const StaticWeiMianZhanYaZhuVo* StaticWeiMianZhanYaZhuPool::GetStaticDataVo(int32_t rank) const {
  VEYRUN_HOTFIX(&StaticWeiMianZhanYaZhuPool::GetStaticDataVo, this, rank);
  return First([rank](const StaticWeiMianZhanYaZhuVo& vo) { return vo.rank == rank; });
}

const TableLayout<StaticWeiMianZhanRankRewardVo>& StaticWeiMianZhanRankRewardVo::Layout() {
  using V = StaticWeiMianZhanRankRewardVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::rank).Rewards(1, &V::reward);
  return layout;
}

const StaticWeiMianZhanRankRewardVo* StaticWeiMianZhanRankRewardPool::GetStaticDataVo(int32_t rank) const {
  VEYRUN_HOTFIX(&StaticWeiMianZhanRankRewardPool::GetStaticDataVo, this, rank);
  return First([rank](const StaticWeiMianZhanRankRewardVo& vo) { return vo.rank == rank; });
}

const TableLayout<StaticWeiMianZhanAIVo>& StaticWeiMianZhanAIVo::Layout() {
  using V = StaticWeiMianZhanAIVo;
  static const TableLayout<V> layout = TableLayout<V>().Text(0, &V::name).Int32(1, &V::level).Int32(2, &V::jifen);
  return layout;
}

// The flag passed along is mutable, which lets this const lookup record that the empty table was
// reported.
const StaticWeiMianZhanAIVo* StaticWeiMianZhanAIPool::GetStaticRandomDataVo(UniformRange range) const {
  VEYRUN_HOTFIX(&StaticWeiMianZhanAIPool::GetStaticRandomDataVo, this, range);
  return RandomRow(datapool, range, emptyLogged_, "StaticWeiMianZhanAIPool.GetStaticRandomDataVo");
}

// --- Weekly arena

const TableLayout<StaticXueZhanAIVo>& StaticXueZhanAIVo::Layout() {
  using V = StaticXueZhanAIVo;
  // Columns are tied to cells by index, not by their order in the chain. That is why cells 3 to 8
  // and 10 to 12 can be handled at the end, by steps that build a list or a skill record.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Text(0, &V::name)
                                           .Int32(1, &V::level)
                                           .Int32(2, &V::jifen)
                                           .Int32(9, &V::enemyId)
                                           .Int32(13, &V::templateId)
                                           .Int64(14, &V::zhanli)
                                           .Int32(15, &V::totalBattleNum)
                                           .With("zhuzhan",
                                                 [](V& vo, const RowCells& cells) {
                                                   // Appends six strings in cell order without
                                                   // converting them, so zhuzhan[0] is cell 3 and
                                                   // zhuzhan[5] is cell 8.
                                                   for (int32_t i = 3; i <= 8; ++i) vo.zhuzhan.emplace_back(cells[i]);
                                                   return true;
                                                 })
                                           .With("skill1", ReadSkill<&V::skill1, 10>)
                                           .With("skill2", ReadSkill<&V::skill2, 11>)
                                           .With("skill3", ReadSkill<&V::skill3, 12>);
  return layout;
}

const StaticXueZhanAIVo* StaticXueZhanAIPool::GetStaticRandomDataVo(UniformRange range) const {
  VEYRUN_HOTFIX(&StaticXueZhanAIPool::GetStaticRandomDataVo, this, range);
  return RandomRow(datapool, range, emptyLogged_, "StaticXueZhanAIPool.GetStaticRandomDataVo");
}

// Finds an opponent by its enemyId, for callers that already know which one they want instead of
// drawing one.
const StaticXueZhanAIVo* StaticXueZhanAIPool::GetStaticDataVo(int32_t enemyId) const {
  VEYRUN_HOTFIX(&StaticXueZhanAIPool::GetStaticDataVo, this, enemyId);
  return First([enemyId](const StaticXueZhanAIVo& vo) { return vo.enemyId == enemyId; });
}

const TableLayout<StaticXueZhanYaZhuVo>& StaticXueZhanYaZhuVo::Layout() {
  using V = StaticXueZhanYaZhuVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::rank)
                                           .Rewards(1, &V::reward)
                                           .Int32(2, &V::price1)
                                           .Int32(3, &V::price2)
                                           .Int32(4, &V::price3)
                                           .Int32(5, &V::price4)
                                           .Int32(6, &V::price5);
  return layout;
}

// The argument is compared with rank and must be equal. With rows for 8 and 4, asking for 5
// matches nothing here, while GetStaticDataVoByRange returns the row for 8.
const StaticXueZhanYaZhuVo* StaticXueZhanYaZhuPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticXueZhanYaZhuPool::GetStaticDataVo, this, id);
  return First([id](const StaticXueZhanYaZhuVo& vo) { return vo.rank == id; });
}

// Relies on rows in descending rank. With rows 8, 4, 2, rank 5 gives row 8, rank 4 gives row 4,
// rank 2 gives the last row, and ranks 9 and 1 give null.
const StaticXueZhanYaZhuVo* StaticXueZhanYaZhuPool::GetStaticDataVoByRange(int32_t rank) const {
  VEYRUN_HOTFIX(&StaticXueZhanYaZhuPool::GetStaticDataVoByRange, this, rank);
  // Calling back() on an empty vector is undefined, so the empty table has to leave before the
  // last line.
  if (datapool.empty()) return nullptr;
  // Writing the bound as i + 1 keeps the access to the next row in range, and a table of one row
  // skips the loop altogether.
  for (size_t i = 0; i + 1 < datapool.size(); ++i)
    if (datapool[i].rank >= rank && datapool[i + 1].rank < rank) return &datapool[i];
  // The last row has no successor to bound it from below, so it answers for its exact rank alone.
  return datapool.back().rank == rank ? &datapool.back() : nullptr;
}

const TableLayout<StaticXueZhanZhuZhanVo>& StaticXueZhanZhuZhanVo::Layout() {
  using V = StaticXueZhanZhuZhanVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::color).Int32(1, &V::star).Float(2, &V::add);
  return layout;
}

// Colour and star together form the key; a row that matches just one of them is passed over.
const StaticXueZhanZhuZhanVo* StaticXueZhanZhuZhanPool::GetStaticDataVo(int32_t color, int32_t starLLevel) const {
  VEYRUN_HOTFIX(&StaticXueZhanZhuZhanPool::GetStaticDataVo, this, color, starLLevel);
  return First([=](const StaticXueZhanZhuZhanVo& vo) { return vo.color == color && vo.star == starLLevel; });
}

const TableLayout<StaticXueZhanZhuZhanOpenVo>& StaticXueZhanZhuZhanOpenVo::Layout() {
  using V = StaticXueZhanZhuZhanOpenVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::id).Int32(1, &V::battleTime);
  return layout;
}

const StaticXueZhanZhuZhanOpenVo* StaticXueZhanZhuZhanOpenPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticXueZhanZhuZhanOpenPool::GetStaticDataVo, this, id);
  return First([id](const StaticXueZhanZhuZhanOpenVo& vo) { return vo.id == id; });
}

// With slots at 3 and 6 battles, a count of 4 matches neither. This answers whether a slot opens
// at this very count, not how many are open.
const StaticXueZhanZhuZhanOpenVo* StaticXueZhanZhuZhanOpenPool::GetStaticDataVoByBattleTime(int32_t battleTime) const {
  VEYRUN_HOTFIX(&StaticXueZhanZhuZhanOpenPool::GetStaticDataVoByBattleTime, this, battleTime);
  return First([battleTime](const StaticXueZhanZhuZhanOpenVo& vo) { return vo.battleTime == battleTime; });
}

// --- Guessing event

const TableLayout<StaticCaiCaiVo>& StaticCaiCaiVo::Layout() {
  using V = StaticCaiCaiVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::level).Int32(1, &V::num);
  return layout;
}

const StaticCaiCaiVo* StaticCaiCaiPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticCaiCaiPool::GetStaticDataVo, this, level);
  return First([level](const StaticCaiCaiVo& vo) { return vo.level == level; });
}

const TableLayout<StaticCaiCaiYaZhuVo>& StaticCaiCaiYaZhuVo::Layout() {
  // No column has a fixed index because the number of options varies, so the single reader takes
  // the whole row.
  static const TableLayout<StaticCaiCaiYaZhuVo> layout = TableLayout<StaticCaiCaiYaZhuVo>().With("stakes", ReadStakes);
  return layout;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticPVPVo, StaticPVPPool>;
// Each of these lines pairs with an extern template declaration in the header, which stops other
// sources from instantiating the pool implicitly. A new pool declared that way needs its line here
// too, or its members may be missing at link time.
template class Tables::ListPool<StaticWeiMianZhanServerVo, StaticWeiMianZhanServerPool>;
template class Tables::ListPool<StaticWeiMianZhanJiFenVo, StaticWeiMianZhanJiFenPool>;
template class Tables::ListPool<StaticWeiMianZhanYaZhuVo, StaticWeiMianZhanYaZhuPool>;
template class Tables::ListPool<StaticWeiMianZhanRankRewardVo, StaticWeiMianZhanRankRewardPool>;
template class Tables::ListPool<StaticWeiMianZhanAIVo, StaticWeiMianZhanAIPool>;
template class Tables::ListPool<StaticXueZhanAIVo, StaticXueZhanAIPool>;
template class Tables::ListPool<StaticXueZhanYaZhuVo, StaticXueZhanYaZhuPool>;
template class Tables::ListPool<StaticXueZhanZhuZhanVo, StaticXueZhanZhuZhanPool>;
template class Tables::ListPool<StaticXueZhanZhuZhanOpenVo, StaticXueZhanZhuZhanOpenPool>;
template class Tables::ListPool<StaticCaiCaiVo, StaticCaiCaiPool>;
template class Tables::ListPool<StaticCaiCaiYaZhuVo, StaticCaiCaiYaZhuPool>;
// Explicit instantiation compiles all ordinary members of the maker for that pool, used or not.
// The order of these lines has no effect.
template struct Tables::PoolMaker<StaticPVPPool>;
template struct Tables::PoolMaker<StaticXueZhanAIPool>;
template struct Tables::PoolMaker<StaticXueZhanYaZhuPool>;
template struct Tables::PoolMaker<StaticXueZhanZhuZhanPool>;
template struct Tables::PoolMaker<StaticXueZhanZhuZhanOpenPool>;
template struct Tables::PoolMaker<StaticCaiCaiPool>;
template struct Tables::PoolMaker<StaticCaiCaiYaZhuPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanServerPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanJiFenPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanYaZhuPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanAIPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanRankRewardPool>;

}  // namespace Veyrun
