#pragma once
// What every walkable map screen binds to its scene: loading the scene for the screen, and, once
// it is ready, the talk bubbles and task-state markers on the scene's overlay camera and the
// joystick steering the scene's avatar; and the controls the trial maps lay out alike.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/SelfJoyStick.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DScene;
class Payload;
class NormalTaskStateComponent;
class SelfJoyStick;
class TalkBubbleComponent;

namespace WalkableMapOverlay {

// Loads scene `sceneId`; `deliver` gets its root and says whether its screen took it (a screen
// gone by then does not, and the scene is destroyed again). Without a scene manager `missing` is
// logged and nothing loads.
void LoadScene(int32_t sceneId, const std::string& missing, std::function<bool(Engine::GameObject*)> deliver);

// Binds the bubbles (normal ones), the task-state markers and the joystick (any may be null) to
// `scene`; returns the overlay camera they were given.
Engine::Camera* Bind(Normal3DScene& scene, TalkBubbleComponent* bubbles, NormalTaskStateComponent* states,
                     SelfJoyStick* stick);

// The flag of a lock-view or joystick event; anything but a boolean is logged for `owner` and
// taken as false.
bool FlagOf(const Payload& flag, const std::string& owner, const char* event);

// The controls hide while the view is locked.
void LockView(const Engine::Ref<Engine::GameObject>& controls, const Payload& flag, const std::string& owner);
// The joystick shows or hides as the event says.
void JoyStickShow(SelfJoyStick* stick, const Payload& flag, const std::string& owner);

// The joystick at the lower left, bound to the owner's `field`.
template <class Owner>
Prefab::Node JoyStickNode(Engine::Ref<SelfJoyStick> Owner::*field) {
  using namespace Prefab;
  return std::move(Node("joyStick")
                       .At(-400, -200)
                       .Add(Widget().Size(300, 300), &SelfJoyStick::widget)
                       .Add(Script<SelfJoyStick>(), field)
                       .BindAt("objPad", &SelfJoyStick::objPad)
                       .BindAt("objPad/objArrow", &SelfJoyStick::objArrow)
                       .Children({Node("objPad")
                                      .Add(Sprite().Size(200, 200))
                                      .Children({
                                          Node("objArrow").Add(Sprite().Size(60, 60).Depth(1)),
                                      })}));
}

}  // namespace WalkableMapOverlay
}  // namespace Veyrun
