/*
 * Turns the controller's callbacks into what the player sees, and sends taps back the other way,
 * from OnClick into the controller. Describe lays out the node tree; StartGame then clears the
 * last game, builds a new controller, connects it and begins once the settings are there. Ore
 * cells, the bonus cell and the settings arrive asynchronously, so each arrival is checked against
 * a request number or the current controller before it is used. Asset handles that are kept stay
 * in one list until OnDestroy. A bonus round switches groups, camera, music and speed, and
 * OnEndHappyTime, OnGameOver and OnPnClose each undo a part of that.
 */
#include "features/recruit/smithing/DaTieScene.h"

#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/view/effects/CameraShake.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/smithing/DaTieCameraShake.h"
#include "features/recruit/smithing/DaTieCharactor.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/HappyTimeController.h"
#include "features/recruit/smithing/KuangShiVo.h"
#include "framework/assets/HeldAssets.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

using S = DaTieScene;
constexpr const char* kObjectLayerName = "3DObject_1";

// Real time, so a changed time scale does not stretch or shorten the speed-up window.
float Clock() { return Engine::Time::realtimeSinceStartup(); }

// Adding and removing both go through this helper, so they name the same scene and method pair;
// CloseListener serves the close event in the same way.
FrameAction SpeedHook(S* scene) { return FrameAction::Make(scene, &S::SpeedUpdate); }
CallBackFunctionWithObject CloseListener(S* scene) { return CallBackFunctionWithObject::Make(scene, &S::OnPnClose); }

void Show(const Engine::Ref<Engine::GameObject>& group, bool shown) {
  if (Engine::GameObject* go = group.Get()) go->SetActive(shown);
}

Engine::Transform* TransformOf(const Engine::Ref<Engine::GameObject>& group) {
  Engine::GameObject* go = group.Get();
  return go ? go->transform() : nullptr;
}

// The smith: a model with the swing and the bonus pose, turned by a rotation tween.
std::shared_ptr<Engine::RuntimeAnimatorController> SmithController() {
  auto c = std::make_shared<Engine::RuntimeAnimatorController>();
  c->name = "DaTieCharactor";
  // The swing state and the bonus parameter take their names from DaTieCharactor's constants, so
  // the controller and the code that drives it cannot drift apart.
  c->animationClips = {{"Idle", 1.0f}, {DaTieCharactor::kSwingState, 0.5f}};
  c->parameters = {{DaTieCharactor::kHappy, Engine::AnimatorControllerParameterType::Bool}};
  c->defaultState = "Idle";
  return c;
}

}  // namespace

int32_t DaTieScene::ObjectLayer() {
  VEYRUN_HOTFIX(&DaTieScene::ObjectLayer);
  return Engine::LayerMask::NameOrClaim(kObjectLayerName, kObjectLayer);
}

Prefab::Node DaTieScene::Describe() {
  VEYRUN_HOTFIX(&DaTieScene::Describe);
  using namespace Prefab;
  std::vector<Node> anchors;
  // The anchors stand at x = -2.5, 0 and 2.5. They are bound in this order, and OnNewRound uses an
  // ore's pos as the index into them, so reordering them would move the ores.
  for (int i = 0; i < 3; ++i)
    anchors.push_back(std::move(
        Node("kuangshi" + std::to_string(i)).At(static_cast<float>(i - 1) * 2.5f, 0, 2).Bind(&S::kuangshiTrans)));
  // Used both for the node and as the tween's start, so the move begins without a jump. It ends at
  // (0, -0.5, -7), lower and closer.
  const Engine::Vector3 cameraAt{0, 0.5f, -10};
  std::vector<Node> children;
  children.push_back(
      std::move(Node("OverlayCamera")
                    .At(cameraAt)
                    .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                           camera.fieldOfView = 30;
                           camera.renderType = Engine::Camera::RenderType::Overlay;
                         }),
                         &Base3DScene::overlayCamera)
                    .Add(Script<SC_shakeCamera>())
                    .Add(Prefab::TweenPosition(cameraAt, cameraAt + Engine::Vector3{0, -1, 3}).Duration(0.5f).Paused(),
                         &S::tweenCamera)));
  // The ore anchors hang under the group, so hiding groupDaTie hides every ore with it.
  children.push_back(std::move(Node("groupDaTie").Bind(&S::groupDaTie).Children(std::move(anchors))));
  children.push_back(std::move(Node("groupHappyTime").At(0, 0, 2).Bind(&S::groupHappyTime)));
  // The smith sits outside both groups and therefore stays visible when they are swapped for the
  // bonus round.
  children.push_back(std::move(
      Node("charactor")
          .At(0, 0, 4)
          .Add(Script<DaTieCharactor>(), &S::charactor)
          .Children({std::move(Node("model")
                                   .Bind(&DaTieCharactor::tsModel)
                                   .Add(Script<Engine::Animator>([](Engine::Animator& a) {
                                          a.runtimeAnimatorController = SmithController();
                                        }),
                                        &DaTieCharactor::animator)
                                   .Add(Script<Ui::TweenRotation>([](Ui::TweenRotation& t) { t.SetEnabled(false); }),
                                        &DaTieCharactor::tweenRotation))})));
  // The short shake answers ore taps; the longer one below, with its own strength on both axes,
  // plays once on entering the bonus round.
  children.push_back(std::move(
      Node("cameraShake")
          .Add(Script<DaTieCameraShake>([](DaTieCameraShake& shake) { shake.shakeTime = 0.25f; }), &S::cameraShake)));
  children.push_back(std::move(Node("cameraShakeHappyTime")
                                   .Add(Script<DaTieCameraShake>([](DaTieCameraShake& shake) {
                                          shake.shakeTime = 0.5f;
                                          shake.shakeX = shake.shakeY = 0.1f;
                                        }),
                                        &S::cameraShakeHappyTime)));
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<_3DClickListener>(), &S::clickListener)
      .Children(std::move(children));
}

