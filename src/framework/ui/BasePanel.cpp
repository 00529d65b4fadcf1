/*
 * Runs the life of a screen or 3D scene object from creation to destruction. Awake turns the id
 * string into a number and, for screens, wires the close buttons and starts the blurred
 * background; a string that does not parse marks the creation as failed. A background click goes
 * to the UIManager by id, while RemovePanel only announces the closing through the EventCenter.
 * Callbacks that can arrive late hold a tracked reference and do nothing once their object is
 * gone. OnDestroy gives back the handles and the temporary texture the object still holds.
 */
#include "framework/ui/BasePanel.h"

#include <algorithm>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/GlobalDefine.h"
#include "core/services/IQualityConfig.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "framework/tools/rendering/BlurSetting.h"
#include "framework/tools/rendering/PostProcessingTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// ---------------------------------------------------------------------------------------------
// BasePanel

BasePanel::~BasePanel() = default;

void BasePanel::Awake() {
  VEYRUN_HOTFIX(&BasePanel::Awake, this);
  if (!panel) panel = gameObject()->GetComponent<Ui::Panel>();
  // An empty string is no error: panelId then keeps the value it already had.
  if (!panelIdString.empty()) {
    if (std::optional<int32_t> id = PanelIds::Parse(panelIdString)) {
      panelId = *id;
    } else {
      // Returning here skips the opening tween, the close buttons and the blur, so a subclass or
      // caller has to check creationSucceeded() before relying on them.
      creationSucceeded_ = false;
      Engine::Debug::LogError("BasePanel: screen \"" + gameObject()->name() + "\" names no PANEL_ID member: \"" +
                              panelIdString + "\"");
      return;
    }
  }
  // An id of 1 or more that was set beforehand wins over the parsed one.
  if (intPanelId < 1) intPanelId = panelId;
  if (Ui::TweenPosition* tp = openTp.Get()) {
    Engine::Vector3 pointer = Ui::UICamera::lastEventPosition();
    // Moves the origin to the middle of the screen, so the opening tween starts at the last
    // pointer position. On a 1920 by 1080 screen a pointer at (1000, 600) gives (40, 60).
    tp->from = Engine::Vector3{pointer.x - static_cast<float>(Engine::Screen::width() / 2),
                               pointer.y - static_cast<float>(Engine::Screen::height() / 2), 0};
    tp->PlayForward();
  }
  for (const auto& ref : btnCloseBgs) {
    Engine::GameObject* button = ref.Get();
    if (!button) continue;
    Ui::Button* b = button->GetComponent<Ui::Button>();
    if (!b) b = button->AddComponent<Ui::Button>();
    // The click handler is stored in the button, so it holds a tracked reference instead of a bare
    // pointer that could outlive the screen.
    Engine::Ref<BasePanel> self(this);
    b->SetOnClick([self](Engine::GameObject* clicked) {
      if (BasePanel* p = self.Get()) p->ClickCloseBg(clicked);
    });
  }
  if (blBlurBackground && blurBackground) DelayBlurTexture({});
}

void BasePanel::Start() {
  VEYRUN_HOTFIX(&BasePanel::Start, this);
  ifSart = true;
}

void BasePanel::OnDestroy() {
  VEYRUN_HOTFIX(&BasePanel::OnDestroy, this);
  // The blur result is a temporary render texture held by raw pointer; no handle covers it, so it
  // has to be released by hand. Clearing the pointer prevents a second release.
  if (blurTexture) {
    Engine::RenderTexture::ReleaseTemporary(blurTexture);
    blurTexture = nullptr;
  }
  if (panelHandle) {
    panelHandle->Release();
    panelHandle.reset();
  }
  Assets::ReleaseAll(assetHandles);
}

// Closes through the manager by intPanelId, not by destroying the object directly. With closeable
// false the click has no effect.
void BasePanel::ClickCloseBg(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BasePanel::ClickCloseBg, this, goObj);
  if (!closeable) return;
  if (UIManager* manager = UIManager::Instance()) manager->DestroyInt(intPanelId);
}

