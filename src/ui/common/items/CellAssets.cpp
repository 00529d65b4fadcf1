/*
 * Loads textures and prefabs for a reusable cell and ignores results that arrive too late. A
 * shared State holds the generation counter and the kept handles; a load remembers the generation
 * it started in and refers to the State weakly. On arrival the handle is filed first, and the
 * result is used only if the generation is unchanged. NewShow raises the counter, so it must be
 * called before the loads of a new entry, not after them.
 */
#include "ui/common/items/CellAssets.h"

#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

// CellAssets holds this through a shared pointer and the pending loads only through weak ones, so
// a load can tell on arrival that its cell is gone.
struct CellAssets::State {
  uint64_t generation = 0;
  Handles handles;

  // A newer handle of a location takes the older one's place, so a cell shown again and again
  // holds one handle per asset it loaded, however often it loaded it.
  void Keep(std::shared_ptr<Assets::AssetHandle> handle) {
    // `handle` must not be null, since its location is read; both callers test that. Loading a, b
    // and then a again leaves two handles, with the newer a in the first slot.
    for (auto& held : handles)
      if (held && held->Location() == handle->Location()) {
        // The same handle object coming in again is the one already kept, so releasing it here
        // would drop the asset still in use.
        if (held == handle) return;
        held->Release();
        held = std::move(handle);
        return;
      }
    handles.push_back(std::move(handle));
  }
};

CellAssets::CellAssets() : state_(std::make_shared<State>()) {}

// Loads still under way are not in the list; they find the State gone when they arrive and release
// their own handle.
CellAssets::~CellAssets() {
  for (auto& handle : state_->handles)
    if (handle) handle->Release();
}

// Only the results of older loads become stale. Their handles stay in the list until they are
// replaced or the cell goes.
void CellAssets::NewShow() { ++state_->generation; }

const CellAssets::Handles& CellAssets::handles() const { return state_->handles; }

namespace {

// Keeps the handle while the loads live and hands on only an asset of the latest show.
template <class State, class OnAsset>
YooAssetManager::OnAssetHandle Kept(const std::shared_ptr<State>& state, OnAsset onAsset) {
  std::weak_ptr<State> weak = state;
  // Taken when the load starts. If it starts in generation 3 and NewShow makes that 4, the
  // arriving handle is still kept but onAsset is not called.
  const uint64_t generation = state->generation;
  return YooAssetManager::OnAssetHandle(
      [weak, generation, onAsset](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        auto held = weak.lock();
        if (!held) {
          if (handle) handle->Release();
          return;
        }
        // Done before the generation test, so the handle of a stale or failed load is also
        // released in the end.
        if (handle) held->Keep(handle);
        if (asset && generation == held->generation) onAsset(*asset);
      });
}

}  // namespace

void CellAssets::LoadTexture(const std::string& path, Engine::Ref<Ui::Texture> target) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  assets->LoadAsync(path, Assets::AssetKind::Texture, Kept(state_, [path, target](const Assets::Asset&) {
                      if (Ui::Texture* tex = target.Get()) tex->mainTexture = path;
                    }));
}

bool CellAssets::LoadHeroPortrait(int32_t templateId, Engine::Ref<Ui::Texture> target) {
  const StaticDataPool* tables = StaticDataPool::instance;
  // Tables that are not loaded and a row that does not exist both end in null, so a false result
  // does not tell them apart.
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) return false;
  LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), std::move(target));
  // True means that the row was found, not that a picture has arrived.
  return true;
}

void CellAssets::LoadSizedTexture(const std::string& path, std::vector<Engine::Ref<Ui::Texture>> targets) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  assets->LoadAsync(path, Assets::AssetKind::Texture, Kept(state_, [path, targets](const Assets::Asset& asset) {
                      const auto* picture = asset.As<Assets::TextureAsset>();
                      for (const Engine::Ref<Ui::Texture>& target : targets) {
                        Ui::Texture* tex = target.Get();
                        if (!tex) continue;
                        tex->mainTexture = path;
                        // The size is changed only when the picture reports a usable one;
                        // otherwise the widget gets the texture and keeps its present size.
                        if (picture && picture->width > 0 && picture->height > 0) {
                          tex->width = static_cast<int>(picture->width);
                          tex->height = static_cast<int>(picture->height);
                        }
                      }
                    }));
}

void CellAssets::LoadTemplate(const std::string& path, std::function<void(const Copier& copy)> onReady) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets || !onReady) return;
  assets->LoadAsync(path, Assets::AssetKind::Prefab, Kept(state_, [onReady](const Assets::Asset& asset) {
                      const auto* prefab = asset.As<Assets::PrefabAsset>();
                      if (!prefab) return;
                      // The copier refers to the prefab by a bare pointer, so it may be used only
                      // while that asset stays loaded. The copies it makes belong to the caller: a
                      // later NewShow does not remove them.
                      onReady([prefab](Engine::Transform* parent) -> Engine::GameObject* {
                        Engine::GameObject* made = prefab->Instantiate(parent);
                        if (made) {
                          made->transform()->SetLocalPosition({0, 0, 0});
                          made->transform()->SetLocalScale({1, 1, 1});
                        }
                        return made;
                      });
                    }));
}

void CellAssets::Instantiate(const std::string& path, Engine::Transform* parent,
                             std::function<void(Engine::GameObject*)> onPlaced) {
  // Repeats the checks of Kept by hand, because here a finished copy arrives together with the
  // handle and needs its own clean-up.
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
        if (handle) state->Keep(handle);
        if (!copy) return;
        // The copy already exists at this point, so merely ignoring a late one would leave it in
        // the scene.
        if (generation != state->generation) {
          Engine::Object::Destroy(copy);
          return;
        }
        if (onPlaced) onPlaced(copy);
      });
}

}  // namespace Veyrun
