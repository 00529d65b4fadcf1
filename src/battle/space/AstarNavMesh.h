#pragma once
// The battle grid as a graph: one node per cell of the loaded map, holes nobody may enter, and
// an occupancy of the cells rebuilt from the battle's fighters before each question. On it run
// the search that moves a fighter one cell toward its target and the cell choices of leaps,
// summons, revives and area skills. Fighters ask through their map model, never directly.
//
// Nodes are kept in map order (the order of the map's cell list) and also indexed by cell, so
// a lookup is one load; a cell off the 5 × 9 grid, or not a whole cell, has no node. The
// occupancy and search values are scratch shared by every question: main thread only, one
// question at a time.
//
// The path step (NextPathCell, FindThisPosIfCouldMove, CouldStep), asked for most fighters on
// most frames, works on the occupancy as cell bits and on search arrays of its own, and leaves
// the nodes as they were; every question that reads the nodes sets them first. A reading of the
// fighters that finds them as the last one saw them keeps the marks it made.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/space/AstarNode.h"

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleV2;
struct BatToolState;

class AstarNavMesh {
 public:
  // The largest grid: 5 columns by 9 rows.
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 9;
  static constexpr int32_t kMaxNodes = kColumns * kRows;

  // (x, y, passable) of one cell; passable 0 is a hole.
  using MapCell = std::array<int32_t, 3>;

  AstarNavMesh();
  AstarNavMesh(const AstarNavMesh&) = delete;
  AstarNavMesh& operator=(const AstarNavMesh&) = delete;

  // Binds the battle (null for the formation screens' mesh) and makes one node per cell, in
  // order. A cell off the 5 × 9 grid or listed twice is logged and left out.
  void Init(const std::vector<MapCell>& nowMap, BattleControl* batControl);

  AstarNode* GetNode(const BattleV2& cell);
  AstarNode* GetNode(int32_t int_x, int32_t int_y);
  AstarNode* GetNode(float x, float y);

  // Marks the cells the battle's fighters stand on, holes included; the two given (either may be
  // null) are left out. A big body marks the neighbours that are cells of the map, whether or not
  // its own cell is one.
  void InitObstacle(BaseActive* atkHero, BaseActive* targetHero);
  // While held (holds nest), the caller promises that no fighter joins, leaves, moves or changes
  // state, camp, duty or body: the occupancy passes then reuse the marks the first one read.
  void HoldFighters();
  void ReleaseFighters();
  // The free nodes a step from `center` may enter, straight ones first, with their step cost
  // in `j`. The list is the mesh's own and holds until the next call.
  const std::vector<AstarNode*>& CanArriveNode(const AstarNode& center, bool ifNearBoss);
  // Lowest f, then lowest g; the later of two equal nodes. Null for an empty list.
  AstarNode* MinCost(const std::vector<AstarNode*>& list);
  bool FindPath(AstarNode* start, AstarNode* end, bool ifNearBoss);
  // From the attacker's cell to its target's, neither blocking; null when there is none.
  std::unique_ptr<NavPath> GetPath(BaseActive* atkHero, BaseActive* target, bool ifNearBoss);
  // The second cell of that path, written into `cell`, without building the path; false when
  // there is no path or it is a single cell. A replaced GetPath is asked instead.
  bool NextPathCell(BaseActive* atkHero, BaseActive* target, bool ifNearBoss, BattleV2& cell);
  // Whether the fighter's body fits with its centre on `pos`, every other fighter in place.
  bool FindThisPosIfCouldMove(BaseActive* atk, const BattleV2& pos);
  // False when no cell a step away from the fighter's (diagonals included) fits its body, every
  // other fighter in place: then the second cell of no path can take it, whatever the target.
  // True whenever a question of the step is replaced, so that it is still asked.
  bool CouldStep(BaseActive* atk);
  // One free straight step toward `endPos`; `center` itself when standing still is closer, and
  // when `center` is no cell of the map (the rules would measure a missing node; logged once).
  std::shared_ptr<BattleV2> GetNextPosWhenNoWay(const std::shared_ptr<BattleV2>& center, const BattleV2& endPos);
  // Landing cell of the opening leap; a copy of `startPos` when none qualifies.
  std::shared_ptr<BattleV2> GetJumpPosByStartPos(const BattleV2& startPos, int32_t camp, bool ifGameStart);
  // The free cell nearest `targetPos`; (−1, 0) when no cell is free.
  std::shared_ptr<BattleV2> GetZhaoHuanPosV2(const BattleV2& targetPos, const BattleV2& v3_fow);
  // `oldPos` when free, else the nearest free cell; (−1, 0) when no cell is free.
  std::shared_ptr<BattleV2> GetZuiJinKongGeByOldPos(const BattleV2& oldPos, const BattleV2& fow);
  // Fighters of `camp` on the eight cells around a free cell; −1 for a cell missing, a hole or taken.
  int32_t GetNeighborNumByPosCamp(int32_t t_x, int32_t t_y, int32_t camp);
  std::shared_ptr<BattleV2> GetPosMaxNeighborNumCamp(int32_t camp);
  // Fighters of `camp` in the 3 × 3 block around a cell; −1 when the cell has no node.
  int32_t GetJiuGongGeMuBiaoShu(const BattleV2& c_pos, int32_t camp);
  std::shared_ptr<BattleV2> GetGreatAOEPosByEnemyCamp(int32_t camp, const BattleV2& pos, int32_t skiDes);
  // First free cell from a camp's back edge; (−1, 0) when none.
  std::shared_ptr<BattleV2> GetLastPosByCamp(int32_t camp);

