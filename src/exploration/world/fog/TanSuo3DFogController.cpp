/*
 * Keeps a grid of fog cells over the walk map and passes every newly cleared cell on to the drawn
 * groups, the map record and the logic server. Init fixes the grid sizes, builds the colour table,
 * makes the groups and then replays the remembered cells, in that order. Afterwards SetPos clears
 * around a walk node, and a footprint that touches an armed region opens that whole region. Each
 * clearing path marks mapData first, turns a cell into four sub-points and lets UpdateFogGroup
 * split them among the groups. PrepareGroups and Update may make group objects before Init, spread
 * over frames.
 */
#include "exploration/world/fog/TanSuo3DFogController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/fog/FogData.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "exploration/world/fog/TanSuoFogGroupData.h"
#include "framework/pathfinding/Map.h"
#include "framework/tools/Tools.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

// Coordinates in the region layer start this many nodes before walk node 0, so lookups by walk
// node subtract it: with the margin of 8, layer column 40 is walk column 32.
constexpr int32_t kRegionBorder = AStarSpace::Map::kFogMargin;

// Rounds up so that a partly filled last cell is still covered: 100 nodes by 4 give 25, 101 give
// 26. A divisor of zero or less gives 0 instead of a division fault.
int32_t CeilDiv(int32_t a, int32_t b) { return b > 0 ? (a + b - 1) / b : 0; }

// Group objects made ahead per rendered frame: a few tenths of a millisecond at most.
constexpr int32_t kGroupsPreparedPerFrame = 12;

// The fog grid over a walk map and its split into groups, as Init sets them: the wanted group
// size rounded up to whole fog cells.
struct GroupLayout {
  // The fields are initialised in this order, and the group sizes read the cell sizes, so the cell
  // sizes must stay declared before them.
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  int32_t cellRealWidth = 0;
  int32_t cellRealHeight = 0;
  int32_t groupRealWidth = 0;
  int32_t groupRealHeight = 0;
  int32_t groupWidth = 1;
  int32_t groupHeight = 1;

  // With 100 nodes of 32 units, m = 4 and a wanted width of 720: the grid is 25 + 4 = 29 cells
  // wide, a cell is 128 units, the group grows to 128 * 6 = 768 units and holds 6 cells. Feeding
  // 768 back in gives 768 again, which matters because Init stores the rounded size over the
  // wanted one.
  GroupLayout(const AStarSpace::Map& map, int32_t m, int32_t wantedWidth, int32_t wantedHeight)
      : mapWidth(CeilDiv(map.Width, m) + 2 * TanSuo3DFogController::kBorder),
        mapHeight(CeilDiv(map.Height, m) + 2 * TanSuo3DFogController::kBorder),
        cellRealWidth(map.cellWidth * m),
        cellRealHeight(map.cellHeight * m),
        groupRealWidth(cellRealWidth > 0 ? cellRealWidth * CeilDiv(wantedWidth, cellRealWidth) : wantedWidth),
        groupRealHeight(cellRealHeight > 0 ? cellRealHeight * CeilDiv(wantedHeight, cellRealHeight) : wantedHeight) {
    // The split follows each group's own grid, so that a group never gets more cells than it holds.
    groupWidth = cellRealWidth > 0 ? std::max(1, groupRealWidth / cellRealWidth) : 1;
    groupHeight = cellRealHeight > 0 ? std::max(1, groupRealHeight / cellRealHeight) : 1;
  }
  // Must count as MakeGroups does, rows times columns with the last ones possibly partial: 29 x 19
  // cells in groups of 6 x 10 need 5 * 2 = 10 groups.
  int32_t Groups() const { return CeilDiv(mapHeight, groupHeight) * CeilDiv(mapWidth, groupWidth); }
};

// From this many sub-points on, a batch is shared out to the groups by counting, not by scanning.
constexpr size_t kShareOutByCount = 1024;

}  // namespace

