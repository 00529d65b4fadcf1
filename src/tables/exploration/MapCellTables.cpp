/*
 * Reads the tables of what stands on an exploration map, such as NPCs, enemies, resources,
 * buildings and teleports, along with followers and map events. The placed records share
 * ItemLayout, which reads id, map and world position and then derives the map cell and the origin
 * through SetPosition. Each table chains its own columns onto that, and With steps parse the
 * compound cells, reporting a bad one through cells.Error and returning false. Followers and map
 * events have no position of this kind and start from a plain TableLayout. The pools look rows up
 * by id, by map or by a dropped item.
 */
#include "tables/exploration/MapCellTables.h"

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "core/defines/ResourceType.h"

namespace Veyrun {

using Tables::kEmptyCell;
using Tables::RowCells;
using Tables::SplitCell;
using Tables::TableLayout;

// ---- base record ----

int32_t StaticTanSuoItemVo::CellX(int32_t realX) {
  VEYRUN_HOTFIX(&StaticTanSuoItemVo::CellX, realX);
  // The result is cut toward zero, not rounded down. If a cell were 10 wide, 25 would give 2, and
  // both 5 and -5 would give 0.
  return realX / kCellWidth;
}

// Divides in float and then cuts toward zero: for a depth of 2.5, 9 gives 3.6 and so cell 3. A
// float holds every whole number exactly only up to 16,777,216, so beyond that the quotient may be
// slightly off.
int32_t StaticTanSuoItemVo::CellY(int32_t realY) {
  VEYRUN_HOTFIX(&StaticTanSuoItemVo::CellY, realY);
  return static_cast<int32_t>(static_cast<float>(realY) / kCellDepth);
}

// The way to move an item: it keeps x and y in step with realX and realY, which separate
// assignments would not.
void StaticTanSuoItemVo::SetPosition(int32_t newRealX, int32_t newRealY) {
  VEYRUN_HOTFIX(&StaticTanSuoItemVo::SetPosition, this, newRealX, newRealY);
  realX = newRealX;
  realY = newRealY;
  x = CellX(realX);
  y = CellY(realY);
  // The origin follows the new position, so an origin that differs has to be set after this call;
  // a later SetPosition overwrites it again.
  SetOrigin(realX, realY);
}

// Changes only the four origin members and leaves the current position alone. The origin cell is
// derived with the same CellX and CellY, so the two cells are comparable.
void StaticTanSuoItemVo::SetOrigin(int32_t newRealX, int32_t newRealY) {
  VEYRUN_HOTFIX(&StaticTanSuoItemVo::SetOrigin, this, newRealX, newRealY);
  originRealX = newRealX;
  originRealY = newRealY;
  originX = CellX(originRealX);
  originY = CellY(originRealY);
}

namespace {

template <class V>
bool ItemCell(V& vo, const RowCells&) {
  // Columns 2 and 3 have only filled realX and realY. Passing them back in derives x, y and the
  // origin; the parameters are copies, so assigning the members to themselves changes nothing.
  vo.SetPosition(vo.realX, vo.realY);
  return true;
}

// Columns 0 to 3, then the cell of the position.
template <class V>
TableLayout<V> ItemLayout() {
  // Returned by value so that each table can chain its own columns onto it. The "cell" step is
  // registered before any step of the caller, which lets a later step replace the origin.
  return TableLayout<V>()
      .Int32(0, &V::id)
      .Int32(1, &V::mapId)
      .Int32(2, &V::realX)
      .Int32(3, &V::realY)
      .With("cell", ItemCell<V>);
}

// Four integers joined by "|"; an empty cell keeps (0, 0, 0, 0).
template <class V, int32_t Cell>
bool ModelEdge(V& vo, const RowCells& cells) {
  // The column is a template argument because the same format stands in different columns: 18 for
  // NPCs, 25 for enemies.
  if (!cells.Need(Cell)) return false;
  if (cells[Cell].empty()) return true;
  std::vector<std::string_view> p = SplitCell(cells[Cell], '|', false);
  std::array<int32_t, 4> edge{};
  // Exactly four pieces are required, so both "1|2|3" and "1|2|3|4|5" are rejected. `ok` is also
  // the loop condition: with a wrong count the loop never indexes `p`, and the first bad number
  // ends it.
  bool ok = p.size() == 4;
  for (size_t i = 0; ok && i < 4; ++i) ok = NumberParse::Int32(p[i], edge[i]);
  if (!ok) {
    cells.Error(Cell, "model edges \"" + std::string(cells[Cell]) + "\" are not four whole numbers joined by \"|\"");
    return false;
  }
  // Copied only after all four numbers have parsed, so a rejected cell never leaves a mix of old
  // and new edges.
  vo.modelEdge = edge;
  return true;
}

// The first row whose drops hold the bag item `id`.
template <class V>
bool DropsItem(const V& vo, int32_t id) {
  // Type and id must match in the same drop: a drop of another type that happens to carry the same
  // itemId is passed over. A row without drops gives false.
  for (const DropVo& drop : vo.drops)
    if (drop.itemType == ResourceType::DROP_COMMONITEM && drop.itemId == id) return true;
  return false;
}

// ---- NPCs ----

bool NpcTalk(StaticTanSuoNPCVo& vo, const RowCells& cells) {
  // The talk cell sets the kind and both default texts in one go; the reason from ReadTalkCell is
  // reported against this column.
  constexpr int32_t kCell = 12;
  if (!cells.Need(kCell)) return false;
  std::string reason;
  if (Tables::ReadTalkCell(cells[kCell], vo.defaultTalkType, vo.defaultTalk, vo.defaultTalk2, reason)) return true;
  cells.Error(kCell, std::move(reason));
  return false;
}

// Replaces the origin that the "cell" step set to the current position. A row with position (100,
// 50) and a start of (40, 60) keeps realX 100 and realY 50 but gets originRealX 40 and originRealY
// 60.
bool NpcOrigin(StaticTanSuoNPCVo& vo, const RowCells& cells) {
  int32_t realX = 0, realY = 0;
  for (int32_t c : {16, 17}) {
    if (!cells.Need(c)) return false;
    // The conditional yields a reference to one of the two locals, so column 16 is parsed into
    // realX and column 17 into realY.
    if (!NumberParse::Int32(cells[c], c == 16 ? realX : realY)) {
      cells.Error(c, "start position \"" + std::string(cells[c]) + "\" is not a whole number");
      return false;
    }
  }
  // Reached only when both numbers have parsed; after a failure the origin is still the one taken
  // from the position.
  vo.SetOrigin(realX, realY);
  return true;
}

// Runs on the list from column 21: "0#31#0" becomes {31}, and a lone "0" becomes an empty list, so
// code that walks taskId never meets a zero.
bool DropZeroTasks(StaticTanSuoNPCVo& vo, const RowCells&) {
  std::erase(vo.taskId, 0);
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoNPCVo>& StaticTanSuoNPCVo::Layout() {
  using V = StaticTanSuoNPCVo;
  // The steps depend on order: "origin" must follow the "cell" step inside ItemLayout, or
  // SetPosition would overwrite it, and "tasks" must follow the column 21 list it filters. Columns
  // 12, 13, 16 to 18 and 20 are absent from the plain entries because the With steps read them.
  // Note the separators: chuansong is joined by "|", the id lists by "#".
  static const TableLayout<V> layout = ItemLayout<V>()
                                           .Int32(4, &V::show)
                                           .Int32(5, &V::showId)
                                           .Int32(6, &V::disappear)
                                           .List(7, &V::disappearId, '#', true)
                                           .Int32(8, &V::resourceId)
                                           .Int32(9, &V::heroId)
                                           .Int32(10, &V::eventId)
                                           .Int32(11, &V::rotation)
                                           .FlagOne(14, &V::block)
                                           .Text(15, &V::openingBubble)
                                           .FlagOne(19, &V::forceShow)
                                           .List(21, &V::taskId, '#', true)
                                           .FlagOne(22, &V::showInSmallMap)
                                           .List<int32_t>(23, &V::chuansong, '|', true)
                                           .Text(24, &V::eft)
                                           .With("talk", NpcTalk)
                                           .With("blocks", Tables::Triples<V, &V::blocks, 13>)
                                           .With("origin", NpcOrigin)
                                           .With("modelEdge", ModelEdge<V, 18>)
                                           .With("openPosition", Tables::Pair<V, &V::openPosition, 20, '|'>)
                                           .With("tasks", DropZeroTasks);
  return layout;
}

const StaticTanSuoNPCVo* StaticTanSuoNPCPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoNPCPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoNPCVo& vo) { return vo.id == id; });
}

