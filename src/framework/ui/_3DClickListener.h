#pragma once
// Turns injected touches (or the mouse on the desktop) into the gestures a 3D scene acts on:
// touch start and end, press, drag start, drag, drag end, a click on a 3D object and a
// two-finger mode in which the scene reads both fingers itself. It only reports; it never
// moves a camera or selects anything. Nothing runs while `blockClick` is set or a load blocks
// input. Main thread only.

#include <cstdint>
#include <functional>

#include "platform/engine/Input.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class _3DClickListener : public Engine::Behaviour {
 public:
  using ClickDelegate = std::function<void(Engine::GameObject* clickObject, const Engine::RaycastHit& raycastHit)>;
  using VectorDelegate = std::function<void(Engine::Vector3 clickPos)>;
  using PressDelegate = std::function<void(bool press)>;
  using VoidDelegate = std::function<void()>;

  // Settings.
  bool simulateTouch = false;  // the right mouse button stands in for a second finger
  bool mutiTouch = false;
  bool lateUpdate = false;
  // Squared screen distance over the interface scale that makes a press a drag.
  float dragSensitive = 15;

  // While set no listener processes input (forced guide steps).
  static bool blockClick;

  Engine::Ref<Engine::Camera> nowCamera;
  int32_t layerMask = 0;
  int32_t distance = 0;

  VectorDelegate onTouchStart;
  VectorDelegate onTouchEnd;
  VectorDelegate onDragStart;
  VectorDelegate onDragEnd;
  VectorDelegate onDrag;
  PressDelegate onPress;
  ClickDelegate onClick;
  VoidDelegate onMultiTouchStart;
  VoidDelegate onMultiTouch;
  VoidDelegate onMultiTouchEnd;

  // Gesture state.
  bool start = false;
  bool dragStart = false;
  Engine::Vector3 startPosition;
  Engine::Vector3 lastMousePosition;
  bool startMultiTouch = false;

  void Init(Engine::Camera* camera, int32_t layerMask, int32_t distance);
  // The current touch of that finger; a blank touch with finger id -1 when there is none.
  static Engine::Touch GetTouch(int32_t fingerId);
  // Whether the pointer is the mouse: on the desktop, unless the entry object asks for touches.
  static bool UsesMouse();
  // Resets the engine's input axes, as an application pause does.
  void Pause();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Process();
  // uiScreenScale of the panel manager; 1 without one, and for a value that is not above 0.
  float InterfaceScale();
  bool warnedScale_ = false;
};

}  // namespace Veyrun
