#pragma once
// The daily-dungeon map on 3D scene 11: the hub (type 0) from its asset, or the level map of a
// dungeon type with its level controller; each map change replaces the one shown.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EverydayFuBenLevel;
class Normal3DScene;

class EverydayFuBenMap : public Engine::Behaviour {
 public:
  static constexpr const char* kMenuPath = "3DScene/EverydayFuBenScene/EverydayFuBenMenu";
  // The hub's map text, below "MapData/".
  static constexpr const char* kMenuMapData = "EverydayFuBenMenu";
  // The dungeon types the hub has an entrance for.
  static constexpr int32_t kMenuTypes = 2;
  // Scene 11: the walkable scene with this controller.
  static Prefab::Node Describe();
  // The hub: an entrance per dungeon type, each lit while its type can be entered.
  static Prefab::Node DescribeMenu();

  Engine::Ref<Normal3DScene> normal3DScene;  // template
  Engine::Ref<Engine::Transform> mapTrans;   // template
  std::vector<Assets::AssetHandlePtr> assetHandles;
  // The level controller shown; none on the hub.
  Engine::Ref<EverydayFuBenLevel> level;

  void Awake() override;
  void OnDestroy() override;

  void OnMapChange(const Payload& type);
  void Init(int32_t type);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
