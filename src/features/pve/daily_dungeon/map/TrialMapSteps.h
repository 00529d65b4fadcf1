#pragma once
// What the daily-dungeon and race-trial maps share: standing an enemy cell on its row's place
// with its model, the nearest cell to the avatar, self-collection by squared grid distance,
// loading a cell prefab under the level, and the tip and screen openings of their cells.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DScene.h"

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
