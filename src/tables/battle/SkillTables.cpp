/*
 * Turns the lines of the skill, upgrade cost, effect and preview tables into rows and answers
 * lookups on them. The Layout functions map plain columns to fields, and those for skills and
 * effects leave cells with rules of their own to the Read functions. The list pools search their
 * rows one by one, whereas StaticMainSkillPool groups rows by skill id while loading and finds a
 * group through an index. Line order in the tables matters, since several lookups settle for the
 * first or last match.
 */
#include "tables/battle/SkillTables.h"

#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// The passives and target-finding readers compare this with the whole cell, but ReadEffects
// compares it with each "#" piece.
constexpr std::string_view kNoEntries = "0|0";

// "abc_01" → "Effects/Skills/abc/abc_01"; "" and "null" give "".
std::string EffectPath(std::string_view cell) {
  // The folder is the part before the first "_". A name without one is its own folder, because
  // find gives npos and substr then takes everything: "abc" becomes "Effects/Skills/abc/abc".
  if (cell.empty() || cell == "null") return {};
  std::string path = "Effects/Skills/";
  path += cell.substr(0, cell.find('_'));
  path += '/';
  path += cell;
  return path;
}

// Entries joined by "#"; `keep` decides which pieces are entries.
template <class Keep>
bool ReadEntries(const RowCells& cells, int32_t column, std::vector<PasSkiEftVo>& out, Keep keep) {
  if (!cells.Need(column)) return false;
  std::string_view rest = cells[column];
  out.clear();
  while (true) {
    size_t hash = rest.find('#');
    std::string_view piece = rest.substr(0, hash);
    if (keep(piece)) {
      // The limit is tested before the entry is added, so a list of exactly kMaxListItems passes
      // and one more kept piece fails the cell. Pieces that `keep` turns down do not count.
      if (out.size() == Tables::kMaxListItems) {
        cells.Error(column, "more than " + std::to_string(Tables::kMaxListItems) + " list items");
        return false;
      }
      PasSkiEftVo vo;
      std::string reason;
      if (!PasSkiEftVo::TryParse(piece, vo, &reason)) {
        cells.Error(column, std::move(reason));
        return false;
      }
      out.push_back(std::move(vo));
    }
    // The end is tested after the piece is handled, so a cell without "#" still yields its single
    // piece, and a trailing "#" yields one last empty piece. For "3|1#" the pieces are "3|1" and
    // "".
    if (hash == std::string_view::npos) return true;
    rest.remove_prefix(hash + 1);
  }
}

// Every piece is an entry, an empty one too; the whole cell "0|0" means none.
bool ReadPassives(StaticSkillVo& vo, const RowCells& cells) {
  // "0|0" counts as none only when it fills the cell. In "0|0#3|1" it becomes an entry with code 0
  // and parameter 0, followed by the entry with code 3. An empty cell gives one entry with code 0
  // and no parameters.
  if (!cells.Need(3)) return false;
  if (cells[3] == kNoEntries) return true;
  return ReadEntries(cells, 3, vo.eftVos, [](std::string_view) { return true; });
}

bool ReadSkillFx(StaticSkillVo& vo, const RowCells& cells) {
  if (!cells.Need(17)) return false;
  vo.skillFxUrl = EffectPath(cells[17]);
  return true;
}

bool ReadEffectFx(StaticEffectVo& vo, const RowCells& cells) {
  if (!cells.Need(4)) return false;
  vo.eftFxUrl = EffectPath(cells[4]);
  return true;
}

// The whole cell is a single entry here, with no splitting at "#". "0|0" leaves findParm as it
// was, while an empty cell replaces it with code 0 and no parameters.
bool ReadFindParm(StaticEffectVo& vo, const RowCells& cells) {
  if (!cells.Need(10)) return false;
  if (cells[10] == kNoEntries) return true;
  PasSkiEftVo entry;
  std::string reason;
  if (!PasSkiEftVo::TryParse(cells[10], entry, &reason)) {
    cells.Error(10, std::move(reason));
    return false;
  }
  vo.findParm = std::move(entry);
  return true;
}

