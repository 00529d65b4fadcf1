#pragma once
// What every walkable map screen binds to its scene: loading the scene for the screen, and, once
// it is ready, the talk bubbles and task-state markers on the scene's overlay camera and the
// joystick steering the scene's avatar; and the controls the trial maps lay out alike.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/EventSubscriptions.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/ScreenRoot.h"
#include "ui/common/widgets/SelfJoyStick.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DScene;
class NormalMapTrackingComponent;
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

// The walkable scene under `root` kept in `kept` and bound as Bind does, the menu markers (may be
// null) on its overlay camera, which `camera` takes; false, with `missing` logged, without one.
bool TakeScene(Engine::GameObject* root, const std::string& missing, Engine::Ref<Normal3DScene>& kept,
               TalkBubbleComponent* bubbles, NormalTaskStateComponent* states, SelfJoyStick* stick,
               NormalMapTrackingComponent* menu, Engine::Camera*& camera);

// TakeScene for a map screen P: its scene, bubbles, task marks, joystick and menu markers.
template <class P>
bool TakeSceneFor(P& panel, Engine::GameObject* root, const std::string& missing, Engine::Camera*& camera) {
  return TakeScene(root, missing, panel.scene, panel.talkBubbleComponent.Get(), panel.normalTaskStateComponent.Get(),
                   panel.joyStick.Get(), panel.menuTracking.Get(), camera);
}

// What a map screen P listens to: the view lock to its LockView, the joystick's showing to its
// JoyStickShow.
template <class P>
inline constexpr EventSubscription<P> kMapEvents[] = {
    {GameEventTypeDefine::NormalLockView, &P::LockView},
    {GameEventTypeDefine::NormalJoyStickShow, &P::JoyStickShow},
};

// A map screen P's root `name`, opened as `panelId` over its 3D scene, with `children`.
template <class P>
Prefab::Node ScreenNode(const char* name, int32_t panelId, std::vector<Prefab::Node> children) {
  return std::move(ScreenRoot<P>(name, name, panelId, [](P& panel) {
                     panel.bl3dPanel = true;
                     panel.useDestroyTween = false;
                   }).Children(std::move(children)));
}

// A map screen P's start: `buttons` to its BtnClick, `events` on, and scene `sceneId` loaded for
// `onLoaded` (its OnSceneLoaded) while the screen lives; `missing` is logged without a scene
// manager.
template <class P, size_t N>
void StartScreen(P& panel, std::initializer_list<Engine::GameObject*> buttons, const EventSubscription<P> (&events)[N],
                 bool& listening, int32_t sceneId, const std::string& missing,
                 void (P::*onLoaded)(Engine::GameObject*)) {
  Engine::Ref<P> self(&panel);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  SubscribeAll(&panel, events, true, listening);
  LoadScene(sceneId, missing, [self, onLoaded](Engine::GameObject* root) {
    P* p = self.Get();
    if (p) (p->*onLoaded)(root);
    return p != nullptr;
  });
}

// Scene `sceneId` destroyed, as its map screen goes.
void DestroyScene(int32_t sceneId);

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
