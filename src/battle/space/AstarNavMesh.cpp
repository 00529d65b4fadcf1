#include "battle/space/AstarNavMesh.h"

#include <array>
#include <bit>
#include <iterator>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr int32_t kStateDying = 8;
constexpr int32_t kStateWreckage = 9;
constexpr int32_t kDutyAssassin = 3;
// Body radii (distance units) from which a fighter also takes its four, then eight, neighbours.
constexpr int32_t kCrossBody = 85;
constexpr int32_t kBlockBody = 145;
constexpr int32_t kStraightStep = 10;
constexpr int32_t kDiagonalStep = 14;
// Rows examined by the area-centre question, also on a 9-row grid.
constexpr int32_t kAoeLastRow = 7;
// Row the leap of camp 1 starts its scan from, also on a 9-row grid.
constexpr int32_t kLeapFarRow = 7;

struct Offset {
  int32_t dx, dy;
};
constexpr Offset kStraight[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
// The steps of the search, straight ones first, with their costs.
struct Step {
  int32_t dx, dy, cost;
};
constexpr Step kSteps[] = {{0, 1, kStraightStep},  {0, -1, kStraightStep}, {-1, 0, kStraightStep},
                           {1, 0, kStraightStep},  {1, 1, kDiagonalStep},  {1, -1, kDiagonalStep},
                           {-1, 1, kDiagonalStep}, {-1, -1, kDiagonalStep}};
constexpr int32_t kStraightSteps = 4;
// The extra cells of a big body, in marking order.
constexpr Offset kBodyCross[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Offset kBodyCorners[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// The cells a body's fit checks, in checking order.
constexpr Offset kFitCross[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Offset kFitCorners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// What a reading sees of a fighter besides its camp, as bits.
enum SeenKind : uint32_t { kSeenMarks = 1, kSeenAssassin = 2, kSeenCross = 4, kSeenBlock = 8, kSeenWaiting = 16 };

// What a reading of the marks takes from a fighter of the active list, or of the waiting list, as
// the three words of AstarNavMesh::Seen. It runs over every fighter before most questions.
struct SeenWords {
  uint64_t owner, at, kind;
};
[[gnu::always_inline]] inline SeenWords See(const BaseActive* f, bool waiting) {
  SeenWords view{reinterpret_cast<uintptr_t>(f), 0, 0};
  if (!f || !f->stateVo || !f->battleRoleVo || !f->stateVo->nowPos) return view;
  // A fighter of the active list leaves no wreck and no dying body behind, unless it is grabbed;
  // a waiting one always marks its own cell, and only that.
  const StateVo& state = *f->stateVo;
  if (!waiting && (state.state == kStateWreckage || (state.state == kStateDying && !state.ifBeiZhuaBu))) return view;
  const BattleV2& at = *state.nowPos;
  view.at = std::bit_cast<uint32_t>(at.x) | uint64_t{std::bit_cast<uint32_t>(at.y)} << 32;
  const BattleRoleVo& role = *f->battleRoleVo;
  uint32_t kind = kSeenMarks | (role.ActorDuty == kDutyAssassin ? kSeenAssassin : 0u);
  if (waiting)
    kind |= kSeenWaiting;
  else
    kind |= (f->excRadiu >= kCrossBody ? kSeenCross : 0u) | (f->excRadiu >= kBlockBody ? kSeenBlock : 0u);
  view.kind = static_cast<uint32_t>(role.now_camp) | uint64_t{kind} << 32;
  return view;
}

std::shared_ptr<BattleV2> CellOf(const AstarNode& node) {
  return BattleV2::New(static_cast<float>(node.x), static_cast<float>(node.y));
}

// AstarNode's order and node-to-node distance without their slots; both nodes lie on the grid.
bool Greater(const AstarNode& a, const AstarNode& b) {
  const int32_t fa = a.f(), fb = b.f();
  return fa > fb || (fa == fb && a.g >= b.g);
}

size_t OwnerHash(const void* owner) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ull >> 56);
}

int32_t GridDistance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  const int32_t dx = ax > bx ? ax - bx : bx - ax;
  const int32_t dy = ay > by ? ay - by : by - ay;
  return dx > dy ? kStraightStep * dx + (kDiagonalStep - kStraightStep) * dy
                 : kStraightStep * dy + (kDiagonalStep - kStraightStep) * dx;
}

int32_t GridDistance(const AstarNode& a, const AstarNode& b) { return GridDistance(a.x, a.y, b.x, b.y); }

// Cell sets as bits, bit x × 9 + y (AstarNavMesh::Cells): a column is 9 bits, row 0 lowest.
using Cells = uint64_t;
constexpr Cells Column(Cells rows) {
  Cells all = 0;
  for (int32_t x = 0; x < AstarNavMesh::kColumns; ++x) all |= rows << (x * AstarNavMesh::kRows);
  return all;
}
constexpr Cells kAllCells = Column(0x1FF);
constexpr Cells kBelowLastRow = Column(0xFF);
constexpr Cells kAboveRowZero = Column(0x1FE);
constexpr Cells Bit(int32_t slot) { return Cells{1} << slot; }
constexpr bool Has(Cells cells, int32_t slot) { return (cells >> slot & 1) != 0; }
// The cells and their neighbours one row up and down, then one column left and right.
constexpr Cells RowSpread(Cells c) { return c | (c & kBelowLastRow) << 1 | (c & kAboveRowZero) >> 1; }
constexpr Cells ColumnSpread(Cells c) { return c | c >> AstarNavMesh::kRows | (c << AstarNavMesh::kRows & kAllCells); }
// The cells and every cell a step of the search reaches from them.
constexpr Cells StepSpread(Cells c, bool straightOnly) {
  return straightOnly ? RowSpread(c) | ColumnSpread(c) : ColumnSpread(RowSpread(c));
}

}  // namespace

