/*
 * Binds the text cells of the title, achievement and hymn tables to typed rows and answers
 * look-ups over those rows. A layout names the cell for each plain field, while cells that need
 * more work go through the reader functions ReadTarget, ReadHeroIds and ReadSkillIds. Achievements
 * sit in groups by type, so their look-ups walk groups first and rows second; the other pools are
 * flat lists searched by a predicate. A hymn set stores only ids, and heros() and skills() join
 * them to stage and level rows through the shared StaticDataPool::instance, so that store must be
 * filled before they give anything but empty lists.
 */
#include "tables/collections/TitleTables.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

// The numbers are zero-based cell positions in a row, so a column inserted into the table shifts
// every binding after it. The layout is a function-local static: it is built on the first call,
// and the returned reference stays good for later calls.
const TableLayout<StaticChengHaoVo>& StaticChengHaoVo::Layout() {
  static const TableLayout<StaticChengHaoVo> layout = TableLayout<StaticChengHaoVo>()
                                                          .Int32(0, &StaticChengHaoVo::id)
                                                          .Attributes(1, &StaticChengHaoVo::atts)
                                                          .Text(2, &StaticChengHaoVo::icon)
                                                          .Text(3, &StaticChengHaoVo::name)
                                                          .Text(4, &StaticChengHaoVo::desc)
                                                          .Text(5, &StaticChengHaoVo::duihuakuang)
                                                          .FlagOne(6, &StaticChengHaoVo::ifShow)
                                                          .Int32(7, &StaticChengHaoVo::groupId)
                                                          .Int32(8, &StaticChengHaoVo::levelMax)
                                                          .Int64(9, &StaticChengHaoVo::limitTime)
                                                          .Text(10, &StaticChengHaoVo::descLevelUp)
                                                          .Int32(11, &StaticChengHaoVo::chengJiuGroupId)
                                                          .WhenMoreThan(11);
  return layout;
}

// Matches on the id field, not on a position, so gaps in the ids do not matter. The macro line
// repeats the method and its arguments, so a changed parameter list has to be changed there too.
const StaticChengHaoVo* StaticChengHaoPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChengHaoPool::GetStaticDataVo, this, id);
  return First([id](const StaticChengHaoVo& vo) { return vo.id == id; });
}

std::vector<const StaticChengHaoVo*> StaticChengHaoPool::GetStaticDataVoByType(int32_t groupId) const {
  VEYRUN_HOTFIX(&StaticChengHaoPool::GetStaticDataVoByType, this, groupId);
  return All([groupId](const StaticChengHaoVo& vo) { return vo.groupId == groupId; });
}

namespace {

// Cell 3 is "param1|targetNum"; anything after a second "|" is not read.
bool ReadTarget(StaticChengJiuVo& vo, const RowCells& cells) {
  // The cell has to be known to exist before cells[3] is read.
  if (!cells.Need(3)) return false;
  std::string_view cell = cells[3];
  size_t bar = cell.find('|');
  if (bar == std::string_view::npos) {
    cells.Error(3, "needs param|target");
    return false;
  }
  // Traced for "7|30|5": bar is 1, the rest is "30|5", and cutting it at its own "|" leaves "30",
  // so param1 is 7 and targetNum is 30. Without a second "|", find gives npos and substr keeps the
  // whole rest.
  std::string_view target = cell.substr(bar + 1);
  target = target.substr(0, target.find('|'));
  std::string reason;
  // The || stops at the first part that does not parse, so reason describes that part. param1 is
  // written before the target is tried, so it may already be set when this returns false.
  if (!NumberParse::Int32(cell.substr(0, bar), vo.param1, &reason) ||
      !NumberParse::Int32(target, vo.targetNum, &reason)) {
    cells.Error(3, reason);
    return false;
  }
  return true;
}

// Reads the id cells [first, last] in order, leaving out the cells that are exactly "0". An id
// named twice is reported and kept once, where it first stands.
bool ReadIds(std::vector<int32_t>& ids, const RowCells& cells, int32_t first, int32_t last) {
  // Starts from an empty list, so neither the result nor the duplicate check depends on what the
  // vector held before.
  ids.clear();
  for (int32_t i = first; i <= last; ++i) {
    if (!cells.Need(i)) return false;
    std::string_view cell = cells[i];
    // Compares the text, not the number: a cell such as "00" is not skipped here and goes on to
    // the parser. Skipping comes before the duplicate check, so several "0" cells raise no error.
    if (cell == "0") continue;
    int32_t id = 0;
    std::string reason;
    if (!NumberParse::Int32(cell, id, &reason)) {
      cells.Error(i, reason);
      return false;
    }
    // A repeat is reported but does not fail the read, unlike an absent or unparsable cell. Cells
    // 1-5 holding 12, 0, 15, 12, 9 give {12, 15, 9} and one error, on cell 4. heros() and skills()
    // make one entry per stored id, so this check is what keeps their entries unique. A linear
    // search is enough for lists of at most five.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
      cells.Error(i, "id " + std::to_string(id) + " already in the set; the first is kept");
      continue;
    }
    ids.push_back(id);
  }
  return true;
}

