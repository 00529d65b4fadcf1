/*
 * Describes how table rows become records and how those records are looked up. Each Layout maps
 * cell numbers to fields, and the achievement layout adds two custom steps, one splitting a
 * combined cell and one refiling certain rows. The pools' lookups pass a predicate to the First or
 * All of their shared list base, so later lookups see the values as the custom steps left them.
 */
#include "tables/CommonTables.h"

#include "base/HotFix.h"
#include "base/NumberParse.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

// The layout is a function-local static, built on the first call and shared by reference
// afterwards.
const TableLayout<StaticCommonVo>& StaticCommonVo::Layout() {
  static const TableLayout<StaticCommonVo> layout = TableLayout<StaticCommonVo>()
                                                        .Int32(0, &StaticCommonVo::id)
                                                        .Int32(1, &StaticCommonVo::param1)
                                                        .Int32(2, &StaticCommonVo::param2)
                                                        .Int32(3, &StaticCommonVo::param3)
                                                        .Int32(4, &StaticCommonVo::param4)
                                                        .Text(5, &StaticCommonVo::desc);
  return layout;
}

const StaticCommonVo* StaticCommonPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticCommonPool::GetStaticDataVo, this, id);
  return First([id](const StaticCommonVo& vo) { return vo.id == id; });
}

namespace {

// Cell 3 is "param1|targetNum".
bool ReadTarget(StaticAchievementVo& vo, const RowCells& cells) {
  // The cell must be known to exist before it is indexed on the next line.
  if (!cells.Need(3)) return false;
  std::string_view cell = cells[3];
  size_t bar = cell.find('|');
  std::string reason;
  if (bar == std::string_view::npos) {
    cells.Error(3, "needs param|target");
    return false;
  }
  // The second number stops at a further bar if there is one. For "5|20|7" the bars are at 1 and
  // 4, so the length is 4 - 1 - 1 = 2 and targetNum is 20. For "5|20" the inner find gives npos,
  // and substr cuts the huge length to the end of the cell, again giving 20. If only the second
  // number fails, param1 has already been parsed.
  if (!NumberParse::Int32(cell.substr(0, bar), vo.param1, &reason) ||
      !NumberParse::Int32(cell.substr(bar + 1, cell.find('|', bar + 1) - bar - 1), vo.targetNum, &reason)) {
    cells.Error(3, reason);
    return false;
  }
  return true;
}

// Achievements of type 36 past id 10289 are filed under group 6, their type being their
// group column plus 1000.
bool RegroupLateType36(StaticAchievementVo& vo, const RowCells&) {
  // The type must be derived before groupId is overwritten. Id 10290 with type 36 and group 3
  // becomes type 1003 in group 6; in the reverse order it would become 1006. Id 10289 is left as
  // it is.
  if (vo.type == 36 && vo.id > 10289) {
    vo.type = vo.groupId + 1000;
    vo.groupId = 6;
  }
  return true;
}

}  // namespace

// Cell 3 is absent from the plain columns because ReadTarget splits it into two fields. The
// regrouping step relies on id, groupId and type already being read.
const TableLayout<StaticAchievementVo>& StaticAchievementVo::Layout() {
  static const TableLayout<StaticAchievementVo> layout = TableLayout<StaticAchievementVo>()
                                                             .Int32(0, &StaticAchievementVo::id)
                                                             .Int32(1, &StaticAchievementVo::groupId)
                                                             .Int32(2, &StaticAchievementVo::type)
                                                             .Rewards(4, &StaticAchievementVo::reward)
                                                             .Text(5, &StaticAchievementVo::name)
                                                             .Text(6, &StaticAchievementVo::desc)
                                                             .Text(7, &StaticAchievementVo::icon)
                                                             .Int32(8, &StaticAchievementVo::titleId)
                                                             .With("target", ReadTarget)
                                                             .With("late type 36", RegroupLateType36);
  return layout;
}

const StaticAchievementVo* StaticAchievementPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticAchievementPool::GetStaticDataVo, this, id);
  return First([id](const StaticAchievementVo& vo) { return vo.id == id; });
}

// Matches on titleId, not on the achievement's own id. Several rows may share a titleId, and
// asking for 0 matches rows that carry 0 there.
const StaticAchievementVo* StaticAchievementPool::GetStaticDataVoByTitle(int32_t id) const {
  VEYRUN_HOTFIX(&StaticAchievementPool::GetStaticDataVoByTitle, this, id);
  return First([id](const StaticAchievementVo& vo) { return vo.titleId == id; });
}

// Compares the type after regrouping, so asking for 36 leaves out the refiled rows; those from
// group 3 are found under 1003.
std::vector<const StaticAchievementVo*> StaticAchievementPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticAchievementPool::GetStaticDataVoByType, this, type);
  return All([type](const StaticAchievementVo& vo) { return vo.type == type; });
}

const TableLayout<StaticGameLevelSaoDangVo>& StaticGameLevelSaoDangVo::Layout() {
  static const TableLayout<StaticGameLevelSaoDangVo> layout = TableLayout<StaticGameLevelSaoDangVo>()
                                                                  .Int32(0, &StaticGameLevelSaoDangVo::time)
                                                                  .Int32(1, &StaticGameLevelSaoDangVo::times)
                                                                  .Int32(2, &StaticGameLevelSaoDangVo::rmb);
  return layout;
}

// These rows have no id column, so the argument is compared with time, the value of cell 0.
const StaticGameLevelSaoDangVo* StaticGameLevelSaoDangPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticGameLevelSaoDangPool::GetStaticDataVo, this, id);
  return First([id](const StaticGameLevelSaoDangVo& vo) { return vo.time == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticCommonVo, StaticCommonPool>;
// These definitions pair with the extern template declarations in the header, which stop other
// sources from instantiating the list code themselves; removing one would leave those sources with
// unresolved symbols.
template class Tables::ListPool<StaticAchievementVo, StaticAchievementPool>;
template class Tables::ListPool<StaticGameLevelSaoDangVo, StaticGameLevelSaoDangPool>;
// Only the common pool gets a maker, as the store has no field for the other two.
template struct Tables::PoolMaker<StaticCommonPool>;

}  // namespace Veyrun