AstarNavMesh::AstarNavMesh() : simUseV2(BattleV2::New(0.0f, 0.0f)), posWhenNoWay(BattleV2::zero()->Clone()) {
  allList.reserve(kMaxNodes);
  openList.reserve(kMaxNodes);
  closeList.reserve(kMaxNodes);
  arrive_.reserve(8);
  listed_.fill(Listed::None);
}

void AstarNavMesh::Init(const std::vector<MapCell>& nowMap, BattleControl* batControl) {
  VEYRUN_HOTFIX(&AstarNavMesh::Init, this, nowMap, batControl);
  battleControl = batControl;
  allList.clear();
  openList.clear();
  closeList.clear();
  byCell_.fill(nullptr);
  nodeCells_ = 0;
  holeCells_ = 0;
  fitFor_ = nullptr;
  listed_.fill(Listed::None);
  offMapStepLogged_ = false;
  // Marks name slots of the old grid.
  marks_.clear();
  marksHeld_ = false;
  marksMatchSeen_ = false;
  // Room for a full grid of marks twice over, so the battle's frames rarely grow the lists.
  constexpr size_t kMarksRoom = 2 * static_cast<size_t>(kMaxNodes);
  marks_.reserve(kMarksRoom);
  checkMarks_.reserve(kMarksRoom);
  seen_.reserve(kMarksRoom);
  readSeen_.reserve(kMarksRoom);
  earlierMark_.reserve(kMarksRoom);
  laterOfOwner_.reserve(kMarksRoom);
  for (const MapCell& cell : nowMap) {
    const int32_t slot = Slot(cell[0], cell[1]);
    if (slot < 0 || byCell_[slot]) {
      Engine::Debug::LogError("battle grid: cell (" + std::to_string(cell[0]) + ", " + std::to_string(cell[1]) +
                              (slot < 0 ? ") lies off the 5 x 9 grid" : ") is listed twice") + "; left out");
      continue;
    }
    nodeSlot_[allList.size()] = static_cast<int8_t>(slot);
    AstarNode& node = allList.emplace_back(cell[0], cell[1]);
    node.ifDong = cell[2] == 0;
    byCell_[slot] = &node;
    nodeCells_ |= Bit(slot);
    if (node.ifDong) holeCells_ |= Bit(slot);
  }
}

AstarNode* AstarNavMesh::GetNode(const BattleV2& cell) {
  using Sig = AstarNode* (AstarNavMesh::*)(const BattleV2&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AstarNavMesh::GetNode), "AstarNavMesh.GetNode", this, cell);
  // Only a whole cell on the grid can equal a node's coordinates.
  return NodeAt(cell.x, cell.y);
}

AstarNode* AstarNavMesh::GetNode(int32_t int_x, int32_t int_y) {
  using Sig = AstarNode* (AstarNavMesh::*)(int32_t, int32_t);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AstarNavMesh::GetNode), "AstarNavMesh.GetNodeByInts", this, int_x, int_y);
  return NodeAt(int_x, int_y);
}

AstarNode* AstarNavMesh::GetNode(float x, float y) {
  using Sig = AstarNode* (AstarNavMesh::*)(float, float);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&AstarNavMesh::GetNode), "AstarNavMesh.GetNodeByFloats", this, x, y);
  simUseV2->x = x;
  simUseV2->y = y;
  return GetNode(*simUseV2);
}

void AstarNavMesh::InitObstacle(BaseActive* atkHero, BaseActive* targetHero) {
  VEYRUN_HOTFIX(&AstarNavMesh::InitObstacle, this, atkHero, targetHero);
  ReadOccupancy();
  ApplyMarks(atkHero, targetHero);
#ifndef NDEBUG
  // The occupancy the marks give when replayed one by one, to check the shortcuts above.
  std::array<int32_t, kMaxNodes> camp{};
  std::array<bool, kMaxNodes> tuXi{};
  for (const Mark& mark : marks_) {
    if (mark.owner == atkHero || mark.owner == targetHero) continue;
    camp[static_cast<size_t>(mark.node)] = mark.camp;
    tuXi[static_cast<size_t>(mark.node)] = mark.tuXi;
  }
  for (size_t i = 0; i < allList.size(); ++i)
    if (allList[i].tempCamp != camp[i] || allList[i].ifTuXi != tuXi[i])
      Engine::Debug::LogError("battle grid: the occupancy of cell (" + std::to_string(allList[i].x) + ", " +
                              std::to_string(allList[i].y) + ") differs from its marks");
#endif
}

void AstarNavMesh::ReadOccupancy() {
  VEYRUN_HOTFIX(&AstarNavMesh::ReadOccupancy, this);
  // Asked before every question; while the fighters are held, one reading serves them all.
  const bool held = marksHeld_;
  if (!held) {
    marksHeld_ = holds_ > 0;
    if (!PlainOccupancy()) [[unlikely]] {
      ReadMarks(marks_);
      IndexMarks();
      marksMatchSeen_ = false;
      return;
    }
    // Fighters as the last reading saw them mark the same cells: marks_ and its index stand.
    if (FightersChanged() || !marksMatchSeen_) {
      MarksOf(seen_, marks_);
      IndexMarks();
      marksMatchSeen_ = true;
      return;
    }
  }
#ifndef NDEBUG
  // The marks kept, against a fresh reading.
  ReadMarks(checkMarks_);
  if (checkMarks_ != marks_) {
    Engine::Debug::LogError(held ? "battle grid: a fighter changed while the fighters were held; the marks are read again"
                                 : "battle grid: the fighters seen unchanged mark other cells; the marks are read again");
    marks_.swap(checkMarks_);
    IndexMarks();
  }
#endif
}

