/*
 * Small helpers for screens and their child objects: toggling, click binding, closing, and loading
 * assets whose handles live with the panel.
 */
#include "ui/common/ObjectSteps.h"

#include <utility>

#include "framework/assets/YooAssetManager.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"

namespace Veyrun {

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void BindClick(Engine::GameObject* object, std::function<void(Engine::GameObject* clicked)> handler) {
  if (!object) return;
  Ui::Button* button = object->GetComponent<Ui::Button>();
  // Adding the button on demand lets a plain object become clickable.
  if (!button) button = object->AddComponent<Ui::Button>();
  button->SetOnClick(std::move(handler));
}

void ClosePanel(BasePanel* panel) {
  if (!panel) return;
  UIManager* ui = UIManager::Instance();
  // The manager's object is compared as well as the id, because another instance may be open under
  // the same id and destroying by id would close that one.
  if (ui && panel->intPanelId > 0 && ui->GetPanelByIntId(panel->intPanelId) == panel->gameObject())
    ui->DestroyInt(panel->intPanelId);
  else
    Engine::Object::Destroy(panel->gameObject());
}

void LoadForPanel(BasePanel* panel, const std::string& path, Assets::AssetKind kind,
                  std::function<void(const Assets::Asset* asset)> onLoaded) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("no asset manager to load " + path + " with");
    // Here the callback runs before LoadForPanel returns; callers must be ready for that.
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  // The callback holds this tracked reference rather than the raw pointer, so it can tell that the
  // panel was destroyed during loading.
  Engine::Ref<BasePanel> self(panel);
  assets->LoadAsync(path, kind,
                    YooAssetManager::OnAssetHandle([self, done = std::move(onLoaded)](
                                                       const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                      BasePanel* owner = self.Get();
                      if (!owner) {
                        if (handle) handle->Release();
                        return;
                      }
                      // Stored before `done` runs, so the panel already holds the handle when the
                      // asset is put to use.
                      if (handle) owner->assetHandles.push_back(handle);
                      if (done) done(asset);
                    }));
}

}  // namespace Veyrun