// These two give ReadIds the (row, cells) shape that the layout's With takes, and fix which cells
// belong to which list. The ranges must not overlap each other or cells 0, 10 and 11, which the
// layout binds itself.
bool ReadHeroIds(StaticQunXingZanGeVo& vo, const RowCells& cells) { return ReadIds(vo.heroId, cells, 1, 5); }
bool ReadSkillIds(StaticQunXingZanGeVo& vo, const RowCells& cells) { return ReadIds(vo.skillId, cells, 6, 9); }

}  // namespace

// Cell 3 is missing from the numbered bindings because it fills two fields, param1 and targetNum,
// and so is left to ReadTarget.
const TableLayout<StaticChengJiuVo>& StaticChengJiuVo::Layout() {
  static const TableLayout<StaticChengJiuVo> layout = TableLayout<StaticChengJiuVo>()
                                                          .Int32(0, &StaticChengJiuVo::id)
                                                          .Int32(1, &StaticChengJiuVo::groupId)
                                                          .Int32(2, &StaticChengJiuVo::type)
                                                          .Rewards(4, &StaticChengJiuVo::reward)
                                                          .Text(5, &StaticChengJiuVo::name)
                                                          .Text(6, &StaticChengJiuVo::desc)
                                                          .Text(7, &StaticChengJiuVo::icon)
                                                          .Int32(8, &StaticChengJiuVo::titleId)
                                                          .With("target", ReadTarget);
  return layout;
}

// Groups are searched one after another, so for a repeated id group order beats file order. With
// rows (type 1, id 3), (type 2, id 8), (type 1, id 8) in the file, id 8 finds the third row,
// because the type 1 group comes first. The pointer refers to the pool's own row.
const StaticChengJiuVo* StaticChengJiuPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChengJiuPool::GetStaticDataVo, this, id);
  for (const Group& group : datapool)
    for (const StaticChengJiuVo& vo : group.rows)
      if (vo.id == id) return &vo;
  return nullptr;
}

const StaticChengJiuPool::TypeGroup* StaticChengJiuPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticChengJiuPool::GetStaticDataVoByType, this, type);
  return GetGroup(type);
}

// Only the first row of a type decides. If a type's rows carry categories 1, 2, 2, the whole group
// is listed under 1 and none of it under 2. An unknown category gives an empty list.
std::vector<const StaticChengJiuPool::TypeGroup*> StaticChengJiuPool::GetStaticDataVoByGroup(int32_t group) const {
  VEYRUN_HOTFIX(&StaticChengJiuPool::GetStaticDataVoByGroup, this, group);
  std::vector<const TypeGroup*> groups;
  // g has to be a reference: the addresses of the pool's vectors are handed out, and those of a
  // copy would dangle after the loop step. The empty test must come first, since front() on an
  // empty vector is undefined.
  for (const Group& g : datapool)
    if (!g.rows.empty() && g.rows.front().groupId == group) groups.push_back(&g.rows);
  return groups;
}

