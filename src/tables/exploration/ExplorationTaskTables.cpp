/*
 * Turns the rows of four exploration tables into typed records and answers the lookups on them.
 * Each record's Layout() ties column numbers to members, and named With steps handle the cells
 * that need parsing of their own. The text parsers know nothing of rows: they return false with a
 * reason, which the row steps hand to cells.Error together with the column. The pools then pick
 * rows by predicate, First for a single row and All for a list. The explicit instantiations at the
 * end belong to the extern template declarations in the header.
 */
#include "tables/exploration/ExplorationTaskTables.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::kEmptyCell;
using Tables::kZeroHashZero;
using Tables::RowCells;
using Tables::SplitCell;
using Tables::TableLayout;

// ---- conditions and targets ----

StaticTanSuoTaskCondition::StaticTanSuoTaskCondition(std::string_view text) {
  // TryParse assigns to *this only once the whole text has been read, so after a failure each
  // member still has its default initialiser.
  std::string reason;
  if (!TryParse(text, *this, &reason)) Engine::Debug::LogError("StaticTanSuoTaskCondition: " + reason);
}

// Builds the result in a local and moves it out last, so `out` is unchanged on failure.
// "3|1001|50|Wood" gives type 3, id 1001, num 50 and desc "Wood". A fifth piece is ignored, so a
// description containing "|" is cut there.
bool StaticTanSuoTaskCondition::TryParse(std::string_view text, StaticTanSuoTaskCondition& out, std::string* reason) {
  // Names this method and its arguments in signature order, ahead of any other work; a changed
  // signature has to be carried over here.
  VEYRUN_HOTFIX(&StaticTanSuoTaskCondition::TryParse, text, out, reason);
  // Empty pieces are kept so that each field stays at its index: "1||5" splits into three pieces
  // and is not taken for type 1 with id 5.
  std::vector<std::string_view> p = SplitCell(text, '|', false);
  StaticTanSuoTaskCondition c;
  // The size test comes first and short-circuits, which keeps p[0] to p[2] within range. The
  // amount is read as 64 bits, so it may exceed 2,147,483,647.
  if (p.size() < 3 || !NumberParse::Int32(p[0], c.type) || !NumberParse::Int32(p[1], c.id) ||
      !NumberParse::Int64(p[2], c.num)) {
    // `reason` is optional; a caller that only wants the verdict may pass null.
    if (reason) *reason = "condition \"" + std::string(text) + "\" is not type|id|amount";
    return false;
  }
  if (p.size() > 3) c.desc = p[3];
  out = std::move(c);
  return true;
}

// All or nothing: the entries collect in a local list that replaces `out` only when every one has
// parsed. A text without entries succeeds and leaves `out` empty.
bool StaticTanSuoTaskCondition::TryGetList(std::string_view text, std::vector<StaticTanSuoTaskCondition>& out,
                                           std::string* reason) {
  VEYRUN_HOTFIX(&StaticTanSuoTaskCondition::TryGetList, text, out, reason);
  std::vector<StaticTanSuoTaskCondition> list;
  for (std::string_view entry : SplitCell(text, '#', true)) {
    // The entry is parsed in place in the new last element. If that fails, the half-built list is
    // dropped with it, and the reason describes the entry, not the whole text.
    if (!TryParse(entry, list.emplace_back(), reason)) return false;
  }
  out = std::move(list);
  return true;
}

// The lenient counterpart of TryGetList: "1|2|3#bad#4|5|6" gives two conditions and one log line
// here, while TryGetList returns false for the same text. A caller therefore can't tell from the
// result that an entry was dropped.
std::vector<StaticTanSuoTaskCondition> StaticTanSuoTaskCondition::GetList(std::string_view text) {
  VEYRUN_HOTFIX(&StaticTanSuoTaskCondition::GetList, text);
  std::vector<StaticTanSuoTaskCondition> list;
  for (std::string_view entry : SplitCell(text, '#', true)) {
    StaticTanSuoTaskCondition c;
    std::string reason;
    if (TryParse(entry, c, &reason)) {
      list.push_back(std::move(c));
    } else {
      Engine::Debug::LogError("StaticTanSuoTaskCondition.GetList: " + reason);
    }
  }
  return list;
}

// Needs two pieces and ignores further ones, so "2|305|x" reads as type 2, id 305. As with the
// conditions, `out` is written only on success.
bool StaticTanSuoItemType::TryParse(std::string_view text, StaticTanSuoItemType& out, std::string* reason) {
  VEYRUN_HOTFIX(&StaticTanSuoItemType::TryParse, text, out, reason);
  std::vector<std::string_view> p = SplitCell(text, '|', false);
  StaticTanSuoItemType t;
  if (p.size() < 2 || !NumberParse::Int32(p[0], t.type) || !NumberParse::Int32(p[1], t.id)) {
    if (reason) *reason = "target \"" + std::string(text) + "\" is not type|id";
    return false;
  }
  out = t;
  return true;
}