// Matches the map the row was placed on and nothing else; the show and disappear columns are not
// evaluated here.
std::vector<const StaticTanSuoNPCVo*> StaticTanSuoNPCPool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoNPCPool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoNPCVo& vo) { return vo.mapId == mapId; });
}

// ---- enemies ----

const TableLayout<StaticTanSuoEnemyVo>& StaticTanSuoEnemyVo::Layout() {
  using V = StaticTanSuoEnemyVo;
  // Columns 0 to 3 come from ItemLayout, and 25 and 26 are read by the last two steps. The column
  // numbers differ from the NPC table even for members of the same name: show is column 4 there
  // and 5 here. Column 28 is optional, and a row that ends before it keeps the default of
  // miaoshaZhanLi.
  static const TableLayout<V> layout = ItemLayout<V>()
                                           .Int32(4, &V::tili)
                                           .Int32(5, &V::show)
                                           .Int32(6, &V::showId)
                                           .Int32(7, &V::disappear)
                                           .Int32(8, &V::disappearId)
                                           .Int32(9, &V::battleId)
                                           .Int32(10, &V::fogId)
                                           .Text(11, &V::desc)
                                           .Text(12, &V::extra)
                                           .Int32(13, &V::resourceId)
                                           .Rewards(14, &V::drops)
                                           .Int32(15, &V::enemyId)
                                           .Int32(16, &V::resourceType)
                                           .Int32(17, &V::heroId)
                                           .Int32(18, &V::rotation)
                                           .Text(19, &V::talksBeforeBattle)
                                           .Text(20, &V::talksAfterBattle)
                                           .Int32(21, &V::eventIdBeforeBattle)
                                           .List(22, &V::eventIdAfterFailBattle, '#', true)
                                           .Int32(23, &V::maxFailNum)
                                           .Int32(24, &V::eventIdAfterWinBattle)
                                           .List<int32_t>(27, &V::chuansong, '|', true)
                                           .Int32(28, &V::miaoshaZhanLi)
                                           .WhenMoreThan(28)
                                           .With("modelEdge", ModelEdge<V, 25>)
                                           .With("openPosition", Tables::Pair<V, &V::openPosition, 26, '|'>);
  return layout;
}

