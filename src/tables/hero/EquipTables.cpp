/*
 * Maps the columns of eight config tables onto row structs and answers the lookups that hero
 * growth, gems and items make on the loaded rows. Each Layout() ties cell indexes to members, and
 * two tables add a hook that picks one number out of a "|"-joined cell. Equipment rows are grouped
 * by id, while the other pools search one flat list. Lookups that take the last row as the maximum
 * depend on the order of rows in the file, and those limited by rank accept a row only when its
 * openLevel is strictly below the given rank. A missing group or an empty pool gives null, 0 or an
 * empty list, depending on the return type.
 */
#include "tables/hero/EquipTables.h"

#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Field `index` (0-based) of a "|"-joined cell that must hold at least `needed` fields; the
// other fields are not looked at.
bool ReadBarField(const RowCells& cells, int32_t column, size_t index, size_t needed, int32_t& out) {
  // A cell that fails this check ends the read before `out` is touched, so the member keeps its
  // default.
  if (!cells.Need(column)) return false;
  std::string_view cell = cells[column];
  std::string_view field;
  size_t count = 0;
  // `start` is the offset of the current field and `count` the number of fields seen so far.
  // `index` must be smaller than `needed`, because the loop stops after `needed` fields and a
  // later one would never be captured.
  size_t start = 0;
  while (true) {
    size_t bar = cell.find('|', start);
    // For "5|7|1203|9" with index 2 and needed 3, the fields start at 0, 2 and 4; the third ends
    // at the bar at 8, so substr(4, 4) gives "1203". With no further bar, npos as the length takes
    // the rest of the cell.
    if (count == index) field = cell.substr(start, bar == std::string_view::npos ? bar : bar - start);
    ++count;
    // Counting comes before this test, so the last field, which has no bar after it, is included.
    // Stopping at `needed` leaves the tail unread: in the example above the "9" could be any text.
    if (bar == std::string_view::npos || count >= needed) break;
    start = bar + 1;
  }
  // Text without a bar counts as one field, even when it is empty, so the count in the message is
  // at least 1. "5|7" with needed 3 is reported as having 2.
  if (count < needed) {
    cells.Error(column, "needs " + std::to_string(needed) + " \"|\" fields, has " + std::to_string(count));
    return false;
  }
  // The parser puts its explanation here, and it is handed on with the column so that the log
  // points at the cell and not just at the number.
  std::string reason;
  if (!NumberParse::Int32(field, out, &reason)) {
    cells.Error(column, std::move(reason));
    return false;
  }
  return true;
}

// Cell 2 is "a|b|skillId[|…]".
bool ReadArtifactSkill(StaticShenQiVo& vo, const RowCells& cells) { return ReadBarField(cells, 2, 2, 3, vo.skillId); }

// Cell 2 is "a|target[|…]".
bool ReadTaskTarget(StaticShenQiTaskVo& vo, const RowCells& cells) { return ReadBarField(cells, 2, 1, 2, vo.target); }

}  // namespace

// ---- equipment ----

const TableLayout<StaticEquipVo>& StaticEquipVo::Layout() {
  // Built on the first call and shared from then on; C++ guarantees that a function-local static
  // is initialised once even if threads race to it. The first argument of each entry is the
  // 0-based cell index, so inserting a column in the config file means renumbering the entries
  // after it.
  static const TableLayout<StaticEquipVo> layout = TableLayout<StaticEquipVo>()
                                                       .Int32(0, &StaticEquipVo::id)
                                                       .Int32(1, &StaticEquipVo::level)
                                                       .Int32(2, &StaticEquipVo::sLevel)
                                                       .Int32(3, &StaticEquipVo::lLevel)
                                                       .Attributes(4, &StaticEquipVo::atts)
                                                       .Rewards(5, &StaticEquipVo::needResources)
                                                       .Text(6, &StaticEquipVo::icon)
                                                       .Text(7, &StaticEquipVo::desc)
                                                       .Text(8, &StaticEquipVo::weijieDesc)
                                                       .List(9, &StaticEquipVo::attOpenLevels, '|', false)
                                                       .NoValue(Tables::kEmptyCell)
                                                       .Int32(10, &StaticEquipVo::openLevel);
  return layout;
}