bool AstarNavMesh::FightersChanged() {
  VEYRUN_HOTFIX(&AstarNavMesh::FightersChanged, this);
  size_t n = 0;
  const size_t had = seen_.size();
  bool changed = false;
  auto see = [&](const BaseActive* f, bool waiting) {
    const SeenWords view = See(f, waiting);
    if (n < had) {
      Seen& was = seen_[n];
      if (((was.owner ^ view.owner) | (was.at ^ view.at) | (was.kind ^ view.kind)) != 0) {
        was = {view.owner, view.at, view.kind};
        changed = true;
      }
    } else {
      seen_.push_back({view.owner, view.at, view.kind});
      changed = true;
    }
    ++n;
  };
  if (battleControl && battleControl->battleCenter) {
    BattleCenter& centre = *battleControl->battleCenter;
    for (const std::shared_ptr<BaseActive>& f : centre.GetAllActiveList()) see(f.get(), false);
    for (const std::shared_ptr<BaseActive>& w : centre.GetWaitActiveList()) see(w.get(), true);
  }
  if (n != seen_.size()) {
    seen_.resize(n);
    changed = true;
  }
  return changed;
}

void AstarNavMesh::MarksOf(const std::vector<Seen>& seen, std::vector<Mark>& into) const {
  VEYRUN_HOTFIX(&AstarNavMesh::MarksOf, this, seen, into);
  into.clear();
  for (const Seen& view : seen) {
    const auto kind = static_cast<uint32_t>(view.kind >> 32);
    if (!(kind & kSeenMarks)) continue;
    const auto* owner = reinterpret_cast<const BaseActive*>(static_cast<uintptr_t>(view.owner));
    const float x = std::bit_cast<float>(static_cast<uint32_t>(view.at));
    const float y = std::bit_cast<float>(static_cast<uint32_t>(view.at >> 32));
    const auto camp = static_cast<int32_t>(static_cast<uint32_t>(view.kind));
    auto mark = [&](float cx, float cy, bool tuXi) {
      // A hole is a node and takes its mark; a cell off the map has no node and takes none.
      if (const AstarNode* node = NodeAt(cx, cy))
        into.push_back({owner, static_cast<int32_t>(node - allList.data()), camp, tuXi});
    };
    mark(x, y, (kind & kSeenAssassin) != 0);
    // A big body marks its neighbours whether or not its own cell has a node.
    if (!(kind & kSeenCross)) continue;
    for (const Offset& o : kBodyCross) mark(x + static_cast<float>(o.dx), y + static_cast<float>(o.dy), false);
    if (kind & kSeenBlock)
      for (const Offset& o : kBodyCorners) mark(x + static_cast<float>(o.dx), y + static_cast<float>(o.dy), false);
  }
}

void AstarNavMesh::HoldFighters() {
  VEYRUN_HOTFIX(&AstarNavMesh::HoldFighters, this);
  ++holds_;
}

void AstarNavMesh::ReleaseFighters() {
  VEYRUN_HOTFIX(&AstarNavMesh::ReleaseFighters, this);
  if (holds_ > 0) --holds_;
  if (holds_ == 0) marksHeld_ = false;
}

void AstarNavMesh::ReadMarks(std::vector<Mark>& into) {
  VEYRUN_HOTFIX(&AstarNavMesh::ReadMarks, this, into);
  readSeen_.clear();
  if (battleControl && battleControl->battleCenter) {
    BattleCenter& centre = *battleControl->battleCenter;
    auto see = [&](const BaseActive* f, bool waiting) {
      const SeenWords view = See(f, waiting);
      readSeen_.push_back({view.owner, view.at, view.kind});
    };
    for (const std::shared_ptr<BaseActive>& f : centre.GetAllActiveList()) see(f.get(), false);
    for (const std::shared_ptr<BaseActive>& w : centre.GetWaitActiveList()) see(w.get(), true);
  }
  MarksOf(readSeen_, into);
}

void AstarNavMesh::IndexMarks() {
  VEYRUN_HOTFIX(&AstarNavMesh::IndexMarks, this);
  lastMark_.fill(-1);
  fullCamp_.fill(0);
  fullTuXi_.fill(false);
  fullOccupied_ = 0;
  earlierMark_.resize(marks_.size());
  laterOfOwner_.assign(marks_.size(), -1);
  if (++stamp_ == 0) {
    ownerStamp_.fill(0);
    stamp_ = 1;
  }
  // Past half full the table is left alone and the marks are walked instead.
  size_t owners = 0;
  ownersIndexed_ = true;
  // Later marks overwrite earlier ones, as the fighters come in the lists.
  for (size_t k = 0; k < marks_.size(); ++k) {
    const Mark& mark = marks_[k];
    if (ownersIndexed_) {
      size_t h = OwnerHash(mark.owner);
      while (ownerStamp_[h] == stamp_ && ownerKey_[h] != mark.owner) h = (h + 1) % kOwnerSlots;
      if (ownerStamp_[h] == stamp_) {
        laterOfOwner_[static_cast<size_t>(ownerLast_[h])] = static_cast<int32_t>(k);
        ownerLast_[h] = static_cast<int32_t>(k);
      } else if (++owners > kOwnerSlots / 2) {
        ownersIndexed_ = false;
      } else {
        ownerKey_[h] = mark.owner;
        ownerStamp_[h] = stamp_;
        ownerFirst_[h] = ownerLast_[h] = static_cast<int32_t>(k);
      }
    }
    const auto node = static_cast<size_t>(mark.node);
    earlierMark_[k] = lastMark_[node];
    lastMark_[node] = static_cast<int32_t>(k);
    fullCamp_[node] = mark.camp;
    fullTuXi_[node] = mark.tuXi;
    const Cells cell = Bit(nodeSlot_[node]);
    fullOccupied_ = mark.camp != 0 ? fullOccupied_ | cell : fullOccupied_ & ~cell;
  }
}