// ---- tasks ----

namespace {

bool TaskConditions(StaticTanSuoTaskVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 2;
  if (!cells.Need(kCell)) return false;
  std::string reason;
  if (StaticTanSuoTaskCondition::TryGetList(cells[kCell], vo.condition, &reason)) return true;
  cells.Error(kCell, std::move(reason));
  return false;
}

// One cell fills three members, the talk kind and two texts, which is why this column is a step of
// its own and not a plain Text entry.
bool TaskTalks(StaticTanSuoTaskVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 5;
  if (!cells.Need(kCell)) return false;
  std::string reason;
  if (Tables::ReadTalkCell(cells[kCell], vo.talksType, vo.talks, vo.talks2, reason)) return true;
  cells.Error(kCell, std::move(reason));
  return false;
}

// "type|param", the parameter may be missing.
bool TaskFinish(StaticTanSuoTaskVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 13;
  if (!cells.Need(kCell)) return false;
  // Empty pieces are kept, so p[0] is the kind even if the cell starts with "|". "5|a|b" gives
  // finishType 5 and finishParam "a"; the "b" is dropped.
  std::vector<std::string_view> p = SplitCell(cells[kCell], '|', false);
  if (!NumberParse::Int32(p[0], vo.finishType)) {
    cells.Error(kCell, "finish kind \"" + std::string(p[0]) + "\" is not a whole number");
    return false;
  }
  // Without a second piece finishParam is left alone, which in a new record means the empty
  // string.
  if (p.size() > 1) vo.finishParam = p[1];
  return true;
}

// Groups joined by "@", each targets joined by "#".
bool TaskTargets(StaticTanSuoTaskVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 15;
  if (!cells.Need(kCell)) return false;
  vo.secondTarget.clear();
  // An empty cell means no groups at all. It returns before the split because the loop below keeps
  // empty groups.
  if (cells[kCell].empty()) return true;
  // "1|5#2|7@3|9" gives two groups, the first with targets (1, 5) and (2, 7), the second with (3,
  // 9). Empty groups are kept so that a later group keeps its index, while empty targets inside a
  // group are skipped.
  for (std::string_view group : SplitCell(cells[kCell], '@', false)) {
    // The reference stays valid for the whole inner loop because secondTarget grows only at the
    // start of the next group.
    std::vector<StaticTanSuoItemType>& targets = vo.secondTarget.emplace_back();
    for (std::string_view entry : SplitCell(group, '#', true)) {
      std::string reason;
      // The target is parsed straight into the record, so a false return leaves the groups read so
      // far in `vo`.
      if (!StaticTanSuoItemType::TryParse(entry, targets.emplace_back(), &reason)) {
        cells.Error(kCell, std::move(reason));
        return false;
      }
    }
  }
  return true;
}

// Needs npcId to be filled already: the step copies it to the front of npcId2, which is why it is
// registered after column 1.
bool TaskNpcs(StaticTanSuoTaskVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 18;
  if (!cells.Need(kCell)) return false;
  // assign() replaces the old content and puts the task's own NPC at index 0. With npcId 12 and a
  // cell of "15#18" the list becomes {12, 15, 18}; an empty cell leaves just {12}.
  vo.npcId2.assign(1, vo.npcId);
  for (std::string_view piece : SplitCell(cells[kCell], '#', true)) {
    int32_t npc = 0;
    if (!NumberParse::Int32(piece, npc)) {
      cells.Error(kCell, "NPC id \"" + std::string(piece) + "\" is not a whole number");
      return false;
    }
    vo.npcId2.push_back(npc);
  }
  return true;
}

// Treats the two lists as parallel: the position of the NPC in `npcs` selects the entry of
// `values`. With npcs {12, 15, 18} and values {4, 7}, NPC 15 gives 7, NPC 18 gives -1 because the
// values end before it, and NPC 99 gives -1 because it isn't listed.
int32_t AtNpc(const std::vector<int32_t>& npcs, const std::vector<int32_t>& values, int32_t npc) {
  // std::find stops at the first hit, so an NPC listed twice gets the entry of its earlier
  // position.
  auto it = std::find(npcs.begin(), npcs.end(), npc);
  if (it == npcs.end()) return -1;
  size_t at = static_cast<size_t>(it - npcs.begin());
  return at < values.size() ? values[at] : -1;
}

}  // namespace