// Compares the pointers, not the map ids: a separate record with the same mapId does not count as
// the model's.
bool FogRecordReported(const std::shared_ptr<TanSuoMapVo>& record) {
  DataPool* pool = DataPool::instance;
  TanSuoModel* model = pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
  return record && model && model->GetMapVo(record->mapId) == record;
}

void SendFogRequest(const std::shared_ptr<TanSuoMapVo>& record, int32_t operate, int32_t id) {
  if (!FogRecordReported(record)) return;
  TanSuoPacket pkt;
  pkt.operate = operate;
  pkt.id = id;
  // Queued while the connection is down, so that the server learns of fog cleared offline.
  pkt.offlineSave = true;
  // Without a GameMain the request is dropped, since the queueing belongs to the packet sent
  // through it.
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

// Tile (i, j) starts at entry (4i + j) * cellWidth * cellHeight. In an 8 x 8 atlas with 2 x 2
// tiles, row 1, column 0 of tile (1, 2) is pixel 3 * 8 + 4 = 28 and lands at entry 6 * 4 + 2 = 26;
// the full copy of the atlas starts at entry 64.
bool FogColorTable(const std::vector<Engine::Color>& pixels, int32_t width, int32_t height, int32_t cellWidth,
                   int32_t cellHeight, std::vector<Engine::Color>& out) {
  // Cleared before the size check, so a refused atlas leaves no colours of an earlier call behind.
  out.clear();
  constexpr int32_t kTiles = 4;
  if (cellWidth <= 0 || cellHeight <= 0 || width < kTiles * cellWidth || height < kTiles * cellHeight ||
      pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
    return false;
  out.reserve(static_cast<size_t>(kTiles * kTiles) * cellWidth * cellHeight + pixels.size());
  for (int32_t i = 0; i < kTiles; ++i)
    for (int32_t j = 0; j < kTiles; ++j)
      for (int32_t k = 0; k < cellHeight; ++k)
        for (int32_t l = 0; l < cellWidth; ++l)
          out.push_back(pixels[static_cast<size_t>(i * cellHeight + k) * width + j * cellWidth + l]);
  out.insert(out.end(), pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(width) * height);
  return true;
}

// Radius 2 keeps sums up to 3, so the 5 x 5 square loses only its four corners and 21 offsets
// remain. Radius 0 gives the centre alone, a negative radius nothing.
std::vector<Engine::Vector2Int> FogOutline(int32_t radius) {
  std::vector<Engine::Vector2Int> list;
  if (radius < 0) return list;
  for (int32_t i = -radius; i <= radius; ++i)
    for (int32_t j = -radius; j <= radius; ++j)
      if (std::abs(i) + std::abs(j) <= 1.5 * radius) list.push_back({i, j});
  return list;
}

void TanSuo3DFogController::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::Awake, this);
  // Init and PrepareGroups call Awake themselves when they come first. A second pass would divide
  // viewRadius again: 10 becomes 2, then 0.
  if (awake_) return;
  awake_ = true;
  // Has to precede the division, which relies on the corrected multiplier.
  CheckMultiply();
  viewRadius /= cellMultiply;
  outlineList = FogOutline(viewRadius);
}

void TanSuo3DFogController::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::OnDestroy, this);
  // The groups were handed this same buffer, so it is released once here and not by each replaced
  // group of a previous map.
  if (colorBuffer) colorBuffer->Release();
}

void TanSuo3DFogController::CheckMultiply() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::CheckMultiply, this);
  if (cellMultiply == kCellMultiply) return;
  Engine::Debug::LogError("TanSuo3DFogController: cellMultiply " + std::to_string(cellMultiply) +
                          " does not line the fog up with the map's regions; 4 is used");
  cellMultiply = kCellMultiply;
}

void TanSuo3DFogController::ResetWalkedOpen() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::ResetWalkedOpen, this);
  walkedOpenfogs.clear();
}