int32_t AstarNavMesh::FirstMarkOf(const BaseActive* owner) const {
  VEYRUN_HOTFIX(&AstarNavMesh::FirstMarkOf, this, owner);
  for (size_t h = OwnerHash(owner); ownerStamp_[h] == stamp_; h = (h + 1) % kOwnerSlots)
    if (ownerKey_[h] == owner) return ownerFirst_[h];
  return -1;
}

int32_t AstarNavMesh::LastMarkWithout(size_t node, const BaseActive* atkHero, const BaseActive* targetHero) const {
  VEYRUN_HOTFIX(&AstarNavMesh::LastMarkWithout, this, node, atkHero, targetHero);
  int32_t k = lastMark_[node];
  while (k >= 0) {
    const BaseActive* owner = marks_[static_cast<size_t>(k)].owner;
    if (owner != atkHero && owner != targetHero) break;
    k = earlierMark_[static_cast<size_t>(k)];
  }
  return k;
}

void AstarNavMesh::Unmark(size_t mark, const BaseActive* atkHero, const BaseActive* targetHero) {
  VEYRUN_HOTFIX(&AstarNavMesh::Unmark, this, mark, atkHero, targetHero);
  const auto node = static_cast<size_t>(marks_[mark].node);
  const int32_t k = LastMarkWithout(node, atkHero, targetHero);
  AstarNode& cell = allList[node];
  cell.tempCamp = k >= 0 ? marks_[static_cast<size_t>(k)].camp : 0;
  cell.ifTuXi = k >= 0 && marks_[static_cast<size_t>(k)].tuXi;
}

void AstarNavMesh::ApplyMarks(const BaseActive* atkHero, const BaseActive* targetHero) {
  VEYRUN_HOTFIX(&AstarNavMesh::ApplyMarks, this, atkHero, targetHero);
  const size_t nodes = allList.size();
  for (size_t i = 0; i < nodes; ++i) {
    allList[i].tempCamp = fullCamp_[i];
    allList[i].ifTuXi = fullTuXi_[i];
  }
  if (ownersIndexed_) {
    // Only the cells the two marked can show anything else; one fighter asked twice, once.
    for (const BaseActive* out : {atkHero, targetHero == atkHero ? nullptr : targetHero}) {
      if (!out) continue;
      for (int32_t k = FirstMarkOf(out); k >= 0; k = laterOfOwner_[static_cast<size_t>(k)])
        Unmark(static_cast<size_t>(k), atkHero, targetHero);
    }
    return;
  }
  for (size_t k = 0; k < marks_.size(); ++k)
    if (marks_[k].owner == atkHero || marks_[k].owner == targetHero) Unmark(k, atkHero, targetHero);
}

AstarNavMesh::Cells AstarNavMesh::OccupiedWithout(const BaseActive* atkHero, const BaseActive* targetHero) {
  VEYRUN_HOTFIX(&AstarNavMesh::OccupiedWithout, this, atkHero, targetHero);
  // As ApplyMarks: only the cells the two marked can differ from the full reading; when the
  // occupancy without the first is kept, only the cells the second marked.
  const bool fromFit = atkHero && fitFor_ == atkHero && fitStamp_ == stamp_;
  Cells occupied = fromFit ? fitOccupied_ : fullOccupied_;
  const BaseActive* other = targetHero == atkHero ? nullptr : targetHero;
  const BaseActive* first = fromFit ? other : atkHero;
  const BaseActive* second = fromFit ? nullptr : other;
  auto unmark = [&](size_t mark) {
    const auto node = static_cast<size_t>(marks_[mark].node);
    const int32_t k = LastMarkWithout(node, atkHero, targetHero);
    const Cells cell = Bit(nodeSlot_[node]);
    occupied = k >= 0 && marks_[static_cast<size_t>(k)].camp != 0 ? occupied | cell : occupied & ~cell;
  };
  if (ownersIndexed_) {
    for (const BaseActive* out : {first, second}) {
      if (!out) continue;
      for (int32_t k = FirstMarkOf(out); k >= 0; k = laterOfOwner_[static_cast<size_t>(k)])
        unmark(static_cast<size_t>(k));
    }
  } else {
    for (size_t k = 0; k < marks_.size(); ++k)
      if (marks_[k].owner == first || marks_[k].owner == second) unmark(k);
  }
#ifndef NDEBUG
  // The cells the marks occupy when replayed one by one, to check the shortcuts.
  Cells replayed = 0;
  for (const Mark& mark : marks_) {
    if (mark.owner == atkHero || mark.owner == targetHero) continue;
    const Cells cell = Bit(nodeSlot_[static_cast<size_t>(mark.node)]);
    replayed = mark.camp != 0 ? replayed | cell : replayed & ~cell;
  }
  if (replayed != occupied) Engine::Debug::LogError("battle grid: the occupied cells differ from their marks");
#endif
  return occupied;
}

bool AstarNavMesh::PlainOccupancy() const {
  VEYRUN_HOTFIX(&AstarNavMesh::PlainOccupancy, this);
  return !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::InitObstacle).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::ReadMarks).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::IndexMarks).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::ApplyMarks).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::FirstMarkOf).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::Unmark).Filled();
}

bool AstarNavMesh::PlainSearch() const {
  VEYRUN_HOTFIX(&AstarNavMesh::PlainSearch, this);
  using ByCell = AstarNode* (AstarNavMesh::*)(const BattleV2&);
  return PlainOccupancy() && !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::SearchPath).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::FindPath).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(static_cast<ByCell>(&AstarNavMesh::GetNode)).Filled() &&
         !VEYRUN_HOTFIX_SLOT_(&AstarNode::Clear).Filled();
}