// Returns the group itself, not a copy, so the reference stays tied to the pool's storage.
const std::vector<StaticEquipVo>& StaticEquipPool::GetStaticDataVoList(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEquipPool::GetStaticDataVoList, this, id);
  // Static because the function returns a reference: a local empty vector would be destroyed on
  // return. All ids without rows share this one.
  static const std::vector<StaticEquipVo> kNone;
  const std::vector<StaticEquipVo>* rows = GetGroup(id);
  return rows ? *rows : kNone;
}

// Scans the id's rows in file order and returns the first with this exact level, so a duplicate
// level later in the group is never reached. Null covers both an unknown id and an unknown level,
// and callers can't tell the two apart.
const StaticEquipVo* StaticEquipPool::GetStaticDataVo(int32_t id, int32_t level) const {
  VEYRUN_HOTFIX(&StaticEquipPool::GetStaticDataVo, this, id, level);
  const std::vector<StaticEquipVo>* rows = GetGroup(id);
  if (!rows) return nullptr;
  for (const StaticEquipVo& vo : *rows)
    if (vo.level == level) return &vo;
  return nullptr;
}

// With rows (level, openLevel) of (1,0), (2,0), (3,5), (4,10) and nowWeiJie 5, levels 1 and 2 pass
// 0 < 5 and level 3 fails 5 < 5, so the level 2 row is returned.
const StaticEquipVo* StaticEquipPool::GetStaticDataVoByNowWeiJie(int32_t id, int32_t nowWeiJie) const {
  VEYRUN_HOTFIX(&StaticEquipPool::GetStaticDataVoByNowWeiJie, this, id, nowWeiJie);
  const std::vector<StaticEquipVo>* rows = GetGroup(id);
  // The emptiness test must come before front(), which is undefined on an empty vector. The first
  // row acts as a gate for the whole id: if it asks for more than nowWeiJie, later rows are not
  // considered even if theirs is lower.
  if (!rows || rows->empty() || rows->front().openLevel > nowWeiJie) return nullptr;
  // Stays null when no row is strictly below nowWeiJie, which can happen even after the gate
  // above, for instance when every openLevel equals nowWeiJie. The scan compares levels instead of
  // trusting file order, and among equal levels the earlier row wins.
  const StaticEquipVo* best = nullptr;
  for (const StaticEquipVo& vo : *rows)
    if (vo.openLevel < nowWeiJie && (!best || vo.level > best->level)) best = &vo;
  return best;
}

// Reads the last row instead of searching for the maximum, so an id's rows must be written in
// ascending level. 0 means that the id has no rows.
int32_t StaticEquipPool::GetStaticEquipMaxLv(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEquipPool::GetStaticEquipMaxLv, this, id);
  const std::vector<StaticEquipVo>* rows = GetGroup(id);
  return rows && !rows->empty() ? rows->back().level : 0;
}

// Picks by position, not by greatest level; the two agree as long as an id's levels ascend in the
// file. With rows (level, openLevel) of (1,0), (2,0), (3,5), (4,10) and weiJieLv 6, the row for
// level 4 fails 10 < 6 and level 3 passes 5 < 6, so the result is 3. Unlike
// GetStaticDataVoByNowWeiJie, it has no gate on the first row, and it gives 0 where that method
// gives null.
int32_t StaticEquipPool::GetStaticEquipMaxLvByIdAndLv(int32_t id, int32_t weiJieLv) const {
  VEYRUN_HOTFIX(&StaticEquipPool::GetStaticEquipMaxLvByIdAndLv, this, id, weiJieLv);
  const std::vector<StaticEquipVo>* rows = GetGroup(id);
  if (!rows) return 0;
  for (auto it = rows->rbegin(); it != rows->rend(); ++it)
    if (it->openLevel < weiJieLv) return it->level;
  return 0;
}

// ---- artifact levels ----

const TableLayout<StaticHeroShenQiUpVo>& StaticHeroShenQiUpVo::Layout() {
  // openLevel is the last column here, after the costs. The deification table keeps its rank
  // requirement in column 3 instead, so attribute and cost indexes differ by one between the two
  // layouts.
  static const TableLayout<StaticHeroShenQiUpVo> layout = TableLayout<StaticHeroShenQiUpVo>()
                                                              .Int32(0, &StaticHeroShenQiUpVo::level)
                                                              .Int32(1, &StaticHeroShenQiUpVo::sLevel)
                                                              .Int32(2, &StaticHeroShenQiUpVo::lLevel)
                                                              .Attributes(3, &StaticHeroShenQiUpVo::atts)
                                                              .Rewards(4, &StaticHeroShenQiUpVo::needResources)
                                                              .Int32(5, &StaticHeroShenQiUpVo::openLevel);
  return layout;
}