void TanSuo3DFogController::AddWalkedOpenFog(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::AddWalkedOpenFog, this, id);
  // Each id is kept once, so a region is armed at most once however often it is added.
  if (std::find(walkedOpenfogs.begin(), walkedOpenfogs.end(), id) == walkedOpenfogs.end()) walkedOpenfogs.push_back(id);
}

// The parameter mapData is the walk map and hides the member of that name, which is why the fog
// grid is written as this->mapData here.
void TanSuo3DFogController::Init(std::shared_ptr<TanSuoMapVo> mapVo, std::shared_ptr<AStarSpace::Map> mapData,
                                 TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::Init, this, mapVo, mapData, scene);
  if (!awake_) Awake();
  CheckMultiply();
  nowMap = std::move(mapVo);
  map = std::move(mapData);
  tansuoMap = scene;
  fogGroups.clear();
  // The previous map's groups go; those made ahead for this one stay.
  std::unordered_set<const Engine::GameObject*> prepared;
  for (const Engine::Ref<TanSuo3DFogGroup>& group : preparedGroups_)
    if (group) prepared.insert(group->gameObject());
  // Counts down so that the indices still to be visited stay valid if a child leaves the list when
  // destroyed.
  if (Engine::Transform* t = transform())
    for (int i = t->childCount() - 1; i >= 0; --i)
      if (Engine::GameObject* child = t->GetChild(i)->gameObject(); !prepared.count(child))
        Engine::Object::Destroy(child);
  this->mapData.clear();
  walkedData.clear();
  mapWidth = mapHeight = 0;
  // Leaving here keeps the grid at size 0. GetMapData then answers 1 for every cell, GetNodeOpen
  // answers false, and the clearing calls find no cell to mark.
  if (!map || !map->IsLoadFinish() || map->IsLoadFailed() || !nowMap) {
    Engine::Debug::LogError("TanSuo3DFogController: no loaded map or map record; the fog stays empty");
    return;
  }
  const int32_t m = cellMultiply;
  // Reads the group sizes before they are overwritten below, just as PrepareGroups does, so both
  // arrive at the same number of groups for the same map.
  const GroupLayout layout(*map, m, groupRealWidth, groupRealHeight);
  mapWidth = layout.mapWidth;
  mapHeight = layout.mapHeight;
  cellRealWidth = layout.cellRealWidth;
  cellRealHeight = layout.cellRealHeight;
  // The sideways shift is two and a half fog cells, as m * cellWidth is the width of one.
  transform()->SetLocalPosition({-2.5f * m * map->cellWidth, 900.0f,
                                 -1.3054f * 2.5f * m * map->cellHeight - 755.1919f});
  this->mapData.assign(static_cast<size_t>(mapWidth) * static_cast<size_t>(mapHeight), 0);
  walkedData.assign(static_cast<size_t>(map->Width) * static_cast<size_t>(map->Height), 0);
  groupRealWidth = layout.groupRealWidth;
  groupRealHeight = layout.groupRealHeight;
  groupWidth = layout.groupWidth;
  groupHeight = layout.groupHeight;
  // Needs the cell sizes set above to cut the atlas, and must come before MakeGroups, which passes
  // the finished buffer to every group.
  SetFogColor();
  MakeGroups();

  // What the server remembers; its bad entries are skipped and named once.
  const std::vector<int32_t> remembered = nowMap->fogIndexes;
  // The size test comes first and shields the remainder and division from a zero width. Cells that
  // are merely cleared already are not counted as bad.
  const auto bad = std::count_if(remembered.begin(), remembered.end(), [&](int32_t i) {
    return i < 0 || static_cast<size_t>(i) >= this->mapData.size() || i % mapWidth < 1 || i / mapWidth < 1;
  });
  if (bad > 0)
    Engine::Debug::LogWarning("TanSuo3DFogController: " + std::to_string(bad) + " of " +
                              std::to_string(remembered.size()) +
                              " stored fog indexes lie outside the fog grid or on its edge; skipped");
  // Runs after MakeGroups, as points without a group are dropped. Nothing is reported: these
  // indexes came from the record, and reporting would append them to it again.
  ClearFog(remembered, false);

  if (!tansuoMap) return;
  TanSuo3DMainCharactorCell* avatar = tansuoMap->mainCharactor.Get();
  if (!avatar) return;
  const AStarSpace::Node node = avatar->GetNowNode();
  // This overload does report, so cells around the avatar that were not remembered are sent and
  // stored.
  ClearFog(Engine::Vector2Int{node.X, node.Y}, outlineList);
  ClearFog(Engine::Vector2Int{node.X, node.Y}, insideList);
}