const std::vector<AstarNode*>& AstarNavMesh::CanArriveNode(const AstarNode& center, bool ifNearBoss) {
  VEYRUN_HOTFIX(&AstarNavMesh::CanArriveNode, this, center, ifNearBoss);
  arrive_.clear();
  const int32_t steps = ifNearBoss ? kStraightSteps : static_cast<int32_t>(std::size(kSteps));
  for (int32_t k = 0; k < steps; ++k) {
    AstarNode* node = NodeAt(center.x + kSteps[k].dx, center.y + kSteps[k].dy);
    if (Blocked(node)) continue;
    node->j = kSteps[k].cost;
    arrive_.push_back(node);
  }
  return arrive_;
}

AstarNode* AstarNavMesh::MinCost(const std::vector<AstarNode*>& list) {
  VEYRUN_HOTFIX(&AstarNavMesh::MinCost, this, list);
  if (list.empty()) return nullptr;
  AstarNode* best = list[0];
  for (size_t i = 1; i < list.size(); ++i)
    if (*best > *list[i]) best = list[i];
  return best;
}

bool AstarNavMesh::FindPath(AstarNode* start, AstarNode* end, bool ifNearBoss) {
  VEYRUN_HOTFIX(&AstarNavMesh::FindPath, this, start, end, ifNearBoss);
  // Only a node of this grid can start a search.
  if (!start || !end || Slot(start->x, start->y) < 0) return false;
  openList.clear();
  closeList.clear();
  listed_.fill(Listed::None);
  start->Clear();
  openList.push_back(start);
  listed_[Slot(start->x, start->y)] = Listed::Open;
  // MinCost and CanArriveNode, inline: the search runs for most fighters on most frames.
  const int32_t steps = ifNearBoss ? kStraightSteps : static_cast<int32_t>(std::size(kSteps));
  while (!openList.empty()) {
    size_t at = 0;
    for (size_t i = 1; i < openList.size(); ++i)
      if (Greater(*openList[at], *openList[i])) at = i;
    AstarNode* center = openList[at];
    openList.erase(openList.begin() + static_cast<std::ptrdiff_t>(at));
    closeList.push_back(center);
    listed_[Slot(center->x, center->y)] = Listed::Closed;
    if (center == end) return true;
    for (int32_t k = 0; k < steps; ++k) {
      const int32_t slot = Slot(center->x + kSteps[k].dx, center->y + kSteps[k].dy);
      if (slot < 0) continue;
      AstarNode* n = byCell_[slot];
      if (Blocked(n)) continue;
      n->j = kSteps[k].cost;
      Listed& listed = listed_[slot];
      if (listed == Listed::Closed) continue;
      if (listed == Listed::None) {
        openList.push_back(n);
        listed = Listed::Open;
        n->h = GridDistance(*n, *end);
        n->g = center->g + n->j;
        n->lastNode = center;
      } else if (center->g + n->j < n->g) {
        n->g = center->g + n->j;
        n->lastNode = center;
      }
    }
  }
  return false;
}

AstarNavMesh::Cells AstarNavMesh::FitCells(const BaseActive* atk) {
  VEYRUN_HOTFIX(&AstarNavMesh::FitCells, this, atk);
  const int32_t radius = atk ? atk->excRadiu : 0;
  const int32_t body = radius >= kBlockBody ? 2 : radius >= kCrossBody ? 1 : 0;
  if (fitFor_ == atk && fitStamp_ == stamp_ && fitBody_ == body) return fitCells_;
  fitFor_ = nullptr;
  const Cells occupied = OccupiedWithout(atk, nullptr);
  // Cells outside the map never stop a body.
  const Cells blocked = holeCells_ | occupied;
  Cells fits = nodeCells_ & ~blocked;
  if (body > 0) fits &= ~StepSpread(blocked, body == 1);
  fitFor_ = atk;
  fitStamp_ = stamp_;
  fitBody_ = body;
  fitCells_ = fits;
  fitOccupied_ = occupied;
  return fits;
}

int32_t AstarNavMesh::SearchNextCell(int32_t start, int32_t end, bool ifNearBoss, Cells free) const {
  VEYRUN_HOTFIX(&AstarNavMesh::SearchNextCell, this, start, end, ifNearBoss, free);
  // The search opens only cells it can reach, so it finds the goal exactly when the goal lies
  // among them: without it, it would open every one of them only to answer no path.
  for (Cells reach = Bit(start);;) {
    const Cells grown = reach | (StepSpread(reach, ifNearBoss) & free);
    if (Has(grown, end)) break;
    if (grown == reach) return -1;
    reach = grown;
  }
  // FindPath, step for step: the same open order, the same choice among equal nodes.
  std::array<int8_t, kMaxNodes> open;
  std::array<Listed, kMaxNodes> listed;
  listed.fill(Listed::None);
  std::array<int32_t, kMaxNodes> g, h;
  std::array<int8_t, kMaxNodes> parent;
  const int32_t endX = end / kRows, endY = end % kRows;
  size_t opened = 0;
  open[opened++] = static_cast<int8_t>(start);
  listed[static_cast<size_t>(start)] = Listed::Open;
  g[static_cast<size_t>(start)] = 0;
  h[static_cast<size_t>(start)] = 0;
  const int32_t steps = ifNearBoss ? kStraightSteps : static_cast<int32_t>(std::size(kSteps));
  bool found = false;
  while (opened > 0) {
    size_t at = 0;
    for (size_t i = 1; i < opened; ++i) {
      const auto a = static_cast<size_t>(open[at]), b = static_cast<size_t>(open[i]);
      const int32_t fa = g[a] + h[a], fb = g[b] + h[b];
      if (fa > fb || (fa == fb && g[a] >= g[b])) at = i;
    }
    const int32_t center = open[at];
    for (size_t i = at + 1; i < opened; ++i) open[i - 1] = open[i];
    --opened;
    const auto c = static_cast<size_t>(center);
    listed[c] = Listed::Closed;
    found = center == end;
    if (found) break;
    const int32_t cx = center / kRows, cy = center % kRows;
    for (int32_t k = 0; k < steps; ++k) {
      const int32_t slot = Slot(cx + kSteps[k].dx, cy + kSteps[k].dy);
      if (slot < 0 || !Has(free, slot)) continue;
      const auto n = static_cast<size_t>(slot);
      if (listed[n] == Listed::Closed) continue;
      const int32_t cost = g[c] + kSteps[k].cost;
      if (listed[n] == Listed::None) {
        open[opened++] = static_cast<int8_t>(slot);
        listed[n] = Listed::Open;
        h[n] = GridDistance(slot / kRows, slot % kRows, endX, endY);
        g[n] = cost;
        parent[n] = static_cast<int8_t>(center);
      } else if (cost < g[n]) {
        g[n] = cost;
        parent[n] = static_cast<int8_t>(center);
      }
    }
  }
  // The goal was reachable, so the search reached it; its path leads back to the start, through
  // fewer cells than the grid has.
  if (!found) return -1;
  int32_t cell = end;
  for (int32_t n = 0; parent[static_cast<size_t>(cell)] != start; ++n) {
    if (n == kMaxNodes) return -1;
    cell = parent[static_cast<size_t>(cell)];
  }
  return cell;
}

