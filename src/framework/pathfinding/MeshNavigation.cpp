/*
 * Turns mesh text into a region graph and answers coarse routes over it. The constructor parses
 * each entry through MeshNode::Update and fills `nodes` and `byId_` together, so an id leads to an
 * index in `nodes`. GetPathList tries the cheap answers first, a clear line and then a direct
 * link, and calls Find only when neither applies. Find keeps its working state in the shared nodes
 * and in `aStarPathWriteData`, which is why the caller must hold the lock for the whole call.
 */
#include "framework/pathfinding/MeshNavigation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"

namespace Veyrun::AStarSpace {

namespace {

// The parts are views into `text`, so the string behind it must outlive them. Empty parts are
// kept: "a##b" split at # gives a, an empty part and b, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t at = text.find(by);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text = text.substr(at + 1);
  }
}

}  // namespace

bool MeshNode::Update(const std::string& data) {
  VEYRUN_HOTFIX(&MeshNode::Update, this, data);
  if (data.empty()) return true;
  const auto fields = Split(data, '|');
  if (fields.size() < 3) return false;
  // Every field is parsed before the first member is written, so a bad field near the end cannot
  // leave the node half filled.
  std::vector<int32_t> values(fields.size());
  for (size_t i = 0; i < fields.size(); ++i)
    if (!NumberParse::Int32(fields[i], values[i])) return false;
  X = values[0];
  Y = values[1];
  id = values[2];
  // Links are appended, so a second call on the same node would add to its links while replacing
  // X, Y and id.
  linkNodeIds.insert(linkNodeIds.end(), values.begin() + 3, values.end());
  return true;
}

// `map` must not be null. The cell sizes are read through the member `mapData`, which works
// because it is declared, and so initialised, before them.
MeshNavigation::MeshNavigation(const std::string& meshData, std::shared_ptr<Map> map)
    : mapData(std::move(map)), cellWidth(mapData->cellWidth), cellHeight(mapData->cellHeight) {
  size_t entry = 0;
  for (std::string_view piece : Split(meshData, '#')) {
    // Empty pieces are skipped without being counted, so in "1|1|7##2|2|8" the second region is
    // entry 1 in a log message.
    if (piece.empty()) continue;
    auto node = std::make_shared<MeshNode>();
    std::string reason;
    if (!node->Update(std::string(piece)))
      reason = "not three or more integers";
    else if (byId_.count(node->id))
      reason = "region " + std::to_string(node->id) + " listed twice";
    else if (!mapData->Inside(node->X, node->Y))
      reason = "waypoint off the grid";
    if (!reason.empty()) {
      Engine::Debug::LogError("mesh line rejected, entry " + std::to_string(entry) + " (" + std::string(piece) +
                              "): " + reason);
      nodes.clear();
      byId_.clear();
      return;
    }
    // Runs before the push, while the current size is still the index the node is about to get.
    byId_.emplace(node->id, nodes.size());
    nodes.push_back(std::move(node));
    ++entry;
  }
}

// Null for an unknown id. Link ids are not checked when the mesh is loaded, so Find relies on this
// to pass over links that name no region.
std::shared_ptr<MeshNode> MeshNavigation::Region(int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : nodes[it->second];
}

bool MeshNavigation::IsCanGoto(const Node& node, bool checkFog) const {
  VEYRUN_HOTFIX(&MeshNavigation::IsCanGoto, this, node, checkFog);
  return mapData->CanGoto(node.X, node.Y, checkFog);
}

bool MeshNavigation::HasBarrier(const Node& startN, const Node& endN, bool checkFog) const {
  VEYRUN_HOTFIX(&MeshNavigation::HasBarrier, this, startN, endN, checkFog);
  return mapData->HasBarrier(startN.X, startN.Y, endN.X, endN.Y, checkFog);
}

NodePtr MeshNavigation::CheckEndNode(const Node& startNode, const Node& node, bool checkFog) const {
  VEYRUN_HOTFIX(&MeshNavigation::CheckEndNode, this, startNode, node, checkFog);
  return ReplacementGoal(*mapData, startNode, node, checkFog);
}

