#pragma once
// The drag tutorial over the formation scene: a hand moving from the demonstrated move's start
// cell to its end cell, the hint text, and the scene's move guide that accepts only that move.
// Hidden while idle; the first formation change (whichever hero moved) ends it and advances the
// guide engine.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BuZhenMoveGuide;
class BuZhenScene;
class NormalMapTrackingComponent;
struct StaticBuZhenGuideVo;

class BuZhenGuideComponent : public Engine::Behaviour {
 public:
  // The hand waits this long before it moves.
  static constexpr float kHandDelay = 0.1f;

  Engine::Ref<BuZhenScene> scene;
  Engine::Ref<NormalMapTrackingComponent> normalMapTrackingComponent;
  Engine::Ref<Ui::Label> txtGuide;
  Engine::Ref<Engine::Transform> startPoint;
  Engine::Ref<Engine::Transform> endPoint;
  Engine::Ref<Ui::TweenPosition> tpMove;
  Engine::Ref<BuZhenMoveGuide> buZhenMoveGuide;
  std::shared_ptr<const StaticBuZhenGuideVo> nowGuidVo;
  bool startGuide = false;

  // A node named "BuZhenGuideComponent": the markers that follow the two cells, the hand between
  // them and the hint.
  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Binds the markers to the scene's overlay camera and takes its move guide.
  void Init(BuZhenScene* scene);
  // Guide step of type 11: blocks UI clicks, shows the record's hint and move; a record the table
  // lacks is logged and the guide waits for any formation change.
  void StartGuide(int32_t id);
  // 100149 while guiding: the guide ends and the engine advances.
  void OnBuZhenPosChange(const Payload& obj);
  // The hand's start, a moment after the guide shows.
  void ShowHand(const Payload& obj);

 private:
  void EndGuide();
  bool listening_ = false;
};

}  // namespace Veyrun