// In a grid 29 wide, index 30 is cell (1, 1) and passes, while 29 is column 0 of row 1 and fails.
// Requiring the value 0 also makes repeated indexes harmless.
bool TanSuo3DFogController::ClearableIndex(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < mapData.size() && index % mapWidth >= 1 &&
         index / mapWidth >= 1 && index / mapWidth < mapHeight && mapData[static_cast<size_t>(index)] == 0;
}

// Cell (3, 5) gives (7, 11), (8, 11), (7, 12) and (8, 12) with bits 1, 2, 4 and 8. Because of the
// offset by one, a cell can straddle groups: with 6 cells per group, cell 5 yields columns 11 and
// 12, and 12 already belongs to the next group.
void TanSuo3DFogController::AddSubPoints(std::vector<FogData>& out, int32_t cx, int32_t cy) {
  static constexpr int32_t kCorner[4][3] = {{1, 1, 1}, {2, 1, 2}, {1, 2, 4}, {2, 2, 8}};
  for (const auto& c : kCorner) {
    FogData& point = out.emplace_back(2 * cx + c[0], 2 * cy + c[1]);
    point.type = static_cast<uint16_t>(c[2]);
  }
}

void TanSuo3DFogController::ClearFog(const std::vector<int32_t>& indexes, bool report) {
  // ClearFog has three overloads, so its address needs the cast to be unambiguous.
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DFogController::*)(const std::vector<int32_t>&, bool)>(
                       &TanSuo3DFogController::ClearFog),
                   "TanSuo3DFogController.ClearFogIndexes", this, indexes, report);
  std::vector<FogData> points;
  std::vector<int32_t> cleared;
  for (int32_t index : indexes) {
    if (!ClearableIndex(index)) continue;
    // Marked at once, so the same index later in the list fails ClearableIndex and is neither
    // drawn nor sent twice.
    mapData[static_cast<size_t>(index)] = 1;
    if (report) cleared.push_back(index);
    AddSubPoints(points, index % mapWidth, index / mapWidth);
  }
  UpdateFogGroup(points);
  if (!report) return;
  // Sent only after the whole batch is marked and drawn, so listeners of the event below see the
  // finished state. The event is raised even when no cell was new.
  for (int32_t index : cleared) SendOpenFogPacket(index);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateFog);
}