void DaTieScene::Awake() {
  VEYRUN_HOTFIX(&DaTieScene::Awake, this);
  Base3DScene::Awake();
  Show(groupDaTie, true);
  Show(groupHappyTime, false);
  Engine::Camera* camera = overlayCamera.Get();
  // The two shakes play through the camera's one shaker.
  SC_shakeCamera* shaker =
      camera && camera->gameObject() ? camera->gameObject()->GetComponent<SC_shakeCamera>() : nullptr;
  // Fills only references that are still empty, here and in the loop below, so a camera or shaker
  // assigned earlier is kept.
  if (shaker && !shaker->cam) shaker->cam = Engine::Ref<Engine::Camera>(camera);
  for (const Engine::Ref<DaTieCameraShake>* shake : {&cameraShake, &cameraShakeHappyTime})
    if (DaTieCameraShake* s = shake->Get(); s && !s->shakeCamera) s->shakeCamera = Engine::Ref<SC_shakeCamera>(shaker);
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  const int32_t layer = ObjectLayer();
  // The listener takes a bit mask, not a layer number: layer 10 becomes 1 << 10 = 1024. A negative
  // layer gives mask 0, which selects no layer.
  listener->Init(camera, layer >= 0 ? static_cast<int32_t>(1u << layer) : 0, kPickDistance);
  // The callback looks the scene up again through the reference at each tap, and does nothing when
  // it is gone.
  Engine::Ref<S> self(this);
  listener->onClick = [self](Engine::GameObject* clicked, const Engine::RaycastHit& hit) {
    if (S* scene = self.Get()) scene->OnClick(clicked, hit);
  };
}

void DaTieScene::Start() {
  VEYRUN_HOTFIX(&DaTieScene::Start, this);
  Base3DScene::Start();
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, CloseListener(this));
  // Taken before any bonus round moves the camera; OnGameOver puts the camera back to this
  // position.
  if (Engine::Camera* camera = overlayCamera.Get()) originCameraPos = camera->transform()->localPosition();
  if (AudioManager* audio = AudioManager::instance.Get()) {
    // The progress has to be saved before the scene's own music replaces what is playing, because
    // OnDestroy resumes from it.
    audio->SaveNowProgress();
    audio->PlayYinYue(kMusic);
  }
}

void DaTieScene::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieScene::OnDestroy, this);
  // A game left unfinished still settles its hammers: it is reported lost.
  if (daTieController) daTieController->QuitGame();
  Base3DScene::OnDestroy();
  // Covers the handles of every game played in this scene, not just the last one.
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  // OnEndHappyTime normally removes the hook; this covers a scene destroyed in the middle of a
  // bonus round.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), SpeedHook(this));
  if (AudioManager* audio = AudioManager::instance.Get()) audio->ResumeProgress();
}