std::shared_ptr<MeshNode> MeshNavigation::GetNearestNode(const Node& node, bool checkFog) const {
  VEYRUN_HOTFIX(&MeshNavigation::GetNearestNode, this, node, checkFog);
  if (nodes.size() < 2) return nullptr;
  std::shared_ptr<MeshNode> kept;
  int64_t keptDistance = 0;
  for (const auto& region : nodes) {
    if (!IsCanGoto(*region, checkFog)) continue;
    // Widened to 64 bits before subtracting and squaring: a cell far off the grid, such as 100000
    // columns away, already gives 10^10, beyond 32 bits.
    const int64_t dx = int64_t{region->X} - node.X, dy = int64_t{region->Y} - node.Y;
    const int64_t distance = dx * dx + dy * dy;
    // The strict comparison keeps the earlier region on a tie. `kept` is tested first because
    // `keptDistance` means nothing until a region has been taken.
    if (!kept || distance < keptDistance) {
      kept = region;
      keptDistance = distance;
    }
  }
  return kept;
}

std::optional<NodeList> MeshNavigation::GetPathList(Engine::Vector3 nowPos, Engine::Vector3 targetPos, bool checkFog,
                                                    bool removeExtra) {
  VEYRUN_HOTFIX(&MeshNavigation::GetPathList, this, nowPos, targetPos, checkFog, removeExtra);
  MeshPathWriteData& data = aStarPathWriteData;
  if (data.searching.fetch_add(1, std::memory_order_acq_rel) != 0)
    data.overlaps.fetch_add(1, std::memory_order_relaxed);
  // Lowers the running count on every way out of the function, early returns included.
  struct Leave {
    MeshPathWriteData& data;
    ~Leave() { data.searching.fetch_sub(1, std::memory_order_acq_rel); }
  } leave{data};

  if (nodes.size() < 2) return NodeList();
  // With cells 60 wide, x = 150 gives 2.5 and so column 2. Truncation goes toward zero, so x = -30
  // also falls in column 0.
  const int32_t sx = TruncCell(nowPos.x / static_cast<float>(cellWidth));
  const int32_t sy = TruncCell(nowPos.y / static_cast<float>(cellHeight));
  const int32_t ex = TruncCell(targetPos.x / static_cast<float>(cellWidth));
  const int32_t ey = TruncCell(targetPos.y / static_cast<float>(cellHeight));
  if (sx == ex && sy == ey) return std::nullopt;
  NodePtr start = std::make_shared<Node>(sx, sy);
  NodePtr goal = std::make_shared<Node>(ex, ey);
  // A goal that cannot be entered is swapped before the line test and the waypoint look-up, so
  // both work on the replacement cell.
  if (!IsCanGoto(*goal, checkFog)) {
    data.startNode = std::make_shared<MeshNode>(sx, sy);
    goal = CheckEndNode(*start, *goal, checkFog);
  }
  if (!HasBarrier(*goal, *start, checkFog)) return NodeList{*start, *goal};
  const auto startWaypoint = GetNearestNode(*start, checkFog);
  const auto goalWaypoint = GetNearestNode(*goal, checkFog);
  if (!startWaypoint || !goalWaypoint || startWaypoint->SameCell(*goalWaypoint)) return std::nullopt;
  const auto& links = startWaypoint->linkNodeIds;
  // Links are one-way, so only the start waypoint's list is consulted; a link from the goal's
  // waypoint back does not count.
  if (std::find(links.begin(), links.end(), goalWaypoint->id) != links.end())
    return NodeList{Detached(*startWaypoint), Detached(*goalWaypoint)};
  Find(startWaypoint, goalWaypoint, checkFog, removeExtra);
  // Returned as a copy, since the next search clears `moveList`. It is empty when Find did not
  // reach the goal's waypoint.
  return data.moveList;
}

