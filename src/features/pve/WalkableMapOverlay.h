#pragma once
// What every walkable map screen binds to its scene: loading the scene for the screen, and, once
// it is ready, the talk bubbles and task-state markers on the scene's overlay camera and the
// joystick steering the scene's avatar.

#include <cstdint>
#include <functional>
#include <string>

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DScene;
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

}  // namespace WalkableMapOverlay
}  // namespace Veyrun