// Matches on the level column instead of indexing by it, so levels need not start at 0 or run
// without gaps.
const StaticHeroShenQiUpVo* StaticHeroShenQiUpPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticHeroShenQiUpPool::GetStaticDataVo, this, level);
  return First([level](const StaticHeroShenQiUpVo& vo) { return vo.level == level; });
}

// Collects the rows of one lLevel as pointers: the vector belongs to the caller, the rows do not.
std::vector<const StaticHeroShenQiUpVo*> StaticHeroShenQiUpPool::GetStaticDataVoLevel(int32_t lLevel) const {
  VEYRUN_HOTFIX(&StaticHeroShenQiUpPool::GetStaticDataVoLevel, this, lLevel);
  return All([lLevel](const StaticHeroShenQiUpVo& vo) { return vo.lLevel == lLevel; });
}

// Depends on the file ending with the highest level; an empty pool gives 0, and the check keeps
// back() from being called on it.
int32_t StaticHeroShenQiUpPool::GetStaticHeroShenQiMaxLevel() const {
  VEYRUN_HOTFIX(&StaticHeroShenQiUpPool::GetStaticHeroShenQiMaxLevel, this);
  return datapool.empty() ? 0 : datapool.back().level;
}

// Looks at every row and compares levels, so unlike GetStaticHeroShenQiMaxLevel it does not depend
// on file order. With rows (level, openLevel) of (1,0), (2,3), (3,6), a weiJieLv of 6 gives 2,
// because 6 < 6 fails, and 7 gives 3.
int32_t StaticHeroShenQiUpPool::GetStaticHeroShenQiMaxLevelByWeiJieLv(int32_t weiJieLv) const {
  VEYRUN_HOTFIX(&StaticHeroShenQiUpPool::GetStaticHeroShenQiMaxLevelByWeiJieLv, this, weiJieLv);
  const StaticHeroShenQiUpVo* best = nullptr;
  for (const StaticHeroShenQiUpVo& vo : datapool)
    if (vo.openLevel < weiJieLv && (!best || vo.level > best->level)) best = &vo;
  return best ? best->level : 0;
}

// ---- artifacts and their tasks ----

const TableLayout<StaticShenQiVo>& StaticShenQiVo::Layout() {
  // Column 2 has no entry of its own because only its third field is wanted; ReadArtifactSkill,
  // attached at the end of the chain, fills skillId from it. A cell of "1|2|305" gives 305.
  static const TableLayout<StaticShenQiVo> layout = TableLayout<StaticShenQiVo>()
                                                        .Int32(0, &StaticShenQiVo::templateId)
                                                        .Int32(1, &StaticShenQiVo::weijie)
                                                        .List(3, &StaticShenQiVo::taskIds, '#', true)
                                                        .Text(4, &StaticShenQiVo::name)
                                                        .Text(5, &StaticShenQiVo::desc)
                                                        .Text(6, &StaticShenQiVo::icon)
                                                        .Text(7, &StaticShenQiVo::desc2)
                                                        .With("skill", ReadArtifactSkill);
  return layout;
}

// The key is the hero template, so a second row for the same template would need a different
// lookup to tell the two apart.
const StaticShenQiVo* StaticShenQiPool::GetStaticDataVo(int32_t templateId) const {
  VEYRUN_HOTFIX(&StaticShenQiPool::GetStaticDataVo, this, templateId);
  return First([templateId](const StaticShenQiVo& vo) { return vo.templateId == templateId; });
}

const TableLayout<StaticShenQiTaskVo>& StaticShenQiTaskVo::Layout() {
  // Column 2 is read through ReadTaskTarget, which keeps the second field: "0|50" gives a target
  // of 50. Column 3 is declared without a member, so its content never reaches the row.
  static const TableLayout<StaticShenQiTaskVo> layout = TableLayout<StaticShenQiTaskVo>()
                                                            .Int32(0, &StaticShenQiTaskVo::id)
                                                            .Int32(1, &StaticShenQiTaskVo::type)
                                                            .NotRead(3)
                                                            .Text(4, &StaticShenQiTaskVo::desc)
                                                            .Text(5, &StaticShenQiTaskVo::icon)
                                                            .With("target", ReadTaskTarget);
  return layout;
}