// Empty pieces and "0|0" are dropped wherever they stand, unlike in ReadPassives. "0|0#5|100##6|1"
// leaves two entries, with codes 5 and 6.
bool ReadEffects(StaticEffectVo& vo, const RowCells& cells) {
  return ReadEntries(cells, 11, vo.eftsParms,
                     [](std::string_view piece) { return !piece.empty() && piece != kNoEntries; });
}

bool ReadHitFx(StaticEffectVo& vo, const RowCells& cells) {
  // This column is optional, so a shorter line is no error. The hit path then stays as it was, and
  // ReadTail may still fill it.
  if (cells.size() > 13) vo.baoDianFxUrl = EffectPath(cells[13]);
  return true;
}

// The flight limit falls back to the search range, then to the default; the two general-purpose
// anchors show their hit on the target with the effect's own asset when no hit asset is given.
bool ReadTail(StaticEffectVo& vo, const RowCells& cells) {
  // The search range stands in only when the line has no cell 15, since a cell that parses
  // overwrites it. With findTargetDis 300, a line without the cell gets 300, but a cell of "0"
  // leads to the default below.
  int32_t flight = vo.findTargetDis;
  if (cells.size() > 15) {
    std::string reason;
    if (!NumberParse::Int32(cells[15], flight, &reason)) {
      cells.Error(15, std::move(reason));
      return false;
    }
  }
  // Zero and negative limits both end here, so maxFlightDis never takes such a value from the
  // table.
  vo.maxFlightDis = flight > 0 ? flight : StaticEffectVo::kDefaultFlightDis;
  // This needs the anchor, the effect path and the hit path already filled in, so it has to run
  // after the steps that read cells 4, 5 and 13. It also replaces whatever hit anchor cell 14
  // gave, so it must follow that one as well.
  if ((vo.eftFxPos == SkillDefine::SkiFxStay_TongYong17 || vo.eftFxPos == SkillDefine::SkiFxStay_TongYong18) &&
      vo.baoDianFxUrl.empty()) {
    vo.baoDianFxUrl = vo.eftFxUrl;
    vo.baoDianFxStay = SkillDefine::SkiFxStay_TargetNowPos;
  }
  return true;
}

}  // namespace

// ---- skill rows

StaticSkillVo StaticSkillVo::MapSkillCarrier() {
  // The row is put together from constants without any table line and returned by value, so the
  // caller owns it. Fields not set here, such as the effect ids and passives, keep their defaults.
  VEYRUN_HOTFIX(&StaticSkillVo::MapSkillCarrier);
  StaticSkillVo vo;
  vo.id = kMapSkillId;
  vo.level = 1;
  vo.name = "地图技能载体";
  vo.desc = "地图效果";
  vo.skillType = SkillDefine::Judge_BeiDongSkill;
  vo.relObjType = 1;
  vo.skilDis = 9999;
  vo.CD = 9999;
  vo.skillNuQi = 9999;
  vo.openLevel = 9999;
  vo.effectType = 9999;
  return vo;
}

// The layout is built on the first call and shared by later ones. Cells 3 and 17 are missing from
// the column list because ReadPassives and ReadSkillFx take them. Cells 24 and 25 are read only
// when the line is long enough: index 24 exists only with more than 24 cells.
const TableLayout<StaticSkillVo>& StaticSkillVo::Layout() {
  static const TableLayout<StaticSkillVo> layout = TableLayout<StaticSkillVo>()
                                                       .Int32(0, &StaticSkillVo::id)
                                                       .Int32(1, &StaticSkillVo::level)
                                                       .Attributes(2, &StaticSkillVo::atbVos)
                                                       .NoValue(Tables::kZeroBarZero)
                                                       .Text(4, &StaticSkillVo::name)
                                                       .Text(5, &StaticSkillVo::desc)
                                                       .Text(6, &StaticSkillVo::icon)
                                                       .Int32(7, &StaticSkillVo::skillType)
                                                       .Int32(8, &StaticSkillVo::relObjType)
                                                       .Int32(9, &StaticSkillVo::skilDis)
                                                       .Int32(10, &StaticSkillVo::CD)
                                                       .Int32(11, &StaticSkillVo::skillNuQi)
                                                       .Int32(12, &StaticSkillVo::qianYaoTime)
                                                       .Int32(13, &StaticSkillVo::xuLiTime)
                                                       .Int32(14, &StaticSkillVo::yinDaoTime)
                                                       .Int32(15, &StaticSkillVo::houYaoFrame)
                                                       .List(16, &StaticSkillVo::skillEffectIds, '|', false)
                                                       .NoValue(Tables::kEmptyCell)
                                                       .Int32(18, &StaticSkillVo::skillFxStayPos)
                                                       .Text(19, &StaticSkillVo::aniName)
                                                       .Int32(20, &StaticSkillVo::openLevel)
                                                       .Text(21, &StaticSkillVo::descParam)
                                                       .Int32(22, &StaticSkillVo::effectType)
                                                       .Text(23, &StaticSkillVo::nextDesc)
                                                       .TextNullEmpty(24, &StaticSkillVo::soundEffect)
                                                       .WhenMoreThan(24)
                                                       .Text(25, &StaticSkillVo::shotDesc)
                                                       .WhenMoreThan(25)
                                                       .With("passives", ReadPassives)
                                                       .With("cast effect", ReadSkillFx);
  return layout;
}