void DaTieScene::Update() {
  VEYRUN_HOTFIX(&DaTieScene::Update, this);
  // A callback may start the next game; this step finishes on the controller it began with.
  if (std::shared_ptr<DaTieController> running = daTieController) running->Update();
}

// Takes ownership of a handle until OnDestroy releases it. A null handle is ignored, so callers
// can pass on whatever a load returned.
void DaTieScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&DaTieScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

// Empties the three anchors and the bonus group but keeps these parents themselves, since the next
// round creates its cells under them.
void DaTieScene::ClearGroups() {
  VEYRUN_HOTFIX(&DaTieScene::ClearGroups, this);
  for (const Engine::Ref<Engine::Transform>& anchor : kuangshiTrans)
    if (Engine::Transform* ts = anchor.Get()) Tools::ClearTransFormChild(ts);
  if (Engine::Transform* group = TransformOf(groupHappyTime)) Tools::ClearTransFormChild(group);
}

void DaTieScene::PlayMusic(const char* path) {
  VEYRUN_HOTFIX(&DaTieScene::PlayMusic, this, path);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinYue(path);
}

// Dereferences config, so it must be filled before the call. StartGame calls this directly only
// when config is set; the load callback assigns it first.
void DaTieScene::Begin(DaTieController& controller, int32_t bonus) {
  VEYRUN_HOTFIX(&DaTieScene::Begin, this, controller, bonus);
  controller.Init(*config);
  controller.GameStart(bonus);
}

void DaTieScene::StartGame(int32_t bonus) {
  VEYRUN_HOTFIX(&DaTieScene::StartGame, this, bonus);
  ClearGroups();
  nowKuangShiVos.clear();
  nowKuangShiCells.clear();
  // Raising both counters makes cells and settings still loading for the previous game fail their
  // check on arrival.
  ++roundRequest_;
  ++gameRequest_;
  happyTimeController.reset();
  happyTimeCell = {};
  // The local pointer keeps this controller alive through Begin, even if a callback starts another
  // game and replaces daTieController.
  auto controller = std::make_shared<DaTieController>();
  daTieController = controller;
  Engine::Ref<S> self(this);
  // All callbacks are connected before Begin, so nothing raised during Init or GameStart is
  // missed.
  controller->newRoundCallBack.push_back([self](const DaTieController::Ores& ores) {
    if (S* scene = self.Get()) scene->OnNewRound(ores);
  });
  controller->enterHappytimeCallBack = [self](HappyTimeController& h) {
    if (S* scene = self.Get()) scene->OnEnterHappyTime(h);
  };
  controller->gameOverCallBack = [self](int32_t type, int32_t point) {
    if (S* scene = self.Get()) scene->OnGameOver(type, point);
  };
  controller->endHappyTimeCallBack = [self] {
    if (S* scene = self.Get()) scene->OnEndHappyTime();
  };
  Show(groupDaTie, true);
  Show(groupHappyTime, false);
  // The settings are applied before the first round: until they arrive the game waits.
  if (config) return Begin(*controller, bonus);
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  // Each load remembers the number of its game. If game 2 starts while game 1 still waits, the
  // first arrival stores the settings but sees 1 against 2 and begins nothing; the arrival for
  // game 2 then matches and starts it with the stored settings.
  const auto arrive = [self, game = gameRequest_, bonus](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
    S* scene = self.Get();
    if (!scene) return HeldAssets::Release(handle);
    scene->Hold(std::move(handle));
    if (!scene->config) scene->config = DaTieConfig::FromAsset(asset);
    if (game == scene->gameRequest_ && scene->daTieController) scene->Begin(*scene->daTieController, bonus);
  };
  // Without a loader the same path runs at once with a null asset and a null handle, so FromAsset
  // has to accept null.
  if (!loader) return arrive(nullptr, nullptr);
  loader->LoadAsync(DaTieConfig::kAssetPath, Assets::AssetKind::Text, YooAssetManager::OnAssetHandle(arrive), false,
                    false);
}

