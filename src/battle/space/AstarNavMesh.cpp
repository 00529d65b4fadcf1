#include "battle/space/AstarNavMesh.h"

#include <array>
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

int32_t GridDistance(const AstarNode& a, const AstarNode& b) {
  const int32_t dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const int32_t dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return dx > dy ? kStraightStep * dx + (kDiagonalStep - kStraightStep) * dy
                 : kStraightStep * dy + (kDiagonalStep - kStraightStep) * dx;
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
  listed_.fill(Listed::None);
  offMapStepLogged_ = false;
  // Marks name slots of the old grid.
  marks_.clear();
  marksHeld_ = false;
  // Room for a full grid of marks twice over, so the battle's frames rarely grow the lists.
  constexpr size_t kMarksRoom = 2 * static_cast<size_t>(kMaxNodes);
  marks_.reserve(kMarksRoom);
  earlierMark_.reserve(kMarksRoom);
  laterOfOwner_.reserve(kMarksRoom);
  for (const MapCell& cell : nowMap) {
    const int32_t slot = Slot(cell[0], cell[1]);
    if (slot < 0 || byCell_[slot]) {
      Engine::Debug::LogError("battle grid: cell (" + std::to_string(cell[0]) + ", " + std::to_string(cell[1]) +
                              (slot < 0 ? ") lies off the 5 x 9 grid" : ") is listed twice") + "; left out");
      continue;
    }
    AstarNode& node = allList.emplace_back(cell[0], cell[1]);
    node.ifDong = cell[2] == 0;
    byCell_[slot] = &node;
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
  // Asked before every question; while the fighters are held, one reading serves them all.
  if (!marksHeld_) {
    ReadMarks(marks_);
    IndexMarks();
    marksHeld_ = holds_ > 0;
  } else {
#ifndef NDEBUG
    ReadMarks(checkMarks_);
    if (checkMarks_ != marks_) {
      Engine::Debug::LogError("battle grid: a fighter changed while the fighters were held; the marks are read again");
      marks_.swap(checkMarks_);
      IndexMarks();
    }
#endif
  }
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
  into.clear();
  if (!battleControl || !battleControl->battleCenter) return;
  BattleCenter& centre = *battleControl->battleCenter;
  auto mark = [&](const BaseActive* owner, float x, float y, int32_t camp, bool tuXi) {
    // A hole is a node and takes its mark; a cell off the map has no node and takes none.
    if (const AstarNode* node = NodeAt(x, y))
      into.push_back({owner, static_cast<int32_t>(node - allList.data()), camp, tuXi});
  };
  for (const std::shared_ptr<BaseActive>& f : centre.GetAllActiveList()) {
    if (!f || !f->stateVo || !f->battleRoleVo || !f->stateVo->nowPos) continue;
    const StateVo& state = *f->stateVo;
    if (state.state == kStateWreckage || (state.state == kStateDying && !state.ifBeiZhuaBu)) continue;
    const BattleV2& at = *state.nowPos;
    const int32_t camp = f->battleRoleVo->now_camp;
    mark(f.get(), at.x, at.y, camp, f->battleRoleVo->ActorDuty == kDutyAssassin);
    // A big body marks its neighbours whether or not its own cell has a node.
    if (f->excRadiu < kCrossBody) continue;
    auto markBody = [&](const Offset& o) {
      mark(f.get(), at.x + static_cast<float>(o.dx), at.y + static_cast<float>(o.dy), camp, false);
    };
    for (const Offset& o : kBodyCross) markBody(o);
    if (f->excRadiu >= kBlockBody)
      for (const Offset& o : kBodyCorners) markBody(o);
  }
  for (const std::shared_ptr<BaseActive>& w : centre.GetWaitActiveList()) {
    if (!w || !w->stateVo || !w->battleRoleVo || !w->stateVo->nowPos) continue;
    const BattleV2& at = *w->stateVo->nowPos;
    mark(w.get(), at.x, at.y, w->battleRoleVo->now_camp, w->battleRoleVo->ActorDuty == kDutyAssassin);
  }
}

void AstarNavMesh::IndexMarks() {
  VEYRUN_HOTFIX(&AstarNavMesh::IndexMarks, this);
  lastMark_.fill(-1);
  fullCamp_.fill(0);
  fullTuXi_.fill(false);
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
  }
}

int32_t AstarNavMesh::FirstMarkOf(const BaseActive* owner) const {
  VEYRUN_HOTFIX(&AstarNavMesh::FirstMarkOf, this, owner);
  for (size_t h = OwnerHash(owner); ownerStamp_[h] == stamp_; h = (h + 1) % kOwnerSlots)
    if (ownerKey_[h] == owner) return ownerFirst_[h];
  return -1;
}

void AstarNavMesh::Unmark(size_t mark, const BaseActive* atkHero, const BaseActive* targetHero) {
  VEYRUN_HOTFIX(&AstarNavMesh::Unmark, this, mark, atkHero, targetHero);
  const auto node = static_cast<size_t>(marks_[mark].node);
  int32_t k = lastMark_[node];
  while (k >= 0) {
    const BaseActive* owner = marks_[static_cast<size_t>(k)].owner;
    if (owner != atkHero && owner != targetHero) break;
    k = earlierMark_[static_cast<size_t>(k)];
  }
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

bool AstarNavMesh::FindThisPosIfCouldMove(BaseActive* atk, const BattleV2& pos) {
  VEYRUN_HOTFIX(&AstarNavMesh::FindThisPosIfCouldMove, this, atk, pos);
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