const StaticTanSuoEnemyVo* StaticTanSuoEnemyPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoEnemyPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoEnemyVo& vo) { return vo.id == id; });
}

std::vector<const StaticTanSuoEnemyVo*> StaticTanSuoEnemyPool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoEnemyPool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoEnemyVo& vo) { return vo.mapId == mapId; });
}

// Gives a single enemy even when several drop the item. The search covers the enemies of every
// map, so the result may stand on a map other than the current one.
const StaticTanSuoEnemyVo* StaticTanSuoEnemyPool::GetStaticDataVoByItem(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoEnemyPool::GetStaticDataVoByItem, this, id);
  return First([id](const StaticTanSuoEnemyVo& vo) { return DropsItem(vo, id); });
}

// ---- resources ----

namespace {

// "1|20#1|21" gives two entries, and an empty cell gives none. Entries are appended as they parse,
// so a false return leaves those before the bad one in `vo`.
bool ResourceEnemies(StaticTanSuoResourceVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 15;
  if (!cells.Need(kCell)) return false;
  vo.enemies.clear();
  for (std::string_view entry : SplitCell(cells[kCell], '#', true)) {
    std::vector<std::string_view> p = SplitCell(entry, '|', false);
    StaticTanSuoResourceVo::EnemyInfo info;
    // The count is tested before p[0] and p[1] are read. Pieces after the second are ignored.
    if (p.size() < 2 || !NumberParse::Int32(p[0], info.type) || !NumberParse::Int32(p[1], info.id)) {
      cells.Error(kCell, "enemy \"" + std::string(entry) + "\" is not a type and an id joined by \"|\"");
      return false;
    }
    vo.enemies.push_back(info);
  }
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoResourceVo>& StaticTanSuoResourceVo::Layout() {
  using V = StaticTanSuoResourceVo;
  // Columns 13 and 15 are left to the With steps. Unlike the NPC and enemy tables, this one has no
  // model edge step.
  static const TableLayout<V> layout = ItemLayout<V>()
                                           .Int32(4, &V::type)
                                           .Int32(5, &V::show)
                                           .Int32(6, &V::showId)
                                           .Int32(7, &V::fogId)
                                           .Text(8, &V::desc)
                                           .Rewards(9, &V::drops)
                                           .Int32(10, &V::resourceId)
                                           .Text(11, &V::name)
                                           .Int32(12, &V::rotation)
                                           .Int32(14, &V::eventId)
                                           .List<int32_t>(16, &V::chuansong, '|', true)
                                           .FlagOne(17, &V::forceShow)
                                           .With("openPosition", Tables::Pair<V, &V::openPosition, 13, '|'>)
                                           .With("enemies", ResourceEnemies);
  return layout;
}

const StaticTanSuoResourceVo* StaticTanSuoResourcePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoResourcePool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoResourceVo& vo) { return vo.id == id; });
}

