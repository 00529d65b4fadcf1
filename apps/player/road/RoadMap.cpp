/*
 * Turns map cells and 3D objects into finger presses on the screen. Both entry points are tried
 * again and again with a phase the caller keeps: the first try that finds its target moves the
 * mouse and presses, and a later one releases. The map, its camera and the avatar are looked up
 * afresh on each try, and nothing is kept here in between. Cell coordinates pass through the
 * floor's transform both ways, once to aim the tap and once to read where the avatar stands.
 */
#include "player/road/RoadMap.h"

#if VEYRUN_DEV_TOOLS

#include <cmath>
#include <cstdlib>
#include <optional>

#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "player/road/RoadTree.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::PlayerHost::RoadMap {
namespace {

// The grid's depth stretch, the same on every walkable map.
constexpr float kDepthScale = 1.3054f;

// What a walk needs of the map shown: its floor's frame, its grid, its touch camera, the avatar.
struct ShownMap {
  // These pointers are borrowed from the live scene: a ShownMap serves the call that read it and
  // must not be kept for a later frame.
  const Engine::Transform* floor = nullptr;
  const StaticTanSuoMapDataVo* grid = nullptr;
  Engine::Camera* camera = nullptr;
  const Engine::Transform* avatar = nullptr;
};

// Gives nothing while the scene is inactive or its touch camera, map data or avatar is missing, so
// the walk just tries again later. The check on cellWidth also keeps AvatarCell from dividing by
// zero.
template <class Scene>
std::optional<ShownMap> Read(const Scene* scene) {
  if (!scene || !scene->gameObject()->activeInHierarchy()) return std::nullopt;
  const _3DClickListener* touch = scene->_3DClickListener.Get();
  const auto* cell = scene->mainCharactor.Get();
  const Engine::GameObject* avatar = cell ? cell->gameObject() : nullptr;
  if (!touch || !touch->nowCamera || !scene->mapData || scene->mapData->cellWidth <= 0 || !avatar) return std::nullopt;
  return ShownMap{scene->transform(), scene->mapData.get(), touch->nowCamera.Get(), avatar->transform()};
}

// The map shown now: a walkable map over the exploration world, which stays below it.
std::optional<ShownMap> Shown() {
  // Only remembered, not returned at once, because a small map found later in the loop takes
  // precedence.
  std::optional<ShownMap> world;
  for (const Engine::Scene* scene : {Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetKeptScene()}) {
    if (!scene) continue;
    for (const Engine::GameObject* root : scene->GetRootGameObjects()) {
      for (const Normal3DScene* small : root->GetComponentsInChildren<Normal3DScene>())
        if (auto shown = Read(small)) return shown;
      for (const TanSuo3DScene* map : root->GetComponentsInChildren<TanSuo3DScene>())
        if (!world) world = Read(map);
    }
  }
  return world;
}

// The middle of cell (x, y) on the map's floor, in the world.
Engine::Vector3 CellPoint(const ShownMap& map, int32_t x, int32_t y) {
  // Adding 0.5 aims at the middle, away from the neighbouring cells. With cellWidth 2 and
  // cellHeight 2, cell (3, 1) gives x = 7 and z = 2.6108 * 1.5 = 3.9162 in the floor's frame.
  const float width = static_cast<float>(map.grid->cellWidth), depth = map.grid->cellHeight * kDepthScale;
  return map.floor->TransformPoint({width * (x + 0.5f), 0, depth * (y + 0.5f)});
}

// The cell the avatar stands on.
std::pair<int32_t, int32_t> AvatarCell(const ShownMap& map) {
  const Engine::Vector3 local = map.floor->InverseTransformPoint(map.avatar->position());
  // Undoes CellPoint with the same stretch: x = 7, z = 3.9162 comes back as (3, 1). A plain cast
  // would round toward zero and put a point just off the grid, such as -0.5, in cell 0; floor
  // gives -1.
  return {static_cast<int32_t>(std::floor(local.x / map.grid->cellWidth)),
          static_cast<int32_t>(std::floor(local.z / (map.grid->cellHeight * kDepthScale)))};
}

std::string Cell(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

bool Walk(int32_t x, int32_t y, int& phase, std::string& waiting) {
  const std::optional<ShownMap> map = Shown();
  if (!map) {
    waiting = "a map with its avatar to be shown, to walk to cell " + Cell(x, y);
    return false;
  }
  if (phase == 0) {
    const Engine::Vector3 screen = map->camera->WorldToScreenPoint(CellPoint(*map, x, y));
    Engine::Input::SetMousePosition({screen.x, screen.y, 0});
    Engine::Input::PressKey(Engine::KeyCode::Mouse0);
    phase = 1;
    waiting = "the tap on cell " + Cell(x, y) + " to be lifted";
    return false;
  }
  if (phase == 1) {
    Engine::Input::ReleaseKey(Engine::KeyCode::Mouse0);
    phase = 2;
  }
  const auto [ax, ay] = AvatarCell(*map);
  waiting = "the avatar, on cell " + Cell(ax, ay) + ", to come to cell " + Cell(x, y);
  // Diagonal neighbours count too: for target (5, 5) the avatar may stand on (4, 6), but not on
  // (3, 5).
  return std::abs(ax - x) <= 1 && std::abs(ay - y) <= 1;
}

bool Touch(const std::string& path, int& phase, std::string& waiting) {
  const Engine::GameObject* object = RoadTree::Find(path);
  if (!object || !object->activeInHierarchy()) {
    waiting = path + " to be there and active";
    return false;
  }
  const _3DClickListener* touch = nullptr;
  // The search starts at the object itself and stops at the first listener going up. If that one
  // has no camera yet the step waits; no listener further up is tried.
  for (const Engine::GameObject* at = object; at && !touch; at = at->parent()) touch = at->GetComponent<_3DClickListener>();
  if (!touch || !touch->nowCamera) {
    waiting = "a touch listener with its camera in the 3D scene of " + path;
    return false;
  }
  if (phase == 0) {
    const Engine::Vector3 screen = touch->nowCamera->WorldToScreenPoint(object->transform()->position());
    Engine::Input::SetMousePosition({screen.x, screen.y, 0});
    Engine::Input::PressKey(Engine::KeyCode::Mouse0);
    phase = 1;
    waiting = "the touch on " + path + " to be lifted";
    return false;
  }
  Engine::Input::ReleaseKey(Engine::KeyCode::Mouse0);
  return true;
}

}  // namespace Veyrun::PlayerHost::RoadMap

#endif
