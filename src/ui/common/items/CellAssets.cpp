#include "ui/common/items/CellAssets.h"

#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

struct CellAssets::State {
  uint64_t generation = 0;
  Handles handles;
};

CellAssets::CellAssets() : state_(std::make_shared<State>()) {}

CellAssets::~CellAssets() {
  for (auto& handle : state_->handles)
    if (handle) handle->Release();
}

void CellAssets::NewShow() { ++state_->generation; }

const CellAssets::Handles& CellAssets::handles() const { return state_->handles; }

void CellAssets::LoadTexture(const std::string& path, Engine::Ref<Ui::Texture> target) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  std::weak_ptr<State> weak = state_;
  const uint64_t generation = state_->generation;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle([weak, generation, path, target](const Assets::Asset* asset,
                                                                                    YooAssetManager::HandlePtr handle) {
                      auto state = weak.lock();
                      if (!state) {
                        if (handle) handle->Release();
                        return;
                      }
                      if (handle) state->handles.push_back(handle);
                      if (!asset || generation != state->generation) return;
                      if (Ui::Texture* tex = target.Get()) tex->mainTexture = path;
                    }));
}

void CellAssets::Instantiate(const std::string& path, Engine::Transform* parent,
                             std::function<void(Engine::GameObject*)> onPlaced) {
  std::weak_ptr<State> weak = state_;
  const uint64_t generation = state_->generation;
  Tools::CreateGameObjectAsync2(
      path, parent, {0, 0, 0}, {1, 1, 1},
      [weak, generation, onPlaced](Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle) {
        auto state = weak.lock();
        if (!state) {
          if (handle) handle->Release();
          if (copy) Engine::Object::Destroy(copy);
          return;
        }
        if (handle) state->handles.push_back(handle);
        if (!copy) return;
        if (generation != state->generation) {
          Engine::Object::Destroy(copy);
          return;
        }
        if (onPlaced) onPlaced(copy);
      });
}

}  // namespace Veyrun
