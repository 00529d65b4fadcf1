/*
 * Answers bubble requests by loading a template asynchronously under this object and tying the
 * result to a 3D anchor. Start subscribes to the events and OnDestroy undoes that, along with the
 * frame hook and the asset handles. The camera is either given directly or polled for by
 * CheckCamera until the awaited scene exists; finished loads read nowCamera at that moment.
 * Requests are filtered by bubbleType, and a map change or a skip destroys the children.
 */
#include "ui/common/widgets/TalkBubbleComponent.h"

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/TalkBubble.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/battle/guide/BattleTalkBubble.h"

namespace Veyrun {
namespace {

using C = TalkBubbleComponent;
constexpr EventSubscription<C> kSubscriptions[] = {
    {GameEventTypeDefine::AddTalkBubble, &C::OnAddTalkBubble},
    {Opcodes::RESPONSE_WORLD, &C::OnWorld},
    {GameEventTypeDefine::TanSuoSkipEvent, &C::OnSkip},
};

// Adding and removing the frame hook both build their action here, so that the two always name the
// same component and method.
FrameAction CameraCheck(C* component) { return FrameAction::Make(component, &C::CheckCamera); }

// Without a model the map counts as 0, which OnWorld compares like any other id.
int32_t NowMapId() {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model ? model->nowMapId : 0;
}

}  // namespace

void TalkBubbleComponent::InitCamera(Engine::Camera* cam) {
  VEYRUN_HOTFIX_AS(static_cast<void (C::*)(Engine::Camera*)>(&C::InitCamera), "TalkBubbleComponent.InitCamera", this,
                   cam);
  nowCamera = cam;
}

void TalkBubbleComponent::InitCamera(int32_t sceneID_) {
  VEYRUN_HOTFIX_AS(static_cast<void (C::*)(int32_t)>(&C::InitCamera), "TalkBubbleComponent.InitCamera", this, sceneID_);
  sceneID = sceneID_;
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    // Hooked once: a second call only changes the scene awaited.
    frames->RemoveListener(gameObject(), CameraCheck(this));
    frames->AddListener(gameObject(), CameraCheck(this));
  } else {
    Engine::Debug::LogError("TalkBubbleComponent: no frame dispatcher; scene " + std::to_string(sceneID_) +
                            "'s camera is never taken");
  }
}

// Runs on each dispatched frame until the scene can be found, then unhooks itself, so the camera
// is taken once per InitCamera call. A missing scene manager is treated like a scene that isn't
// open yet.
void TalkBubbleComponent::CheckCamera() {
  VEYRUN_HOTFIX(&TalkBubbleComponent::CheckCamera, this);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Base3DScene* scene = scenes ? scenes->Get3DScene(sceneID) : nullptr;
  if (!scene) return;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), CameraCheck(this));
  nowCamera = scene->overlayCamera;
}

void TalkBubbleComponent::Start() {
  VEYRUN_HOTFIX(&TalkBubbleComponent::Start, this);
  Subscribe(true);
  // Recording the map here keeps the first world response for the same map from clearing bubbles:
  // with lastMapId 3, a response that still finds map 3 does nothing, and one that finds 4 clears
  // them.
  lastMapId = NowMapId();
}

void TalkBubbleComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TalkBubbleComponent::OnDestroy, this);
  Subscribe(false);
  // The hook may still be waiting for its scene, so it is removed here as well as in CheckCamera.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), CameraCheck(this));
  Assets::ReleaseAll(assetHandles);
}

void TalkBubbleComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TalkBubbleComponent::Subscribe, this, on);
  // Makes repeated calls harmless: a second subscribe would otherwise deliver each event twice,
  // and OnDestroy can call this even if Start never ran.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void TalkBubbleComponent::OnAddTalkBubble(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubbleComponent::OnAddTalkBubble, this, obj);
  const AddTalkBubbleArgs* args = obj.As<AddTalkBubbleArgs>();
  if (!args) {
    // A fighter's request is the battle guide's bubble layer's, which logs a payload of neither form.
    if (!obj.As<BattleTalkBubbleArgs>())
      Engine::Debug::LogError("TalkBubbleComponent: an AddTalkBubble payload that is no bubble request; ignored");
    return;
  }
  // The event reaches every subscribed component; one whose type differs drops the request
  // silently, since it is meant for another.
  if (args->type != bubbleType) return;
  const std::string path = kBubbleFolder + args->bubblePath;
  // The load finishes after this handler may have returned, so what it needs is copied out of the
  // payload. The component and the anchor are held as tracked Refs, because either can go away in
  // the meantime.
  Engine::Ref<C> self(this);
  Engine::Ref<Engine::Transform> anchor = args->anchor;
  const Engine::Vector3 offset = args->offset;
  AddTalkBubbleDelegate callback = args->onGetTalkBubble;
  Tools::CreateGameObjectAsync2(
      path, transform(), Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, anchor, offset, callback, path](Engine::GameObject* go, Assets::AssetHandlePtr handle) {
        C* component = self.Get();
        // The handle has one owner from here on: the component, which releases it in OnDestroy,
        // or, when the component is already gone, nobody, so it is released at once.
        if (handle) {
          if (component)
            component->assetHandles.push_back(std::move(handle));
          else
            handle->Release();
        }
        TalkBubble* bubble = go ? go->GetComponent<TalkBubble>() : nullptr;
        // An instance without the script could be neither bound nor returned to the requester, so
        // it is destroyed instead of being left under the component.
        if (go && !bubble) {
          Engine::Debug::LogError("TalkBubbleComponent: the template \"" + path + "\" has no TalkBubble; no bubble");
          Engine::Object::Destroy(go);
        }
        // The camera is read now and not at request time, so a bubble requested before CheckCamera
        // succeeded still gets the scene's camera if that was found during the load.
        if (bubble && component) bubble->Init(anchor.Get(), component->nowCamera.Get(), offset);
        // The requester is told about failures too: bubble is null when the load gave no object or
        // the template lacks the script, so callbacks must accept null.
        if (callback) callback(bubble);
      });
}

void TalkBubbleComponent::OnWorld(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubbleComponent::OnWorld, this, obj);
  const int32_t mapId = NowMapId();
  if (mapId == lastMapId) return;
  lastMapId = mapId;
  ClearBubbles();
}

void TalkBubbleComponent::OnSkip(const Payload& obj) {
  VEYRUN_HOTFIX(&TalkBubbleComponent::OnSkip, this, obj);
  ClearBubbles();
}

void TalkBubbleComponent::ClearBubbles() {
  VEYRUN_HOTFIX(&TalkBubbleComponent::ClearBubbles, this);
  // Destroys whatever is parented here, bubble or not, so nothing else should be placed under this
  // object. The asset handles stay held until OnDestroy.
  for (const auto& child : gameObject()->children()) Engine::Object::Destroy(child.get());
}

}  // namespace Veyrun
