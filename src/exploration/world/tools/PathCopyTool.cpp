/*
 * Ranks the teleports of a map by walking distance for each placed cell and sends the result out
 * as text. LoadMapData turns the map text into a walk grid and path finders, either on enabling or
 * when FindPath first needs them. FindPath then gathers the cells, measures each pair through
 * PathLength, sorts and sends one finished string.
 */
#include "exploration/world/tools/PathCopyTool.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <cmath>
#include <string>

#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/native/NativeLayer.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// The name a teleport goes by in the list: its table row id, else its object's name.
std::string TeleportName(const TanSuo3DBaseCell& cell) {
  // The cast comes first because a teleport has a table row of its own; the item row and the
  // object name are fallbacks for when that row is missing.
  if (const auto* gate = dynamic_cast<const TanSuo3DChuanSongCell*>(&cell); gate && gate->staticTanSuoChuanSongVo)
    return std::to_string(gate->staticTanSuoChuanSongVo->id);
  if (cell.staticTanSuoItemVo) return std::to_string(cell.staticTanSuoItemVo->id);
  return cell.gameObject()->name();
}

// Grid space: the depth unstretched.
Engine::Vector3 GridPoint(const TanSuo3DBaseCell& cell) {
  const Engine::Vector3 at = cell.transform()->position();
  // World z becomes grid y, divided by the depth scale: z 130.54 gives y 100. PathLength
  // multiplies by the same factor again, so its sums are in world units.
  return {at.x, at.z / PathCopyTool::kDepthScale, 0};
}

}  // namespace

void PathCopyTool::OnEnable() {
  VEYRUN_HOTFIX(&PathCopyTool::OnEnable, this);
  // Without text this is skipped quietly; FindPath tries the load later and logs if there is still
  // none.
  if (!mapDataString.empty()) LoadMapData();
}

bool PathCopyTool::LoadMapData() {
  VEYRUN_HOTFIX(&PathCopyTool::LoadMapData, this);
  auto parsed = std::make_shared<StaticTanSuoMapDataVo>();
  std::string reason;
  // Empty text is caught before the parser runs, which leaves reason empty; the message then says
  // "no text".
  if (mapDataString.empty() || !StaticTanSuoMapDataVo::TryParse(mapDataString, *parsed, &reason)) {
    Debug::LogError("PathCopyTool: the map text cannot be read; nothing is measured (" +
                    (reason.empty() ? std::string("no text") : reason) + ")");
    return false;
  }
  // At once, not on a worker: the editor waits for it.
  auto grid = std::make_shared<AStarSpace::Map>(parsed->width, parsed->height, parsed->cellWidth, parsed->cellHeight,
                                                parsed->mapData, parsed->fogData, parsed->footPrintData, false);
  if (!grid->IsLoadFinish()) {
    Debug::LogError("PathCopyTool: the walk grid of the map text cannot be read; nothing is measured");
    return false;
  }
  // The members are replaced only after both the text and the grid have been accepted, so a failed
  // reload leaves the earlier map and path finders in place. The finders are built in order of
  // need: astar and mesh use the map, and pathTool uses both.
  mapData = parsed;
  map = grid;
  astar = std::make_shared<AStarSpace::AStarPath>(map);
  mesh = std::make_shared<AStarSpace::MeshNavigation>(mapData->meshData, map);
  pathTool = std::make_shared<AStarSpace::PathTool>(astar, mesh);
  Debug::Log(kLoadedLog);
  return true;
}

void PathCopyTool::SetCells() {
  VEYRUN_HOTFIX(&PathCopyTool::SetCells, this);
  baseCells.clear();
  chuanSongCells.clear();
  for (TanSuo3DBaseCell* cell : gameObject()->GetComponentsInChildren<TanSuo3DBaseCell>(false)) {
    // Teleports go into their own list, so they appear as destinations and get no line of their
    // own.
    if (dynamic_cast<TanSuo3DChuanSongCell*>(cell))
      chuanSongCells.emplace_back(cell);
    else
      baseCells.emplace_back(cell);
  }
}

float PathCopyTool::PathLength(const TanSuo3DBaseCell& from, const TanSuo3DBaseCell& to) const {
  VEYRUN_HOTFIX(&PathCopyTool::PathLength, this, from, to);
  if (!pathTool || !mapData) return 0;
  const Engine::Vector3 start = GridPoint(from);
  const AStarSpace::NodeList route = pathTool->GetPathList(start, GridPoint(to), false);
  if (route.empty()) return 0;
  // A straight walk comes back as its goal node alone: the walk is measured from the cell's own
  // node, so an open view to a teleport does not count as no distance.
  AStarSpace::Node at;
  // Sets the starting node for the sum. If the route also begins with that node, the first step
  // adds 0.
  astar->GetPosNode(at, start, 1);
  const float cw = static_cast<float>(mapData->cellWidth);
  const float ch = static_cast<float>(mapData->cellHeight);
  float length = 0;
  for (const AStarSpace::Node& node : route) {
    const float dx = cw * static_cast<float>(node.X - at.X);
    // Node steps are turned into world distance, with depth stretched back: for cells of 10 x 10,
    // a step of 3 across and 4 deep gives 30 and 52.216, a length of about 60.22.
    const float dy = ch * static_cast<float>(node.Y - at.Y) * kDepthScale;
    length += std::sqrt(dx * dx + dy * dy);
    at = node;
  }
  return length;
}

void PathCopyTool::FindPath() {
  VEYRUN_HOTFIX(&PathCopyTool::FindPath, this);
  // A map already loaded is reused, so text changed afterwards takes effect at the next OnEnable,
  // which loads again.
  if (!mapData && !LoadMapData()) return;
  // Collected anew on each run, so cells added or removed since the last one are taken into
  // account.
  SetCells();
  std::string text;
  for (const auto& ref : baseCells) {
    const TanSuo3DBaseCell* cell = ref.Get();
    if (!cell) continue;
    std::vector<PathInfo> infos;
    for (const auto& gateRef : chuanSongCells)
      if (const TanSuo3DBaseCell* gate = gateRef.Get()) infos.push_back({TeleportName(*gate), PathLength(*cell, *gate)});
    // A stable sort keeps teleports of equal distance in the order they were collected, so the
    // list does not change between runs on the same map.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const PathInfo& a, const PathInfo& b) { return a.pathLength < b.pathLength; });
    text += cell->gameObject()->name();
    text += ',';
    for (size_t i = 0; i < infos.size(); ++i) {
      // The bar goes in front of every name but the first, giving lines such as "CellA,12|7". With
      // no teleports the line ends at the comma.
      if (i) text += '|';
      text += infos[i].name;
    }
    text += '\n';
  }
  Native::NativeLayer::SendCommand(kClipboardCommand, text);
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