const StaticSkillVo* StaticSkillPool::GetStaticDataVo(int32_t id) const {
  using Sig = const StaticSkillVo* (StaticSkillPool::*)(int32_t) const;
  // Two overloads share this name, so the cast picks the one whose address is meant and the text
  // key tells them apart. A new overload needs a key of its own.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticSkillPool::GetStaticDataVo), "StaticSkillPool.GetStaticDataVo", this, id);
  // A skill can have one row per level, and the id alone does not choose among them. Callers that
  // care about the level need the other overload.
  return First([id](const StaticSkillVo& vo) { return vo.id == id; });
}

const StaticSkillVo* StaticSkillPool::GetStaticDataVo(int32_t id, int32_t level) const {
  using Sig = const StaticSkillVo* (StaticSkillPool::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticSkillPool::GetStaticDataVo), "StaticSkillPool.GetStaticDataVoByLevel", this,
                   id, level);
  // Both id and level must match exactly. There is no fallback to another level here, unlike in
  // StaticMainSkillPool.
  return First([id, level](const StaticSkillVo& vo) { return vo.id == id && vo.level == level; });
}

std::vector<const StaticSkillVo*> StaticSkillPool::GetStaticDataVoList(int32_t id) const {
  VEYRUN_HOTFIX(&StaticSkillPool::GetStaticDataVoList, this, id);
  return All([id](const StaticSkillVo& vo) { return vo.id == id; });
}

int32_t StaticSkillPool::GetMaxLevel(int32_t id) const {
  VEYRUN_HOTFIX(&StaticSkillPool::GetMaxLevel, this, id);
  // Each match overwrites the last, so the result is the level of the skill's last row, not a
  // computed maximum. Rows with levels 1, 2, 3 give 3 because they stand in rising order. An
  // unknown id gives 0.
  int32_t level = 0;
  for (const StaticSkillVo& vo : datapool)
    if (vo.id == id) level = vo.level;
  return level;
}

// ---- main-character skills

void StaticMainSkillPool::AddData(const Tables::TableLines& lines) {
  VEYRUN_HOTFIX(&StaticMainSkillPool::AddData, this, lines);
  Tables::ReadRows<StaticSkillVo>(lines, [this](StaticSkillVo&& row) {
    // The size of datapool is the position a new group is about to take, so it must be read before
    // the push_back. For ids 7, 9, 7 the first two get positions 0 and 1, and the third finds 0
    // again and joins the first group. Rows of a skill therefore need not stand next to each
    // other. The index holds positions rather than pointers, which stay right as datapool grows.
    auto [it, fresh] = index_.try_emplace(row.id, datapool.size());
    if (fresh) datapool.push_back(Group{row.id, {}});
    // The row is moved only now, after its id has been used for the index and the group. Within a
    // group, rows keep the order of their lines, which the lookups below depend on.
    datapool[it->second].rows.push_back(std::move(row));
  });
}

size_t StaticMainSkillPool::RowCount() const {
  VEYRUN_HOTFIX(&StaticMainSkillPool::RowCount, this);
  // Counts rows across the groups, since the size of datapool is only the number of different
  // skills.
  size_t n = 0;
  for (const Group& group : datapool) n += group.rows.size();
  return n;
}