// Works cell by cell: first opens any armed region the cell touches, then skips the cell if its
// region is still closed, and otherwise clears it. A caller can repeat the call after a true
// result to get the skipped cells.
bool TanSuo3DFogController::ClearFog(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>& list) {
  VEYRUN_HOTFIX_AS(
      static_cast<bool (TanSuo3DFogController::*)(Engine::Vector2Int, const std::vector<Engine::Vector2Int>&)>(
          &TanSuo3DFogController::ClearFog),
      "TanSuo3DFogController.ClearFogAt", this, pos, list);
  bool result = false;
  std::vector<FogData> points;
  std::vector<int32_t> cleared;
  if (map && !mapData.empty()) {
    const int32_t m = cellMultiply;
    const int32_t regionWidth = map->Width + 2 * kRegionBorder;
    const int32_t regionHeight = map->Height + 2 * kRegionBorder;
    for (const Engine::Vector2Int& offset : list) {
      // Node 37 with offset -1 gives 37 / 4 + 2 - 1 = 10. That cell starts at layer column 40,
      // walk column 32, and this first node alone decides the region of the whole cell.
      const int32_t cx = pos.x / m + kBorder + offset.x;
      const int32_t cy = pos.y / m + kBorder + offset.y;
      const int32_t fx = cx * m;
      const int32_t fy = cy * m;
      if (fx >= 1 && fx < regionWidth && fy >= 1 && fy < regionHeight) {
        for (size_t k = walkedOpenfogs.size(); k-- > 0;) {
          if (k >= walkedOpenfogs.size()) continue;  // a listener changed the list
          const int32_t id = walkedOpenfogs[k];
          if (map->GetFogId(fx - kRegionBorder, fy - kRegionBorder) != id) continue;
          // This clears the region's cells and raises events before the outer loop goes on. Cells
          // it marked are seen as cleared below and are not reported again.
          ClearFog(id);
          map->UpdateFog(id);
          std::erase(walkedOpenfogs, id);
        }
        // Read after the armed regions were handled, so a region just opened can let this cell
        // through in the same pass.
        if (map->GetFogData(fx - kRegionBorder, fy - kRegionBorder) != 0) {
          result = true;
          continue;
        }
      }
      // Offsets near the map's rim can point past the grid; such cells are dropped without
      // affecting the result. Row and column 0 are excluded as in ClearableIndex.
      if (cx < 1 || cx >= mapWidth || cy < 1 || cy >= mapHeight) continue;
      const int32_t index = cx + cy * mapWidth;
      if (mapData[static_cast<size_t>(index)] != 0) continue;
      mapData[static_cast<size_t>(index)] = 1;
      cleared.push_back(index);
      AddSubPoints(points, cx, cy);
    }
  }
  UpdateFogGroup(points);
  for (int32_t index : cleared) SendOpenFogPacket(index);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateFog);
  return result;
}

// The request, the record entry and the unlock event happen even without a grid; only the cell
// clearing needs one.
void TanSuo3DFogController::ClearFog(int32_t id) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuo3DFogController::*)(int32_t)>(&TanSuo3DFogController::ClearFog),
                   "TanSuo3DFogController.ClearFogRegion", this, id);
  SendFogRequest(nowMap, TanSuoPacket::OpenFogId, id);
  if (nowMap) nowMap->openFogIds.push_back(id);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoCheckUnLockFog);
  if (!map || mapData.empty()) return;
  const int32_t m = cellMultiply;
  std::vector<int32_t> list;
  // Column by column, as the region layer is laid out for the server's index order; runs of
  // entries in one fog cell are appended once (the clearing skips repeats anyway).
  for (int32_t a = 0; a < map->Width + 2 * kRegionBorder; ++a)
    for (int32_t b = 0; b < map->Height + 2 * kRegionBorder; ++b) {
      if (map->GetFogId(a - kRegionBorder, b - kRegionBorder) != id) continue;
      // The region border equals the fog border, so no shift is needed: layer node (13, 22) in a
      // grid 29 wide is cell (3, 5), index 148. One node with the id is enough to clear its whole
      // cell.
      const int32_t index = a / m + (b / m) * mapWidth;
      if (list.empty() || list.back() != index) list.push_back(index);
    }
  if (!list.empty()) ClearFog(list, true);
}