void DaTieScene::OnClick(Engine::GameObject* clicked, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&DaTieScene::OnClick, this, clicked, hit);
  // The object hit may be a child of the cell, so the search climbs through the parents until it
  // finds one that carries the component.
  for (Engine::GameObject* go = clicked; go; go = go->parent()) {
    DaTieKuangShiCell* cell = go->GetComponent<DaTieKuangShiCell>();
    if (!cell) continue;
    // Stays -1 for a cell that does not belong to the current round, and Hit receives that value.
    int32_t index = -1;
    for (size_t i = 0; i < nowKuangShiCells.size(); ++i)
      if (nowKuangShiCells[i].Get() == cell) index = static_cast<int32_t>(i);
    if (daTieController) daTieController->Hit(index);
    if (DaTieCameraShake* shake = cameraShake.Get()) shake->ShakeCamera();
    // An ore tap ends here, so it does not open the speed-up window below.
    return;
  }
  for (Engine::GameObject* go = clicked; go; go = go->parent()) {
    if (!go->GetComponent<DaTieHappyTimeCell>()) continue;
    if (happyTimeController) happyTimeController->Hit(hit);
    break;
  }
  // Each tap that is not on an ore sets the end anew: a tap at 10.00 lasts until 10.10, and
  // another at 10.06 moves the end to 10.16. SpeedUpdate reads it only while its hook is
  // registered.
  endHappyTimeSpeedUpTime = Clock() + kSpeedUpSeconds;
}

void DaTieScene::OnNewRound(const DaTieController::Ores& kuangShiVos) {
  VEYRUN_HOTFIX(&DaTieScene::OnNewRound, this, kuangShiVos);
  nowKuangShiVos = kuangShiVos;
  // One empty slot per ore is made up front, so cells can arrive in any order and still land at
  // their ore's index.
  nowKuangShiCells.assign(kuangShiVos.size(), {});
  const uint64_t request = ++roundRequest_;
  Engine::Ref<S> self(this);
  for (size_t i = 0; i < kuangShiVos.size(); ++i) {
    const std::shared_ptr<KuangShiVo>& ore = kuangShiVos[i];
    // A negative pos turns into a huge unsigned number, so the single comparison below rejects it
    // along with positions that are too large. With three anchors, 0 to 2 are accepted.
    const size_t pos = static_cast<size_t>(ore->pos);
    Engine::Transform* anchor = pos < kuangshiTrans.size() ? kuangshiTrans[pos].Get() : nullptr;
    if (!anchor) {
      Engine::Debug::LogError("DaTieScene: no anchor for ore position " + std::to_string(ore->pos));
      // The ore's slot stays empty, and the other ores keep their indexes.
      continue;
    }
    // Held weakly, so a pending load does not keep an ore of a finished round alive.
    std::weak_ptr<KuangShiVo> bound = ore;
    Tools::CreateGameObjectAsync2(
        DaTieKuangShiCell::kAssetPath, anchor, Engine::Vector3::zero(), Engine::Vector3::one(),
        [self, request, i, bound](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
          S* scene = self.Get();
          std::shared_ptr<KuangShiVo> vo = bound.lock();
          DaTieKuangShiCell* cell = made ? made->GetComponent<DaTieKuangShiCell>() : nullptr;
          // A late or failed arrival leaves nothing behind: the object is destroyed and the handle
          // released. Each handle goes either to Release here or to Hold below, never to both.
          if (!scene || !vo || !cell || request != scene->roundRequest_ || i >= scene->nowKuangShiCells.size()) {
            if (made) Engine::Object::Destroy(made);
            return HeldAssets::Release(handle);
          }
          scene->Hold(std::move(handle));
          scene->nowKuangShiCells[i] = Engine::Ref<DaTieKuangShiCell>(cell);
          cell->Init(vo->staticDaTieOddsVo);
          vo->Bind(cell);
          cell->onHit = [self](DaTieKuangShiCell& struck) {
            if (S* s = self.Get()) s->OnHit(struck);
          };
          // Decided before its cell came: it leaves as the others of its round did.
          if (vo->staticDaTieOddsVo && !vo->hitable) cell->OnRemove();
        });
  }
}

void DaTieScene::OnHit(DaTieKuangShiCell& cell) {
  VEYRUN_HOTFIX(&DaTieScene::OnHit, this, cell);
  if (DaTieCharactor* smith = charactor.Get()) smith->Hit(cell.transform());
}

// Ends the smith's bonus pose and sets the camera back at once. The groups stay as they are until
// the result panel closes, when OnPnClose resets them.
void DaTieScene::OnGameOver(int32_t type, int32_t point) {
  VEYRUN_HOTFIX(&DaTieScene::OnGameOver, this, type, point);
  if (DaTieCharactor* smith = charactor.Get()) smith->HappyTime(false);
  if (Engine::Camera* camera = overlayCamera.Get()) camera->transform()->SetLocalPosition(originCameraPos);
}

