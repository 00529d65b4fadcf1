#pragma once
// The player's avatar: an NPC cell without a table row that the joystick and taps move. It is
// always shown, never blocks the grid, reports every node change to the scene, takes its speed
// from the stored speed level and the exhibit bonus, and stops 10 units short of the tapped cell
// it touches.

#include <functional>
#include <memory>

#include "exploration/world/cells/TanSuo3DNPCCell.h"

namespace Veyrun::Engine {
class Collider;
}

namespace Veyrun {

class MainFootPrint;
class TanSuo3DTrackingComponent;

using NodeChangeCallBack = std::function<void(AStarSpace::Node)>;

class TanSuo3DMainCharactorCell : public TanSuo3DNPCCell {
 public:
  static constexpr const char* kModelPath = "Model/TanSuo2/NPC/MainCharactor";
  static constexpr const char* kTrackName = "Main";
  // The trigger box of the avatar's body, on its own object.
  static constexpr Engine::Vector3 kBodySize{20, 100, 20};

  // ---- Fields, in the order of their table.
  Engine::Ref<TanSuo3DTrackingComponent> trackingComponent;  // template
  float defaultUpSpeed = 0;                                   // template
  NodeChangeCallBack changeStateCallBack;
  Engine::Ref<MainFootPrint> footPrint;

  // ---- Operations replaced.
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The avatar never blocks the grid nor switches its colliders.
  void AddMapData() override;
  void RemoveMapData() override;
  // Always shown once asked: fog and screen position play no part.
  void Show(bool forceShow) override;
  // The NPC reaction, then the scene's node-change handler.
  void ChangeState(AStarSpace::Node node) override;
  // The avatar has no task.
  void OnResponseMainTask(const Payload& obj = {}) override;
  // Back to where the current node began, then the NPC stop and the route arrows cleared.
  void StopNow() override;

  // ---- Operations added.
  // Called once by the scene after the map has loaded.
  virtual void CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
                          std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                          NodeChangeCallBack changeStateCallBack, TanSuo3DScene* tansuoMap);
  void ShowChuanSongEffect(const Payload& obj = {});
  void ChangeFootPrint(int32_t index);
  // Speed from the stored level and the exhibit bonus.
  void CheckNowSpeed();
  // The engine's trigger contact: stops in front of the tapped cell.
  void OnTriggerEnter(Engine::Collider* other) override;

 protected:
  void OnModelLoaded(Engine::GameObject* model) override;
};

}  // namespace Veyrun
