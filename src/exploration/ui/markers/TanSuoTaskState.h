#pragma once
// The task marker over one map cell. A marker layer creates it on the cell's request and hands it
// back; the cell then passes state changes (`ChangeState`), shows or hides it and lets it play its
// appear animation. The marker draws the state's icon, follows the cell's anchor on screen, hides
// under the fog and passes taps and drags on its icon to the map.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exploration/ui/markers/NormalTaskStateArgs.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuoStateIcon;

class TanSuoTaskState : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoMap/TaskState";

  Engine::Ref<Engine::Transform> container;                // template
  std::vector<Engine::Ref<Engine::GameObject>> statePreObj;  // template: icons found by name
  Engine::Ref<TanSuoStateIcon> icon;
  int32_t state = 0;
  int32_t subType = 0;
  int32_t level = -1;
  int32_t miaoshaZhanLi = -1;
  Engine::Ref<TanSuo3DBaseCell> followCell;
  Engine::Ref<NormalMapCell> followNormalCell;
  Engine::Ref<Engine::Camera> followCamera;
  std::function<void(Engine::Vector3)> OnMapDrag;
  std::function<void(Engine::Vector3)> OnMapDragStart;
  std::function<void(Engine::Vector3)> OnMapDragEnd;
  std::function<void(Engine::Vector3)> OnMapTouchEnd;
  Engine::Ref<Engine::Transform> followTrans;

  // The icon template's name for a state and subtype; empty for none.
  static std::string GetSpriteName(int32_t state, int32_t subType);
  // The marker template, with one icon template per sprite name.
  static Prefab::Node Describe();
  // One icon template; the enemy icons carry the rank text and the instant-defeat sign.
  static Prefab::Node DescribeIcon(const std::string& spriteName);

  void Init(TanSuo3DBaseCell* followCell, Engine::Camera* followCamera);
  void Init(NormalMapCell* followNormalCell, Engine::Camera* followCamera, const NormalTaskStateAnchor& anchor);
  virtual void ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi);
  virtual void Show(bool show);
  virtual void PlayAnim();
  void ShowView();
  void CheckFollow();
  void CheckFog();
  void BtnClick(Engine::GameObject* obj);
  void OnDragStart(Engine::GameObject* obj);
  void OnDrag(Engine::GameObject* obj, Engine::Vector2 delta);
  void OnDragEnd(Engine::GameObject* obj);

  void Awake() override;
};

// The request of TanSuoAddTaskState (100134): the cell, the callback that hands the new marker to
// it, and the state, subtype and level to show.
struct TanSuoAddTaskStateArgs {
  Engine::Ref<TanSuo3DBaseCell> cell;
  std::function<void(TanSuoTaskState*)> callback;
  int32_t state = 0;
  int32_t subtype = 0;
  int32_t level = 0;
};

}  // namespace Veyrun
