/*
 * Maps the cells of four daily tables onto row structs and looks up the loaded rows. Three of the
 * tables sit in grouped pools, so a lookup by group key returns a whole group, while a lookup by
 * row id has to walk the groups. The task table is a plain list searched by id. Cells that hold
 * several values go through hooks named in the layouts, and the prerequisite list has its own
 * reader, which rejects a malformed cell instead of storing part of it.
 */
#include "tables/exploration/DailyTables.h"

#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Prerequisite enemies: "#"-joined ids, where a piece "0" is no enemy; an empty cell is an error.
bool ReadPrerequisites(StaticEverydayFuBenEnemyVo& vo, const RowCells& cells) {
  // The enemy layout has no entry for cell 2, so this constant is the one place that ties the hook
  // to its column.
  constexpr int32_t kCell = 2;
  // Must come before the cell is indexed below; when the cell is not there, the hook fails without
  // touching the row.
  if (!cells.Need(kCell)) return false;
  std::string_view cell = cells[kCell];
  // Having no prerequisites must be written out as "0", so a cell left blank by mistake is
  // reported and not taken for an empty list.
  if (cell.empty()) {
    cells.Error(kCell, "empty: \"0\" or enemy ids joined by \"#\"");
    return false;
  }
  // Ids gather in a local list, so a bad piece late in the cell leaves the row's own list as it
  // was.
  std::vector<int32_t> ids;
  for (std::string_view piece : Tables::SplitCell(cell, '#', false)) {
    // Compares text, not value: "12#0#15" gives 12 and 15, and "0" alone gives an empty list.
    // Repeated ids are kept as written.
    if (piece == "0") continue;
    int32_t id = 0;
    std::string reason;
    // One unreadable piece fails the whole cell; the error quotes that piece together with the
    // parser's reason.
    if (!NumberParse::Int32(piece, id, &reason)) {
      cells.Error(kCell, "enemy id \"" + std::string(piece) + "\": " + reason);
      return false;
    }
    ids.push_back(id);
  }
  vo.qianzhiEnemyId = std::move(ids);
  return true;
}

}  // namespace

const TableLayout<StaticEverydayFuBenVo>& StaticEverydayFuBenVo::Layout() {
  using V = StaticEverydayFuBenVo;
  // Cells 9 and 10 are read by the Pair hooks, which take the field, the cell number and the
  // separator as template arguments. That is why the plain columns jump from 8 to 11.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::type)
                                           .Text(2, &V::levelName)
                                           .Int32(3, &V::needLevel)
                                           .Int32(4, &V::tili)
                                           .Int32(5, &V::level)
                                           .Text(6, &V::icon)
                                           .Text(7, &V::mapData)
                                           .Text(8, &V::mapResource)
                                           .Int32(11, &V::saodangtili)
                                           .Rewards(12, &V::saodangreward)
                                           .With("realSize", Tables::Pair<V, &V::realSize, 9, '|'>)
                                           .With("startPos", Tables::Pair<V, &V::startPos, 10, '|'>);
  return layout;
}

// Passes on the result of GetGroup unchecked, so callers must be ready for null when no row has
// the type.
const std::vector<StaticEverydayFuBenVo>* StaticEverydayFuBenPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticEverydayFuBenPool::GetStaticDataVoByType, this, type);
  return GetGroup(type);
}

// Groups are keyed by type, so an id says nothing about which group holds it and the search goes
// through them in turn. The returned pointer refers to a row inside the pool and is good only
// while the pool keeps its rows in place.
const StaticEverydayFuBenVo* StaticEverydayFuBenPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEverydayFuBenPool::GetStaticDataVo, this, id);
  for (const Group& group : datapool)
    for (const StaticEverydayFuBenVo& vo : group.rows)
      if (vo.id == id) return &vo;
  return nullptr;
}

