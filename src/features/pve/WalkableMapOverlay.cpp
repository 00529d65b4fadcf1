/*
 * Joins a map screen to its walkable 3D scene. LoadScene has the scene manager create the scene
 * and passes its root to the screen's callback, whose answer decides whether the scene stays. A
 * screen that takes it can call TakeScene, which finds the Normal3DScene, hands it to Bind for the
 * camera and joystick wiring, and gives the same camera to the menu markers. The two event
 * handlers turn a payload into a boolean through FlagOf before they touch the controls or the
 * joystick.
 */
#include "features/pve/WalkableMapOverlay.h"

#include <utility>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "exploration/ui/markers/NormalTaskStateComponent.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/Normal3DScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::WalkableMapOverlay {

void LoadScene(int32_t sceneId, const std::string& missing, std::function<bool(Engine::GameObject*)> deliver) {
  VEYRUN_HOTFIX(&LoadScene, sceneId, missing, deliver);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Engine::Debug::LogError(missing);
    return;
  }
  scenes->CreateAsync(sceneId, [sceneId, deliver = std::move(deliver)](Engine::GameObject* root) {
    if (deliver(root)) return;
    // The manager is looked up again because it may be gone by the time the scene arrives; a null
    // root leaves nothing to destroy.
    if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root) manager->Destroy(sceneId);
  });
}

Engine::Camera* Bind(Normal3DScene& scene, TalkBubbleComponent* bubbles, NormalTaskStateComponent* states,
                     SelfJoyStick* stick) {
  VEYRUN_HOTFIX(&Bind, scene, bubbles, states, stick);
  Engine::Camera* camera = scene.overlayCamera.Get();
  if (bubbles) {
    bubbles->InitCamera(camera);
    bubbles->bubbleType = TalkBubbleType::Normal;
  }
  if (states) states->InitCamera(camera);
  if (stick) {
    // The joystick's callbacks hold this Ref and ask it for the scene at each call, so input that
    // comes after the scene is gone does nothing.
    Engine::Ref<Normal3DScene> target(&scene);
    stick->Create(
        [target](bool start) {
          if (Normal3DScene* s = target.Get()) s->OnChangeJoystickState(start);
        },
        [target](Engine::Vector3 direction, float speed) {
          if (Normal3DScene* s = target.Get()) s->OnJoyStickMove(direction, speed);
        },
        [target] {
          if (Normal3DScene* s = target.Get()) s->OnJoyStickShow();
        },
        [target] {
          if (Normal3DScene* s = target.Get()) s->OnJoyStickHide();
        });
    stick->InitAction(&scene);
  }
  return camera;
}

bool TakeScene(Engine::GameObject* root, const std::string& missing, Engine::Ref<Normal3DScene>& kept,
               TalkBubbleComponent* bubbles, NormalTaskStateComponent* states, SelfJoyStick* stick,
               NormalMapTrackingComponent* menu, Engine::Camera*& camera) {
  VEYRUN_HOTFIX(&TakeScene, root, missing, kept, bubbles, states, stick, menu, camera);
  Normal3DScene* walk = root ? root->GetComponent<Normal3DScene>() : nullptr;
  if (!walk) {
    Engine::Debug::LogError(missing);
    return false;
  }
  // Written only once the component is found: on failure `kept` and `camera` hold what they held
  // before.
  kept = walk;
  camera = Bind(*walk, bubbles, states, stick);
  if (menu) menu->Init(camera);
  return true;
}

void DestroyScene(int32_t sceneId) {
  VEYRUN_HOTFIX(&DestroyScene, sceneId);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(sceneId);
}

bool FlagOf(const Payload& flag, const std::string& owner, const char* event) {
  VEYRUN_HOTFIX(&FlagOf, flag, owner, event);
  if (const bool* on = flag.As<bool>()) return *on;
  Engine::Debug::LogError(owner + ": " + event + " without a boolean; taken as false");
  return false;
}

void LockView(const Engine::Ref<Engine::GameObject>& controls, const Payload& flag, const std::string& owner) {
  VEYRUN_HOTFIX(&LockView, controls, flag, owner);
  // A payload that is no boolean counts as unlocked, so the controls are shown rather than left
  // hidden.
  ShowObject(controls, !FlagOf(flag, owner, "NormalLockView"));
}

void JoyStickShow(SelfJoyStick* stick, const Payload& flag, const std::string& owner) {
  VEYRUN_HOTFIX(&JoyStickShow, stick, flag, owner);
  // Checked before FlagOf, so a screen without a joystick logs nothing for a malformed event.
  if (!stick) return;
  if (FlagOf(flag, owner, "NormalJoyStickShow"))
    stick->Show(false);
  else
    stick->Hide();
}

}  // namespace Veyrun::WalkableMapOverlay
