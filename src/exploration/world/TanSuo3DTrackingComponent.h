#pragma once
// On the avatar: the tracking effect, which pops whenever the kind or identity of the tracked
// target changes, and a direction pointer that follows a list of walk nodes, turning smoothly
// toward the next and moving on when the avatar comes within 200 units of it. `arrowTrans` is
// also where the exploration screen's tracked-task arrow starts.
//
// Node points are taken in the frame of the avatar's parent (the map's cell layer) and compared
// with the avatar in world space, so a cell layer that is not at the origin points true.

#include <cstdint>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Collider;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class TweenScale;
}

namespace Veyrun {

class TanSuo3DScene;

class TanSuo3DTrackingComponent : public Engine::Behaviour {
 public:
  // ---- Fields, in the order of their table.
  Engine::Ref<Ui::TweenScale> tweenScale;      // template
  Engine::Ref<Engine::Transform> arrowTrans;   // template
  Engine::Ref<Engine::Transform> rotateTrans;  // template
  Engine::Ref<TanSuo3DScene> tanSuoMap;
  std::vector<AStarSpace::Node> nodes;
  int32_t nowIndex = 0;
  Engine::Vector3 nowPos;
  Engine::Vector3 mainPos;
  float mainRotate = 0;
  float nowTime = 0;
  float lerpEndTime = 0;
  float lastAngle = 0;
  int32_t lastType = 1;
  int32_t lastId = 1;
  bool changeType = false;

  // Pops the effect for a new tracked target: type 1 a task (id its NPC, or 0), 2 the goal guide's
  // or the coaching's target, 3 a progress or item-source bar's.
  void ShowEft(int32_t type, int32_t id, bool forcePlay);
  void SetTracking(const std::vector<AStarSpace::Node>& nodes);
  // Brings nowAngle within 180 degrees of lastAngle.
  void FitAngle(float& nowAngle);
  // nowPos = the point of nodes[nowIndex], when that index exists.
  void SetNowPos();

  void Start() override;
  void Update() override;

 private:
  // ---- TanSuo3DTrackingComponent.cpp
  // The scene: tanSuoMap, else the one of the avatar this component sits on.
  TanSuo3DScene* Scene();
};

// A tracking point on an NPC's template: finishes the NPC's task when the avatar walks into it.
class TrackingComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kTag = "TanSuoTackingPoint";
  // The tag of the avatar's body that touches tracking points.
  static constexpr const char* kAvatarTag = "TanSuoMain";

  void Start() override;
  // The avatar's "TanSuoMain" body finishes the task of the NPC above and ends the point; once.
  void OnTriggerEnter(Engine::Collider* other) override;

 private:
  bool fired_ = false;
};

}  // namespace Veyrun