const TableLayout<StaticTanSuoTaskVo>& StaticTanSuoTaskVo::Layout() {
  using V = StaticTanSuoTaskVo;
  // Built on the first call and shared afterwards, so the returned reference stays valid. Columns
  // 2, 5, 13, 15 and 18 are left to the With steps. Each WhenMoreThan(n) qualifies the column n
  // registered just before it, so the two must stay together; a row too short for such a column
  // keeps the member's default, for example showInList true.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::npcId)
                                           .List(3, &V::desc, '#', false)
                                           .Int32(4, &V::type)
                                           .Int32(6, &V::battleId)
                                           .List(7, &V::nextTaskId, '#', true)
                                           .Rewards(8, &V::drops)
                                           .Int32(9, &V::tili)
                                           .Text(10, &V::extra)
                                           .Int32(11, &V::taskState)
                                           .Int32(12, &V::taskChainId)
                                           .Text(14, &V::finishedTalks)
                                           .Int32(16, &V::taskType)
                                           .List(17, &V::conditionTaskId, '#', true)
                                           .NoValue(kZeroHashZero)
                                           .List(19, &V::stateIcon, '#', true)
                                           .List(20, &V::infoTaskId, '#', true)
                                           .Int32(21, &V::mapId)
                                           .FlagOne(22, &V::showInList)
                                           .WhenMoreThan(22)
                                           .Int32(24, &V::againestId)
                                           .WhenMoreThan(24)
                                           .Int32(25, &V::miaoshaZhanLi)
                                           .WhenMoreThan(25)
                                           .With("conditions", TaskConditions)
                                           .With("talks", TaskTalks)
                                           .With("finish", TaskFinish)
                                           .With("targets", TaskTargets)
                                           .With("npcs", TaskNpcs);
  return layout;
}

// Index 0 of stateIcon belongs to the task's own npcId and the rest to the NPCs of column 18.
// Empty pieces of the icon cell are skipped, so a blank there doesn't hold a place for an NPC.
int32_t StaticTanSuoTaskVo::GetStateIcon(int32_t npc) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskVo::GetStateIcon, this, npc);
  return AtNpc(npcId2, stateIcon, npc);
}

int32_t StaticTanSuoTaskVo::GetInfoTaskVoId(int32_t npc) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskVo::GetInfoTaskVoId, this, npc);
  return AtNpc(npcId2, infoTaskId, npc);
}

const StaticTanSuoTaskVo* StaticTanSuoTaskPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoTaskVo& vo) { return vo.id == id; });
}

// Both numbers are needed: the state is only a step within a chain, so the same state can occur in
// several chains.
const StaticTanSuoTaskVo* StaticTanSuoTaskPool::GetStaticDataVoByChain(int32_t chainId, int32_t state) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskPool::GetStaticDataVoByChain, this, chainId, state);
  return First(
      [chainId, state](const StaticTanSuoTaskVo& vo) { return vo.taskChainId == chainId && vo.taskState == state; });
}

// The result holds pointers to const rows and carries no ownership; the caller frees nothing.
std::vector<const StaticTanSuoTaskVo*> StaticTanSuoTaskPool::GetStaticDataVoByMap(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskPool::GetStaticDataVoByMap, this, mapId);
  return All([mapId](const StaticTanSuoTaskVo& vo) { return vo.mapId == mapId; });
}

// ---- self-talk ----

const TableLayout<StaticTanSuoSelfTalkVo>& StaticTanSuoSelfTalkVo::Layout() {
  using V = StaticTanSuoSelfTalkVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::taskId)
                                           .Int32(2, &V::heroId)
                                           .Text(3, &V::talk)
                                           .Int32(4, &V::resourceId)
                                           .Text(5, &V::audioPath)
                                           .Int32(6, &V::type)
                                           .Text(7, &V::param)
                                           .WhenMoreThan(7);
  return layout;
}

// This and GetStaticDataVosFinishTask split a task's rows by type without overlap: a row of type
// kOnFinish appears only there, a row of another type only here.
std::vector<const StaticTanSuoSelfTalkVo*> StaticTanSuoSelfTalkPool::GetStaticDataVos(int32_t taskId) const {
  VEYRUN_HOTFIX(&StaticTanSuoSelfTalkPool::GetStaticDataVos, this, taskId);
  return All([taskId](const StaticTanSuoSelfTalkVo& vo) {
    return vo.taskId == taskId && vo.type != StaticTanSuoSelfTalkVo::kOnFinish;
  });
}

