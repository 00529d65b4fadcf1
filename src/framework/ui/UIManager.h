#pragma once
// The panel manager of one engine scene: opens screens by PANEL_ID into seven layers with
// depths above everything open in their layer, closes them by id, answers the back key, hides
// the screens below a 3D screen, tells 3D input whether a touch is over UI, and shows the
// confirm dialog, floating tips and the marquee. `instance` is the manager of the scene shown.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "core/services/IUIManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Root;
}

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

class BasePanel;
class ConfirmPanelBase;

// A per-frame callback bound to its owner, removable by an equal callback.
using UpdateFunction = BoundCallback<>;

class UIManager : public Engine::Behaviour, public IUIManager {
 public:
  static Engine::Ref<UIManager> instance;
  static UIManager* Instance() { return instance.Get(); }

  // Authored.
  Engine::Ref<Engine::Camera> Camera;
  Engine::Ref<Engine::Camera> Camera2;
  Engine::Ref<Ui::Root> uiRoot;
  Engine::Ref<Engine::Transform> center;
  Engine::Ref<Engine::Transform> tipsTrans;

  float uiScreenScale = 1;
  Engine::Ref<BasePanel> topPanel;
  std::vector<UpdateFunction> updateList;
  std::vector<Engine::Ref<Engine::GameObject>> goList;
  int32_t nowId = 0;
  int32_t tipIndex = 0;
  std::array<std::vector<Engine::Ref<BasePanel>>, 7> layerObjs;
  std::array<int32_t, 7> maxDepth = {-1000, 0, 1000, 2000, 3000, 4000, 5000};
  float minZ = 0;
  std::vector<std::string> paoMaDengList;
  Engine::Ref<ConfirmPanelBase> nowConfirmPanel;

  static constexpr std::array<int32_t, 7> kLayerBase = {-1000, 0, 1000, 2000, 3000, 4000, 5000};

  // Engine callbacks.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void StartUIManager();
  // A request for an id whose load is pending joins that load: one screen is placed (with the
  // first request's change3DPanel and layerid) and every request's onFinish gets it. A screen
  // opened meanwhile by Create is handed to them instead of a second one.
  void CreateAsync(int32_t panelId, PanelFinish onFinish = nullptr, bool change3DPanel = false,
                   int32_t layerid = kLayerOfId) override;
  virtual void CreateLuaPanelAsync(int32_t panelId, std::string panelPath, PanelFinish onFinish = nullptr,
                                   bool change3DPanel = false, int32_t layerid = kLayerOfId);
  virtual Engine::GameObject* Create(int32_t panelId, bool change3DPanel = false, int32_t layerid = kLayerOfId);
  virtual std::string GetPanelString(int32_t panelId);
  virtual void Init3DPanel(BasePanel* panel);
  virtual void Destroy3DPanel(BasePanel* panel);
  virtual void Destroy(int32_t panelId);
  virtual void DestroyInt(int32_t panelId);
  virtual void OnDestroyManager();
  // Opens 5009 in layer 6 (engine layer "UI2"), or reconfigures the open dialog.
  void CreateConfirmPanel(ConfirmRequest request) override;
  void CreateTipsPanel(std::string_view desc) override;
  virtual void CreatePaoMaDengPanel(std::string desc);

  Engine::GameObject* GetPanelById(int32_t panelId) const { return GetPanelByIntId(panelId); }
  Engine::GameObject* GetPanelByIntId(int32_t panelId) const;
  template <class T>
  T* GetPanelComponentById(int32_t panelId) const;
  bool HadOpenPanel(int32_t panelId) const { return GetPanelByIntId(panelId) != nullptr; }
  int32_t NowPanelId() const { return nowId; }
  Engine::GameObject* AddLuaPanel(int32_t panelId, const std::string& path, int32_t layerid = kLayerOfId);
  void ClearPanel(int32_t keepPanel = 0);
  void ClearAllPanel() override;
  // `obj` is Payload::Of(Engine::Ref<Engine::GameObject>).
  void DestroyPanel(const Payload& obj);
  BasePanel* GetTopPanel() const;
  BasePanel* GetAllTopPanel() const;
  bool DestroyTopPanel() override;
  bool CheckOverUI() const;
  static bool IsSameLayer(int32_t id1, int32_t id2);
  bool CheckOpen(int32_t panelId);
  void AddUpdate(UpdateFunction update);
  void RemoveUpdate(const UpdateFunction& update);
  void ClearTips();
  void ShowPaoMaDeng();
  void RemovePaoMaDeng();
  void ClearTipIndex(const Payload& obj);
  // The server-notice handler (response 1004).
  void SuccessTip(const Payload& obj);

  // The confirm dialog, as the entry object's back key sees it.
  bool HasConfirmPanel() override;
  void PressConfirmCancel() override;
  void PressConfirmOK() override;
  void SetConfirmOneButton() override;

  // Whether a CreateAsync load of that id is pending (later requests join it).
  bool IsLoading(int32_t panelId) const { return pendingOpens_.count(panelId) != 0; }

 protected:
  // UI events are ignored while a load blocks input; every manager installs it (once is enough).
  static void InstallInputBlocker();

 private:
  // How an opening path differs in placing the screen.
  enum class PlaceMode { Async, Sync, Lua };
  struct PendingOpen {
    PanelFinish onFinish;
    bool change3DPanel = false;
    int32_t layerid = kLayerOfId;
  };

  // The screen component of a freshly instantiated object; null (object destroyed, error
  // logged) when it has none or its creation failed.
  BasePanel* AdoptScreen(Engine::GameObject* go, const std::string& path);
  void PlacePanel(Engine::GameObject* go, BasePanel* panel, int32_t panelId, bool change3DPanel, int32_t layerid,
                  PlaceMode mode);
  void FinishAsyncOpen(int32_t panelId, const std::string& path, const Assets::Asset* asset,
                       Assets::AssetHandlePtr handle);
  void ClosePanel(Engine::GameObject* go);
  // Loads an object template without blocking input and instantiates it under `parent`.
  void CreatePublicObject(const std::string& path, Engine::Transform* parent,
                          std::function<void(Engine::GameObject*)> done);

  // CreateAsync loads in flight by id; every request of the id waits on the first one's load.
  std::map<int32_t, std::vector<PendingOpen>> pendingOpens_;
  // SetConfirmOneButton while the dialog is still loading: applied once it is configured.
  bool confirmOneButtonPending_ = false;
  bool confirmLoading_ = false;
};

template <class T>
T* UIManager::GetPanelComponentById(int32_t panelId) const {
  Engine::GameObject* object = GetPanelByIntId(panelId);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace Veyrun
