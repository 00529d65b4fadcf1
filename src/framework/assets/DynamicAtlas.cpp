#include "framework/assets/DynamicAtlas.h"

#include <algorithm>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/ResourceManager.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

DynamicAtlas::DynamicAtlas(std::string path_, int32_t width, int32_t height) : path(std::move(path_)) {
  std::vector<std::shared_ptr<const Assets::Asset>> readable;
  for (auto& asset : ResourceManager::LoadAll(path, Assets::AssetKind::Texture)) {
    const auto* texture = asset->As<Assets::TextureAsset>();
    if (!texture) continue;
    if (!texture->readable) {
      Engine::Debug::LogError("[DynamicAtlas]:" + EscapeForLog(path + "/" + AssetName(*asset)) + "不可读");
      continue;
    }
    readable.push_back(std::move(asset));
  }
  Pack(std::move(readable), width, height);
}

// Shelves: left to right along a shelf as high as its tallest texture, a new shelf when the row
// is full, a new page when the shelves reach the page's height.
void DynamicAtlas::Pack(std::vector<std::shared_ptr<const Assets::Asset>> textures, int32_t width, int32_t height) {
  VEYRUN_HOTFIX(&DynamicAtlas::Pack, this, textures, width, height);
  int64_t x = 0, y = 0, shelf = 0;
  for (auto& asset : textures) {
    const auto* texture = asset->As<Assets::TextureAsset>();
    const std::string name = AssetName(*asset);
    const int64_t w = texture->width, h = texture->height;
    if (entries_.count(name)) continue;  // the first texture of a name wins
    if (width <= 0 || height <= 0 || w > width || h > height) {
      Engine::Debug::LogError("[DynamicAtlas]:" + EscapeForLog(path + "/" + name) + " does not fit a page of " +
                              std::to_string(width) + "x" + std::to_string(height));
      continue;
    }
    if (pages_.empty()) pages_.push_back(Page{width, height, {}});
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > height) {
      pages_.push_back(Page{width, height, {}});
      x = y = shelf = 0;
    }
    const int32_t page = static_cast<int32_t>(pages_.size() - 1);
    pages_.back().names.push_back(name);
    entries_[name] =
        Entry{std::move(asset), page,
              Engine::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
              nullptr};
    x += w;
    shelf = std::max(shelf, h);
  }
}

std::shared_ptr<const SpriteRecord> DynamicAtlas::GetRes(const std::string& name) {
  VEYRUN_HOTFIX(&DynamicAtlas::GetRes, this, name);
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.sprite) {
    auto sprite = std::make_shared<SpriteRecord>();
    sprite->name = name;
    sprite->texture = entry.texture;
    sprite->page = entry.page;
    sprite->rect = entry.rect;
    sprite->pivot = Engine::Vector2(0, 0);
    entry.sprite = std::move(sprite);
  }
  return entry.sprite;
}

}  // namespace Veyrun