// The result points at the group's own vector inside the pool, not at a copy, so it is good only
// while the pool lives. SkillMainLevelVo ties its cached pointer to the pool for that reason. An
// unknown id gives null.
const std::vector<StaticSkillVo>* StaticMainSkillPool::GetStaticDataVoList(int32_t id) const {
  VEYRUN_HOTFIX(&StaticMainSkillPool::GetStaticDataVoList, this, id);
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &datapool[it->second].rows;
}

const StaticSkillVo* StaticMainSkillPool::GetStaticDataVo(int32_t id, int32_t level) const {
  VEYRUN_HOTFIX(&StaticMainSkillPool::GetStaticDataVo, this, id, level);
  const std::vector<StaticSkillVo>* rows = GetStaticDataVoList(id);
  if (!rows || rows->empty()) return nullptr;
  // An exact level wins; otherwise the last row answers, whichever way the level missed. With rows
  // for levels 1 to 3, level 5 gives row 3, and so does level 0. SkillMainLevelVo turns 0 into 1
  // before calling so that an unraised skill gets its first level.
  for (const StaticSkillVo& vo : *rows)
    if (vo.level == level) return &vo;
  // A skill raised past its table keeps its highest row.
  return &rows->back();
}

const StaticSkillVo* StaticMainSkillPool::GetStaticDataVoByIdAndOpenLv(int32_t id, int32_t openlevel) const {
  VEYRUN_HOTFIX(&StaticMainSkillPool::GetStaticDataVoByIdAndOpenLv, this, id, openlevel);
  const std::vector<StaticSkillVo>* rows = GetStaticDataVoList(id);
  if (!rows || rows->empty()) return nullptr;
  // Rows are tried in table order and the search stops at the first whose openLevel is not above
  // the argument.
  for (const StaticSkillVo& vo : *rows)
    if (vo.openLevel <= openlevel) return &vo;
  // When each row opens later than `openlevel`, the first row still answers, so null is left for a
  // skill the table does not hold.
  return &rows->front();
}

const StaticSkillVo* StaticMainSkillPool::GetStaticDataVoByOpenLevel(int32_t openlevel) const {
  VEYRUN_HOTFIX(&StaticMainSkillPool::GetStaticDataVoByOpenLevel, this, openlevel);
  // Only the first row of each skill is compared, and the value must be equal. If two skills open
  // at the same level, the one that appeared first in the table is returned; null means no skill
  // opens exactly there.
  for (const Group& group : datapool)
    if (!group.rows.empty() && group.rows.front().openLevel == openlevel) return &group.rows.front();
  return nullptr;
}

const StaticSkillVoBase* MainSkillTableService::GetStaticDataVo(int32_t id, int32_t level) {
  VEYRUN_HOTFIX(&MainSkillTableService::GetStaticDataVo, this, id, level);
  // The instance is read on every call instead of being kept, so the service follows whichever
  // store is current and can be called before one exists, when it returns null.
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return nullptr;
  return store->staticMainSkillPool->GetStaticDataVo(id, level);
}

// ---- upgrade costs

const TableLayout<StaticMainSkillCostVo>& StaticMainSkillCostVo::Layout() {
  // Every column is a plain one, so no Read function is needed. `level`, `lLevel` and `sLevel` are
  // separate columns, and the lookups below differ in which of them they compare.
  static const TableLayout<StaticMainSkillCostVo> layout = TableLayout<StaticMainSkillCostVo>()
                                                               .Int32(0, &StaticMainSkillCostVo::id)
                                                               .Text(1, &StaticMainSkillCostVo::desc)
                                                               .Int32(2, &StaticMainSkillCostVo::level)
                                                               .Int32(3, &StaticMainSkillCostVo::upgradeLevel)
                                                               .Int32(4, &StaticMainSkillCostVo::lLevel)
                                                               .Int32(5, &StaticMainSkillCostVo::sLevel)
                                                               .Rewards(6, &StaticMainSkillCostVo::needResources)
                                                               .Int32(7, &StaticMainSkillCostVo::openLevel)
                                                               .Int32(8, &StaticMainSkillCostVo::ssLevel);
  return layout;
}

