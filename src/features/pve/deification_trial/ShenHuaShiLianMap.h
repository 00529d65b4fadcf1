#pragma once
// The deification trial's walkable hub (3D scene 13): the map controller that loads the hub
// asset into the scene, and the enter cell of each trial type on it. An open type's cell opens
// the enter panel (419); a closed one tips the time until it opens.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class Normal3DScene;
class ShenHuaShiLianVo;

class ShenHuaShiLianMap : public Engine::Behaviour {
 public:
  static constexpr const char* kHubPath = "3DScene/ShenHuaShiLianScene/ShenHuaShiLianMenu";
  // The hub's map text, below "MapData/".
  static constexpr const char* kHubMapData = "ShenHuaShiLianMenu";
  // Scene 13: the walkable scene with this controller.
  static Prefab::Node Describe();
  // The hub: an entrance per boss type, each with its marker's tracker.
  static Prefab::Node DescribeHub();

  // Authored in the scene asset.
  Engine::Ref<Normal3DScene> normal3DScene;
  Engine::Ref<Engine::Transform> mapTrans;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;
  // Type 0 builds the hub; any other type leaves the map empty.
  void Init(int32_t type);

 private:
  void OnHubLoaded(Engine::GameObject* hub, Assets::AssetHandlePtr handle);
};

class ShenHuaShiLianEnterCell : public Normal3DBaseCell {
 public:
  // Authored in the hub asset.
  int32_t type = 0;
  Engine::Ref<Engine::GameObject> groupOpen;

  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;
  int32_t targetTime = 0;

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  void ShowView(const Payload& unused);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