  std::vector<AstarNode*> openList;
  std::vector<AstarNode*> closeList;
  // Every node, in map order. Never holds more than kMaxNodes, so its nodes never move.
  std::vector<AstarNode> allList;
  std::array<int32_t, kMaxNodes> posIdInts{};
  std::shared_ptr<BattleV2> simUseV2;
  BattleControl* battleControl = nullptr;
  std::shared_ptr<BattleV2> posWhenNoWay;

 private:
  enum class Listed : uint8_t { None, Open, Closed };
  // One cell an occupancy pass marks for a fighter, in marking order; node is an index of allList.
  struct Mark {
    const BaseActive* owner;
    int32_t node;
    int32_t camp;
    bool tuXi;
    bool operator==(const Mark&) const = default;
  };

  // Slot of a cell in the index; −1 off the grid.
  static constexpr int32_t Slot(int32_t x, int32_t y) {
    return x < 0 || x >= kColumns || y < 0 || y >= kRows ? -1 : x * kRows + y;
  }
  // Slot of a whole cell on the grid; −1 for anything else, NaN included.
  static constexpr int32_t CellSlot(float x, float y) {
    if (!(x >= 0.0f && x < static_cast<float>(kColumns) && y >= 0.0f && y < static_cast<float>(kRows))) return -1;
    const auto ix = static_cast<int32_t>(x);
    const auto iy = static_cast<int32_t>(y);
    return static_cast<float>(ix) == x && static_cast<float>(iy) == y ? ix * kRows + iy : -1;
  }
  // The GetNode lookups without their slots, for the inner loops.
  AstarNode* NodeAt(int32_t x, int32_t y) const {
    const int32_t slot = Slot(x, y);
    return slot < 0 ? nullptr : byCell_[slot];
  }
  AstarNode* NodeAt(float x, float y) const {
    const int32_t slot = CellSlot(x, y);
    return slot < 0 ? nullptr : byCell_[slot];
  }
  static bool Blocked(const AstarNode* node) { return !node || node->ifDong || node->tempCamp != 0; }
  // One bit per cell, bit Slot(x, y): the grid's cell sets, for the path step's questions.
  using Cells = uint64_t;

  // What a reading of the marks takes from one fighter of the battle's lists, in list order, as
  // three words that compare at once: equal views give equal marks.
  struct Seen {
    // The fighter's address.
    uint64_t owner;
    // The bits of its position, x low.
    uint64_t at;
    // Its camp, low; high, what it is: nothing for a fighter that marks no cell, else whether it
    // is an assassin, has a body that covers its four neighbours and its eight, or waits.
    uint64_t kind;
  };