// Flattens what GetStaticDataVoByGroup returns without testing groupId again, so a row with
// another category is included when its type's first row matches.
std::vector<const StaticChengJiuVo*> StaticChengJiuPool::GetStaticDataVoListByGroup(int32_t group) const {
  VEYRUN_HOTFIX(&StaticChengJiuPool::GetStaticDataVoListByGroup, this, group);
  std::vector<const StaticChengJiuVo*> rows;
  for (const TypeGroup* g : GetStaticDataVoByGroup(group))
    for (const StaticChengJiuVo& vo : *g) rows.push_back(&vo);
  return rows;
}

const TableLayout<StaticChengJiuZongLanVo>& StaticChengJiuZongLanVo::Layout() {
  static const TableLayout<StaticChengJiuZongLanVo> layout = TableLayout<StaticChengJiuZongLanVo>()
                                                                 .Int32(0, &StaticChengJiuZongLanVo::groupId)
                                                                 .Text(1, &StaticChengJiuZongLanVo::icon)
                                                                 .Text(2, &StaticChengJiuZongLanVo::name);
  return layout;
}

const StaticChengJiuZongLanVo* StaticChengJiuZongLanPool::GetStaticDataVo(int32_t groupId) const {
  VEYRUN_HOTFIX(&StaticChengJiuZongLanPool::GetStaticDataVo, this, groupId);
  return First([groupId](const StaticChengJiuZongLanVo& vo) { return vo.groupId == groupId; });
}

const TableLayout<StaticQunXingZanGeHeroVo>& StaticQunXingZanGeHeroVo::Layout() {
  static const TableLayout<StaticQunXingZanGeHeroVo> layout = TableLayout<StaticQunXingZanGeHeroVo>()
                                                                  .Int32(0, &StaticQunXingZanGeHeroVo::id)
                                                                  .Int32(1, &StaticQunXingZanGeHeroVo::level)
                                                                  .Attributes(2, &StaticQunXingZanGeHeroVo::atts)
                                                                  .Rewards(3, &StaticQunXingZanGeHeroVo::needResources)
                                                                  .Text(4, &StaticQunXingZanGeHeroVo::icon)
                                                                  .Text(5, &StaticQunXingZanGeHeroVo::desc)
                                                                  .Int32(6, &StaticQunXingZanGeHeroVo::needLevel);
  return layout;
}

// Cells 0 to 6 are laid out as in the hero stage table; the name in cell 7 exists only here.
const TableLayout<StaticQunXingZanGeSkillVo>& StaticQunXingZanGeSkillVo::Layout() {
  static const TableLayout<StaticQunXingZanGeSkillVo> layout =
      TableLayout<StaticQunXingZanGeSkillVo>()
          .Int32(0, &StaticQunXingZanGeSkillVo::id)
          .Int32(1, &StaticQunXingZanGeSkillVo::level)
          .Attributes(2, &StaticQunXingZanGeSkillVo::atts)
          .Rewards(3, &StaticQunXingZanGeSkillVo::needResources)
          .Text(4, &StaticQunXingZanGeSkillVo::icon)
          .Text(5, &StaticQunXingZanGeSkillVo::desc)
          .Int32(6, &StaticQunXingZanGeSkillVo::needLevel)
          .Text(7, &StaticQunXingZanGeSkillVo::name);
  return layout;
}

// One id stands on several rows, one per stage, so all matches are collected instead of the first.
std::vector<const StaticQunXingZanGeHeroVo*> StaticQunXingZanGeHeroPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticQunXingZanGeHeroPool::GetStaticDataVo, this, id);
  return All([id](const StaticQunXingZanGeHeroVo& vo) { return vo.id == id; });
}

std::vector<const StaticQunXingZanGeSkillVo*> StaticQunXingZanGeSkillPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticQunXingZanGeSkillPool::GetStaticDataVo, this, id);
  return All([id](const StaticQunXingZanGeSkillVo& vo) { return vo.id == id; });
}

