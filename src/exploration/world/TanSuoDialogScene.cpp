/*
 * Puts up to two speaker models before an overlay camera and takes them away again. Describe
 * builds the camera, the vignette volume and two hidden places off to the sides; Create activates
 * a place, starts an asynchronous model load and plays the slide. A load counter pairs each
 * arriving model with the latest request, and each cell holds its asset handles until OnDestroy.
 * CloseScene reverses the slides and leaves the vignette to LerpVignette, which runs per frame
 * until the fade ends.
 */
#include "exploration/world/TanSuoDialogScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

constexpr const char* kSceneName = "TanSuoDialogScene";
// The authored slide-in; CloseScene shortens it to tweenCloseTime.
constexpr float kSlideTime = 0.3f;
constexpr float kSlideOut = 8;  // how far off its place a speaker starts
constexpr float kSpeakerX = 3.2f;
// The vignette the scene opens with.
constexpr float kVignette = 0.45f;

Prefab::Node DescribeCell(const char* name, float side, Engine::Ref<TanSuoDialogCell> TanSuoDialogScene::*field) {
  using namespace Prefab;
  // For side -1 the place is x = -3.2 and the start x = -11.2; side 1 mirrors this. The cell
  // starts inactive and its tween paused, so nothing moves until Create.
  const Engine::Vector3 place{side * kSpeakerX, 0, 0};
  const Engine::Vector3 away{side * (kSpeakerX + kSlideOut), 0, 0};
  return Node(name)
      .At(away)
      .Inactive()
      .Add(Script<TanSuoDialogCell>(), field)
      .Add(TweenPosition(away, place).Duration(kSlideTime).Paused(), &TanSuoDialogCell::tp)
      .Children({Node("tsModel").Bind(&TanSuoDialogCell::tsModel)});
}

}  // namespace

// ---- Speaker place.

int32_t TanSuoDialogCell::ModelLayer() {
  VEYRUN_HOTFIX(&TanSuoDialogCell::ModelLayer);
  return Engine::LayerMask::NameOrClaim(kModelLayer, kModelLayerIndex);
}

void TanSuoDialogCell::Create(const StaticTanSuoArtResourceVo* art) {
  VEYRUN_HOTFIX(&TanSuoDialogCell::Create, this, art);
  if (!art) {
    Engine::Debug::LogError("TanSuoDialogCell: " + gameObject()->name() + " was given no art row; it stays as it was");
    return;
  }
  // Read before SetActive, which would make a hidden place look as if it had been visible.
  const bool wasActive = gameObject()->activeSelf();
  gameObject()->SetActive(true);
  // Rows are compared by address and stored before the load starts, so a repeated call with the
  // same row starts no second load, even while the first is still running.
  if (art != staticTanSuoArtResourceVo) {
    staticTanSuoArtResourceVo = art;
    const int32_t load = ++lastLoad_;
    if (Engine::Transform* holder = tsModel.Get()) {
      Tools::ClearTransFormChild(holder);
      // The load can end after this cell is gone, so the callback goes through a tracked reference
      // and not through this.
      Engine::Ref<TanSuoDialogCell> self(this);
      Tools::CreateGameObjectAsync2(
          kModelPrefix + art->uiResource, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
          [self, load](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
            if (TanSuoDialogCell* cell = self.Get()) {
              cell->OnModelLoaded(load, model, std::move(handle));
            } else {
              // With no cell left to own them, the model and its handle have to be disposed of
              // here.
              if (model) Engine::Object::Destroy(model);
              if (handle) handle->Release();
            }
          });
    } else {
      Engine::Debug::LogError("TanSuoDialogCell: " + gameObject()->name() + " has no model holder; " + art->name +
                              " shows no model");
    }
  }
  if (!wasActive) {
    if (Ui::TweenPosition* slide = tp.Get()) {
      slide->PlayForward();
      slide->ResetToBeginning();
    }
  }
}