  // The first half of InitObstacle: reads the fighters' marks unless a held reading stands.
  void ReadOccupancy();
  // Compares the fighters with seen_, which then holds them; true when any differs.
  bool FightersChanged();
  // The marks of fighters so seen, in their order, into `into`.
  void MarksOf(const std::vector<Seen>& seen, std::vector<Mark>& into) const;
  // Reads the marks of every fighter, none left out, into `into`.
  void ReadMarks(std::vector<Mark>& into);
  // The occupancy of marks_ with nobody left out, each node's marks from the last back and
  // each fighter's marks.
  void IndexMarks();
  // The first of marks_ of a fighter; −1 for none.
  int32_t FirstMarkOf(const BaseActive* owner) const;
  // The last mark on a node of a fighter other than the two; −1 for none.
  int32_t LastMarkWithout(size_t node, const BaseActive* atkHero, const BaseActive* targetHero) const;
  // Gives the node of a mark the last mark of a fighter other than the two, or nobody's.
  void Unmark(size_t mark, const BaseActive* atkHero, const BaseActive* targetHero);
  // The occupancy of the marks read, without the two fighters.
  void ApplyMarks(const BaseActive* atkHero, const BaseActive* targetHero);
  // The cells the marks read occupy (a camp other than 0), without the two fighters: the
  // occupancy ApplyMarks would give, as cell bits, leaving the nodes alone.
  Cells OccupiedWithout(const BaseActive* atkHero, const BaseActive* targetHero);
  // Whether the occupancy pass, and with it the search, run as written: a replaced step of
  // either is only reached through the nodes.
  bool PlainOccupancy() const;
  bool PlainSearch() const;
  // The cells on which the fighter's body fits, every other fighter in place (the answers of
  // FindThisPosIfCouldMove), kept with the occupancy without it for the reading they were worked
  // out on.
  Cells FitCells(const BaseActive* atk);
  // FindPath from cell `start` to cell `end` (two different cells with nodes) through the `free`
  // cells, answering the second cell of its path, −1 when there is none. The same search on
  // the cell bits and arrays of its own, so the nodes and the lists keep their values.
  int32_t SearchNextCell(int32_t start, int32_t end, bool ifNearBoss, Cells free) const;
  // Runs the search of GetPath; the goal node, or null when there is no path.
  AstarNode* SearchPath(BaseActive* atkHero, BaseActive* target, bool ifNearBoss);
  int32_t MapLength() const;
  // The battle's BatTool fields, which the angle queries leave their results in.
  BatToolState* Scratch() const;

  std::array<AstarNode*, kMaxNodes> byCell_{};
  // The cells that have a node, the holes among them, and the slot of each node.
  Cells nodeCells_ = 0;
  Cells holeCells_ = 0;
  std::array<int8_t, kMaxNodes> nodeSlot_{};
  std::array<Listed, kMaxNodes> listed_{};
  std::vector<AstarNode*> arrive_;
  bool offMapStepLogged_ = false;
  std::vector<Mark> marks_;
  // The mark before each of marks_ on the same node, −1 for none; the last on each node.
  std::vector<int32_t> earlierMark_;
  std::array<int32_t, kMaxNodes> lastMark_{};
  std::array<int32_t, kMaxNodes> fullCamp_{};
  std::array<bool, kMaxNodes> fullTuXi_{};
  // The cells of fullCamp_ other than 0.
  Cells fullOccupied_ = 0;
  // FitCells' last answer: for whom, on which reading, for which body (0 one cell, 1 a cross,
  // 2 a block).
  const BaseActive* fitFor_ = nullptr;
  uint32_t fitStamp_ = 0;
  int32_t fitBody_ = 0;
  Cells fitCells_ = 0;
  Cells fitOccupied_ = 0;
  // Fighter -> its first mark, open addressing on the address (looked up, never walked), and
  // the next mark of the same fighter, −1 for none.
  static constexpr size_t kOwnerSlots = 256;
  std::array<const BaseActive*, kOwnerSlots> ownerKey_{};
  // A slot is taken when its stamp is the current index's, so no index clears the table.
  std::array<uint32_t, kOwnerSlots> ownerStamp_{};
  uint32_t stamp_ = 0;
  std::array<int32_t, kOwnerSlots> ownerFirst_{};
  std::array<int32_t, kOwnerSlots> ownerLast_{};
  std::vector<int32_t> laterOfOwner_;
  bool ownersIndexed_ = false;
  // A fresh reading, to check a held one against (builds with assertions only).
  std::vector<Mark> checkMarks_;
  int32_t holds_ = 0;
  bool marksHeld_ = false;
  // The fighters as the last reading saw them, and whether marks_ and their index were read
  // from them on this map as written.
  std::vector<Seen> seen_;
  bool marksMatchSeen_ = false;
  // ReadMarks' own view of the fighters.
  std::vector<Seen> readSeen_;
};

}  // namespace Veyrun