void DaTieScene::OnEnterHappyTime(HappyTimeController& controller) {
  VEYRUN_HOTFIX(&DaTieScene::OnEnterHappyTime, this, controller);
  // Turns the plain reference into shared ownership by taking the controller's own pointer when it
  // is the same object. Otherwise the pointer is null, and the arriving cell is dropped.
  happyTimeController = daTieController && daTieController->happyTimeController.get() == &controller
                            ? daTieController->happyTimeController
                            : nullptr;
  Engine::Ref<S> self(this);
  std::weak_ptr<HappyTimeController> bound = happyTimeController;
  if (Engine::Transform* group = TransformOf(groupHappyTime)) {
    Tools::CreateGameObjectAsync2(
        DaTieHappyTimeCell::kAssetPath, group, Engine::Vector3::zero(), Engine::Vector3::one(),
        [self, bound](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
          S* scene = self.Get();
          std::shared_ptr<HappyTimeController> h = bound.lock();
          DaTieHappyTimeCell* cell = made ? made->GetComponent<DaTieHappyTimeCell>() : nullptr;
          // Comparing with the current controller rejects a cell whose bonus round was replaced by
          // a new game while it loaded.
          if (!scene || !h || !cell || h != scene->happyTimeController) {
            if (made) Engine::Object::Destroy(made);
            return HeldAssets::Release(handle);
          }
          scene->Hold(std::move(handle));
          scene->happyTimeCell = Engine::Ref<DaTieHappyTimeCell>(cell);
          // The controller gets its cell before the cell's entry starts.
          h->Bind(cell);
          cell->OnEnter();
        });
    Tools::CreateGameObjectAsync2(kHappyBackground, group, Engine::Vector3::zero(), Engine::Vector3::one(),
                                  [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                    if (S* scene = self.Get())
                                      scene->Hold(std::move(handle));
                                    else
                                      HeldAssets::Release(handle);
                                  });
  }
  if (enterHappyTimeCallBack) enterHappyTimeCallBack(controller);
  if (DaTieCharactor* smith = charactor.Get()) smith->HappyTime(true);
  Show(groupHappyTime, true);
  Show(groupDaTie, false);
  if (DaTieCameraShake* shake = cameraShakeHappyTime.Get()) shake->ShakeCamera();
  if (Ui::TweenPosition* tween = tweenCamera.Get()) tween->PlayForward();
  // Remembers that the camera tween was played, so OnPnClose reverses it only after a game that
  // had a bonus round.
  tweened = true;
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->AddListener(gameObject(), SpeedHook(this));
  PlayMusic(kHappyMusic);
}

// Sets the smith and the bonus cell to the same speed on every call, so both drop back to 1 by
// themselves once the window has passed.
void DaTieScene::SpeedUpdate() {
  VEYRUN_HOTFIX(&DaTieScene::SpeedUpdate, this);
  const float speed = Clock() < endHappyTimeSpeedUpTime ? 2.0f : 1.0f;
  if (DaTieCharactor* smith = charactor.Get())
    if (Engine::Animator* a = smith->animator.Get()) a->SetSpeed(speed);
  if (DaTieHappyTimeCell* cell = happyTimeCell.Get()) cell->SetSpeed(speed);
}

void DaTieScene::OnEndHappyTime() {
  VEYRUN_HOTFIX(&DaTieScene::OnEndHappyTime, this);
  // The bonus round may end inside the speed-up window. With the hook removed below, nothing else
  // would bring the smith's animator back from 2 to 1.
  if (DaTieCharactor* smith = charactor.Get())
    if (Engine::Animator* a = smith->animator.Get()) a->SetSpeed(1);
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), SpeedHook(this));
  PlayMusic(kMusic);
  if (endHappyTimeCallBack && happyTimeController) endHappyTimeCallBack(*happyTimeController);
}

void DaTieScene::OnPnClose(const Payload& panel) {
  VEYRUN_HOTFIX(&DaTieScene::OnPnClose, this, panel);
  // The close event is raised for other panels too. A payload of another type, a panel already
  // gone or a different panel id leaves the scene untouched.
  const auto* ref = panel.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  if (!closed || closed->intPanelId != PANEL_ID::DaTieResultPanel) return;
  Show(groupDaTie, true);
  Show(groupHappyTime, false);
  ClearGroups();
  if (tweened) {
    if (Ui::TweenPosition* tween = tweenCamera.Get()) tween->PlayReverse();
    tweened = false;
  }
}

}  // namespace Veyrun
