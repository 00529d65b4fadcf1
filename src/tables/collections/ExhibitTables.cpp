/*
 * Reads the exhibit tables (exhibits, sets, star levels, awakening levels and difference bands)
 * and answers lookups on them. Plain columns are bound by layout, while the set table adds
 * hand-written steps for its eight exhibit cells, its look and its optional tail. Most lookups
 * pick rows by a predicate; the star table's list by id keeps an index that it rebuilds when the
 * row storage changes. The band table is different in kind: its rows are summed in file order into
 * one bounded percentage.
 */
#include "tables/collections/ExhibitTables.h"

#include <algorithm>
#include <cmath>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Cell 6 is split at '#', so "101#102" gives two task ids.
const TableLayout<StaticChenLiePinVo>& StaticChenLiePinVo::Layout() {
  static const TableLayout<StaticChenLiePinVo> layout = TableLayout<StaticChenLiePinVo>()
                                                            .Int32(0, &StaticChenLiePinVo::id)
                                                            .Int32(1, &StaticChenLiePinVo::color)
                                                            .Int32(2, &StaticChenLiePinVo::needSuiPianNum)
                                                            .Int32(3, &StaticChenLiePinVo::suiPianNum)
                                                            .Int32(4, &StaticChenLiePinVo::suipianId)
                                                            .Int32(5, &StaticChenLiePinVo::commonSuiPianId)
                                                            // Every piece is a number: an empty cell is an error.
                                                            .List(6, &StaticChenLiePinVo::jueXingTaskId, '#', false)
                                                            .Text(7, &StaticChenLiePinVo::name)
                                                            .Text(8, &StaticChenLiePinVo::icon)
                                                            .Int32(9, &StaticChenLiePinVo::taozhuangId)
                                                            .Int32(10, &StaticChenLiePinVo::part);
  return layout;
}

const StaticChenLiePinVo* StaticChenLiePinPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinPool::GetStaticDataVo, this, id);
  return First([id](const StaticChenLiePinVo& vo) { return vo.id == id; });
}

// Looks at suipianId alone; an id that appears just as some exhibit's commonSuiPianId is not
// matched.
const StaticChenLiePinVo* StaticChenLiePinPool::GetStaticDataVoBySuiPianID(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinPool::GetStaticDataVoBySuiPianID, this, id);
  return First([id](const StaticChenLiePinVo& vo) { return vo.suipianId == id; });
}

// Goes by the set id on the exhibit's own row. The set table lists its exhibits separately in ids,
// which is what GetStaticDataVoByItemId searches, so the two tables have to agree.
std::vector<const StaticChenLiePinVo*> StaticChenLiePinPool::GetStaticDataVoList(int32_t taozhuangId) const {
  VEYRUN_HOTFIX(&StaticChenLiePinPool::GetStaticDataVoList, this, taozhuangId);
  return All([taozhuangId](const StaticChenLiePinVo& vo) { return vo.taozhuangId == taozhuangId; });
}

