/*
 * Turns asset loads into queued values that a test completes, and builds the scene, hero models
 * and cameras that the view tests stand on. A request travels from a filled hook into `pending`,
 * or straight on to Finish, where the builder registered for its url makes the object and the
 * load's own callback receives it. The fixture creates the log, loads and pool before the view,
 * and TearDown destroys the view before any of them. Show needs SetUp to have run, since it binds
 * the view to the battle control.
 */
#include "battle/view/ViewTestSupport.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/effects/ConfigActive.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/anim/HeroController.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/UICamera.h"

namespace Veyrun::Testing {

HeldLoads::HeldLoads() {
  VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync2)
      .Fill([this](const std::string& url, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                   Tools::OnGameObjectHandle onFinish, bool, bool) {
        // A request without a parent is dropped here: it is never queued and its callback never
        // runs.
        if (!parent) return;
        // The pooled callback stays null here and the model callback stays null in the other hook;
        // Finish tells the two kinds of load apart by which one is set.
        pending.push_back({url, parent, pos, scale, Payload(), nullptr, std::move(onFinish)});
      });
  VEYRUN_HOTFIX_SLOT_(&ActivePool::GetResAsync)
      .Fill([this](ActivePool*, const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                   Engine::Vector3 scale, const Payload& param, const CallBackGameObject& callback, bool) {
        Load load{url, parent, pos, scale, param, callback, nullptr};
        // Recorded as a copy before either branch moves the load away, so the record keeps its url
        // and callback.
        pooledRequests.push_back(load);
        if (holdPooled)
          pending.push_back(std::move(load));
        else
          Finish(std::move(load));
      });
}

HeldLoads::~HeldLoads() {
  // Both hook functions capture `this`, so they must be emptied before the object goes; a later
  // load would otherwise call into freed memory.
  VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync2).Clear();
  VEYRUN_HOTFIX_SLOT_(&ActivePool::GetResAsync).Clear();
}

void HeldLoads::Prefab(const std::string& url, Builder builder) { prefabs_.emplace_back(url, std::move(builder)); }

void HeldLoads::Complete(size_t i) {
  // The load leaves the queue before its callback runs, because that callback may request another
  // load and so change `pending`. An index out of range throws from `at`.
  Load load = std::move(pending.at(i));
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
  Finish(std::move(load));
}

// The queue is read again on each turn, so loads requested by a callback are completed too. With
// A, B, C waiting, the default order is A, B, C and the reverse is C, B, A.
void HeldLoads::CompleteAll(bool reverse) {
  while (!pending.empty()) Complete(reverse ? pending.size() - 1 : 0);
}

std::vector<std::string> HeldLoads::Urls() const {
  std::vector<std::string> urls;
  for (const Load& l : pending) urls.push_back(l.url);
  return urls;
}

void HeldLoads::Finish(Load load) {
  const Builder* builder = nullptr;
  // There is no break on a match, which is what lets a later registration replace an earlier one.
  for (const auto& [url, b] : prefabs_)
    if (url == load.url) builder = &b;
  Engine::GameObject* obj = nullptr;
  // The parent may have been destroyed while the load waited; its reference then reads as empty
  // and nothing is built.
  if (builder && load.parent) obj = (*builder)(load.parent.Get());
  if (obj) {
    obj->transform()->SetLocalPosition(load.pos);
    obj->transform()->SetLocalScale(load.scale);
  }
  if (load.model) {
    auto handle = std::make_shared<Assets::AssetHandle>(load.url);
    // Held weakly, so the entry expires as soon as the receiver lets go of the handle.
    handles.push_back(handle);
    load.model(obj, handle);
    return;
  }
  if (!obj) {
    Engine::Debug::LogError(load.url + " no url res");
    return;
  }
  if (load.pooled) load.pooled(obj, load.param);
}

