#pragma once
// What the daily-dungeon and race-trial maps share: standing an enemy cell on its row's place
// with its model, the nearest cell to the avatar, self-collection by squared grid distance,
// loading a cell prefab under the level, the bookkeeping of a level's cell lists (finding a
// cell by its row, filing and dropping cells), and the tip and screen openings of their cells.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapCellResourceData.h"

namespace Veyrun {

class BasePanel;
class Normal3DResourceCell;

namespace TrialMapSteps {

constexpr const char* kModelPrefix = "Model/TanSuo2/";
constexpr int32_t kNoBound = 2147483647;

// Where an enemy cell stands and what it shows.
struct EnemyPlace {
  int32_t x = 0;
  int32_t y = 0;
  int32_t realX = 0;
  int32_t realY = 0;
  std::string resourcePath;
};

// `node` with the parts every map cell binds: its material changer, model holder, task-state
// marker and bubble.
Prefab::Node WithCellParts(Prefab::Node& node);

// The hubs' floor: cells of 32 × 32 (the hub map texts are 40 × 24 of them, 1280 × 768).
constexpr int32_t kHubCell = 32;
constexpr Engine::Vector2 kHubSize{40 * kHubCell, 24 * kHubCell};
// The floor point of hub grid cell (x, y).
Engine::Vector3 HubAt(int32_t x, int32_t y);
// A cell placed in a hub asset on grid cell (x, y): the parts every map cell binds, its model with
// the body that taps and the joystick's action button reach, and, with a tag, the tracker that
// announces the cell's marker to the map screen. `extra` are the cell's own children.
Prefab::Node HubCell(Prefab::Node node, int32_t x, int32_t y, const std::string& markerTag = {},
                     std::vector<Prefab::Node> extra = {});
// A mode's walkable scene `name` (3D scene `sceneId`) with its map controller `Map`, which takes
// the scene on its object and loads its maps under the scene's map root.
template <class Map>
Prefab::Node MapScene(const std::string& name, int32_t sceneId) {
  Prefab::Node scene = Normal3DScene::Describe(name, sceneId);
  scene
      .Add(Prefab::Script<Map>(
          [](Map& map) { map.normal3DScene = map.gameObject()->template GetComponent<Normal3DScene>(); }))
      .BindAt("mapTrans", &Map::mapTrans);
  return scene;
}
// A hub asset: its map data (the hub size, the avatar's start on grid cell `start`, the map text
// `mapData`) and its cells, handed to the scene in this order.
Prefab::Node Hub(const std::string& name, const std::string& mapData, Engine::Vector2Int start,
                 std::vector<Prefab::Node> cells);

// A box or pickup on its row's grid cell and floor point, turned 180°; a chest opens with map
// event 10004, the rest with 10001.
NormalMapCellResourceData BoxData(Engine::Vector2Int pos, Engine::Vector2Int realPos, std::string resourcePath,
                                  int32_t resourceType, std::vector<DropVo> reward);

// Grid node, floor point, the model at scale 100 turned 180°, task-state marker 8/-1.
void ShowEnemy(Normal3DBaseCell& cell, const EnemyPlace& place, std::vector<Assets::AssetHandlePtr>& handles,
               const char* who);

// |dX| + |dY| from the avatar's node; the first of equally near cells wins; null for none.
int32_t GridDistance(Normal3DBaseCell& cell, const Normal3DScene* scene);
int32_t SquaredGridDistance(Normal3DBaseCell& cell, const Normal3DScene* scene);
template <class Cell, class Keep>
Cell* Nearest(const std::vector<Engine::Ref<Cell>>& cells, const Normal3DScene* scene, Keep keep) {
  Cell* best = nullptr;
  int32_t bound = kNoBound;
  for (const Engine::Ref<Cell>& held : cells) {
    Cell* cell = held.Get();
    if (!cell || !keep(*cell)) continue;
    const int32_t d = GridDistance(*cell, scene);
    if (d < bound) {
      bound = d;
      best = cell;
    }
  }
  return best;
}

// The cell whose row (`rowOf`) carries `id`; null for none.
template <class Cell, class Row>
Cell* CellOfRow(const std::vector<Engine::Ref<Cell>>& cells, std::shared_ptr<const Row> Cell::*rowOf, int32_t id) {
  for (const Engine::Ref<Cell>& held : cells)
    if (Cell* c = held.Get(); c && c->*rowOf && (c->*rowOf)->id == id) return c;
  return nullptr;
}
// The nearest cell whose row carries `id`, or the nearest of all for -1.
template <class Cell, class Row>
Cell* NearestOfRow(const std::vector<Engine::Ref<Cell>>& cells, const Normal3DScene* scene,
                   std::shared_ptr<const Row> Cell::*rowOf, int32_t id) {
  return Nearest(cells, scene, [rowOf, id](const Cell& c) { return id == -1 || (c.*rowOf && (c.*rowOf)->id == id); });
}

// Takes `cell` out of every list given and off the scene (destroyed outright without one).
template <class... Lists>
void DropCell(Normal3DBaseCell* cell, Normal3DScene* scene, Lists&... lists) {
  if (!cell) return;
  (std::erase_if(lists, [cell](const auto& c) { return c.Get() == cell; }), ...);
  if (scene)
    scene->RemoveCell(cell);
  else
    Engine::Object::Destroy(cell->gameObject());
}

// A cell loaded for row `id`: no longer loading, and standing on the scene's grid.
template <class Cell>
void Arrived(Cell& cell, std::set<int32_t>& loading, int32_t id, Normal3DScene* scene) {
  loading.erase(id);
  cell.Create(scene ? scene->astar : nullptr, scene);
}
// Files `cell` in every list given.
template <class Cell, class... Lists>
void File(Cell* cell, Lists&... lists) {
  (lists.emplace_back(cell), ...);
}

// Self-collection of every marked pickup nearer than `autoCollectDis` (squared), while clickable.
void AutoCollectNear(const std::vector<Engine::Ref<Normal3DResourceCell>>& cells, const Normal3DScene* scene,
                     int32_t autoCollectDis);

// Loads cell prefab `key` under `parent` at the origin, unit scale; `onLoaded` gets its `Cell`
// (a prefab without one is logged and dropped).
void LoadUnder(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, const char* who,
               const std::string& key, Engine::Transform* parent, Engine::Vector3 position,
               std::function<void(Engine::GameObject*)> onLoaded);
template <class Cell>
void LoadCell(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, const char* who,
              const std::string& key, Engine::Transform* parent, std::function<void(Cell*)> onLoaded) {
  LoadUnder(owner, handles, who, key, parent, Engine::Vector3::zero(),
            [who, key, onLoaded = std::move(onLoaded)](Engine::GameObject* go) {
              Cell* cell = go->GetComponent<Cell>();
              if (!cell) {
                Engine::Debug::LogError(std::string(who) + ": " + key + " carries no cell; dropped");
                Engine::Object::Destroy(go);
                return;
              }
              onLoaded(cell);
            });
}

// The tip panel's short message, logged when there is no panel manager.
void Tip(const std::string& text);
// Opens screen `panelId`; `configure` gets its panel once it is placed.
void OpenScreen(int32_t panelId, std::function<void(BasePanel*)> configure = {});
// Destroys every child of `parent`.
void ClearChildren(Engine::Transform* parent);

}  // namespace TrialMapSteps
}  // namespace Veyrun
