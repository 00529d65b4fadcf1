/*
 * Describes how rows of the event tables become typed records, and finds those records by id,
 * type, day or level. The two task events share one set of columns and then add their own, while
 * the fighter table uses custom readers for its attribute and skill lists. Those readers fill
 * local lists and hand them to the record only once the whole cell has parsed. The public lookups
 * offer the call to a script replacement before searching the pool.
 */
#include "tables/economy/EventTables.h"

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Entries joined by "#", empty ones skipped; "0" is an entry too, with no code.
bool ReadFighterAtts(StaticActiveVo& vo, const RowCells& cells) {
  // A row without cell 5 is refused, whereas a cell that is present but has no entries gives an
  // empty list.
  if (!cells.Need(5)) return false;
  std::vector<AttributeVo> atts;
  for (std::string_view piece : Tables::SplitCell(cells[5], '#', true)) {
    AttributeVo att;
    std::string reason;
    // For "0" the parser is skipped and the default-constructed attribute is appended, so the
    // entry still takes up its place and later entries keep their positions.
    if (piece != "0" && !AttributeVo::TryParse(piece, att, &reason)) {
      cells.Error(5, std::move(reason));
      return false;
    }
    atts.push_back(att);
  }
  // Assigned only after the last entry has parsed, so a failure halfway leaves vo.atts untouched.
  vo.atts = std::move(atts);
  return true;
}

// Pairs "skill|level" joined by "#"; a pair without its level is left out.
bool ReadFighterSkills(StaticActiveVo& vo, const RowCells& cells) {
  if (!cells.Need(6)) return false;
  std::vector<int32_t> ids, levels;
  for (std::string_view pair : Tables::SplitCell(cells[6], '#', true)) {
    // Empty parts are kept here, unlike in the outer split. "7" has one part and is skipped below,
    // while "7|" has two and goes on to the number parser.
    std::vector<std::string_view> parts = Tables::SplitCell(pair, '|', false);
    if (parts.size() < 2) continue;
    int32_t id = 0, level = 0;
    std::string reason;
    // The level is parsed only if the id succeeded, so reason describes the part that actually
    // failed. Parts after the second are ignored.
    if (!NumberParse::Int32(parts[0], id, &reason) || !NumberParse::Int32(parts[1], level, &reason)) {
      cells.Error(6, "skill pair \"" + std::string(pair) + "\": " + reason);
      return false;
    }
    // Both lists are extended together, so index i names a skill and its level. "12|3#15#20|1"
    // gives ids {12, 20} and levels {3, 1}.
    ids.push_back(id);
    levels.push_back(level);
  }
  vo.skillIds = std::move(ids);
  vo.skillLvs = std::move(levels);
  return true;
}

// The shared task columns; cell 2 is the parameter and the target joined by "|".
template <class Vo>
TableLayout<Vo> TaskColumns() {
  // Returns a fresh layout by value, so each event can chain further columns onto its own copy.
  // Changing an index here changes both task tables.
  return TableLayout<Vo>()
      .Int32(0, &Vo::id)
      .Int32(1, &Vo::activeType)
      .Rewards(3, &Vo::reward)
      .Text(4, &Vo::desc)
      .Int32(5, &Vo::jifen)
      .Text(6, &Vo::icon)
      .Int32(7, &Vo::openDay)
      .With("param1|targetNum", Tables::PairInto<Vo, &Vo::param1, &Vo::targetNum, 2>);
}

}  // namespace

const TableLayout<StaticActive15Vo>& StaticActive15Vo::Layout() {
  using Vo = StaticActive15Vo;
  // Index 8 exists only from nine cells on, which is why the condition asks for more than 8.
  static const TableLayout<Vo> layout = TaskColumns<Vo>().Int32(8, &Vo::systemId).WhenMoreThan(8);
  return layout;
}

const StaticActive15Vo* StaticActive15Pool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticActive15Pool::GetStaticDataVo, this, id);
  return First([id](const StaticActive15Vo& vo) { return vo.id == id; });
}

// Several tasks can share an activeType, so this returns a list, unlike the lookup by id.
std::vector<const StaticActive15Vo*> StaticActive15Pool::GetStaticDataVoByType(int32_t activeType) const {
  VEYRUN_HOTFIX(&StaticActive15Pool::GetStaticDataVoByType, this, activeType);
  return All([activeType](const StaticActive15Vo& vo) { return vo.activeType == activeType; });
}