std::vector<const StaticMainSkillCostVo*> StaticMainSkillCostPool::GetStaticDataVoList(int32_t id) const {
  using Sig = std::vector<const StaticMainSkillCostVo*> (StaticMainSkillCostPool::*)(int32_t) const;
  // This name has three overloads, each narrowing the one before: by id, then lLevel, then sLevel.
  // The cast selects one and the text key keeps the three distinct.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticMainSkillCostPool::GetStaticDataVoList),
                   "StaticMainSkillCostPool.GetStaticDataVoList", this, id);
  return All([id](const StaticMainSkillCostVo& vo) { return vo.id == id; });
}

std::vector<const StaticMainSkillCostVo*> StaticMainSkillCostPool::GetStaticDataVoList(int32_t id,
                                                                                       int32_t lLevel) const {
  using Sig = std::vector<const StaticMainSkillCostVo*> (StaticMainSkillCostPool::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticMainSkillCostPool::GetStaticDataVoList),
                   "StaticMainSkillCostPool.GetStaticDataVoListByLLevel", this, id, lLevel);
  return All([id, lLevel](const StaticMainSkillCostVo& vo) { return vo.id == id && vo.lLevel == lLevel; });
}

std::vector<const StaticMainSkillCostVo*> StaticMainSkillCostPool::GetStaticDataVoList(int32_t id, int32_t lLevel,
                                                                                       int32_t sLevel) const {
  using Sig = std::vector<const StaticMainSkillCostVo*> (StaticMainSkillCostPool::*)(int32_t, int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticMainSkillCostPool::GetStaticDataVoList),
                   "StaticMainSkillCostPool.GetStaticDataVoListBySLevel", this, id, lLevel, sLevel);
  return All([id, lLevel, sLevel](const StaticMainSkillCostVo& vo) {
    // All three values must match, and several rows can still do so, which is why a list is
    // returned.
    return vo.id == id && vo.lLevel == lLevel && vo.sLevel == sLevel;
  });
}

const StaticMainSkillCostVo* StaticMainSkillCostPool::GetStaticDataVoByLevel(int32_t id, int32_t level) const {
  VEYRUN_HOTFIX(&StaticMainSkillCostPool::GetStaticDataVoByLevel, this, id, level);
  // The `level` column is compared here, not lLevel or sLevel, so arguments meant for the list
  // lookups do not fit this one.
  return First([id, level](const StaticMainSkillCostVo& vo) { return vo.id == id && vo.level == level; });
}

int32_t StaticMainSkillCostPool::GetSkillMaxLv(int32_t skillId) const {
  VEYRUN_HOTFIX(&StaticMainSkillCostPool::GetSkillMaxLv, this, skillId);
  // Works like StaticSkillPool::GetMaxLevel: the last row of the skill decides, so its rows must
  // stand in rising level order. A skill without cost rows gives 0.
  int32_t level = 0;
  for (const StaticMainSkillCostVo& vo : datapool)
    if (vo.id == skillId) level = vo.level;
  return level;
}

// ---- effects

void StaticEffectVo::SetFlySpeed(int32_t speed) const {
  // The method is const yet writes the field, so it works on the read-only pointers the pool hands
  // out. The new speed lands in that very row, and everyone holding a pointer to it sees the
  // change.
  VEYRUN_HOTFIX(&StaticEffectVo::SetFlySpeed, this, speed);
  flySpeed = speed;
}