// Cells 1 to 9 are filled by the two readers, which is why the plain bindings jump from 0 to 10.
const TableLayout<StaticQunXingZanGeVo>& StaticQunXingZanGeVo::Layout() {
  static const TableLayout<StaticQunXingZanGeVo> layout = TableLayout<StaticQunXingZanGeVo>()
                                                              .Int32(0, &StaticQunXingZanGeVo::id)
                                                              .Text(10, &StaticQunXingZanGeVo::icon)
                                                              .Text(11, &StaticQunXingZanGeVo::desc)
                                                              .With("heroes", ReadHeroIds)
                                                              .With("skills", ReadSkillIds);
  return layout;
}

// The stage pools are complete and unchanging once the store publishes them, so the answer is
// the same on every read; building it per read keeps the row itself unchanged.
StaticQunXingZanGeVo::HeroDictionary StaticQunXingZanGeVo::heros() const {
  VEYRUN_HOTFIX(&StaticQunXingZanGeVo::heros, this);
  const StaticDataPool* store = StaticDataPool::instance;
  // A missing store and a missing pool both end as a null pool, so the loop below needs just one
  // test.
  const StaticQunXingZanGeHeroPool* pool = store ? store->staticQunXingZanGeHeroPool.get() : nullptr;
  HeroDictionary entries;
  entries.reserve(heroId.size());
  // An id without rows still gets its entry: heroId {12, 15} with rows for 12 alone gives two
  // entries, the second with an empty list. Entries therefore line up with heroId by index.
  for (int32_t id : heroId) entries.emplace_back(id, pool ? pool->GetStaticDataVo(id) : HeroStages{});
  return entries;
}

// Works as heros() does, over skillId and the skill pool, and likewise looks the store up again on
// each call.
StaticQunXingZanGeVo::SkillDictionary StaticQunXingZanGeVo::skills() const {
  VEYRUN_HOTFIX(&StaticQunXingZanGeVo::skills, this);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticQunXingZanGeSkillPool* pool = store ? store->staticQunXingZanGeSkillPool.get() : nullptr;
  SkillDictionary entries;
  entries.reserve(skillId.size());
  for (int32_t id : skillId) entries.emplace_back(id, pool ? pool->GetStaticDataVo(id) : SkillLevels{});
  return entries;
}

const StaticQunXingZanGeVo* StaticQunXingZanGePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticQunXingZanGePool::GetStaticDataVo, this, id);
  return First([id](const StaticQunXingZanGeVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticChengHaoVo, StaticChengHaoPool>;
// The header declares these pools extern template, so other sources that include it rely on the
// instantiations here; dropping one leads to unresolved symbols at link time. The arguments,
// including the &StaticChengJiuVo::type key, must match the header's declaration exactly.
template class Tables::GroupedPool<StaticChengJiuVo, int32_t, &StaticChengJiuVo::type, StaticChengJiuPool>;
template class Tables::ListPool<StaticChengJiuZongLanVo, StaticChengJiuZongLanPool>;
template class Tables::ListPool<StaticQunXingZanGeHeroVo, StaticQunXingZanGeHeroPool>;
template class Tables::ListPool<StaticQunXingZanGeSkillVo, StaticQunXingZanGeSkillPool>;
template class Tables::ListPool<StaticQunXingZanGeVo, StaticQunXingZanGePool>;
// A new pool in this file needs a line in both lists, its ListPool or GroupedPool base above and
// its PoolMaker here.
template struct Tables::PoolMaker<StaticChengHaoPool>;
template struct Tables::PoolMaker<StaticChengJiuPool>;
template struct Tables::PoolMaker<StaticChengJiuZongLanPool>;
template struct Tables::PoolMaker<StaticQunXingZanGeHeroPool>;
template struct Tables::PoolMaker<StaticQunXingZanGeSkillPool>;
template struct Tables::PoolMaker<StaticQunXingZanGePool>;

}  // namespace Veyrun