const TableLayout<StaticEverydayFuBenEnemyVo>& StaticEverydayFuBenEnemyVo::Layout() {
  using V = StaticEverydayFuBenEnemyVo;
  // Two cells are missing from the plain columns: 2 goes to ReadPrerequisites and 6 to the
  // position hook.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::fubenId)
                                           .Int32(3, &V::battleId)
                                           .Rewards(4, &V::reward)
                                           .Text(5, &V::resourcePath)
                                           .With("qianzhiEnemyId", ReadPrerequisites)
                                           .With("position", Tables::RealPoint<V, 6>);
  return layout;
}

const std::vector<StaticEverydayFuBenEnemyVo>* StaticEverydayFuBenEnemyPool::GetStaticDataVoByFuBenId(
    int32_t fubenId) const {
  VEYRUN_HOTFIX(&StaticEverydayFuBenEnemyPool::GetStaticDataVoByFuBenId, this, fubenId);
  return GetGroup(fubenId);
}

// Groups are keyed by fubenId, so this lookup walks every group until the id turns up, and gives
// null if none has it. Callers that know the fubenId reach its rows directly through
// GetStaticDataVoByFuBenId.
const StaticEverydayFuBenEnemyVo* StaticEverydayFuBenEnemyPool::GetStaticDataVoById(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEverydayFuBenEnemyPool::GetStaticDataVoById, this, id);
  for (const Group& group : datapool)
    for (const StaticEverydayFuBenEnemyVo& vo : group.rows)
      if (vo.id == id) return &vo;
  return nullptr;
}

const TableLayout<StaticEverydayFuBenResourceVo>& StaticEverydayFuBenResourceVo::Layout() {
  using V = StaticEverydayFuBenResourceVo;
  // Here qianzhiEnemyId is one number, whereas the enemy rows hold a list under the same name, so
  // the "#" form is not read in this table.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::fubenId)
                                           .Int32(2, &V::qianzhiEnemyId)
                                           .Rewards(3, &V::reward)
                                           .Text(4, &V::resourcePath)
                                           .Int32(6, &V::type)
                                           .With("position", Tables::RealPoint<V, 5>)
                                           .With("openPosition", Tables::Pair<V, &V::openPosition, 7, '|'>);
  return layout;
}

// The argument is the fubenId that keys the groups, not a row's own id, and the result is the
// whole group.
const std::vector<StaticEverydayFuBenResourceVo>* StaticEverydayFuBenResourcePool::GetStaticDataVoById(
    int32_t fubenId) const {
  VEYRUN_HOTFIX(&StaticEverydayFuBenResourcePool::GetStaticDataVoById, this, fubenId);
  return GetGroup(fubenId);
}

const TableLayout<StaticEverydayTaskVo>& StaticEverydayTaskVo::Layout() {
  using V = StaticEverydayTaskVo;
  // Cell 2 is split at "|" over two separate fields: "3|50" puts 3 in param1 and 50 in param2.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::activeType)
                                           .Rewards(3, &V::reward)
                                           .Text(4, &V::desc)
                                           .Int32(5, &V::jifen)
                                           .Text(6, &V::icon)
                                           .Int32(7, &V::taskType)
                                           .Int32(8, &V::systemId)
                                           .WhenMoreThan(8)
                                           .With("params", Tables::PairInto<V, &V::param1, &V::param2, 2, '|'>);
  return layout;
}

const StaticEverydayTaskVo* StaticEverydayTaskPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEverydayTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticEverydayTaskVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::GroupedPool<StaticEverydayFuBenVo, int32_t, &StaticEverydayFuBenVo::type,
                                   StaticEverydayFuBenPool>;
// The third argument is the member the rows are grouped by; GetStaticDataVoByFuBenId relies on it
// being fubenId.
template class Tables::GroupedPool<StaticEverydayFuBenEnemyVo, int32_t, &StaticEverydayFuBenEnemyVo::fubenId,
                                   StaticEverydayFuBenEnemyPool>;
template class Tables::GroupedPool<StaticEverydayFuBenResourceVo, int32_t, &StaticEverydayFuBenResourceVo::fubenId,
                                   StaticEverydayFuBenResourcePool>;
template class Tables::ListPool<StaticEverydayTaskVo, StaticEverydayTaskPool>;
template struct Tables::PoolMaker<StaticEverydayTaskPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenEnemyPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenResourcePool>;

}  // namespace Veyrun