// The counterpart of the enemy lookup, with the same DropsItem test: one resource row, whatever
// its map.
const StaticTanSuoResourceVo* StaticTanSuoResourcePool::GetStaticDataVoByItem(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoResourcePool::GetStaticDataVoByItem, this, id);
  return First([id](const StaticTanSuoResourceVo& vo) { return DropsItem(vo, id); });
}

std::vector<const StaticTanSuoResourceVo*> StaticTanSuoResourcePool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoResourcePool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoResourceVo& vo) { return vo.mapId == mapId; });
}

// ---- buildings ----

const TableLayout<StaticTanSuoBuildingVo>& StaticTanSuoBuildingVo::Layout() {
  using V = StaticTanSuoBuildingVo;
  // The position is the only derived part; the other columns are read directly. Both condition
  // lists skip empty pieces, so a blank entry in either cell doesn't hold a place.
  static const TableLayout<V> layout = ItemLayout<V>()
                                           .Int32(4, &V::width)
                                           .Int32(5, &V::height)
                                           .List(6, &V::condition, '#', true)
                                           .List(7, &V::conditionParam, '#', true)
                                           .Int32(8, &V::resourceId)
                                           .Text(9, &V::name)
                                           .Text(10, &V::desc)
                                           .Int32(11, &V::show)
                                           .Int32(12, &V::showId)
                                           .Int32(13, &V::disappear)
                                           .Int32(14, &V::disappearId)
                                           .Int32(15, &V::type);
  return layout;
}

const StaticTanSuoBuildingVo* StaticTanSuoBuildingPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoBuildingPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoBuildingVo& vo) { return vo.id == id; });
}

std::vector<const StaticTanSuoBuildingVo*> StaticTanSuoBuildingPool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoBuildingPool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoBuildingVo& vo) { return vo.mapId == mapId; });
}

// ---- teleports ----

const TableLayout<StaticTanSuoChuanSongVo>& StaticTanSuoChuanSongVo::Layout() {
  using V = StaticTanSuoChuanSongVo;
  // Assembled inside a lambda that is called once, when the static is initialised. This leaves
  // room for separate statements and a step written in place.
  static const TableLayout<V> layout = [] {
    TableLayout<V> l = ItemLayout<V>();
    // The return value is not used: the call changes `l` itself, and so does the With call below.
    l.Int32(6, &V::openDistance);
    // The destination's two numbers stand in two columns.
    l.With("wrapPos", [](V& vo, const RowCells& cells) {
      // A pointer to member can't reach the x or y inside wrapPos, so these columns need a step in
      // place of two Int32 entries. Column 4 goes to x and 5 to y; if 5 is malformed, x has
      // already been set.
      for (int32_t c : {4, 5}) {
        if (!cells.Need(c)) return false;
        if (!NumberParse::Int32(cells[c], c == 4 ? vo.wrapPos.x : vo.wrapPos.y)) {
          cells.Error(c, "destination \"" + std::string(cells[c]) + "\" is not a whole number");
          return false;
        }
      }
      return true;
    });
    return l;
  }();
  return layout;
}

std::vector<const StaticTanSuoChuanSongVo*> StaticTanSuoChuanSongPool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoChuanSongPool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoChuanSongVo& vo) { return vo.mapId == mapId; });
}

// ---- followers ----