Engine::GameObject* BuildHero(Engine::Transform* parent, const std::string& name) {
  Engine::GameObject* root = Engine::GameObject::Create(name, parent);
  auto* config = root->AddComponent<ConfigActive>();
  Engine::Transform* centre = Engine::GameObject::Create("Center", root->transform())->transform();
  auto anchor = [](const char* n, Engine::Transform* under, Engine::Vector3 at) {
    Engine::Transform* t = Engine::GameObject::Create(n, under)->transform();
    t->SetLocalPosition(at);
    return t;
  };
  config->tsBottom = anchor("Bottom", root->transform(), {0, 0, 0});
  config->tsBody = anchor("Body", centre, {0, 1, 0});
  config->tsTop = anchor("Top", centre, {0, 2, 0});
  config->tsShouWang = anchor("ShouWang", centre, {0.4f, 1.2f, 0.3f});
  config->tsWuQi = anchor("WuQi", centre, {0.3f, 1, 0.2f});
  config->outPoint = anchor("Out", centre, {0, 1, 0.8f});
  // The hit points are a list, unlike the single anchors above.
  config->hitPoints = {anchor("Hit", centre, {0, 1.1f, 0.1f})};
  auto* driver = root->AddComponent<HeroAnimator>();
  driver->animator = root->AddComponent<Engine::Animator>();
  driver->animator->runtimeAnimatorController = HeroController();
  return root;
}

void ViewTest::SetUp() {
  BattleTest::SetUp();
  log = std::make_unique<Engine::LogRecorder>();
  loads = std::make_unique<HeldLoads>();
  // An existing pool is kept; `pools` then stays null and its reset in TearDown does nothing.
  if (!ActivePool::instance) pools = std::make_unique<ActivePool>();
  Engine::GameObject* scene = Engine::GameObject::Create("BattleFxCenter");
  view = scene->AddComponent<BattleFxCenter>();
  viewObject = scene;
  view->mainFxTrs = Engine::GameObject::Create("MainFx", scene->transform())->transform();
  view->tsShipParent = Engine::GameObject::Create("ShipParent", scene->transform())->transform();
  view->tsTrail = Engine::GameObject::Create("Trail", scene->transform())->transform();
}

void ViewTest::TearDown() {
  // Null when the test has already destroyed the scene itself.
  if (Engine::GameObject* scene = viewObject.Get()) Engine::Object::DestroyImmediate(scene);
  view = nullptr;
  loads.reset();
  pools.reset();
  log.reset();
  handles.clear();
  BattleTest::TearDown();
}

void ViewTest::Show(int32_t type) {
  control->Init(type, false, false, nullptr, 0, view->Handle());
  centre()->InitInBattleBefore(false, nullptr, nullptr);
  Grid();
  // The view receives the address of `handles`, which is why TearDown clears that vector only
  // after the scene is gone.
  view->InitBattleFxCenter(&handles, control, Engine::GameObject::Create("Map"));
}

std::shared_ptr<BattleRoleVo> ViewTest::HeroRecord(int32_t camp, int32_t index, float column, float row,
                                                   const std::string& model) {
  // Record takes the row before the column, the reverse of this method's parameters.
  auto vo = Record({camp, index, 100, row, column});
  vo->model = model;
  return vo;
}

std::shared_ptr<NormalActive> ViewTest::Presented(int32_t camp, int32_t index, float column, float row) {
  view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), HeroRecord(camp, index, column, row));
  // Relies on the fighter just added being the last in the list.
  return view->allNormalActive.back();
}

Engine::GameObject* ViewTest::EffectObject(const std::string& name) {
  Engine::GameObject* obj = Engine::GameObject::Create(name, view->mainFxTrs.Get());
  obj->AddComponent<DeleteEft>();
  return obj;
}

Engine::Camera* ViewTest::PlaceScreenCameras() {
  Engine::GameObject* battleCam = Engine::GameObject::Create("BattleCamera");
  battleCam->transform()->SetPosition({0, 0, -50});
  view->mainCamera = battleCam->AddComponent<Engine::Camera>();
  view->mainCamera->orthographic = true;
  // Half the visible height: world y 5 is the top edge here, and y 1 is the top edge for the
  // interface camera, which gives the scale of 5 to 1.
  view->mainCamera->orthographicSize = 5;
  Engine::GameObject* uiCam = Engine::GameObject::Create("UICamera");
  auto* ui = uiCam->AddComponent<Engine::Camera>();
  ui->orthographic = true;
  ui->orthographicSize = 1;
  ui->cullingMask = 1 << Engine::LayerMask::NameToLayer("UI");
  uiCam->AddComponent<Ui::UICamera>();
  return ui;
}

}  // namespace Veyrun::Testing