const TableLayout<StaticEffectVo>& StaticEffectVo::Layout() {
  // Cells 4, 10, 11, 13 and 15 belong to the Read functions at the end of the chain. ReadTail
  // stands last because it combines fields that the earlier columns and steps fill.
  static const TableLayout<StaticEffectVo> layout = TableLayout<StaticEffectVo>()
                                                        .Int32(0, &StaticEffectVo::id)
                                                        .Int32(1, &StaticEffectVo::eftType)
                                                        .Int32(2, &StaticEffectVo::targetType)
                                                        .Int32(3, &StaticEffectVo::findTargetDis)
                                                        .Int32(5, &StaticEffectVo::eftFxPos)
                                                        .Int32(6, &StaticEffectVo::yanChiTime)
                                                        .Int32(7, &StaticEffectVo::shuaXinTime)
                                                        .Int32(8, &StaticEffectVo::flySpeed)
                                                        .Int32(9, &StaticEffectVo::eftAllTime)
                                                        .TextNullEmpty(12, &StaticEffectVo::soundEffect)
                                                        .WhenMoreThan(12)
                                                        .Int32(14, &StaticEffectVo::baoDianFxStay)
                                                        .WhenMoreThan(14)
                                                        .With("effect path", ReadEffectFx)
                                                        .With("target finding", ReadFindParm)
                                                        .With("effects", ReadEffects)
                                                        .With("hit path", ReadHitFx)
                                                        .With("flight and hit anchor", ReadTail);
  return layout;
}

const StaticEffectVo* StaticEffectPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEffectPool::GetStaticDataVo, this, id);
  return First([id](const StaticEffectVo& vo) { return vo.id == id; });
}

// ---- preview lines

const TableLayout<StaticSkillPreviewVo>& StaticSkillPreviewVo::Layout() {
  static const TableLayout<StaticSkillPreviewVo> layout = TableLayout<StaticSkillPreviewVo>()
                                                              .Int32(0, &StaticSkillPreviewVo::id)
                                                              .Int32(1, &StaticSkillPreviewVo::effectId)
                                                              .Int32(2, &StaticSkillPreviewVo::level)
                                                              .Text(3, &StaticSkillPreviewVo::desc);
  return layout;
}

std::vector<const StaticSkillPreviewVo*> StaticSkillPreviewPool::GetStaticDataVo(int32_t id, int32_t effectId) const {
  using Sig = std::vector<const StaticSkillPreviewVo*> (StaticSkillPreviewPool::*)(int32_t, int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticSkillPreviewPool::GetStaticDataVo),
                   "StaticSkillPreviewPool.GetStaticDataVoByEffect", this, id, effectId);
  // Several lines can share the same skill and effect, one per level for instance, so the whole
  // set is returned.
  return All([id, effectId](const StaticSkillPreviewVo& vo) { return vo.id == id && vo.effectId == effectId; });
}

std::vector<StaticSkillPreviewGroup> StaticSkillPreviewPool::GetStaticDataVo(int32_t id) const {
  using Sig = std::vector<StaticSkillPreviewGroup> (StaticSkillPreviewPool::*)(int32_t) const;
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&StaticSkillPreviewPool::GetStaticDataVo), "StaticSkillPreviewPool.GetStaticDataVo",
                   this, id);
  // Groups the skill's lines by effect, in the order the effects first appear. Effect ids 5, 6, 5
  // give two groups: 5 with two lines, then 6 with one.
  std::vector<StaticSkillPreviewGroup> groups;
  for (const StaticSkillPreviewVo& vo : datapool) {
    if (vo.id != id) continue;
    // The group is searched for again on every line, because adding one may move the others and
    // leave an older pointer stale.
    StaticSkillPreviewGroup* group = nullptr;
    for (StaticSkillPreviewGroup& g : groups)
      if (g.effectId == vo.effectId) group = &g;
    if (!group) group = &groups.emplace_back(StaticSkillPreviewGroup{vo.effectId, {}});
    // The groups hold pointers into datapool, so they must not outlive the pool or a change to its
    // rows.
    group->rows.push_back(&vo);
  }
  return groups;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticSkillVo, StaticSkillPool>;
template class Tables::ListPool<StaticMainSkillCostVo, StaticMainSkillCostPool>;
template class Tables::ListPool<StaticEffectVo, StaticEffectPool>;
template class Tables::ListPool<StaticSkillPreviewVo, StaticSkillPreviewPool>;
// StaticMainSkillPool has a maker here but no ListPool line above, because it stores groups and
// reads its lines in its own AddData.
template struct Tables::PoolMaker<StaticSkillPool>;
template struct Tables::PoolMaker<StaticMainSkillPool>;
template struct Tables::PoolMaker<StaticMainSkillCostPool>;
template struct Tables::PoolMaker<StaticEffectPool>;
template struct Tables::PoolMaker<StaticSkillPreviewPool>;

}  // namespace Veyrun