const TableLayout<StaticActive15LiBaoVo>& StaticActive15LiBaoVo::Layout() {
  static const TableLayout<StaticActive15LiBaoVo> layout = TableLayout<StaticActive15LiBaoVo>()
                                                               .Int32(0, &StaticActive15LiBaoVo::openDay)
                                                               .List(1, &StaticActive15LiBaoVo::chongZhiIds, '#', true);
  return layout;
}

const StaticActive15LiBaoVo* StaticActive15LiBaoPool::GetStaticDataVo(int32_t openDay) const {
  VEYRUN_HOTFIX(&StaticActive15LiBaoPool::GetStaticDataVo, this, openDay);
  return First([openDay](const StaticActive15LiBaoVo& vo) { return vo.openDay == openDay; });
}

// Chooses between the row's two reward lists by the number of whole days. The comparison is
// strict: at exactly kReward2Days the result is still reward2, and reward starts one day later.
// The returned reference is to a member of this record, so it must not outlive the row.
const std::vector<DropVo>& StaticActive30Vo::ShownReward(int64_t wholeDays) const {
  VEYRUN_HOTFIX(&StaticActive30Vo::ShownReward, this, wholeDays);
  return wholeDays > kReward2Days ? reward : reward2;
}

const TableLayout<StaticActive30Vo>& StaticActive30Vo::Layout() {
  using Vo = StaticActive30Vo;
  // The second reward list and the colour follow the shared columns, in cells 8 and 9. Cell 8 thus
  // means something different here than in the other task table.
  static const TableLayout<Vo> layout = TaskColumns<Vo>().Rewards(8, &Vo::reward2).Int32(9, &Vo::color);
  return layout;
}

const StaticActive30Vo* StaticActive30Pool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticActive30Pool::GetStaticDataVo, this, id);
  return First([id](const StaticActive30Vo& vo) { return vo.id == id; });
}

std::vector<const StaticActive30Vo*> StaticActive30Pool::GetStaticDataVoByType(int32_t activeType) const {
  VEYRUN_HOTFIX(&StaticActive30Pool::GetStaticDataVoByType, this, activeType);
  return All([activeType](const StaticActive30Vo& vo) { return vo.activeType == activeType; });
}

const TableLayout<StaticActiveVo>& StaticActiveVo::Layout() {
  // Cells 5 and 6 are absent from the numbered columns because the two custom readers at the end
  // take them.
  static const TableLayout<StaticActiveVo> layout = TableLayout<StaticActiveVo>()
                                                        .Int32(0, &StaticActiveVo::id)
                                                        .Int32(1, &StaticActiveVo::level)
                                                        .Int32(2, &StaticActiveVo::zhongZu)
                                                        .Int32(3, &StaticActiveVo::type)
                                                        .Text(4, &StaticActiveVo::model)
                                                        .Text(7, &StaticActiveVo::name)
                                                        .Text(8, &StaticActiveVo::desc)
                                                        .With("atts", ReadFighterAtts)
                                                        .With("skillIds|skillLvs", ReadFighterSkills);
  return layout;
}

// The key is the pair of id and level, since one id can have a row for each of its levels.
const StaticActiveVo* StaticActivePool::GetStaticDataVo(int32_t id, int32_t level) const {
  VEYRUN_HOTFIX(&StaticActivePool::GetStaticDataVo, this, id, level);
  return First([id, level](const StaticActiveVo& vo) { return vo.id == id && vo.level == level; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticActive15Vo, StaticActive15Pool>;
// The header of these pools and this list must stay in step when a pool is added or removed.
template class Tables::ListPool<StaticActive15LiBaoVo, StaticActive15LiBaoPool>;
template class Tables::ListPool<StaticActive30Vo, StaticActive30Pool>;
template class Tables::ListPool<StaticActiveVo, StaticActivePool>;
template struct Tables::PoolMaker<StaticActivePool>;
template struct Tables::PoolMaker<StaticActive30Pool>;
template struct Tables::PoolMaker<StaticActive15Pool>;
template struct Tables::PoolMaker<StaticActive15LiBaoPool>;

}  // namespace Veyrun