// Expects the layout fields and colorBuffer to be set. Groups are placed by their centres: 768
// units wide, they sit at 384, 1152 and so on.
void TanSuo3DFogController::MakeGroups() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::MakeGroups, this);
  const int32_t rows = CeilDiv(mapHeight, groupHeight);
  const int32_t columns = CeilDiv(mapWidth, groupWidth);
  // Groups made ahead are placed first; only those still missing are made now.
  std::vector<Engine::Ref<TanSuo3DFogGroup>> ready = std::move(preparedGroups_);
  preparedGroups_.clear();
  // Stops Update from making more groups, as this call completes the set itself.
  groupsToPrepare_ = 0;
  std::erase_if(ready, [](const Engine::Ref<TanSuo3DFogGroup>& g) { return !g; });
  size_t next = 0;
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < columns; ++j) {
      const Engine::Vector3 at{groupRealWidth * 0.5f + j * groupRealWidth, 0.0f,
                               groupRealHeight * 0.5f + i * groupRealHeight};
      TanSuo3DFogGroup* group = next < ready.size() ? ready[next++].Get() : NewGroup();
      if (!group) continue;
      group->transform()->SetLocalPosition(at);
      fogGroups.emplace_back(group);
      group->Init(colorBuffer, groupRealWidth, groupRealHeight, cellRealWidth, cellRealHeight, groupWidth, groupHeight,
                  j, i, tansuoMap);
    }
  // Groups left over, for instance when more were prepared than this map needs, are destroyed so
  // that no unplaced ones stay under the controller.
  for (; next < ready.size(); ++next) Engine::Object::Destroy(ready[next]->gameObject());
}

// Tries the template from the settings, then the packaged one, then a bare object, and adds the
// group component if the object has none.
TanSuo3DFogGroup* TanSuo3DFogController::NewGroup() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::NewGroup, this);
  Engine::GameObject* go = nullptr;
  if (Engine::GameObject* original = fogGroupTemplate.Get()) {
    go = Engine::Instantiate(original, transform(), Engine::Vector3::zero());
  } else {
    // The scene's settings name no template: the group's own (logged when the package lacks it).
    go = Tools::CreateGameObject(TanSuoFogGroupData::kTemplatePath, transform(), Engine::Vector3::zero(), {1, 1, 1});
  }
  if (!go) go = Engine::GameObject::Create("FogGroup", transform());
  go->transform()->SetLocalScale({1, 1, 1});
  TanSuo3DFogGroup* group = go->GetComponent<TanSuo3DFogGroup>();
  return group ? group : go->AddComponent<TanSuo3DFogGroup>();
}

void TanSuo3DFogController::PrepareGroups(const AStarSpace::Map& map) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::PrepareGroups, this, map);
  if (!map.IsLoadFinish() || map.IsLoadFailed()) return;
  if (!awake_) Awake();
  std::erase_if(preparedGroups_, [](const Engine::Ref<TanSuo3DFogGroup>& g) { return !g; });
  const GroupLayout layout(map, cellMultiply, groupRealWidth, groupRealHeight);
  // Groups already waiting are subtracted, so a repeated call tops the stock up instead of
  // doubling it.
  groupsToPrepare_ = std::max(0, layout.Groups() - static_cast<int32_t>(preparedGroups_.size()));
}

void TanSuo3DFogController::Update() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::Update, this);
  // The count drops even if no group came back, so a failure cannot keep this running forever;
  // MakeGroups fills the gap.
  for (int32_t made = 0; groupsToPrepare_ > 0 && made < kGroupsPreparedPerFrame; ++made, --groupsToPrepare_)
    if (TanSuo3DFogGroup* group = NewGroup()) preparedGroups_.emplace_back(group);
}