const StaticShenQiTaskVo* StaticShenQiTaskPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShenQiTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticShenQiTaskVo& vo) { return vo.id == id; });
}

// ---- deification ----

const TableLayout<StaticShenHuaVo>& StaticShenHuaVo::Layout() {
  // The rank requirement sits in column 3, ahead of the attributes, and is stored as weijie, not
  // openLevel.
  static const TableLayout<StaticShenHuaVo> layout = TableLayout<StaticShenHuaVo>()
                                                         .Int32(0, &StaticShenHuaVo::level)
                                                         .Int32(1, &StaticShenHuaVo::sLevel)
                                                         .Int32(2, &StaticShenHuaVo::lLevel)
                                                         .Int32(3, &StaticShenHuaVo::weijie)
                                                         .Attributes(4, &StaticShenHuaVo::atts)
                                                         .Rewards(5, &StaticShenHuaVo::needResources)
                                                         .Text(6, &StaticShenHuaVo::desc);
  return layout;
}

const StaticShenHuaVo* StaticShenHuaPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticShenHuaPool::GetStaticDataVo, this, level);
  return First([level](const StaticShenHuaVo& vo) { return vo.level == level; });
}

// Selects by lLevel, not by level as GetStaticDataVo does; passing a level here compiles but picks
// a different set of rows.
std::vector<const StaticShenHuaVo*> StaticShenHuaPool::GetStaticDataVoList(int32_t lLevel) const {
  VEYRUN_HOTFIX(&StaticShenHuaPool::GetStaticDataVoList, this, lLevel);
  return All([lLevel](const StaticShenHuaVo& vo) { return vo.lLevel == lLevel; });
}

// Takes the last row's level, so new levels have to be appended at the end of the file in
// ascending order. An empty pool gives 0.
int32_t StaticShenHuaPool::GetStaticShenHuaMaxLevel() const {
  VEYRUN_HOTFIX(&StaticShenHuaPool::GetStaticShenHuaMaxLevel, this);
  return datapool.empty() ? 0 : datapool.back().level;
}

const TableLayout<StaticShenHuaBossVo>& StaticShenHuaBossVo::Layout() {
  static const TableLayout<StaticShenHuaBossVo> layout = TableLayout<StaticShenHuaBossVo>()
                                                             .Int32(0, &StaticShenHuaBossVo::id)
                                                             .Int32(1, &StaticShenHuaBossVo::type)
                                                             .Text(2, &StaticShenHuaBossVo::desc)
                                                             .Int32(3, &StaticShenHuaBossVo::battleId)
                                                             .Rewards(4, &StaticShenHuaBossVo::reward)
                                                             .Int32(5, &StaticShenHuaBossVo::zhongzu)
                                                             .Int32(6, &StaticShenHuaBossVo::hp)
                                                             .Text(7, &StaticShenHuaBossVo::icon)
                                                             .Int32(8, &StaticShenHuaBossVo::time)
                                                             .Int32(9, &StaticShenHuaBossVo::challengeTime);
  return layout;
}

// Returns every row of the type, unlike the methods of the same name in the other pools, which
// return a single row by its key. The argument is compared with type, not with id.
std::vector<const StaticShenHuaBossVo*> StaticShenHuaBossPool::GetStaticDataVo(int32_t type) const {
  VEYRUN_HOTFIX(&StaticShenHuaBossPool::GetStaticDataVo, this, type);
  return All([type](const StaticShenHuaBossVo& vo) { return vo.type == type; });
}

// ---- gems ----

const TableLayout<StaticBaoShiVo>& StaticBaoShiVo::Layout() {
  // Columns 6 to 8 belong together: the reagent's item id, its base count and the additional count
  // for the extra option.
  static const TableLayout<StaticBaoShiVo> layout = TableLayout<StaticBaoShiVo>()
                                                        .Int32(0, &StaticBaoShiVo::id)
                                                        .Text(1, &StaticBaoShiVo::name)
                                                        .Text(2, &StaticBaoShiVo::icon)
                                                        .Int32(3, &StaticBaoShiVo::part)
                                                        .Int32(4, &StaticBaoShiVo::attId)
                                                        .Text(5, &StaticBaoShiVo::desc)
                                                        .Int32(6, &StaticBaoShiVo::xilianId)
                                                        .Int32(7, &StaticBaoShiVo::xilianNum)
                                                        .Int32(8, &StaticBaoShiVo::xilianExtraNum)
                                                        .Int32(9, &StaticBaoShiVo::color)
                                                        .Int32(10, &StaticBaoShiVo::nextBaoShi);
  return layout;
}