void BasePanel::RemovePanel() {
  VEYRUN_HOTFIX(&BasePanel::RemovePanel, this);
  // Takes a scheduled DelayBlurTexture call for this screen off the time line, so that it does not
  // start a blur for a screen that is closing.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BasePanel::DelayBlurTexture));
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void BasePanel::DestroyAnimation() {
  VEYRUN_HOTFIX(&BasePanel::DestroyAnimation, this);
  // Plays the tweens backwards from their present state; destroying the object is left to the
  // caller. UseTween tells whether there is a list to play.
  if (!useDestroyTween) return;
  for (const auto& ref : destroyTweens)
    if (Ui::Tweener* tween = ref.Get()) {
      tween->SetEnabled(true);
      tween->PlayReverse();
    }
}

// Pushes the present visibility before switching off, so calls nest: for a visible screen two Hide
// calls store true, then false, and it takes two ResumeActive calls to show it again.
void BasePanel::Hide() {
  VEYRUN_HOTFIX(&BasePanel::Hide, this);
  lastActiveSelf.push_back(gameObject()->activeSelf());
  gameObject()->SetActive(false);
}

void BasePanel::ResumeActive() {
  VEYRUN_HOTFIX(&BasePanel::ResumeActive, this);
  // A resume without a matching Hide changes nothing.
  if (lastActiveSelf.empty()) return;
  bool active = lastActiveSelf.back();
  lastActiveSelf.pop_back();
  gameObject()->SetActive(active);
}

void BasePanel::SetHandle(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&BasePanel::SetHandle, this, handle);
  panelHandle = std::move(handle);
}

// Depths are computed from the authored depth, not the current one, so repeated calls do not add
// up. With addNum 100 an authored depth of 3 becomes 130; the factor 10 leaves room between
// neighbours. Returns the highest depth set, or -9999 when there is no panel.
int32_t BasePanel::AddDepth(int32_t addNum) {
  VEYRUN_HOTFIX(&BasePanel::AddDepth, this, addNum);
  childPanels.clear();
  int32_t maxDepth = -9999;
  bool any = false;
  for (Ui::Panel* p : gameObject()->GetComponentsInChildren<Ui::Panel>(true)) {
    childPanels.emplace_back(p);
    p->depth = addNum + p->authoredDepth() * 10;
    // The first panel replaces the start value outright, so even a depth below -9999 is reported
    // correctly.
    maxDepth = any ? std::max(maxDepth, p->depth) : p->depth;
    any = true;
  }
  return maxDepth;
}

// Reads the present depths of the panels recorded by the last AddDepth, skipping those destroyed
// since. Before any AddDepth the list is empty and the result is -9999.
int32_t BasePanel::GetMaxDepth() const {
  VEYRUN_HOTFIX(&BasePanel::GetMaxDepth, this);
  int32_t maxDepth = -9999;
  bool any = false;
  for (const auto& ref : childPanels) {
    Ui::Panel* p = ref.Get();
    if (!p) continue;
    maxDepth = any ? std::max(maxDepth, p->depth) : p->depth;
    any = true;
  }
  return maxDepth;
}

void BasePanel::AddChild(Engine::GameObject* child) {
  VEYRUN_HOTFIX(&BasePanel::AddChild, this, child);
  if (!child) return;
  // Only depths below the screen's base layer are raised, so with a positive base a second call
  // does not lift the same child twice: with base 500, depth 3 becomes 503 and then stays. The
  // panels are not recorded in childPanels here.
  const int32_t base = GlobalDefine::GetLayer(intPanelId);
  for (Ui::Panel* p : child->GetComponentsInChildren<Ui::Panel>(true))
    if (p->depth < base) p->depth += base;
  Tools::ChangeMaskLayer(child->transform(), gameObject()->layer());
}

void BasePanel::SetPosition(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&BasePanel::SetPosition, this, position);
  if (Engine::Transform* t = setPosObj.Get()) t->SetPosition(position);
}

bool BasePanel::UseTween() const {
  VEYRUN_HOTFIX(&BasePanel::UseTween, this);
  return useDestroyTween && !destroyTweens.empty();
}

// Starts the load and returns; the blur itself is made in the callback. Without a loader the
// screen stays usable and just lacks the blurred background.
void BasePanel::DelayBlurTexture(const Payload& param) {
  VEYRUN_HOTFIX(&BasePanel::DelayBlurTexture, this, param);
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Engine::Debug::LogError("BasePanel: no asset loader; screen " + gameObject()->name() +
                            " gets no blurred background");
    return;
  }
  Engine::Ref<BasePanel> self(this);
  loader->LoadAsync(BlurSetting::kAssetPath, Assets::AssetKind::Text,
                    YooAssetManager::OnAssetHandle([self](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                      BasePanel* screen = self.Get();
                      if (!screen) return;
                      // The handle is kept before the settings are read, so the asset stays loaded
                      // for the screen's lifetime; OnDestroy releases it with the others.
                      if (handle) screen->assetHandles.push_back(std::move(handle));
                      screen->ShowBlur(BlurSetting::FromAsset(asset));
                    }),
                    false, false);
}