// Takes the points out of the caller's list. Both ways below give a point to one group at most.
void TanSuo3DFogController::UpdateFogGroup(std::vector<FogData>& updateList) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::UpdateFogGroup, this, updateList);
  if (updateList.empty() || groupWidth <= 0 || groupHeight <= 0) return;
  // The groups tile the sub-points row by row in spans of 2 · groupWidth by 2 · groupHeight, so a
  // point's span names its group: a long list (a region opening) is shared out by one counting
  // pass, not one scan per group. One batch per group per call, each in the list's reverse order;
  // what fits no group is dropped.
  const int32_t spanX = 2 * groupWidth;
  const int32_t spanY = 2 * groupHeight;
  if (updateList.size() < kShareOutByCount) {
    // A footprint's few points: scanned group by group, cheaper than the counting arrays.
    std::vector<FogData> batch;
    for (const Engine::Ref<TanSuo3DFogGroup>& ref : fogGroups) {
      TanSuo3DFogGroup* group = ref.Get();
      if (!group || updateList.empty()) continue;
      batch.clear();
      // Going backwards lets points be erased during the scan; each later group then has fewer
      // points left to test.
      for (size_t k = updateList.size(); k-- > 0;) {
        const Engine::Vector2Int p = updateList[k].pos;
        if (p.x >= group->startX && p.x < group->startX + spanX && p.y >= group->startY &&
            p.y < group->startY + spanY) {
          batch.push_back(updateList[k]);
          updateList.erase(updateList.begin() + static_cast<ptrdiff_t>(k));
        }
      }
      if (!batch.empty()) group->AddData(batch);
    }
    updateList.clear();
    return;
  }
  const int32_t columns = CeilDiv(mapWidth, groupWidth);
  const int32_t rows = CeilDiv(mapHeight, groupHeight);
  const size_t slots = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  auto slotOf = [&](Engine::Vector2Int p) -> size_t {
    // The sign test is needed because division rounds towards zero: -1 / 12 is 0 and would land in
    // the first slot. Strays get the extra slot number `slots`, which no group reads.
    if (p.x < 0 || p.y < 0 || p.x / spanX >= columns || p.y / spanY >= rows) return slots;
    return static_cast<size_t>(p.y / spanY) * static_cast<size_t>(columns) + static_cast<size_t>(p.x / spanX);
  };
  std::vector<size_t> pointSlot(updateList.size());
  // Counts go two places up so that, after the running sum, begin[s + 1] is the start of slot s
  // and can serve as its write position. For points in slots 0, 2, 0 of 3, the sums are 0 0 2 2 3
  // 3; after writing they are 0 2 2 3 3 3, so slot 0 owns entries 0 and 1, and slot 2 owns entry
  // 2.
  std::vector<size_t> begin(slots + 3, 0);
  for (size_t k = 0; k < updateList.size(); ++k) ++begin[(pointSlot[k] = slotOf(updateList[k].pos)) + 2];
  for (size_t k = 2; k < begin.size(); ++k) begin[k] += begin[k - 1];
  std::vector<uint32_t> order(updateList.size());
  // Filling from the last point to the first gives the same reverse order within a group as the
  // short scan above.
  for (size_t k = updateList.size(); k-- > 0;) order[begin[pointSlot[k] + 1]++] = static_cast<uint32_t>(k);
  // begin[s] .. begin[s + 1] now holds slot s's points.
  std::vector<bool> taken(slots, false);
  std::vector<FogData> batch;
  for (const Engine::Ref<TanSuo3DFogGroup>& ref : fogGroups) {
    TanSuo3DFogGroup* group = ref.Get();
    // Only a group that starts exactly on a span boundary matches a slot.
    if (!group || group->startX % spanX != 0 || group->startY % spanY != 0) continue;
    const size_t slot = slotOf({group->startX, group->startY});
    // A second group over the same span gets nothing: the first took its points.
    if (slot >= slots || taken[slot]) continue;
    taken[slot] = true;
    batch.clear();
    for (size_t k = begin[slot]; k < begin[slot + 1]; ++k) batch.push_back(updateList[order[k]]);
    if (!batch.empty()) group->AddData(batch);
  }
  updateList.clear();
}

// Stored in the record as well, so an Init with the same record restores the cell. That happens
// even for a record whose requests SendFogRequest holds back.
void TanSuo3DFogController::SendOpenFogPacket(int32_t index) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::SendOpenFogPacket, this, index);
  if (nowMap) nowMap->fogIndexes.push_back(index);
  SendFogRequest(nowMap, TanSuoPacket::OpenFogIndex, index);
}