const StaticBaoShiVo* StaticBaoShiPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBaoShiPool::GetStaticDataVo, this, id);
  return First([id](const StaticBaoShiVo& vo) { return vo.id == id; });
}

// ---- items ----

const TableLayout<StaticItemVo>& StaticItemVo::Layout() {
  // Column 2 is deliberately mapped twice, once as raw text and once parsed into rewards, so both
  // entries must move together if the column moves. Columns 8, 9 and 12 are integer flags stored
  // in bool members. Column 16 is split at "#" into strings, while the equipment table splits its
  // list at "|" into integers.
  static const TableLayout<StaticItemVo> layout = TableLayout<StaticItemVo>()
                                                      .Int32(0, &StaticItemVo::recordId)
                                                      .Int32(1, &StaticItemVo::subType)
                                                      .Text(2, &StaticItemVo::itemReward)
                                                      .Rewards(2, &StaticItemVo::rewards)
                                                      .Int32(3, &StaticItemVo::useLevel)
                                                      .Text(4, &StaticItemVo::name)
                                                      .Text(5, &StaticItemVo::desc)
                                                      .Text(6, &StaticItemVo::icon)
                                                      .Int32(7, &StaticItemVo::sellPrice)
                                                      .FlagInt(8, &StaticItemVo::canUse)
                                                      .FlagInt(9, &StaticItemVo::canSell)
                                                      .Int32(10, &StaticItemVo::needItem)
                                                      .Int32(11, &StaticItemVo::color)
                                                      .FlagInt(12, &StaticItemVo::canLianZhi)
                                                      .Int32(13, &StaticItemVo::needItemNum)
                                                      .Int32(14, &StaticItemVo::lianzhiExp)
                                                      .Text(15, &StaticItemVo::flyEffect)
                                                      .List(16, &StaticItemVo::getMethod, '#', false)
                                                      .NoValue(Tables::kEmptyCell);
  return layout;
}

// Compares with recordId, the struct's key. itemId has no column in the layout, so it cannot
// identify a row loaded from the table.
const StaticItemVo* StaticItemPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticItemPool::GetStaticDataVo, this, id);
  return First([id](const StaticItemVo& vo) { return vo.recordId == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::GroupedPool<StaticEquipVo, int32_t, &StaticEquipVo::id, StaticEquipPool>;
// Each of these definitions pairs with an `extern template` line in the header, which stops other
// translation units from instantiating the pool themselves. A new pool needs both lines: with the
// header line alone, code that uses the pool's non-inline members fails to link.
template class Tables::ListPool<StaticHeroShenQiUpVo, StaticHeroShenQiUpPool>;
template class Tables::ListPool<StaticShenQiVo, StaticShenQiPool>;
template class Tables::ListPool<StaticShenQiTaskVo, StaticShenQiTaskPool>;
template class Tables::ListPool<StaticShenHuaVo, StaticShenHuaPool>;
template class Tables::ListPool<StaticShenHuaBossVo, StaticShenHuaBossPool>;
template class Tables::ListPool<StaticBaoShiVo, StaticBaoShiPool>;
template class Tables::ListPool<StaticItemVo, StaticItemPool>;
// One maker for each of the eight pools above, so a pool added to that list needs its line here as
// well.
template struct Tables::PoolMaker<StaticEquipPool>;
template struct Tables::PoolMaker<StaticHeroShenQiUpPool>;
template struct Tables::PoolMaker<StaticShenQiPool>;
template struct Tables::PoolMaker<StaticShenQiTaskPool>;
template struct Tables::PoolMaker<StaticShenHuaPool>;
template struct Tables::PoolMaker<StaticShenHuaBossPool>;
template struct Tables::PoolMaker<StaticBaoShiPool>;
template struct Tables::PoolMaker<StaticItemPool>;

}  // namespace Veyrun