namespace {

// Groups "id@line|line…@sound|sound…" joined by "#"; every line needs its sound.
bool FollowTalks(StaticTanSuoFollowVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 3;
  if (!cells.Need(kCell)) return false;
  // The three lists are parallel, one entry per spoken line, so they are cleared together here and
  // grow together below.
  vo.followTalkIds.clear();
  vo.followTalks.clear();
  vo.followTalkAudios.clear();
  // "7@Hi|Wait@a1|a2#9@Go@b1" gives ids {7, 7, 9}, lines {Hi, Wait, Go} and sounds {a1, a2, b1}.
  // The group id is repeated for each of its lines, so a group is found by collecting equal ids.
  for (std::string_view group : SplitCell(cells[kCell], '#', true)) {
    std::vector<std::string_view> parts = SplitCell(group, '@', false);
    int32_t talkId = 0;
    if (parts.size() < 3 || !NumberParse::Int32(parts[0], talkId)) {
      cells.Error(kCell, "talk group \"" + std::string(group) + "\" is not id@lines@sounds");
      return false;
    }
    // Empty pieces are kept on both sides so that line i and sound i stay paired. A silent line is
    // written with an empty sound: "Hi|Wait@|a2" has two lines and two sounds.
    std::vector<std::string_view> lines = SplitCell(parts[1], '|', false);
    std::vector<std::string_view> sounds = SplitCell(parts[2], '|', false);
    // Guards sounds[i] in the loop below, which runs over the lines. Surplus sounds are accepted
    // and never read: one line with two sounds uses just the first.
    if (sounds.size() < lines.size()) {
      cells.Error(kCell, "talk group " + std::to_string(talkId) + " has " + std::to_string(lines.size()) +
                             " lines and " + std::to_string(sounds.size()) + " sounds");
      return false;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      vo.followTalkIds.push_back(talkId);
      vo.followTalks.emplace_back(lines[i]);
      vo.followTalkAudios.emplace_back(sounds[i]);
    }
  }
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoFollowVo>& StaticTanSuoFollowVo::Layout() {
  using V = StaticTanSuoFollowVo;
  // Column 3 is read by the "talks" step. Columns 6 and 7 are each optional, with a WhenMoreThan
  // of their own, so a row of seven cells still fills followInitTalks and leaves followStandTalk
  // at its default.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::startTaskId)
                                           .Int32(2, &V::npcId)
                                           .Int32(4, &V::mapId)
                                           .Int32(5, &V::endTaskId)
                                           .Text(6, &V::followInitTalks)
                                           .WhenMoreThan(6)
                                           .Text(7, &V::followStandTalk)
                                           .WhenMoreThan(7)
                                           .With("talks", FollowTalks);
  return layout;
}

// Takes a map id and returns a list, unlike the methods of the same name in the other pools here,
// which take a row id and return one row.
std::vector<const StaticTanSuoFollowVo*> StaticTanSuoFollowPool::GetStaticDataVo(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoFollowPool::GetStaticDataVo, this, mapId);
  return All([mapId](const StaticTanSuoFollowVo& vo) { return vo.mapId == mapId; });
}

// ---- map events ----

const TableLayout<StaticTanSuoMapEventVo>& StaticTanSuoMapEventVo::Layout() {
  using V = StaticTanSuoMapEventVo;
  // trackNames keeps empty pieces, so a name's index matches its place in the cell, while npcId
  // drops them. The start and finish parameters stay as text, beside the type numbers that go with
  // them.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .List(1, &V::npcId, '#', true)
                                           .Int32(2, &V::showId)
                                           .Int32(3, &V::disappearId)
                                           .Text(4, &V::animPath)
                                           .FlagOne(5, &V::ifLoop)
                                           .List(6, &V::trackNames, '#', false)
                                           .Int32(7, &V::startType)
                                           .Text(8, &V::startParam)
                                           .Int32(9, &V::finishType)
                                           .Text(10, &V::finishParam)
                                           .Int32(11, &V::mapId)
                                           .FlagOne(12, &V::forcePlay)
                                           .FlagOne(13, &V::copyPosAndVec);
  return layout;
}

// Selects by map alone; startType and startParam are left for the caller to check.
std::vector<const StaticTanSuoMapEventVo*> StaticTanSuoMapEventPool::GetStaticDataVoList(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoMapEventPool::GetStaticDataVoList, this, mapId);
  return All([mapId](const StaticTanSuoMapEventVo& vo) { return vo.mapId == mapId; });
}

const StaticTanSuoMapEventVo* StaticTanSuoMapEventPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoMapEventPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoMapEventVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticTanSuoNPCVo, StaticTanSuoNPCPool>;
// These definitions supply the code of each pool's list template. A new pool in this file needs a
// line here and a PoolMaker line below.
template class Tables::ListPool<StaticTanSuoEnemyVo, StaticTanSuoEnemyPool>;
template class Tables::ListPool<StaticTanSuoResourceVo, StaticTanSuoResourcePool>;
template class Tables::ListPool<StaticTanSuoBuildingVo, StaticTanSuoBuildingPool>;
template class Tables::ListPool<StaticTanSuoChuanSongVo, StaticTanSuoChuanSongPool>;
template class Tables::ListPool<StaticTanSuoFollowVo, StaticTanSuoFollowPool>;
template class Tables::ListPool<StaticTanSuoMapEventVo, StaticTanSuoMapEventPool>;
template struct Tables::PoolMaker<StaticTanSuoNPCPool>;
template struct Tables::PoolMaker<StaticTanSuoEnemyPool>;
template struct Tables::PoolMaker<StaticTanSuoResourcePool>;
template struct Tables::PoolMaker<StaticTanSuoBuildingPool>;
template struct Tables::PoolMaker<StaticTanSuoFollowPool>;
template struct Tables::PoolMaker<StaticTanSuoMapEventPool>;
template struct Tables::PoolMaker<StaticTanSuoChuanSongPool>;

}  // namespace Veyrun
