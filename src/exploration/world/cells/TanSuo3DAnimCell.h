#pragma once
// The holder of one map-event timeline placed by the scene: it loads the timeline under itself
// and collects the cells that take part until the timeline's controller is there, then hands
// them over in the order they came; it goes with the timeline's end when the timeline says so.

#include <memory>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DCellAnim;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class TanSuo3DAnimCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";

  // ---- Fields, in the order of their table.
  Engine::Ref<TanSuo3DCellAnim> anim;
  std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  std::vector<Engine::Ref<TanSuo3DBaseCell>> storedNpc;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // Keeps the row and the scene and loads the row's timeline.
  void Create(std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo, TanSuo3DScene* tansuoMap);
  // To the controller when the timeline is there; stored otherwise.
  void AddCell(TanSuo3DBaseCell* cell);
  // The timeline's end: the holder goes when the timeline says so.
  void OnFinish();
  void OnDestroy() override;

 private:
  // The loaded timeline: its controller gets the row, the scene, the end and the stored cells.
  void TakeTimeline(Engine::GameObject* timeline);
};

}  // namespace Veyrun