namespace {

// Number reading for the steps that run outside the plain columns: presence first, then parsing,
// with the parser's reason reported against the column.
bool ReadInt(const RowCells& cells, int32_t column, int32_t& out) {
  if (!cells.Need(column)) return false;
  std::string reason;
  if (!NumberParse::Int32(cells[column], out, &reason)) {
    cells.Error(column, reason);
    return false;
  }
  return true;
}

// Cells 1-8, one exhibit each; a cell of exactly "0" holds no piece.
bool ReadSuitIds(StaticChenLiePinTaoZhuangVo& vo, const RowCells& cells) {
  // Cleared first because the loop appends.
  vo.ids.clear();
  for (int32_t column = 1; column <= 8; ++column) {
    if (!cells.Need(column)) return false;
    // Compared as text, so just "0" is skipped and an empty cell still goes to the number parser.
    // Skipped cells leave no gap: cells 7, 0, 9 give ids {7, 9}, so a position in ids does not
    // tell the cell it came from.
    if (cells[column] == "0") continue;
    int32_t id = 0;
    if (!ReadInt(cells, column, id)) return false;
    vo.ids.push_back(id);
  }
  return true;
}

// A set without a name has no picture or quality: cells 14 and 15 are not looked at.
bool ReadSuitLook(StaticChenLiePinTaoZhuangVo& vo, const RowCells& cells) {
  // Depends on name being filled already, so this step has to stay behind the Text column 13 in
  // the layout.
  if (vo.name.empty()) return true;
  if (!cells.Need(14)) return false;
  vo.icon.assign(cells[14]);
  return ReadInt(cells, 15, vo.color);
}

// Cells 16-20 are optional, by line length; 16 and 17 come as a pair.
bool ReadSuitTail(StaticChenLiePinTaoZhuangVo& vo, const RowCells& cells) {
  // Lines of up to 16 cells have no tail, 17 is an error, 18 brings both descriptions, and 19, 20
  // and 21 add specAttDesc, specDaZaoDesc and sortType in turn.
  const size_t n = cells.size();
  if (n > 16) {
    if (n == 17) {
      cells.Error(17, "missing: the short and the long description come together, the row has 17 cells");
      return false;
    }
    vo.shotDesc.assign(cells[16]);
    vo.desc.assign(cells[17]);
  }
  if (n > 18) vo.specAttDesc.assign(cells[18]);
  if (n > 19) vo.specDaZaoDesc.assign(cells[19]);
  // An empty cell 20 counts as absent and leaves sortType as it was; other text must parse as a
  // number or the step fails.
  if (n > 20 && !cells[20].empty()) return ReadInt(cells, 20, vo.sortType);
  return true;
}

}  // namespace

// Cells 1 to 8, 14 and onward are missing from the column list because the three steps at the end
// read them.
const TableLayout<StaticChenLiePinTaoZhuangVo>& StaticChenLiePinTaoZhuangVo::Layout() {
  static const TableLayout<StaticChenLiePinTaoZhuangVo> layout =
      TableLayout<StaticChenLiePinTaoZhuangVo>()
          .Int32(0, &StaticChenLiePinTaoZhuangVo::taozhuangId)
          .Int32(9, &StaticChenLiePinTaoZhuangVo::num)
          .Int32(10, &StaticChenLiePinTaoZhuangVo::xingLevel)
          .Int32(11, &StaticChenLiePinTaoZhuangVo::xing)
          .Attributes(12, &StaticChenLiePinTaoZhuangVo::atts)
          .Text(13, &StaticChenLiePinTaoZhuangVo::name)
          .With("ids", ReadSuitIds)
          .With("name, icon and color", ReadSuitLook)
          .With("tail", ReadSuitTail);
  return layout;
}

// A set can span several rows with the same taozhuangId; this gives one of them,
// GetAttrAddTypeTaoZhuangList all.
const StaticChenLiePinTaoZhuangVo* StaticChenLiePinTaoZhuangPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinTaoZhuangPool::GetStaticDataVo, this, id);
  return First([id](const StaticChenLiePinTaoZhuangVo& vo) { return vo.taozhuangId == id; });
}

// The id is an exhibit's, searched for in each row's ids.
const StaticChenLiePinTaoZhuangVo* StaticChenLiePinTaoZhuangPool::GetStaticDataVoByItemId(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinTaoZhuangPool::GetStaticDataVoByItemId, this, id);
  return First([id](const StaticChenLiePinTaoZhuangVo& vo) {
    return std::find(vo.ids.begin(), vo.ids.end(), id) != vo.ids.end();
  });
}

std::vector<const StaticChenLiePinTaoZhuangVo*> StaticChenLiePinTaoZhuangPool::GetAttrAddTypeTaoZhuangList(
    int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinTaoZhuangPool::GetAttrAddTypeTaoZhuangList, this, id);
  return All([id](const StaticChenLiePinTaoZhuangVo& vo) { return vo.taozhuangId == id; });
}

// One row for each run of equal set ids, namely the run's first. Only neighbours are compared, so
// a set's rows must stand together in the table: ids 3, 3, 5 give two entries, but 3, 5, 3 would
// give three.
std::vector<const StaticChenLiePinTaoZhuangVo*> StaticChenLiePinTaoZhuangPool::GetTotalList() const {
  VEYRUN_HOTFIX(&StaticChenLiePinTaoZhuangPool::GetTotalList, this);
  std::vector<const StaticChenLiePinTaoZhuangVo*> sets;
  // Starting at 0 also means that rows with set id 0 at the head of the table are passed over.
  int32_t current = 0;
  for (const StaticChenLiePinTaoZhuangVo& vo : datapool) {
    if (vo.taozhuangId == current) continue;
    current = vo.taozhuangId;
    sets.push_back(&vo);
  }
  return sets;
}