AstarNode* AstarNavMesh::SearchPath(BaseActive* atkHero, BaseActive* target, bool ifNearBoss) {
  VEYRUN_HOTFIX(&AstarNavMesh::SearchPath, this, atkHero, target, ifNearBoss);
  InitObstacle(atkHero, target);
  if (!atkHero || !target || !atkHero->stateVo || !target->stateVo) return nullptr;
  const std::shared_ptr<BattleV2>& from = atkHero->stateVo->nowPos;
  const std::shared_ptr<BattleV2>& to = target->stateVo->nowPos;
  if (!from || !to) return nullptr;
  // A hole is a node, so a search may start there; a cell off the map has none and no path.
  AstarNode* end = GetNode(*to);
  return FindPath(GetNode(*from), end, ifNearBoss) ? end : nullptr;
}

std::unique_ptr<NavPath> AstarNavMesh::GetPath(BaseActive* atkHero, BaseActive* target, bool ifNearBoss) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetPath, this, atkHero, target, ifNearBoss);
  const AstarNode* node = SearchPath(atkHero, target, ifNearBoss);
  if (!node) return nullptr;
  std::unique_ptr<PathNode> head;
  // A path never holds more cells than the grid.
  for (int32_t n = 0; node && n < kMaxNodes; ++n, node = node->lastNode) {
    auto cell = std::make_unique<PathNode>(node->x, node->y);
    cell->next = std::move(head);
    head = std::move(cell);
  }
  auto path = std::make_unique<NavPath>();
  path->start = std::move(head);
  return path;
}

bool AstarNavMesh::NextPathCell(BaseActive* atkHero, BaseActive* target, bool ifNearBoss, BattleV2& cell) {
  VEYRUN_HOTFIX(&AstarNavMesh::NextPathCell, this, atkHero, target, ifNearBoss, cell);
  if (VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::GetPath).Filled()) [[unlikely]] {
    const std::unique_ptr<NavPath> path = GetPath(atkHero, target, ifNearBoss);
    if (!path || !path->start || !path->start->next) return false;
    cell.x = static_cast<float>(path->start->next->x);
    cell.y = static_cast<float>(path->start->next->y);
    return true;
  }
  if (!PlainSearch()) [[unlikely]] {
    // The cells GetPath would list, goal first, under the same bound.
    std::array<const AstarNode*, kMaxNodes> back{};
    int32_t count = 0;
    for (const AstarNode* node = SearchPath(atkHero, target, ifNearBoss); node && count < kMaxNodes;
         node = node->lastNode)
      back[static_cast<size_t>(count++)] = node;
    if (count < 2) return false;
    cell.x = static_cast<float>(back[static_cast<size_t>(count - 2)]->x);
    cell.y = static_cast<float>(back[static_cast<size_t>(count - 2)]->y);
    return true;
  }
  // SearchPath's question on the cell bits: the answer without writing the occupancy and the
  // search values into the nodes, which every question sets afresh before it reads them.
  ReadOccupancy();
  if (!atkHero || !target || !atkHero->stateVo || !target->stateVo) return false;
  const BattleV2* from = atkHero->stateVo->nowPos.get();
  const BattleV2* to = target->stateVo->nowPos.get();
  if (!from || !to) return false;
  const int32_t start = CellSlot(from->x, from->y), end = CellSlot(to->x, to->y);
  // A cell without a node has no path; a path of one cell has no second cell.
  if (start < 0 || end < 0 || !Has(nodeCells_, start) || !Has(nodeCells_, end) || start == end) return false;
  const Cells free = nodeCells_ & ~holeCells_ & ~OccupiedWithout(atkHero, target);
  const int32_t next = SearchNextCell(start, end, ifNearBoss, free);
#ifndef NDEBUG
  // The search on the nodes, to check this one.
  const AstarNode* second = nullptr;
  for (const AstarNode* node = SearchPath(atkHero, target, ifNearBoss); node && node->lastNode; node = node->lastNode)
    second = node;
  if ((second ? Slot(second->x, second->y) : -1) != next)
    Engine::Debug::LogError("battle grid: the search on the cells differs from the search on the nodes");
#endif
  if (next < 0) return false;
  cell.x = static_cast<float>(next / kRows);
  cell.y = static_cast<float>(next % kRows);
  return true;
}

