#pragma once
// The task markers of one screen over the cells of its 3D map. A cell asks for its marker with
// the add-marker event; the component loads the marker template, binds it to the cell and hands
// it back, keeps it placed over the cell every late frame, hides the lot while the view is locked,
// re-checks the fog when the avatar reaches a new node and drops every marker on a map change.
// This one serves the exploration main screen (events 100134, 100135, 100130, 100053, 100048);
// NormalTaskStateComponent serves the small walkable maps.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
}
namespace Veyrun::Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuoTaskState;

class TanSuoTaskStateComponent : public Engine::Behaviour {
 public:
  // Parent of every marker; hidden while the view is locked.
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Camera> nowCamera;
  std::vector<Engine::Ref<TanSuoTaskState>> states;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;

  // Markers created from now on are placed through `cam`.
  void InitCamera(Engine::Camera* cam);
  virtual void OnAddCell(const Payload& data);
  void AddState(TanSuo3DBaseCell* cell, std::function<void(TanSuoTaskState*)> callback, int32_t state,
                int32_t subtype, int32_t level);
  void OnRemoveCell(const Payload& marker);
  void RemoveState(TanSuoTaskState* marker);
  void Clear(const Payload& obj);
  void TanSuoLockView(const Payload& flag);
  void CheckFog(const Payload& obj);
  // The instant-defeat power of a cell: an NPC's task row's, an enemy row's; -1 otherwise.
  int32_t GeMiaoShaZhanLi(TanSuo3DBaseCell* cell);
  // Every late frame: each marker in list order places itself; markers gone are dropped.
  void OnLateFrame();

  void Start() override;
  void OnDestroy() override;

 protected:
  // Loads one marker under the container; `bind` binds it to its cell and draws it, or returns
  // false when the cell has gone meanwhile (the marker is then dropped).
  void LoadState(std::function<bool(TanSuoTaskState*)> bind, std::function<void(TanSuoTaskState*)> callback);
  virtual void Subscribe(bool on);
  Engine::Transform* MarkerParent();
  bool subscribed_ = false;
};

}  // namespace Veyrun
