/*
 * Opens, stacks and closes screens for the current scene. An open request first looks for a live
 * screen with that id, then usually passes the gate, loads a prefab, has AdoptScreen check it and
 * PlacePanel put it under center in a layer with its own depth. Closing goes through ClosePanel,
 * which takes the screen out of goList and layerObjs before destroying it, at once or after its
 * tween. The confirm dialog, floating tips and the marquee queue build on the same asynchronous
 * loading, whose callbacks check that the manager still exists.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/GlobalDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Engine::Ref<UIManager> UIManager::instance;

namespace {

using Engine::Debug;

constexpr const char* kTipsPanelPath = "UI/PublicPanel/TipsPanel";
constexpr const char* kPaoMaDengPanelPath = "UI/PublicPanel/PaoMaDengPanel";
constexpr int32_t kConfirmPanelId = PANEL_ID::ConfirmPanel;
constexpr int32_t kConfirmLayer = 6;
constexpr int32_t kServerNotice = 1004;
constexpr float kOverUiDistance = 300;

// Screens that ClearPanel leaves open besides the one it is asked to keep: the item fly-in,
// the goal guide, the exploration loading screen, the simple battle screen, the guide screens
// and the exploration screens.
constexpr std::array<int32_t, 9> kClearKeeps = {3014, 4005, 4009, 4011, 5005, 5007, 5008, -94, -93};

// Null stands for both a destroyed object and one without a screen component, so callers can walk
// goList without cleaning it first.
BasePanel* ScreenOf(const Engine::Ref<Engine::GameObject>& ref) {
  Engine::GameObject* go = ref.Get();
  return go ? go->GetComponent<BasePanel>() : nullptr;
}

// The newest live screen of a layer list.
BasePanel* LastAlive(const std::vector<Engine::Ref<BasePanel>>& list) {
  // Screens are appended as they open, so the walk runs backwards; entries destroyed without
  // ClosePanel stay in the list and are skipped.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (BasePanel* p = it->Get()) return p;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Engine callbacks

void UIManager::Awake() {
  VEYRUN_HOTFIX(&UIManager::Awake, this);
  InstallInputBlocker();
  // Zero would divide by zero, so uiScreenScale then keeps its earlier value. An adjustment of 2
  // gives 0.5.
  if (Ui::Root* root = uiRoot.Get(); root && root->pixelSizeAdjustment() != 0)
    uiScreenScale = 1.0f / root->pixelSizeAdjustment();
  StartUIManager();
}

// Being enabled makes this manager the current one, so a manager that is switched on again takes
// over from whichever held the place.
void UIManager::OnEnable() {
  VEYRUN_HOTFIX(&UIManager::OnEnable, this);
  if (Engine::Camera* c = Camera.Get()) c->depth = 0;
  if (Engine::Camera* c = Camera2.Get()) c->depth = 1;
  instance = Engine::Ref<UIManager>(this);
  UIManagerSeam::Set(this);
}

void UIManager::Start() {
  VEYRUN_HOTFIX(&UIManager::Start, this);
  if (Ui::Root* root = uiRoot.Get(); root && root->pixelSizeAdjustment() != 0)
    uiScreenScale = 1.0f / root->pixelSizeAdjustment();
}

void UIManager::Update() {
  VEYRUN_HOTFIX(&UIManager::Update, this);
  // Last to first, re-reading the size: an entry may remove itself or others.
  for (size_t i = updateList.size(); i-- > 0;) {
    // If entry 4 of five removes three entries, the size drops to 2: indexes 3 and 2 are skipped
    // and 1 runs next.
    if (i >= updateList.size()) continue;
    // Called through a copy, because the entry may erase itself from updateList while it runs.
    UpdateFunction update = updateList[i];
    if (!update.Empty()) update();
  }
}

void UIManager::OnDestroy() {
  VEYRUN_HOTFIX(&UIManager::OnDestroy, this);
  // Delayed closes call back into this manager, so they are withdrawn before it goes.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &UIManager::DestroyPanel));
  // The subclass hook runs while this manager is still registered as current.
  OnDestroyManager();
  EventCenter::instance().RemoveListener(kServerNotice, CallBackFunctionWithObject::Make(this, &UIManager::SuccessTip));
  // Requests still loading are forgotten here; their onFinish callbacks are not called.
  pendingOpens_.clear();
  // Another manager may have become current already, and its registration must survive this one's
  // end.
  if (instance.Get() == this) {
    instance.Reset();
    UIManagerSeam::Set(nullptr);
  }
}

void UIManager::InstallInputBlocker() {
  VEYRUN_HOTFIX(&UIManager::InstallInputBlocker);
  // Stateless, so installing it again changes nothing.
  Ui::Events::SetBlocker([] {
    YooAssetManager* loader = YooAssetManager::Instance.Get();
    // Without a loader the answer is false, so input is not held back.
    return loader && loader->loadingBlockCount > 0;
  });
}

void UIManager::StartUIManager() {
  VEYRUN_HOTFIX(&UIManager::StartUIManager, this);
  instance = Engine::Ref<UIManager>(this);
  UIManagerSeam::Set(this);
}

// ---------------------------------------------------------------------------------------------
// Opening

std::string UIManager::GetPanelString(int32_t panelId) {
  VEYRUN_HOTFIX(&UIManager::GetPanelString, this, panelId);
  return PanelCatalogue::GetPanelString(panelId);
}

bool UIManager::CheckOpen(int32_t panelId) {
  VEYRUN_HOTFIX(&UIManager::CheckOpen, this, panelId);
  return PanelGatesSeam::Get().CheckOpen(panelId);
}

// Decides whether a fresh instance may become a screen. A null object is passed on silently, while
// one without a screen component or with a failed creation is logged and destroyed, so a caller
// that gets null has nothing to clean up.
BasePanel* UIManager::AdoptScreen(Engine::GameObject* go, const std::string& path) {
  VEYRUN_HOTFIX(&UIManager::AdoptScreen, this, go, path);
  if (!go) return nullptr;
  BasePanel* panel = go->GetComponent<BasePanel>();
  if (panel && panel->creationSucceeded()) return panel;
  if (!panel)
    Debug::LogError("UIManager: the asset " + path + " (" + go->name() + ") has no screen component; not opened");
  else
    Debug::LogError("UIManager: screen " + go->name() + " of " + path + " failed its creation; not opened");
  // Hidden first, so the rejected object does not show even if its destruction takes effect later.
  go->SetActive(false);
  Engine::Object::Destroy(go);
  return nullptr;
}

// The common second half of Create, CreateAsync and CreateLuaPanelAsync. The screen joins goList
// and its layer before the 3D handling and the search for the top screen, since both read those
// lists. The mode changes two things: whether a low explicit layer rewrites the mask, and whether
// the id is written into the screen.
void UIManager::PlacePanel(Engine::GameObject* go, BasePanel* panel, int32_t panelId, bool change3DPanel,
                           int32_t layerid, PlaceMode mode) {
  VEYRUN_HOTFIX(&UIManager::PlacePanel, this, go, panel, panelId, change3DPanel, layerid, mode);
  goList.emplace_back(go);
  nowId = panelId;
  // Flips the authored flag instead of setting it: true makes a flat screen 3D and a 3D screen
  // flat.
  if (change3DPanel) panel->bl3dPanel = !panel->bl3dPanel;
  // With the layer taken from the id, the object's authored engine layer stays as it is.
  if (layerid == kLayerOfId) {
    panel->nowLayer = GlobalDefine::GetLayerIndex(panelId);
  } else {
    // An explicit layer also picks the engine layer, and so the camera: the confirm dialog's 6
    // goes to "UI2", while 1 goes to "UI" unless the open is synchronous.
    panel->nowLayer = layerid;
    // The synchronous path leaves layers 1 and below as authored.
    if (layerid > 1)
      Tools::ChangeMaskLayer(go->transform(), Engine::LayerMask::NameToLayer("UI2"));
    else if (mode != PlaceMode::Sync)
      Tools::ChangeMaskLayer(go->transform(), Engine::LayerMask::NameToLayer("UI"));
  }
  Engine::Transform* t = go->transform();
  t->SetParent(center.Get(), false);
  // The position comes from screens opened earlier; this screen's own minZ is looked at afterwards
  // and matters to the next ones.
  t->SetLocalPosition(Engine::Vector3{0, 0, minZ});
  if (panel->minZ < minZ) minZ = panel->minZ;
  t->SetLocalScale(Engine::Vector3::one());
  // Lookups and closing compare intPanelId, so a script screen must carry the id it was requested
  // under.
  if (mode == PlaceMode::Lua) panel->intPanelId = panelId;
  const int32_t layer = panel->nowLayer;
  if (layer >= 0 && layer < static_cast<int32_t>(layerObjs.size())) {
    layerObjs[layer].emplace_back(panel);
    // Leaves a gap of 10 above the layer's last depth: at 120 the screen is given 130, and
    // whatever depth AddDepth returns becomes the start for the next one.
    maxDepth[layer] = panel->AddDepth(maxDepth[layer] + 10);
  } else {
    // Such a screen is still in goList, so it can be found and closed by id, but it is not
    // considered as top screen or hidden for 3D screens.
    Debug::Log("UIManager: screen " + std::to_string(panelId) + " opened in layer " + std::to_string(layer) +
               ", outside 0 to 6: it joins no layer");
  }
  if (panel->bl3dPanel) Init3DPanel(panel);
  topPanel = GetTopPanel();
}

// Opens a screen without waiting for its asset. onFinish may run before this returns, when the
// screen is already open or the request fails early, and gets null on failure. An open screen is
// handed over as it is; unlike Create, this does not activate it.
void UIManager::CreateAsync(int32_t panelId, PanelFinish onFinish, bool change3DPanel, int32_t layerid) {
  VEYRUN_HOTFIX(&UIManager::CreateAsync, this, panelId, onFinish, change3DPanel, layerid);
  if (Engine::GameObject* open = GetPanelByIntId(panelId)) {
    if (onFinish) onFinish(open);
    return;
  }
  // A request for an id already loading joins that load: one screen for all of them.
  if (auto pending = pendingOpens_.find(panelId); pending != pendingOpens_.end()) {
    pending->second.push_back(PendingOpen{std::move(onFinish), change3DPanel, layerid});
    return;
  }
  std::string path;
  // A refused gate leaves the path empty, so a closed feature and an id without a path end in the
  // same branch.
  if (CheckOpen(panelId)) path = GetPanelString(panelId);
  if (path.empty()) {
    if (onFinish) onFinish(nullptr);
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("UIManager: no asset loader; screen " + std::to_string(panelId) + " is not opened");
    if (onFinish) onFinish(nullptr);
    return;
  }
  // Recorded before the load starts, so FinishAsyncOpen finds the request even if the loader
  // answers at once.
  pendingOpens_[panelId].push_back(PendingOpen{std::move(onFinish), change3DPanel, layerid});
  Engine::Ref<UIManager> self(this);
  loader->LoadAsync(
      path, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle([self, panelId, path](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
        // A manager gone meanwhile drops the handle with the lambda's copy.
        if (UIManager* m = self.Get()) m->FinishAsyncOpen(panelId, path, asset, std::move(handle));
      }),
      true);
}

void UIManager::FinishAsyncOpen(int32_t panelId, const std::string& path, const Assets::Asset* asset,
                                Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&UIManager::FinishAsyncOpen, this, panelId, path, asset, handle);
  std::vector<PendingOpen> waiters;
  // The list is taken out of the map first: a callback that asks for the same id again after a
  // failure starts a new load instead of growing the list being walked.
  if (auto node = pendingOpens_.extract(panelId)) waiters = std::move(node.mapped());
  Engine::Ref<Engine::GameObject> screen(GetPanelByIntId(panelId));  // opened by Create meanwhile
  // When Create opened the same id during the load, that screen is handed to the waiters and no
  // second one is made.
  if (!screen) {
    const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
    Engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    if (BasePanel* panel = AdoptScreen(go, path)) {
      // The handle passes to the screen only after adoption; for a rejected one it is dropped when
      // this function returns.
      panel->SetHandle(std::move(handle));
      // The first request places the screen; the others get it as placed.
      const bool change3D = waiters.empty() ? false : waiters.front().change3DPanel;
      const int32_t layer = waiters.empty() ? kLayerOfId : waiters.front().layerid;
      PlacePanel(go, panel, panelId, change3D, layer, PlaceMode::Async);
      screen = go;
    }
  }
  // The reference is read again for each waiter, so if one callback destroys the screen, the
  // following ones get null, not a dangling pointer.
  for (auto& waiter : waiters)
    if (waiter.onFinish) waiter.onFinish(screen.Get());
}

// Like CreateAsync, but the caller supplies the path and each call starts its own load without
// joining an earlier one. The gate is still asked, and a screen already open is activated again.
void UIManager::CreateLuaPanelAsync(int32_t panelId, std::string panelPath, PanelFinish onFinish, bool change3DPanel,
                                    int32_t layerid) {
  VEYRUN_HOTFIX(&UIManager::CreateLuaPanelAsync, this, panelId, panelPath, onFinish, change3DPanel, layerid);
  if (Engine::GameObject* open = GetPanelByIntId(panelId)) {
    open->SetActive(true);
    if (onFinish) onFinish(open);
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!CheckOpen(panelId) || panelPath.empty() || !loader) {
    if (!loader && !panelPath.empty()) Debug::LogError("UIManager: no asset loader; " + panelPath + " is not opened");
    if (onFinish) onFinish(nullptr);
    return;
  }
  Engine::Ref<UIManager> self(this);
  loader->LoadAsync(panelPath, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAsset([self, panelId, panelPath, onFinish = std::move(onFinish), change3DPanel,
                                              layerid](const Assets::Asset* asset) {
                      UIManager* m = self.Get();
                      // With the manager gone nothing is instantiated and onFinish is not called,
                      // so callers must not count on an answer.
                      if (!m) return;
                      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                      Engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
                      BasePanel* panel = m->AdoptScreen(go, panelPath);
                      if (panel) m->PlacePanel(go, panel, panelId, change3DPanel, layerid, PlaceMode::Lua);
                      if (onFinish) onFinish(panel ? go : nullptr);
                    }),
                    true);
}

// Opens a screen within the call and returns it, or null if the gate, the path, the load or the
// adoption fails. An asynchronous load of the same id may still be running; when it ends,
// FinishAsyncOpen finds this screen and uses it.
Engine::GameObject* UIManager::Create(int32_t panelId, bool change3DPanel, int32_t layerid) {
  VEYRUN_HOTFIX(&UIManager::Create, this, panelId, change3DPanel, layerid);
  if (Engine::GameObject* open = GetPanelByIntId(panelId)) {
    open->SetActive(true);
    return open;
  }
  std::string path;
  if (CheckOpen(panelId)) path = GetPanelString(panelId);
  if (path.empty()) return nullptr;
  auto asset = ResourceManager::StartLoadResource(path);
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  Engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
  BasePanel* panel = AdoptScreen(go, path);
  if (!panel) {
    topPanel = GetTopPanel();
    return nullptr;
  }
  PlacePanel(go, panel, panelId, change3DPanel, layerid, PlaceMode::Sync);
  return go;
}

// Opens a script screen from a given path with its own, shorter bookkeeping. It does not ask the
// gate, change masks, handle 3D screens or refresh topPanel, so a change made in PlacePanel does
// not reach screens opened here.
Engine::GameObject* UIManager::AddLuaPanel(int32_t panelId, const std::string& path, int32_t layerid) {
  VEYRUN_HOTFIX(&UIManager::AddLuaPanel, this, panelId, path, layerid);
  if (Engine::GameObject* open = GetPanelByIntId(panelId)) return open;
  auto asset = ResourceManager::StartLoadResource(path);
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  Engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
  BasePanel* panel = AdoptScreen(go, path);
  if (!panel) return nullptr;
  goList.emplace_back(go);
  nowId = panelId;
  panel->nowLayer = layerid == kLayerOfId ? GlobalDefine::GetLayerIndex(panelId) : layerid;
  Engine::Transform* t = go->transform();
  t->SetParent(center.Get(), false);
  t->SetLocalPosition(Engine::Vector3{0, 0, minZ});
  minZ += panel->minZ;
  t->SetLocalScale(Engine::Vector3::one());
  panel->intPanelId = panelId;
  const int32_t layer = panel->nowLayer;
  if (layer >= 0 && layer < static_cast<int32_t>(layerObjs.size())) {
    layerObjs[layer].emplace_back(panel);
    maxDepth[layer] = panel->AddDepth(maxDepth[layer] + 10);
  } else {
    Debug::Log("UIManager: script screen " + std::to_string(panelId) + " opened in layer " + std::to_string(layer) +
               ", outside 0 to 6: it joins no layer");
  }
  return go;
}

// ---------------------------------------------------------------------------------------------
// Lookup

Engine::GameObject* UIManager::GetPanelByIntId(int32_t panelId) const {
  VEYRUN_HOTFIX(&UIManager::GetPanelByIntId, this, panelId);
  // Gives the earliest opened match. ClosePanel removes a screen from goList at once, so one still
  // playing its closing tween is not found and its id can be opened anew.
  for (const auto& ref : goList)
    if (BasePanel* panel = ScreenOf(ref); panel && panel->intPanelId == panelId) return ref.Get();
  return nullptr;
}

bool UIManager::IsSameLayer(int32_t id1, int32_t id2) {
  VEYRUN_HOTFIX(&UIManager::IsSameLayer, id1, id2);
  return GlobalDefine::GetLayer(id1) == GlobalDefine::GetLayer(id2);
}

// The newest live screen of the highest occupied layer decides alone: if it has no close
// backgrounds the result is null, even when a closable screen lies beneath. Layer 0 is not
// searched.
BasePanel* UIManager::GetTopPanel() const {
  VEYRUN_HOTFIX(&UIManager::GetTopPanel, this);
  for (int layer = 6; layer >= 1; --layer)
    if (BasePanel* newest = LastAlive(layerObjs[layer])) return newest->btnCloseBgs.empty() ? nullptr : newest;
  return nullptr;
}

// Unlike GetTopPanel, goes on past screens without close backgrounds, through older screens and
// lower layers, until one has them.
BasePanel* UIManager::GetAllTopPanel() const {
  VEYRUN_HOTFIX(&UIManager::GetAllTopPanel, this);
  for (int layer = 6; layer >= 1; --layer) {
    const auto& list = layerObjs[layer];
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (BasePanel* p = it->Get(); p && !p->btnCloseBgs.empty()) return p;
  }
  return nullptr;
}

// Closes the top screen as a click on its background would, and returns true only when that click
// was made. A running guide step refuses it, so the player cannot close a screen the guide is
// using.
bool UIManager::DestroyTopPanel() {
  VEYRUN_HOTFIX(&UIManager::DestroyTopPanel, this);
  if (GuideSeam::Get().HasCurrentStep()) return false;
  BasePanel* top = GetTopPanel();
  if (!top) return false;
  for (const auto& ref : top->btnCloseBgs) {
    Engine::GameObject* button = ref.Get();
    if (!button || !button->activeInHierarchy()) continue;
    // Visible buttons alone count, and the first one settles it: a screen that is not closeable
    // stays open.
    if (!top->closeable) return false;
    top->ClickCloseBg(nullptr);
    return true;
  }
  return false;
}

bool UIManager::CheckOverUI() const {
  VEYRUN_HOTFIX(&UIManager::CheckOverUI, this);
  Engine::Vector3 point;
  const auto platform = Engine::Application::platform();
  const bool desktop = platform == Engine::RuntimePlatform::Editor || platform == Engine::RuntimePlatform::Desktop;
  GameMain* main = GameMain::instance.Get();
  // The mouse is read on desktop platforms, unless testTouch asks for touch input there too.
  if (desktop && !(main && main->testTouch)) {
    point = Engine::Input::mousePosition();
  } else {
    Engine::Touch touch = _3DClickListener::GetTouch(0);
    // A finger id of -1 means there is no touch, so nothing can be over the UI.
    if (touch.fingerId == -1) return false;
    point = Engine::Vector3{touch.position.x, touch.position.y, 0};
  }
  Engine::RaycastHit hit;
  // Each camera is tested against its own engine layer, Camera with "UI" and Camera2 with "UI2"; a
  // hit on either is enough.
  if (Engine::Camera* c = Camera.Get(); c && Engine::Physics::Raycast(c->ScreenPointToRay(point), &hit, kOverUiDistance,
                                                                      Engine::LayerMask::GetMask({"UI"})))
    return true;
  Engine::Camera* c2 = Camera2.Get();
  return c2 && Engine::Physics::Raycast(c2->ScreenPointToRay(point), &hit, kOverUiDistance,
                                        Engine::LayerMask::GetMask({"UI2"}));
}

// ---------------------------------------------------------------------------------------------
// 3D screens

void UIManager::Init3DPanel(BasePanel* panel) {
  VEYRUN_HOTFIX(&UIManager::Init3DPanel, this, panel);
  // Layer 6 is left out, so a confirm dialog, which opens there, stays visible over a 3D screen.
  for (int layer = 0; layer <= 5; ++layer) {
    const auto list = layerObjs[layer];  // Hide may run screen code
    for (const auto& ref : list)
      if (BasePanel* p = ref.Get(); p && p != panel && p->hideWhenShow3D) p->Hide();
  }
}

// Counterpart of Init3DPanel over the same layers. ResumeActive is called on every other live
// screen there, whether or not hideWhenShow3D had it hidden.
void UIManager::Destroy3DPanel(BasePanel* panel) {
  VEYRUN_HOTFIX(&UIManager::Destroy3DPanel, this, panel);
  for (int layer = 0; layer <= 5; ++layer) {
    // Walks a copy for the same reason as in Init3DPanel: screen code may change the list.
    const auto list = layerObjs[layer];
    for (const auto& ref : list)
      if (BasePanel* p = ref.Get(); p && p != panel) p->ResumeActive();
  }
}

// ---------------------------------------------------------------------------------------------
// Closing

void UIManager::Destroy(int32_t panelId) {
  VEYRUN_HOTFIX(&UIManager::Destroy, this, panelId);
  DestroyInt(panelId);
}

void UIManager::DestroyInt(int32_t panelId) {
  VEYRUN_HOTFIX(&UIManager::DestroyInt, this, panelId);
  if (panelId == nowId) nowId = 0;
  // Matches are collected first, because ClosePanel erases from goList and would break a loop
  // running over it.
  std::vector<Engine::Ref<Engine::GameObject>> closing;
  for (const auto& ref : goList)
    if (BasePanel* panel = ScreenOf(ref); panel && panel->intPanelId == panelId) closing.push_back(ref);
  for (const auto& ref : closing)
    if (ref) ClosePanel(ref.Get());
  topPanel = GetTopPanel();
}

// Takes one screen out of the bookkeeping, then ends it. The object must be alive and carry a
// screen component. The lists are updated before RemovePanel, so code reacting to the close no
// longer finds the screen there.
void UIManager::ClosePanel(Engine::GameObject* go) {
  VEYRUN_HOTFIX(&UIManager::ClosePanel, this, go);
  BasePanel* panel = go->GetComponent<BasePanel>();
  go->SetName("noneedpanel");
  const Engine::Ref<Engine::GameObject> goRef(go);
  std::erase(goList, goRef);
  const Engine::Ref<BasePanel> panelRef(panel);
  for (size_t layer = 0; layer < layerObjs.size(); ++layer) {
    auto& list = layerObjs[layer];
    if (std::erase(list, panelRef) == 0) continue;
    // Dead entries go too, so that list.back() below is a live screen.
    std::erase_if(list, [](const Engine::Ref<BasePanel>& r) { return !r; });
    // The next screen continues from the newest one left, or from the layer's base once the layer
    // is empty.
    maxDepth[layer] = list.empty() ? kLayerBase[layer] : list.back()->GetMaxDepth();
  }
  Engine::Ref<BasePanel> keep(panel);
  panel->RemovePanel();
  if (!keep) return;  // a listener of the close event destroyed it
  if (panel->bl3dPanel) Destroy3DPanel(panel);
  minZ -= panel->minZ;
  TimeLine* timeLine = TimeLine::GetInstance();
  // Without a tween, a positive time or a time line there is nothing to wait for, and the object
  // is destroyed right away.
  if (panel->UseTween() && panel->destroyTime > 0 && timeLine) {
    panel->DestroyAnimation();
    // The payload holds a reference, not a pointer, so DestroyPanel can tell whether the object is
    // already gone.
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &UIManager::DestroyPanel), panel->destroyTime, Payload::Of(goRef),
                           gameObject());
  } else {
    Engine::Object::Destroy(go);
  }
}

// Closes the open screens except the given id and those in kClearKeeps. The ids are gathered first
// because DestroyInt changes goList; an id gathered twice does no harm, as the second call finds
// nothing left.
void UIManager::ClearPanel(int32_t keepPanel) {
  VEYRUN_HOTFIX(&UIManager::ClearPanel, this, keepPanel);
  std::vector<int32_t> ids;
  for (const auto& ref : goList) {
    BasePanel* panel = ScreenOf(ref);
    if (!panel) continue;
    const int32_t id = panel->intPanelId;
    if (id == keepPanel || std::find(kClearKeeps.begin(), kClearKeeps.end(), id) != kClearKeeps.end()) continue;
    ids.push_back(id);
  }
  for (int32_t id : ids) DestroyInt(id);
}

// Takes the ids in advance like ClearPanel, but keeps no screen open.
void UIManager::ClearAllPanel() {
  VEYRUN_HOTFIX(&UIManager::ClearAllPanel, this);
  std::vector<int32_t> ids;
  for (const auto& ref : goList)
    if (BasePanel* panel = ScreenOf(ref)) ids.push_back(panel->intPanelId);
  for (int32_t id : ids) DestroyInt(id);
}

// The delayed end of ClosePanel. The object may have been destroyed during the tween, in which
// case nothing is done.
void UIManager::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&UIManager::DestroyPanel, this, obj);
  if (const auto* ref = obj.As<Engine::Ref<Engine::GameObject>>())
    if (Engine::GameObject* go = ref->Get()) Engine::Object::Destroy(go);
}

// An empty hook that OnDestroy calls; BattleUIManager uses it to drop its listener.
void UIManager::OnDestroyManager() { VEYRUN_HOTFIX(&UIManager::OnDestroyManager, this); }

// ---------------------------------------------------------------------------------------------
// Per-frame callbacks

void UIManager::AddUpdate(UpdateFunction update) {
  VEYRUN_HOTFIX(&UIManager::AddUpdate, this, update);
  updateList.push_back(std::move(update));
}

void UIManager::RemoveUpdate(const UpdateFunction& update) {
  VEYRUN_HOTFIX(&UIManager::RemoveUpdate, this, update);
  // Removes the first equal entry, so a function added twice has to be removed twice.
  auto it = std::find(updateList.begin(), updateList.end(), update);
  if (it != updateList.end()) updateList.erase(it);
}

// ---------------------------------------------------------------------------------------------
// Confirm dialog

void UIManager::CreateConfirmPanel(ConfirmRequest request) {
  VEYRUN_HOTFIX(&UIManager::CreateConfirmPanel, this, request);
  Engine::Ref<UIManager> self(this);
  // Set before CreateAsync, whose callback may run inside the call and clear it; set afterwards,
  // the flag could stay true with nothing loading.
  confirmLoading_ = true;
  CreateAsync(
      kConfirmPanelId,
      [self, request = std::move(request)](Engine::GameObject* go) {
        UIManager* m = self.Get();
        if (!m) return;
        m->confirmLoading_ = false;
        ConfirmPanelBase* dialog = go ? go->GetComponent<ConfirmPanelBase>() : nullptr;
        if (!dialog) {
          if (go) Debug::LogError("UIManager: screen 5009 has no confirm dialog component");
          // A wish left over from a failed dialog must not turn the next one into a one-button
          // dialog.
          m->confirmOneButtonPending_ = false;
          return;
        }
        m->nowConfirmPanel = dialog;
        // If screen 5009 was already open, the same dialog is set up again with the new request.
        dialog->Create(request);
        // Applies a SetConfirmOneButton call that came during the load, after Create so that the
        // request's setup does not come later.
        if (m->confirmOneButtonPending_) {
          m->confirmOneButtonPending_ = false;
          dialog->SetOneButton();
        }
      },
      false, kConfirmLayer);
}

bool UIManager::HasConfirmPanel() {
  VEYRUN_HOTFIX(&UIManager::HasConfirmPanel, this);
  return nowConfirmPanel.Alive();
}

// Goes through BtnClick like a real press, so the dialog closes and its callback runs; without a
// live dialog nothing happens.
void UIManager::PressConfirmCancel() {
  VEYRUN_HOTFIX(&UIManager::PressConfirmCancel, this);
  if (ConfirmPanelBase* dialog = nowConfirmPanel.Get()) dialog->BtnClick(dialog->btnCancel.Get());
}

void UIManager::PressConfirmOK() {
  VEYRUN_HOTFIX(&UIManager::PressConfirmOK, this);
  if (ConfirmPanelBase* dialog = nowConfirmPanel.Get()) dialog->BtnClick(dialog->btnOK.Get());
}

// Acts at once on a live dialog, is remembered while one is loading, and is otherwise ignored.
void UIManager::SetConfirmOneButton() {
  VEYRUN_HOTFIX(&UIManager::SetConfirmOneButton, this);
  if (ConfirmPanelBase* dialog = nowConfirmPanel.Get())
    dialog->SetOneButton();
  else if (confirmLoading_)
    confirmOneButtonPending_ = true;
}

// ---------------------------------------------------------------------------------------------
// Floating tips and marquee

void UIManager::CreatePublicObject(const std::string& path, Engine::Transform* parent,
                                   std::function<void(Engine::GameObject*)> done) {
  VEYRUN_HOTFIX(&UIManager::CreatePublicObject, this, path, parent, done);
  if (!parent) {
    Debug::LogError("UIManager: no parent for " + path + "; not shown");
    // The caller hears of the failure through null, as with a failed load.
    if (done) done(nullptr);
    return;
  }
  Engine::Ref<UIManager> self(this);
  Tools::CreateGameObjectAsync(path, parent, Engine::Vector3{}, Engine::Vector3::one(),
                               [self, done = std::move(done)](Engine::GameObject* go) {
                                 // The object was made for a manager that no longer exists, so it
                                 // is destroyed and done is not called.
                                 if (!self) {
                                   if (go) Engine::Object::Destroy(go);
                                   return;
                                 }
                                 if (done) done(go);
                               });
}

void UIManager::CreateTipsPanel(std::string_view desc) {
  VEYRUN_HOTFIX(&UIManager::CreateTipsPanel, this, desc);
  if (!tipsTrans) {
    Debug::LogError("UIManager: no tipsTrans; tip not shown: " + std::string(desc));
    return;
  }
  // The slot is taken now, so tips requested before their asset arrives still stack.
  const int32_t slot = tipIndex;
  CreatePublicObject(kTipsPanelPath, tipsTrans.Get(), [slot, text = std::string(desc)](Engine::GameObject* go) {
    if (!go) return;
    // Slot 0 sits at y 200 and each further slot 50 lower, down to -50 for slot 5.
    go->transform()->SetLocalPosition(Engine::Vector3{0, static_cast<float>(200 - 50 * slot), 0});
    go->transform()->SetLocalScale(Engine::Vector3::one());
    if (TipsPanelBase* tip = go->GetComponent<TipsPanelBase>())
      tip->Create(text);
    else
      Debug::LogError("UIManager: the tip asset has no tip component");
  });
  tipIndex += 1;
  // Six slots, 0 to 5; the seventh tip in a row starts at the top again.
  if (tipIndex > 5) tipIndex = 0;
  // Each tip gives its slot back after a delay of 2, so tips that come far apart appear at the
  // top.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &UIManager::ClearTipIndex), 2, {}, gameObject());
}

void UIManager::ClearTipIndex(const Payload& obj) {
  VEYRUN_HOTFIX(&UIManager::ClearTipIndex, this, obj);
  // After six quick tips the index has wrapped to 0 while six of these calls are still due;
  // without the limit it would fall to -6 and place tips too high.
  tipIndex = std::max(0, tipIndex - 1);
}

void UIManager::ClearTips() {
  VEYRUN_HOTFIX(&UIManager::ClearTips, this);
  if (Engine::Transform* t = tipsTrans.Get())
    for (int i = 0; i < t->childCount(); ++i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
  // Calls still due belong to the cleared tips and would otherwise lower the index of tips shown
  // afterwards.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &UIManager::ClearTipIndex));
  tipIndex = 0;
}

void UIManager::CreatePaoMaDengPanel(std::string desc) {
  VEYRUN_HOTFIX(&UIManager::CreatePaoMaDengPanel, this, desc);
  paoMaDengList.push_back(std::move(desc));
  // The text on display stays at the front until it is done, so a size of 1 means nothing was
  // running. A longer queue moves on by itself.
  if (paoMaDengList.size() == 1) ShowPaoMaDeng();
}

// Shows the front text. When the marquee is done it removes that text and runs the callback, which
// comes back here for the next: with A and B queued, A runs, is removed, then B is shown. An empty
// queue ends the chain.
void UIManager::ShowPaoMaDeng() {
  VEYRUN_HOTFIX(&UIManager::ShowPaoMaDeng, this);
  if (paoMaDengList.empty()) return;
  Engine::Ref<UIManager> self(this);
  CreatePublicObject(kPaoMaDengPanelPath, center.Get(), [self](Engine::GameObject* go) {
    UIManager* m = self.Get();
    if (!m) return;
    PaoMaDengPanelBase* marquee = go ? go->GetComponent<PaoMaDengPanelBase>() : nullptr;
    // The queue may have been emptied during the load, and then the new object has no text to
    // show.
    if (!marquee || m->paoMaDengList.empty()) {
      if (go) Engine::Object::Destroy(go);
      if (m->paoMaDengList.empty()) return;
      // A text that cannot be shown is dropped so the queue keeps moving.
      Debug::LogError("UIManager: the marquee could not be shown; dropped: " + m->paoMaDengList.front());
      m->RemovePaoMaDeng();
      m->ShowPaoMaDeng();
      return;
    }
    go->transform()->SetLocalPosition(Engine::Vector3{});
    go->transform()->SetLocalScale(Engine::Vector3::one());
    marquee->Create(m->paoMaDengList.front(), [self] {
      if (UIManager* manager = self.Get()) manager->ShowPaoMaDeng();
    });
  });
}

void UIManager::RemovePaoMaDeng() {
  VEYRUN_HOTFIX(&UIManager::RemovePaoMaDeng, this);
  // Calling this on an empty queue is allowed and does nothing.
  if (!paoMaDengList.empty()) paoMaDengList.erase(paoMaDengList.begin());
}

}  // namespace Veyrun