bool AstarNavMesh::FindThisPosIfCouldMove(BaseActive* atk, const BattleV2& pos) {
  VEYRUN_HOTFIX(&AstarNavMesh::FindThisPosIfCouldMove, this, atk, pos);
  if (PlainOccupancy()) {
    // On the cell bits, so the nodes stay as they are.
    ReadOccupancy();
    const int32_t at = CellSlot(pos.x, pos.y);
    return at >= 0 && Has(FitCells(atk), at);
  }
  InitObstacle(atk, nullptr);
  if (Blocked(NodeAt(pos.x, pos.y))) return false;
  const int32_t radius = atk ? atk->excRadiu : 0;
  if (radius < kCrossBody) return true;
  // Cells outside the map never stop a body.
  for (const Offset& o : kFitCross) {
    const AstarNode* node = NodeAt(pos.x + static_cast<float>(o.dx), pos.y + static_cast<float>(o.dy));
    if (node && Blocked(node)) return false;
  }
  if (radius < kBlockBody) return true;
  for (const Offset& o : kFitCorners) {
    const AstarNode* node = NodeAt(pos.x + static_cast<float>(o.dx), pos.y + static_cast<float>(o.dy));
    if (node && Blocked(node)) return false;
  }
  return true;
}

bool AstarNavMesh::CouldStep(BaseActive* atk) {
  VEYRUN_HOTFIX(&AstarNavMesh::CouldStep, this, atk);
  if (!PlainSearch() || VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::NextPathCell).Filled() ||
      VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::GetPath).Filled() ||
      VEYRUN_HOTFIX_SLOT_(&AstarNavMesh::FindThisPosIfCouldMove).Filled()) [[unlikely]]
    return true;
  ReadOccupancy();
  const BattleV2* at = atk && atk->stateVo ? atk->stateVo->nowPos.get() : nullptr;
  const int32_t slot = at ? CellSlot(at->x, at->y) : -1;
  // Off the grid the search itself answers.
  if (slot < 0) return true;
  return (StepSpread(Bit(slot), false) & ~Bit(slot) & FitCells(atk)) != 0;
}

std::shared_ptr<BattleV2> AstarNavMesh::GetNextPosWhenNoWay(const std::shared_ptr<BattleV2>& center,
                                                            const BattleV2& endPos) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetNextPosWhenNoWay, this, center, endPos);
  InitObstacle(nullptr, nullptr);
  if (!center) return center;
  const AstarNode* best = nullptr;
  int32_t a = 0;
  for (const Offset& o : kStraight) {
    const AstarNode* node = NodeAt(center->x + static_cast<float>(o.dx), center->y + static_cast<float>(o.dy));
    if (Blocked(node)) continue;
    const int32_t d = node->Distance(endPos);
    if (!best || d < a) {
      best = node;
      a = d;
    }
  }
  if (!best) return center;
  posWhenNoWay->x = static_cast<float>(best->x);
  posWhenNoWay->y = static_cast<float>(best->y);
  // The mover's own cell is measured next; off the map it has no node to measure.
  const AstarNode* here = NodeAt(center->x, center->y);
  if (!here) {
    if (!offMapStepLogged_) {
      offMapStepLogged_ = true;
      Engine::Debug::LogError("battle grid: a no-way step from (" + std::to_string(center->x) + ", " +
                              std::to_string(center->y) +
                              "), which is no cell of the map; the mover stays (logged once per map)");
    }
    return center;
  }
  if (here->Distance(endPos) >= a) return posWhenNoWay->Clone();
  return center;
}

std::shared_ptr<BattleV2> AstarNavMesh::GetJumpPosByStartPos(const BattleV2& startPos, int32_t camp, bool ifGameStart) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetJumpPosByStartPos, this, startPos, camp, ifGameStart);
  InitObstacle(nullptr, nullptr);
  // The scans stop at the grid's edge: rows beyond it have no cells, so the answer is the same.
  if (camp == 1) {
    if (startPos.y <= static_cast<float>(kLeapFarRow)) {
      for (int32_t row = kLeapFarRow; row >= 0 && static_cast<float>(row) >= startPos.y; --row) {
        const AstarNode* node = GetNode(startPos.x, static_cast<float>(row));
        if (node && !node->ifDong && (node->tempCamp == 0 || (node->tempCamp == 2 && node->ifTuXi)))
          return CellOf(*node);
      }
    }
  } else if (startPos.y > 0.0f) {
    for (int32_t row = 0; row < kRows && static_cast<float>(row) < startPos.y; ++row) {
      const AstarNode* node = GetNode(startPos.x, static_cast<float>(row));
      if (node && !node->ifDong && (node->tempCamp == 0 || (node->tempCamp == 1 && node->ifTuXi))) return CellOf(*node);
    }
  }
  return startPos.Clone();
}

std::shared_ptr<BattleV2> AstarNavMesh::GetZhaoHuanPosV2(const BattleV2& targetPos, const BattleV2& v3_fow) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetZhaoHuanPosV2, this, targetPos, v3_fow);
  InitObstacle(nullptr, nullptr);
  const AstarNode* best = nullptr;
  int32_t bestD = 0;
  float bestE = 0;
  for (const AstarNode& node : allList) {
    if (Blocked(&node)) continue;
    const int32_t d = BatTool::GetDisSquareByV2ints(targetPos, node.x, node.y);
    // This angle query takes targetPos.x for both components of the target, as the rules do.
    const float e = BatTool::GetHuDuByTwoV2intAndForw(v3_fow, node.x, node.y, targetPos, Scratch());
    // An equal distance replaces only at an exactly equal angle, as the rules have it.
    if (!best || d < bestD || (d == bestD && e == bestE)) {
      best = &node;
      bestD = d;
      bestE = e;
    }
  }
  return best ? CellOf(*best) : BattleV2::left()->Clone();
}