void TanSuoDialogCell::OnModelLoaded(int32_t load, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&TanSuoDialogCell::OnModelLoaded, this, load, model, handle);
  // If speaker A is load 1 and B is load 2, A's model arriving late has 1 against a lastLoad_ of 2
  // and is dropped, whichever finishes first.
  if (load != lastLoad_) {
    if (model) Engine::Object::Destroy(model);
    if (handle) handle->Release();
    return;
  }
  if (!model) {
    if (handle) handle->Release();
    return;
  }
  // Handles collect here across speaker swaps and are released together in OnDestroy.
  if (handle) assetHandles.push_back(std::move(handle));
  // The overlay camera draws this layer alone, so a model left on another layer would not appear.
  Tools::ChangeMaskLayer(model->transform(), ModelLayer());
}

void TanSuoDialogCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoDialogCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

// ---- Scene.

Prefab::Node TanSuoDialogScene::Describe() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::Describe);
  using namespace Prefab;
  using S = TanSuoDialogScene;
  // The same call gives the models their layer in OnModelLoaded, which keeps the camera's mask and
  // the models in step.
  const int32_t modelLayer = TanSuoDialogCell::ModelLayer();
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([modelLayer](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     // The mask has one bit per layer: layer 12 gives 1 << 12 = 4096. The shift is
                     // unsigned so that layer 31 also works.
                     camera.cullingMask = static_cast<int32_t>(1u << modelLayer);
                     camera.renderPostProcessing = true;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("Volume").Add(Script<Engine::Volume>([](Engine::Volume& volume) {
                               // LerpVignette writes straight into the vignette of this profile,
                               // so the volume gets a new one of its own.
                               volume.profile = std::make_shared<Engine::VolumeProfile>();
                               volume.profile->Add<Engine::Vignette>()->intensity = kVignette;
                             }),
                             &S::volume),
          Node("root").Bind(&S::root).Children({
              DescribeCell("cellLeft", -1, &S::cellLeft),
              DescribeCell("cellRight", 1, &S::cellRight),
          }),
      });
}

void TanSuoDialogScene::Start() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::Start, this);
  // The 3D content follows the screen adaptation of the UI.
  UIManager* ui = UIManager::Instance();
  Ui::Root* uiRoot = ui ? ui->uiRoot.Get() : nullptr;
  // Copied once, at start; without a UI root the scale stays as it was.
  if (root && uiRoot) root->SetLocalScale(uiRoot->transform()->localScale());
  Base3DScene::Start();
}

void TanSuoDialogScene::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // The scene may be destroyed in the middle of a fade, and the frame manager must not go on
  // calling a hook bound to it.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &TanSuoDialogScene::LerpVignette));
}

void TanSuoDialogScene::CloseScene() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::CloseScene, this);
  for (TanSuoDialogCell* cell : {cellLeft.Get(), cellRight.Get()}) {
    Ui::TweenPosition* slide = cell ? cell->tp.Get() : nullptr;
    if (!slide) continue;
    // The new duration stays on the tween, so a later slide-in would use it too.
    slide->duration = tweenCloseTime;
    slide->PlayReverse();
  }
  Engine::Volume* holder = volume.Get();
  std::shared_ptr<Engine::Vignette> found =
      holder && holder->profile ? holder->profile->Find<Engine::Vignette>() : nullptr;
  // Without a vignette the speakers still slide out; just the fade is left out.
  if (!found) return;
  vig = std::move(found);
  // Taken from the current value, so a second call during a fade goes on from the dimmed level
  // with a fresh clock.
  originIntensity = vig->intensity;
  startLerpTime = Engine::Time::time();
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    const FrameAction hook = FrameAction::Make(this, &TanSuoDialogScene::LerpVignette);
    // Removing first keeps a repeated call from registering the hook twice.
    frames->RemoveListener(this, hook);
    frames->AddListener(this, hook);
  }
}

void TanSuoDialogScene::LerpVignette() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::LerpVignette, this);
  // A zero or negative fade time ends at once.
  const float t = vigCloseTime > 0 ? (Engine::Time::time() - startLerpTime) / vigCloseTime : 1.0f;
  // From 0.45 with a fade of 0.3 seconds, 0.1 seconds in gives t = 1/3 and an intensity of 0.30.
  // The clamp stops a late last frame from going below zero.
  if (vig) vig->intensity = originIntensity * (1 - std::min(1.0f, std::max(0.0f, t)));
  if (t >= 1 || !vig)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(this, FrameAction::Make(this, &TanSuoDialogScene::LerpVignette));
}

}  // namespace Veyrun
