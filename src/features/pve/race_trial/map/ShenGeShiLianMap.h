#pragma once
// The race-trial map on 3D scene 10: the hub (type 0) with its enter cells and big box, or a
// stage map of a trial type; once every box of the shown stage map is opened, the next one is
// brought in beside it with the stage-change animation and takes its place when that ends. A
// response that arrives while a change runs is held and looked at again when it ends.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class PlayableDirector;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class Normal3DScene;
class ShenGeShiLianFuBen;
class ShenGeShiLianVo;

class ShenGeShiLianMap : public Engine::Behaviour {
 public:
  static constexpr const char* kMenuPath = "3DScene/ShenGeShiLianScene/ShenGeShiLianMenu";
  // The hub's map text, below "MapData/".
  static constexpr const char* kMenuMapData = "ShenGeShiLianMenu";
  // Where a stage map lets the avatar in: the hub grid cell every stage map starts on.
  static constexpr int32_t kEntryX = 5;
  static constexpr int32_t kEntryY = 12;
  static constexpr float kChangeSeconds = 2;
  // Scene 10: the walkable scene with this controller and the stage change, which walks the
  // avatar and the camera into the next map's entry, `mapHeight` further on, with a bubble.
  static Prefab::Node Describe();
  // The hub: an entrance per trial type and the big box, each with its marker's tracker.
  static Prefab::Node DescribeMenu();

  static constexpr float kMapHeight = 5507.482f;

  float mapHeight = kMapHeight;
  Engine::Ref<Normal3DScene> normal3DScene;                 // template
  Engine::Ref<Engine::Transform> mapTrans;                  // template
  Engine::Ref<Engine::PlayableDirector> mapChangeDirector;  // template
  std::shared_ptr<ShenGeShiLianVo> nowShenGeShiLianVo;
  int32_t nowType = 0;
  Engine::Ref<ShenGeShiLianFuBen> nowMap;
  Engine::Ref<ShenGeShiLianFuBen> nextMap;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;

  void Init(int32_t type);
  void OnMapChange(const Payload& type);
  void OnShenGeShiLian(const Payload& obj = {});
  void NextMap();
  void OnStop(Engine::PlayableDirector* director);

  // A stage change runs (from NextMap to OnStop).
  bool Changing() const { return changing_; }

 private:
  void BindChange();
  bool listening_ = false;
  bool changing_ = false;
  bool held_ = false;
  int stopListener_ = -1;
};

}  // namespace Veyrun
