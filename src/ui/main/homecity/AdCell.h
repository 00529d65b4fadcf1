#pragma once
// One page of the banner carousel: a row of the endless list holding one banner. A row's data is
// the list (banner, parking container); the list reuses rows for other data, so a row first
// hands the banner it still holds back to the container, then takes the new one.

#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

// Moves `obj` under `parent` at local position zero and scale one; nothing without either.
void PlaceAtZero(Engine::GameObject* obj, Engine::Transform* parent);

class AdCell : public EndlessScrollBar {
 public:
  // One page of the carousel.
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 110;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  // Puts the held banner under the row at local position zero and scale one.
  void Show();

  Engine::Ref<Engine::GameObject> goObj;
};

}  // namespace Veyrun
