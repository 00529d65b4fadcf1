#pragma once
// A cell that bars a way on a small walkable map until the mode opens it. While the blocker is
// hidden, copies of its blocking colliders stay in the scene so the way stays barred; a mode opens
// the way by hiding the blocker and then clearing the copies (`ClearTemp`). A map lists its
// blockers in a NormalMapBlockerGroup, where the modes find them.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class NormalMapBlockers : public Normal3DBaseCell {
 public:
  int32_t index = 0;  // template: matched against the modes' boss ids
  std::vector<Engine::Ref<Engine::GameObject>> tempCollider;

  void Start() override;
  // Drops the collider copies, then the base's destruction.
  void OnDestroy() override;
  // The base's Create, then the colliders are gathered.
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  virtual void Show();
  virtual void Hide();

  void ClearTemp();

  // Hidden: the blocking colliders are copied under the 3D scene root. Shown: the copies go.
  void OnDisable() override;
  void OnEnable() override;
};

// The blockers of one map, set in the editor; no behaviour of its own.
class NormalMapBlockerGroup : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<NormalMapBlockers>> blockers;
};

}  // namespace Veyrun