std::vector<const StaticTanSuoSelfTalkVo*> StaticTanSuoSelfTalkPool::GetStaticDataVosFinishTask(int32_t taskId) const {
  VEYRUN_HOTFIX(&StaticTanSuoSelfTalkPool::GetStaticDataVosFinishTask, this, taskId);
  return All([taskId](const StaticTanSuoSelfTalkVo& vo) {
    return vo.taskId == taskId && vo.type == StaticTanSuoSelfTalkVo::kOnFinish;
  });
}

// ---- progress ----

namespace {

// Works on the list that column 3 has already filled, hence the unused cells argument. "0|5|0|7"
// ends as {5, 7} and a lone "0" as an empty list, so positions in the cell are not preserved.
bool DropZeroParams(StaticTanSuoProgressVo& vo, const RowCells&) {
  std::erase(vo.param, 0);
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoProgressVo>& StaticTanSuoProgressVo::Layout() {
  using V = StaticTanSuoProgressVo;
  // The "param" step has to come after the column 3 list, since it removes entries from that list
  // instead of reading the cell.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::mapId)
                                           .Int32(2, &V::type)
                                           .List(3, &V::param, '|', true)
                                           .Rewards(4, &V::reward)
                                           .Int32(5, &V::jifen)
                                           .Text(6, &V::desc)
                                           .Text(7, &V::icon)
                                           .Int32(8, &V::groupId)
                                           .Text(9, &V::groupName)
                                           .List(10, &V::fogIds, '#', true)
                                           .With("param", DropZeroParams);
  return layout;
}

const StaticTanSuoProgressVo* StaticTanSuoProgressPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoProgressPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoProgressVo& vo) { return vo.id == id; });
}

std::vector<const StaticTanSuoProgressVo*> StaticTanSuoProgressPool::GetStaticDataVoList(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoProgressPool::GetStaticDataVoList, this, mapId);
  return All([mapId](const StaticTanSuoProgressVo& vo) { return vo.mapId == mapId; });
}

// Leaves out only type kBox (99). Rows of type 3, which count boxes, are still in the result.
std::vector<const StaticTanSuoProgressVo*> StaticTanSuoProgressPool::GetTaskDataList(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoProgressPool::GetTaskDataList, this, mapId);
  return All([mapId](const StaticTanSuoProgressVo& vo) {
    return vo.mapId == mapId && vo.type != StaticTanSuoProgressVo::kBox;
  });
}

// The type is matched as given, not fixed to kBox: 99 returns the progress boxes, and another type
// returns that type's rows.
std::vector<const StaticTanSuoProgressVo*> StaticTanSuoProgressPool::GetBoxDataList(int32_t mapId, int32_t type) const {
  VEYRUN_HOTFIX(&StaticTanSuoProgressPool::GetBoxDataList, this, mapId, type);
  return All([mapId, type](const StaticTanSuoProgressVo& vo) { return vo.mapId == mapId && vo.type == type; });
}

// ---- review ----

const TableLayout<StaticTanSuoTaskHuiGuVo>& StaticTanSuoTaskHuiGuVo::Layout() {
  using V = StaticTanSuoTaskHuiGuVo;
  // A review row can name several tasks, joined by "#" in column 4.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::mapId)
                                           .Text(2, &V::title)
                                           .Text(3, &V::desc)
                                           .List(4, &V::taskId, '#', true);
  return layout;
}

std::vector<const StaticTanSuoTaskHuiGuVo*> StaticTanSuoTaskHuiGuPool::GetStaticDataVoList(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoTaskHuiGuPool::GetStaticDataVoList, this, mapId);
  return All([mapId](const StaticTanSuoTaskHuiGuVo& vo) { return vo.mapId == mapId; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticTanSuoTaskVo, StaticTanSuoTaskPool>;
// The header declares these templates extern, which stops other files from instantiating them
// implicitly; their code comes from the definitions here. A pool added to this file needs a
// ListPool line and a PoolMaker line.
template class Tables::ListPool<StaticTanSuoSelfTalkVo, StaticTanSuoSelfTalkPool>;
template class Tables::ListPool<StaticTanSuoProgressVo, StaticTanSuoProgressPool>;
template class Tables::ListPool<StaticTanSuoTaskHuiGuVo, StaticTanSuoTaskHuiGuPool>;
template struct Tables::PoolMaker<StaticTanSuoTaskPool>;
template struct Tables::PoolMaker<StaticTanSuoSelfTalkPool>;
template struct Tables::PoolMaker<StaticTanSuoProgressPool>;
template struct Tables::PoolMaker<StaticTanSuoTaskHuiGuPool>;

}  // namespace Veyrun
