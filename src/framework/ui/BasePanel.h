#pragma once
// What every screen, 2D scene root and 3D scene carries for the panel manager and the 3D scene
// stack: ids, layer, depth bookkeeping, close behaviour, visibility save and restore, and the
// asset handles that keep a screen's assets loaded.

#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
class RenderTexture;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Panel;
class Texture;
class Tweener;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct BlurSetting;

class BasePanel : public Engine::Behaviour {
 public:
  ~BasePanel() override;

  float minZ = 0;
  bool blBlurBackground = false;
  Engine::Ref<Ui::Texture> blurBackground;
  std::string panelIdString;
  int32_t panelId = 0;  // a PANEL_ID member
  int32_t intPanelId = 0;
  Engine::Ref<Ui::Panel> panel;
  bool useDestroyTween = true;
  std::vector<Engine::Ref<Ui::Tweener>> destroyTweens;
  float destroyTime = 0.6f;
  std::vector<Engine::Ref<Engine::GameObject>> btnCloseBgs;
  Engine::Ref<Ui::TweenPosition> openTp;
  Engine::Ref<Engine::Transform> setPosObj;
  bool bl3dPanel = false;
  bool hideWhenShow3D = true;
  int32_t nowLayer = 0;
  bool ifSart = false;
  std::vector<Engine::Ref<Ui::Panel>> childPanels;
  Engine::RenderTexture* blurTexture = nullptr;
  std::vector<bool> lastActiveSelf;
  Assets::AssetHandlePtr panelHandle;
  bool closeable = true;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // Engine callbacks: creation (the base steps), first frame, destruction.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void ClickCloseBg(Engine::GameObject* goObj);
  // Raises PnClose with Payload::Of(Engine::Ref<BasePanel>(this)).
  virtual void RemovePanel();
  virtual void DestroyAnimation();
  virtual void Hide();
  virtual void ResumeActive();
  virtual void SetHandle(Assets::AssetHandlePtr handle);

  int32_t AddDepth(int32_t addNum);
  int32_t GetMaxDepth() const;
  void AddChild(Engine::GameObject* child);
  void SetPosition(Engine::Vector3 position);
  bool UseTween() const;
  // Loads "Setting/BlurSetting" (its handle joins assetHandles) and shows the blurred snapshot.
  void DelayBlurTexture(const Payload& param);

  // False when `panelIdString` named no PANEL_ID member: the screen must not be placed.
  bool creationSucceeded() const { return creationSucceeded_; }

 protected:
  // A subclass whose own creation steps failed: the manager must not place the screen.
  void FailCreation() { creationSucceeded_ = false; }

 private:
  // The blur step once its settings are there.
  void ShowBlur(const BlurSetting& setting);
  bool creationSucceeded_ = true;
};

class BaseScene : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> sceneCamera;
  int32_t sceneId = 0;  // a PANEL_ID member
  Engine::Ref<Engine::GameObject> goBackBtn;

  virtual void Hide();
  virtual void Show();
};

class Base3DScene : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> overlayCamera;
  int32_t cameraIndex = 0;
  std::string sceneIdString;
  int32_t sceneId = 0;  // a _3DSceneID member
  int32_t intSceneId = -1;
  int32_t nowLayer = -1;
  Engine::Ref<Base3DScene> lastScene;
  Assets::AssetHandlePtr assetHandle;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void OnRemove();
  virtual void SetHandle(Assets::AssetHandlePtr handle);

  void CheckConfig();
  void ResetCamera();

  bool creationSucceeded() const { return creationSucceeded_; }

 protected:
  void FailCreation() { creationSucceeded_ = false; }

 private:
  bool creationSucceeded_ = true;
};

using CallBackGameObject = std::function<void(Engine::GameObject* obj, const Payload& param)>;

// A request for a pooled object waiting for its template to load.
struct CallBackVo {
  Engine::Ref<Engine::Transform> parent;
  Engine::Vector3 pos;
  Engine::Vector3 scale = Engine::Vector3::one();
  Payload param;
  CallBackGameObject callback;
};

// Closes an object of a screen asset without the panel manager.
class ClickClose : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> btnClose;
  void Start() override;
  void BtnClick(Engine::GameObject* obj);
};

}  // namespace Veyrun
