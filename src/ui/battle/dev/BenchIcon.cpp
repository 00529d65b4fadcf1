/*
 * Holds one icon's asset handle and sorts out loads that finish late. Show releases the old
 * handle, stamps the new load with the counter, and the callback compares that stamp on arrival.
 */
#include "ui/battle/dev/BenchIcon.h"

#if VEYRUN_DEV_TOOLS

#include <utility>

#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

struct BenchIcon::State {
  uint64_t show = 0;
  Assets::AssetHandlePtr handle;
};

BenchIcon::BenchIcon() : state_(std::make_shared<State>()) {}

BenchIcon::~BenchIcon() { Release(); }

void BenchIcon::Release() {
  // Makes loads under way stale: A starts at 1, B raises the counter to 2, and A arriving late
  // finds 1 against 2 and gives its handle back.
  ++state_->show;
  if (state_->handle) state_->handle->Release();
  state_->handle.reset();
}

void BenchIcon::Show(const std::string& path, Engine::Ref<Ui::Texture> target) {
  Release();
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (path.empty() || !assets) return;
  // A weak reference lets a load outlast the icon without keeping its state alive.
  std::weak_ptr<State> weak = state_;
  const uint64_t show = state_->show;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [weak, show, path, target](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          std::shared_ptr<State> state = weak.lock();
                          if (!state || state->show != show) {
                            if (handle) handle->Release();
                            return;
                          }
                          state->handle = std::move(handle);
                          if (asset)
                            if (Ui::Texture* texture = target.Get()) texture->mainTexture = path;
                        }));
}

}  // namespace Veyrun

#endif