const TableLayout<StaticChenLiePinStarVo>& StaticChenLiePinStarVo::Layout() {
  static const TableLayout<StaticChenLiePinStarVo> layout = TableLayout<StaticChenLiePinStarVo>()
                                                                .Int32(0, &StaticChenLiePinStarVo::id)
                                                                .Int32(1, &StaticChenLiePinStarVo::level)
                                                                .Int32(2, &StaticChenLiePinStarVo::sLevel)
                                                                .Int32(3, &StaticChenLiePinStarVo::lLevel)
                                                                .Attributes(4, &StaticChenLiePinStarVo::atts)
                                                                .Int32(5, &StaticChenLiePinStarVo::suipian)
                                                                .Rewards(6, &StaticChenLiePinStarVo::needResources);
  return layout;
}

const StaticChenLiePinStarVo* StaticChenLiePinStarPool::GetStaticDataVo(int32_t id, int32_t level) const {
  VEYRUN_HOTFIX(&StaticChenLiePinStarPool::GetStaticDataVo, this, id, level);
  return First([id, level](const StaticChenLiePinStarVo& vo) { return vo.id == id && vo.level == level; });
}

std::vector<const StaticChenLiePinStarVo*> StaticChenLiePinStarPool::GetStaticDataVoList(int32_t id,
                                                                                         int32_t lLevel) const {
  using Sig = std::vector<const StaticChenLiePinStarVo*> (StaticChenLiePinStarPool::*)(int32_t, int32_t) const;
  // The name is overloaded, so its address needs the cast to choose one signature, and each
  // overload is registered under its own text name to keep them apart.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticChenLiePinStarPool::GetStaticDataVoList),
                   "StaticChenLiePinStarPool.GetStaticDataVoListByLLevel", this, id, lLevel);
  return All([id, lLevel](const StaticChenLiePinStarVo& vo) { return vo.id == id && vo.lLevel == lLevel; });
}

// Groups the whole table by id on first use, so later calls cost a map lookup instead of a pass
// over all rows.
std::vector<const StaticChenLiePinStarVo*> StaticChenLiePinStarPool::GetStaticDataVoList(int32_t id) const {
  using Sig = std::vector<const StaticChenLiePinStarVo*> (StaticChenLiePinStarPool::*)(int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticChenLiePinStarPool::GetStaticDataVoList),
                   "StaticChenLiePinStarPool.GetStaticDataVoList", this, id);
  // The index holds pointers into datapool. A new address or a new row count means they may no
  // longer fit, so the groups are built again before use.
  if (indexedData_ != datapool.data() || indexedSize_ != datapool.size()) {
    byId_.clear();
    // Walking the table in order keeps each group in file order.
    for (const StaticChenLiePinStarVo& row : datapool) byId_[row.id].push_back(&row);
    indexedData_ = datapool.data();
    indexedSize_ = datapool.size();
  }
  // Uses find rather than operator[], so an unknown id yields an empty list without adding an
  // empty group. The caller gets a copy of the pointer list, but the rows still belong to the
  // pool.
  auto rows = byId_.find(id);
  return rows == byId_.end() ? std::vector<const StaticChenLiePinStarVo*>{} : rows->second;
}

const TableLayout<StaticChenLiePinJueXingVo>& StaticChenLiePinJueXingVo::Layout() {
  static const TableLayout<StaticChenLiePinJueXingVo> layout =
      TableLayout<StaticChenLiePinJueXingVo>()
          .Int32(0, &StaticChenLiePinJueXingVo::id)
          .Int32(1, &StaticChenLiePinJueXingVo::level)
          .Attributes(2, &StaticChenLiePinJueXingVo::atts)
          .Int32(3, &StaticChenLiePinJueXingVo::suipian)
          .Rewards(4, &StaticChenLiePinJueXingVo::needResources);
  return layout;
}

// Level is not part of the match, so for an id with several levels this is the row that comes
// first in the table.
const StaticChenLiePinJueXingVo* StaticChenLiePinJueXingPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinJueXingPool::GetStaticDataVo, this, id);
  return First([id](const StaticChenLiePinJueXingVo& vo) { return vo.id == id; });
}