void BasePanel::ShowBlur(const BlurSetting& setting) {
  VEYRUN_HOTFIX(&BasePanel::ShowBlur, this, setting);
  Engine::RenderTexture* snapshot = PostProcessingTool::GetCameraTargetTexture();
  if (!snapshot) return;
  Engine::RenderTexture* blurred = PostProcessingTool::Blur(setting, snapshot, setting.DownSample);
  // The snapshot is only the input of the blur, so it goes back whether or not the blur succeeded.
  Engine::RenderTexture::ReleaseTemporary(snapshot);
  if (!blurred) return;
  // The old texture is released only once a new one exists; a failed snapshot or blur leaves the
  // previous background in place.
  if (blurTexture) Engine::RenderTexture::ReleaseTemporary(blurTexture);
  blurTexture = blurred;
  Ui::Texture* texture = blurBackground.Get();
  if (!texture) return;
  texture->renderTexture = blurTexture;
  UIManager* manager = UIManager::Instance();
  // Sizes the background to the UI root. Without a manager or root the texture keeps its own size.
  if (Ui::Root* root = manager ? manager->uiRoot.Get() : nullptr) {
    texture->height = root->activeHeight();
    texture->width = root->manualWidth;
  }
  texture->transform()->SetLocalPosition(Engine::Vector3{});
}

// ---------------------------------------------------------------------------------------------
// BaseScene

void BaseScene::Hide() {
  VEYRUN_HOTFIX(&BaseScene::Hide, this);
  // Unlike BasePanel::Hide, this stores no earlier state, so Show switches the object on whatever
  // it was before.
  gameObject()->SetActive(false);
}

void BaseScene::Show() {
  VEYRUN_HOTFIX(&BaseScene::Show, this);
  gameObject()->SetActive(true);
}

// ---------------------------------------------------------------------------------------------
// Base3DScene

void Base3DScene::Awake() {
  VEYRUN_HOTFIX(&Base3DScene::Awake, this);
  if (!sceneIdString.empty()) {
    if (std::optional<int32_t> id = SceneIds::Parse(sceneIdString)) {
      sceneId = *id;
    } else {
      // The early return also skips CheckConfig, so the overlay camera keeps its own
      // post-processing setting.
      creationSucceeded_ = false;
      Engine::Debug::LogError("Base3DScene: scene \"" + gameObject()->name() + "\" names no _3DSceneID member: \"" +
                              sceneIdString + "\"");
      return;
    }
  }
  // The default of -1 counts as unset; an id given before Awake is kept.
  if (intSceneId < 1) intSceneId = sceneId;
  CheckConfig();
}

void Base3DScene::Start() { VEYRUN_HOTFIX(&Base3DScene::Start, this); }

void Base3DScene::OnDestroy() {
  VEYRUN_HOTFIX(&Base3DScene::OnDestroy, this);
  if (assetHandle) {
    assetHandle->Release();
    assetHandle.reset();
  }
}

void Base3DScene::OnRemove() { VEYRUN_HOTFIX(&Base3DScene::OnRemove, this); }

void Base3DScene::SetHandle(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&Base3DScene::SetHandle, this, handle);
  assetHandle = std::move(handle);
}

void Base3DScene::CheckConfig() {
  VEYRUN_HOTFIX(&Base3DScene::CheckConfig, this);
  if (Engine::Camera* camera = overlayCamera.Get())
    camera->renderPostProcessing = QualityConfigSeam::Get().CheckPostProcessing();
}

// Hands the overlay camera's settings to the manager's 3D camera. The overlay camera's object is
// switched on for the copy and is left off afterwards, even when there was no other camera to copy
// to.
void Base3DScene::ResetCamera() {
  VEYRUN_HOTFIX(&Base3DScene::ResetCamera, this);
  Engine::Camera* camera = overlayCamera.Get();
  if (!camera) return;
  camera->gameObject()->SetActive(true);
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  if (Engine::Camera* main = manager ? manager->_3DCamera.Get() : nullptr; main && main != camera) {
    // The overlay stack belongs to the main camera, not to its settings.
    auto stack = main->cameraStack;
    const auto renderType = main->renderType;
    // CopyFrom overwrites the settings of the main camera, so the stack and render type saved
    // above are put back right after it.
    main->CopyFrom(*camera);
    main->cameraStack = std::move(stack);
    main->renderType = renderType;
  }
  camera->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// ClickClose

void ClickClose::Start() {
  VEYRUN_HOTFIX(&ClickClose::Start, this);
  Engine::GameObject* button = btnClose.Get();
  if (!button) return;
  Ui::Button* b = button->GetComponent<Ui::Button>();
  if (!b) b = button->AddComponent<Ui::Button>();
  Engine::Ref<ClickClose> self(this);
  b->SetOnClick([self](Engine::GameObject* clicked) {
    if (ClickClose* c = self.Get()) c->BtnClick(clicked);
  });
}

void ClickClose::BtnClick(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&ClickClose::BtnClick, this, obj);
  // Destroys the object that carries this component, not the clicked button, which may be a
  // different object.
  Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
