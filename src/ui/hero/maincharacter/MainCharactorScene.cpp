/*
 * Builds a turntable scene, loads the model into it and turns drags into rotation. Describe nests
 * rotateTrans, heroTrans and sceneTrans and binds them; Start then connects the click listener to
 * the overlay camera, begins the model load under sceneTrans and starts the idle state. Because
 * the model hangs below rotateTrans, a drag turns it along with its holders, and a drag made
 * before the load ends is not lost. Callbacks hold a Ref and look the scene up again before they
 * touch it.
 */
#include "ui/hero/maincharacter/MainCharactorScene.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

using S = MainCharactorScene;
constexpr const char* kSceneName = "MainCharactorScene";
constexpr int32_t kPickDistance = 300;

}  // namespace

Prefab::Node MainCharactorScene::Describe() {
  VEYRUN_HOTFIX(&MainCharactorScene::Describe);
  using namespace Prefab;
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<_3DClickListener>(), &S::clickListener)
      .Add(Script<Engine::Animator>(), &S::animator)
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("rotateTrans")
              .Bind(&S::rotateTrans)
              .Children({
                  Node("heroTrans").Bind(&S::heroTrans).Children({Node("sceneTrans").Bind(&S::sceneTrans)}),
              }),
      });
}

void MainCharactorScene::Start() {
  VEYRUN_HOTFIX(&MainCharactorScene::Start, this);
  Base3DScene::Start();
  if (_3DClickListener* listener = clickListener.Get()) {
    // ~0 has every bit set, so as a layer mask it leaves no layer out of the pick.
    listener->Init(overlayCamera.Get(), ~0, kPickDistance);
    Engine::Ref<S> self(this);
    listener->onClick = [self](Engine::GameObject* clicked, const Engine::RaycastHit&) {
      if (S* scene = self.Get()) scene->OnClick(clicked);
    };
    listener->onDragStart = [self](Engine::Vector3 at) {
      if (S* scene = self.Get()) scene->OnDragStart(at);
    };
    listener->onDrag = [self](Engine::Vector3 delta) {
      if (S* scene = self.Get()) scene->OnDrag(delta);
    };
    listener->onDragEnd = [self](Engine::Vector3 at) {
      if (S* scene = self.Get()) scene->OnDragEnd(at);
    };
  }
  if (Engine::Transform* holder = sceneTrans.Get()) {
    Engine::Ref<S> self(this);
    Tools::CreateGameObjectAsync2(kModelPath, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                  [self](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                    // The load can finish after the scene has gone. Nothing would
                                    // then own the model or its handle, so both are given back
                                    // here.
                                    S* scene = self.Get();
                                    if (!scene) {
                                      if (model) Engine::Object::Destroy(model);
                                      if (handle) handle->Release();
                                      return;
                                    }
                                    // The handle is kept until OnDestroy releases it; dropping it
                                    // here would leave that method nothing to release.
                                    if (handle) scene->assetHandles.push_back(std::move(handle));
                                  });
  }
  if (Engine::Animator* idle = animator.Get()) {
    idle->Play(kIdleState);
    idle->Update(0);  // the pose applies on the first frame
  }
}

void MainCharactorScene::OnDestroy() {
  VEYRUN_HOTFIX(&MainCharactorScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  Assets::ReleaseAll(assetHandles);
}

void MainCharactorScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainCharactorScene::OnClick, this, clicked);
}

void MainCharactorScene::OnDragStart(Engine::Vector3 at) { VEYRUN_HOTFIX(&MainCharactorScene::OnDragStart, this, at); }

void MainCharactorScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&MainCharactorScene::OnDrag, this, delta);
  // The angle is the horizontal delta times rotateSpeed: with the default 0.1, a delta of 50 turns
  // by 5. The new turn is multiplied on the right, so it is about the turntable's own y axis and
  // adds to the rotation reached so far. The vertical part of the drag is ignored.
  if (Engine::Transform* turntable = rotateTrans.Get())
    turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void MainCharactorScene::OnDragEnd(Engine::Vector3 at) { VEYRUN_HOTFIX(&MainCharactorScene::OnDragEnd, this, at); }

}  // namespace Veyrun
