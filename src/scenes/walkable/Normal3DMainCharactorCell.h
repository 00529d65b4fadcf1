#pragma once
// The player's avatar on a small walkable map: a walking character that loads its own model,
// walks faster with the exhibits' speed bonus, steps back when it touches the chosen cell, and
// tells the scene every change of its grid cell.

#include <functional>
#include <memory>

#include "scenes/walkable/Normal3DNPCCell.h"

namespace Veyrun {

class MainFootPrint;

class Normal3DMainCharactorCell : public Normal3DNPCCell {
 public:
  static constexpr const char* kModelPath = "Model/TanSuo2/NPC/MainCharactor";
  static constexpr const char* kFootPrintGround = "caodi";
  static constexpr const char* kFootPrintEffect = "37-zl-cd-01";
  // The exhibit attribute that speeds the avatar up.
  static constexpr int32_t kSpeedAttribute = 108;

  using NodeChanged = std::function<void(AStarSpace::Node)>;

  // ---- Fields, in declaration order.
  Engine::Ref<Engine::Transform> tsItemEffect;  // template
  NodeChanged changeStateCallBack;
  Engine::Ref<MainFootPrint> footPrint;

  // The blob shadow.
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The base's transparency, then the scene's callback.
  void ChangeState(AStarSpace::Node node) override;
  // Back to the position before the last step, then stops and clears the route arrows.
  void StopNow() override;
  // Touching the chosen cell.
  void OnTriggerEnter(Engine::Collider* other) override;

  // Loads the model the first time, binds to the grid and the scene, and takes the callback.
  void CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath, NodeChanged changeStateCallBack,
                  Normal3DScene* tansuoMap);
  // The path speed with the exhibits' bonus.
  void CheckNowSpeed();

 private:
  void OnModelLoaded(Engine::GameObject* model);
  // The model is asked for once; a later CreateMain while it loads asks again for nothing.
  bool modelRequested_ = false;
};

}  // namespace Veyrun