const TableLayout<StaticToughnessVo>& StaticToughnessVo::Layout() {
  static const TableLayout<StaticToughnessVo> layout = TableLayout<StaticToughnessVo>()
                                                           .Int32(0, &StaticToughnessVo::id)
                                                           .Int32(1, &StaticToughnessVo::minDif)
                                                           .Int32(2, &StaticToughnessVo::maxDif)
                                                           .Double(3, &StaticToughnessVo::value);
  return layout;
}

// The rows here are StaticToughnessVo bands, despite the pool's name; this finds one by its id,
// while GetStaticValueByDif goes through them all by range.
const StaticToughnessVo* StaticChenLiePinDianPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChenLiePinDianPool::GetStaticDataVo, this, id);
  return First([id](const StaticToughnessVo& vo) { return vo.id == id; });
}

// Turns a signed difference into a percentage around 100. Take made-up bands 0 to 10 at 0.5 and 10
// to 30 at 1. For 15 the first band is full and adds 5, leaving a remainder of 5, which the second
// adds at 1, giving 110; for -15 the same steps subtract and give 90.
int32_t StaticChenLiePinDianPool::GetStaticValueByDif(int32_t dif) const {
  VEYRUN_HOTFIX(&StaticChenLiePinDianPool::GetStaticValueByDif, this, dif);
  // 64-bit: the magnitude of the lowest difference, and a remainder that full bands drive
  // below zero, need more than 32 bits.
  const int64_t sign = dif < 0 ? -1 : 1;
  const int64_t magnitude = sign * int64_t{dif};
  int64_t rest = magnitude;
  double total = 100;
  // Bands must be listed in ascending order: the remainder is whatever the earlier full bands
  // left, and the first partly filled band ends the loop.
  for (const StaticToughnessVo& band : datapool) {
    // A magnitude equal to maxDif counts as a full band, so the upper bound belongs to this case
    // and the partial case stops just short of it.
    if (magnitude >= band.maxDif) {
      // A full band takes its whole upper bound off the remainder, not its width.
      rest -= band.maxDif;
      total += band.value * static_cast<double>(band.maxDif * sign);
    } else if (magnitude >= band.minDif) {
      total += band.value * static_cast<double>(rest * sign);
      break;
    }
  }
  // Has to come before the clamp, which lets NaN through, and converting NaN to an integer is
  // undefined. A single infinity needs no such care, as the clamp brings it to 20 or 180.
  if (std::isnan(total)) {
    // Only bands of absurd size get here (infinities of both signs); no damage change then.
    Engine::Debug::LogError("StaticChenLiePinDianPool.GetStaticValueByDif: bands overflow for " + std::to_string(dif));
    return 100;
  }
  // Keeps the result between 20 and 180 percent, which also keeps the conversion to int32_t in
  // range. After that, 123.456 becomes 12346 and then 123, while 119.996 becomes 12000 and so 120:
  // the rounding acts on hundredths and the division drops what is left of them.
  total = std::clamp(total, 20.0, 180.0);
  // Battle values round halves to even, then keep whole percent points.
  return static_cast<int32_t>(std::nearbyint(total * 100)) / 100;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticChenLiePinVo, StaticChenLiePinPool>;
// As with every pool here, a new one needs its line in this group and in the makers below.
template class Tables::ListPool<StaticChenLiePinTaoZhuangVo, StaticChenLiePinTaoZhuangPool>;
template class Tables::ListPool<StaticChenLiePinStarVo, StaticChenLiePinStarPool>;
template class Tables::ListPool<StaticChenLiePinJueXingVo, StaticChenLiePinJueXingPool>;
template class Tables::ListPool<StaticToughnessVo, StaticChenLiePinDianPool>;
template struct Tables::PoolMaker<StaticChenLiePinPool>;
template struct Tables::PoolMaker<StaticChenLiePinTaoZhuangPool>;
template struct Tables::PoolMaker<StaticChenLiePinStarPool>;
template struct Tables::PoolMaker<StaticChenLiePinJueXingPool>;
template struct Tables::PoolMaker<StaticChenLiePinDianPool>;

}  // namespace Veyrun