void MeshNavigation::Find(const std::shared_ptr<MeshNode>& start, const std::shared_ptr<MeshNode>& end, bool checkFog,
                          bool removeExtra) {
  MeshPathWriteData& data = aStarPathWriteData;
  data.startNode = start;
  data.endNode = end;
  data.openList.clear();
  data.moveList = NodeList();
  data.lastNode = nullptr;
  // The nodes are shared by successive searches, and a leftover `inClose` would hide a region from
  // this one. G, H and F need no reset because they are written when a region enters the open
  // list.
  for (const auto& region : nodes) {
    region->Paraent = Node::kNoParent;
    region->inOpen = region->inClose = false;
  }
  auto setH = [&](MeshNode& node) { node.H = std::abs(end->X - node.X) + std::abs(end->Y - node.Y); };
  // The step adds the straight distance still to go to the goal's waypoint, not the step's length.
  auto setFG = [&](MeshNode& node, const MeshNode* parent) {
    // With the goal's waypoint at (10, 0), a region at (7, 4) has H = 3 + 4 = 7. Reached from a
    // parent with G = 0 it gets G = 5 and F = 12.
    if (parent) {
      const double dx = end->X - node.X, dy = end->Y - node.Y;
      node.G = parent->G + std::sqrt(dx * dx + dy * dy);
    }
    node.F = node.G + node.H;
  };
  // Set by hand because setFG leaves G untouched without a parent, and the value from an earlier
  // search would otherwise remain.
  start->G = 0;
  setH(*start);
  setFG(*start, nullptr);
  start->inOpen = true;
  data.openList.push_back(start);

  while (!data.openList.empty()) {
    size_t bestAt = 0;
    for (size_t i = 1; i < data.openList.size(); ++i) {
      const MeshNode& choice = *data.openList[bestAt];
      const MeshNode& node = *data.openList[i];
      // Lowest F wins, then lowest H, then the earlier place in the list.
      if (choice.F > node.F || (choice.F == node.F && choice.H > node.H)) bestAt = i;
    }
    // Copies the pointer rather than referring to the slot, which the erase below overwrites or
    // removes.
    const auto best = data.openList[bestAt];
    if (best->SameCell(*end)) {
      data.lastNode = best;
      break;
    }
    best->inClose = true;
    best->inOpen = false;
    data.openList.erase(data.openList.begin() + static_cast<std::ptrdiff_t>(bestAt));
    for (int32_t id : best->linkNodeIds) {
      const auto next = Region(id);
      // A region enters the open list at most once per search: its first parent and cost stand,
      // even if another link leads to it later.
      if (!next || !IsCanGoto(*next, checkFog) || HasBarrier(*best, *next, checkFog) || next->inOpen || next->inClose)
        continue;
      next->Paraent = static_cast<int32_t>(byId_.at(best->id));
      next->inOpen = true;
      // H must come before setFG, which adds it into F.
      setH(*next);
      setFG(*next, best.get());
      data.openList.push_back(next);
    }
  }
  if (!data.lastNode) return;
  // Parents are indices into the graph; the route gets copies, the start region first. A parent
  // chain is at most as long as the graph, whatever the indices say.
  const MeshNode* node = data.lastNode.get();
  for (size_t hops = 0; node && hops < nodes.size(); ++hops) {
    // The walk runs backwards: with start S, then B, then goal E, the list grows as E, B, S and is
    // reversed at the end. S is left to the push after the loop, so it appears exactly once.
    if (node != start.get()) data.moveList.push_back(Detached(*node));
    const int32_t parent = node->Paraent;
    node = parent >= 0 && static_cast<size_t>(parent) < nodes.size() ? nodes[static_cast<size_t>(parent)].get() : nullptr;
  }
  data.moveList.push_back(Detached(*start));
  std::reverse(data.moveList.begin(), data.moveList.end());
  if (removeExtra) SmoothPath(*mapData, data.moveList);
}

}  // namespace Veyrun::AStarSpace