// An existing buffer is kept for later maps. If the atlas is absent or too small, the groups still
// receive a buffer, only without colours.
void TanSuo3DFogController::SetFogColor() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::SetFogColor, this);
  if (colorBuffer) return;
  color.clear();
  if (!fogTexture) {
    Engine::Debug::LogWarning("TanSuo3DFogController: no fog atlas; the colour table stays empty");
  } else if (!FogColorTable(fogTexture->pixels, fogTexture->width, fogTexture->height, cellRealWidth, cellRealHeight,
                            color)) {
    Engine::Debug::LogError("TanSuo3DFogController: fog atlas " + fogTexture->name + " of " +
                            std::to_string(fogTexture->width) + " x " + std::to_string(fogTexture->height) +
                            " holds no 4 x 4 tiles of " + std::to_string(cellRealWidth) + " x " +
                            std::to_string(cellRealHeight) + "; the colour table stays empty");
  }
  // At least one element is allocated, so an empty table does not ask for a buffer of size zero.
  colorBuffer = std::make_shared<Engine::ComputeBuffer>(std::max<int>(1, static_cast<int>(color.size())),
                                                        static_cast<int>(sizeof(Engine::Color)));
  if (!color.empty()) colorBuffer->SetData(color);
}

void TanSuo3DFogController::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DFogController::CheckInScreen, this);
  for (const Engine::Ref<TanSuo3DFogGroup>& ref : fogGroups)
    if (TanSuo3DFogGroup* group = ref.Get()) group->CheckInScreen() ? group->Show() : group->Hide();
}

int32_t TanSuo3DFogController::GetMapData(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::GetMapData, this, x, y);
  if (x < 0 || y < 0 || x >= mapWidth || y >= mapHeight) return 1;
  return mapData[static_cast<size_t>(x + y * mapWidth)];
}

bool TanSuo3DFogController::GetNodeOpen(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::GetNodeOpen, this, node);
  const int32_t m = cellMultiply;
  // The border is added before dividing, so nodes just outside the map round correctly: -1 becomes
  // 7 / 4 = 1, whereas -1 / 4 would give 0. The sum is 64-bit so that a far-off row cannot
  // overflow it.
  const int64_t index = int64_t{(node.X + kRegionBorder) / m} + int64_t{mapWidth} * ((node.Y + kRegionBorder) / m);
  return index >= 0 && static_cast<uint64_t>(index) < mapData.size() && mapData[static_cast<size_t>(index)] == 1;
}

// Looks at the same node ClearFog uses for a cell: node 37 becomes 36 + 8 = 44 in the layer, which
// is walk node 36. An unloaded map or a cell outside the layer answers false.
bool TanSuo3DFogController::GetNodeCanOpen(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::GetNodeCanOpen, this, node);
  if (!map || !map->IsLoadFinish()) return false;
  const int32_t fx = (node.X / cellMultiply) * kCellMultiply + kRegionBorder;
  const int32_t fy = (node.Y / cellMultiply) * kCellMultiply + kRegionBorder;
  if (fx < 1 || fx >= map->Width + 2 * kRegionBorder || fy < 1 || fy >= map->Height + 2 * kRegionBorder) return false;
  return map->GetFogData(fx - kRegionBorder, fy - kRegionBorder) == 0;
}

void TanSuo3DFogController::SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>* list) {
  VEYRUN_HOTFIX(&TanSuo3DFogController::SetPos, this, pos, list);
  if (!map || walkedData.empty() || pos.x < 0 || pos.y < 0 || pos.x >= map->Width || pos.y >= map->Height) return;
  uint16_t& walked = walkedData[static_cast<size_t>(pos.x) + static_cast<size_t>(pos.y) * map->Width];
  if (walked == 1) return;
  // The node is marked done only if no closed region held cells back; otherwise the next visit
  // tries again, as the region may have opened since. The mark does not record which offsets were
  // used, so a node finished with one list is skipped for any other.
  if (!ClearFog(pos, list ? *list : outlineList)) walked = 1;
}

}  // namespace Veyrun