std::shared_ptr<BattleV2> AstarNavMesh::GetZuiJinKongGeByOldPos(const BattleV2& oldPos, const BattleV2& fow) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetZuiJinKongGeByOldPos, this, oldPos, fow);
  InitObstacle(nullptr, nullptr);
  if (!Blocked(GetNode(oldPos))) return oldPos.Clone();
  const AstarNode* best = nullptr;
  int32_t bestD = 0;
  float bestE = 0;
  for (const AstarNode& node : allList) {
    if (Blocked(&node)) continue;
    const int32_t d = BatTool::GetDisSquareByV2ints(oldPos, node.x, node.y);
    const float e = BatTool::GetHuDuByTwoV2intAndForw(fow, oldPos, node.x, node.y, Scratch());
    if (!best || d < bestD || (d == bestD && e < bestE)) {
      best = &node;
      bestD = d;
      bestE = e;
    }
  }
  return best ? CellOf(*best) : BattleV2::left()->Clone();
}

int32_t AstarNavMesh::GetNeighborNumByPosCamp(int32_t t_x, int32_t t_y, int32_t camp) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetNeighborNumByPosCamp, this, t_x, t_y, camp);
  // A node exists only on the grid, so the neighbours' coordinates cannot overflow.
  if (Blocked(GetNode(t_x, t_y))) return -1;
  int32_t count = 0;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const AstarNode* node = GetNode(t_x + dx, t_y + dy);
      if (node && !node->ifDong && node->tempCamp == camp) ++count;
    }
  return count;
}

BatToolState* AstarNavMesh::Scratch() const {
  VEYRUN_HOTFIX(&AstarNavMesh::Scratch, this);
  return battleControl ? &battleControl->batTool : nullptr;
}

int32_t AstarNavMesh::MapLength() const {
  VEYRUN_HOTFIX(&AstarNavMesh::MapLength, this);
  if (battleControl && battleControl->battleMapModel) return battleControl->battleMapModel->now_L;
  int32_t rows = 0;
  for (const AstarNode& node : allList)
    if (node.y + 1 > rows) rows = node.y + 1;
  return rows;
}

std::shared_ptr<BattleV2> AstarNavMesh::GetPosMaxNeighborNumCamp(int32_t camp) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetPosMaxNeighborNumCamp, this, camp);
  InitObstacle(nullptr, nullptr);
  // Rows past the grid count −1 and never win, so the scan may stop at its last row.
  const int32_t length = MapLength();
  const int32_t lastRow = length > kRows ? kRows : length;
  int32_t best = -1;
  std::shared_ptr<BattleV2> answer = BattleV2::left()->Clone();
  auto consider = [&](int32_t column, int32_t row, int32_t countCamp) {
    const int32_t count = GetNeighborNumByPosCamp(column, row, countCamp);
    if (count > best) {
      answer->x = static_cast<float>(column);
      answer->y = static_cast<float>(row);
      best = count;
    }
  };
  if (camp == 2) {
    for (int32_t column = 0; column < kColumns; ++column)
      for (int32_t row = lastRow; row >= 0; --row) consider(column, row, 2);
  } else {
    for (int32_t column = kColumns - 1; column >= 0; --column)
      for (int32_t row = 0; row <= lastRow; ++row) consider(column, row, 1);
  }
  return answer;
}

int32_t AstarNavMesh::GetJiuGongGeMuBiaoShu(const BattleV2& c_pos, int32_t camp) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetJiuGongGeMuBiaoShu, this, c_pos, camp);
  if (!GetNode(c_pos)) return -1;
  int32_t count = 0;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      const AstarNode* node = GetNode(c_pos.x + static_cast<float>(dx), c_pos.y + static_cast<float>(dy));
      if (node && !node->ifDong && node->tempCamp == camp) ++count;
    }
  return count;
}

std::shared_ptr<BattleV2> AstarNavMesh::GetGreatAOEPosByEnemyCamp(int32_t camp, const BattleV2& pos, int32_t skiDes) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetGreatAOEPosByEnemyCamp, this, camp, pos, skiDes);
  InitObstacle(nullptr, nullptr);
  auto answer = BattleV2::New(pos.x, pos.y);
  int32_t best = -1;
  auto consider = [&](int32_t column, int32_t row, int32_t countCamp) {
    const BattleV2 cell(static_cast<float>(column), static_cast<float>(row));
    if (BatTool::GetIfGreatToTwoV2Int(cell, pos, skiDes)) return;
    const int32_t count = GetJiuGongGeMuBiaoShu(cell, countCamp);
    if (count > best) {
      answer->x = cell.x;
      answer->y = cell.y;
      best = count;
    }
  };
  if (camp == 2) {
    for (int32_t column = 0; column < kColumns; ++column)
      for (int32_t row = kAoeLastRow; row >= 0; --row) consider(column, row, 2);
  } else {
    for (int32_t column = kColumns - 1; column >= 0; --column)
      for (int32_t row = 0; row <= kAoeLastRow; ++row) consider(column, row, 1);
  }
  return answer;
}

std::shared_ptr<BattleV2> AstarNavMesh::GetLastPosByCamp(int32_t camp) {
  VEYRUN_HOTFIX(&AstarNavMesh::GetLastPosByCamp, this, camp);
  InitObstacle(nullptr, nullptr);
  const int32_t n = MapLength() == 8 ? 8 * kColumns : kMaxNodes;
  posIdInts.fill(0);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = camp == 1 ? k : n - 1 - k;
    const AstarNode* node = GetNode(i % kColumns, i / kColumns);
    if (!Blocked(node)) return CellOf(*node);
  }
  return BattleV2::left()->Clone();
}

}  // namespace Veyrun
