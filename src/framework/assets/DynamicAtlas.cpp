#include "framework/assets/DynamicAtlas.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/ResourceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/TextureRGBA32.h"

namespace Veyrun {
namespace {

using TexturePtr = DynamicAtlas::TexturePtr;
using Engine::TextureRGBA32;

const Assets::TextureAsset& TexelsOf(const TexturePtr& asset) { return *asset->As<Assets::TextureAsset>(); }

// The textures that can go on a page, in load order: readable, holding every texel, and the first
// of their name (every lookup would find the first anyway).
std::vector<TexturePtr> Placeable(const std::string& path, std::vector<TexturePtr> textures) {
  std::vector<TexturePtr> kept;
  std::unordered_set<std::string> names;
  for (auto& asset : textures) {
    const auto* texture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
    if (!texture) continue;
    const std::string name = AssetName(*asset);
    auto where = [&] { return "[DynamicAtlas]:" + EscapeForLog(path + "/" + name); };
    if (!texture->readable) {
      Engine::Debug::LogError(where() + "不可读");
      continue;
    }
    const size_t texels = texture->pixels.size() / TextureRGBA32::kBytesPerTexel;
    if (texture->width == 0 || texture->height == 0 || texels / texture->width < texture->height) {
      Engine::Debug::LogError(where() + " is " + std::to_string(texture->width) + "x" +
                              std::to_string(texture->height) + " but holds " + std::to_string(texels) +
                              " texels of 4 bytes; left out");
      continue;
    }
    if (!names.insert(name).second) {
      Engine::Debug::LogWarning(where() + " repeats a name already placed (" + EscapeForLog(asset->assetPath) +
                                " left out; the first is kept)");
      continue;
    }
    kept.push_back(std::move(asset));
  }
  return kept;
}

struct Slot {
  size_t source = 0;
  int64_t x = 0, y = 0;
};
struct PageLayout {
  int64_t width = 0, height = 0;
  std::vector<Slot> slots;
};

// Rows left to right, each as tall as its tallest texture plus the gap; a texture that would pass
// the right edge starts the next row, and one that would pass the top starts the next page. A page
// passes its limits only by the gap of a row or column that ends at its edge, or around a texture
// larger than a page, which sits alone in its row (or at the foot of its page).
std::vector<PageLayout> Layout(const std::vector<TexturePtr>& textures, int64_t width, int64_t height) {
  std::vector<PageLayout> pages;
  if (textures.empty()) return pages;
  pages.emplace_back();
  int64_t x = 0, y = 0, row = 0;
  for (size_t i = 0; i < textures.size(); ++i) {
    const int64_t w = TexelsOf(textures[i]).width, h = TexelsOf(textures[i]).height;
    if (i > 0) {
      const bool rowEnds = x + w > width;
      // Within a row the height is checked too: a taller texture there would lift the page past
      // its limit (a page's first row may, when one texture is taller than the page).
      if (rowEnds || (y > 0 && y + h > height)) {
        y += row;
        row = 0;
        x = 0;
      }
      if (y > 0 && y + h > height) {
        pages.back().height = y;
        pages.emplace_back();
        y = 0;
      }
    }
    pages.back().slots.push_back(Slot{i, x, y});
    x += w + DynamicAtlas::kGap;
    row = std::max(row, h + DynamicAtlas::kGap);
    pages.back().width = std::max(pages.back().width, x);
  }
  pages.back().height = y + row;
  return pages;
}

std::span<const uint8_t> Bytes(const std::string& pixels) {
  return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size()};
}

}  // namespace

DynamicAtlas::DynamicAtlas(std::string path_, int32_t width_, int32_t height_)
    : DynamicAtlas(path_, width_, height_, ResourceManager::LoadAll(path_, Assets::AssetKind::Texture)) {}

DynamicAtlas::DynamicAtlas(std::string path_, int32_t width_, int32_t height_, std::vector<TexturePtr> textures)
    : path(std::move(path_)), width(width_), height(height_) {
  srcTextures = Placeable(path, std::move(textures));
  InitBigTexture();
}

void DynamicAtlas::InitBigTexture() {
  VEYRUN_HOTFIX(&DynamicAtlas::InitBigTexture, this);
  const std::vector<PageLayout> layout = Layout(srcTextures, width, height);
  std::vector<std::shared_ptr<TextureRGBA32>> pages;
  for (size_t p = 0; p < layout.size(); ++p) {
    // A page that ended for want of room is made plain; the last one with the engine's defaults.
    const bool last = p + 1 == layout.size();
    auto& page = pages.emplace_back(std::make_shared<TextureRGBA32>(static_cast<int>(layout[p].width),
                                                                    static_cast<int>(layout[p].height), last, !last));
    auto& names = dic.emplace_back();
    for (const Slot& slot : layout[p].slots) {
      const TexturePtr& asset = srcTextures[slot.source];
      const Assets::TextureAsset& texture = TexelsOf(asset);
      const int w = static_cast<int>(texture.width), h = static_cast<int>(texture.height);
      names.emplace(AssetName(*asset), Engine::Rect{static_cast<float>(slot.x), static_cast<float>(slot.y),
                                                    static_cast<float>(w), static_cast<float>(h)});
      page->SetPixels32(static_cast<int>(slot.x), static_cast<int>(slot.y), w, h, Bytes(texture.pixels));
    }
  }
  for (auto& page : pages) {
    page->Apply();
    atlasTex.push_back(std::move(page));
  }
}

DynamicAtlas::SpritePtr DynamicAtlas::GetRes(const std::string& name) {
  VEYRUN_HOTFIX(&DynamicAtlas::GetRes, this, name);
  if (srcTextures.empty()) return nullptr;
  if (auto cached = cacheSprite.find(name); cached != cacheSprite.end()) return cached->second;
  for (size_t p = 0; p < dic.size(); ++p) {
    auto placed = dic[p].find(name);
    if (placed == dic[p].end()) continue;
    auto sprite = std::make_shared<SpriteRecord>();
    sprite->name = name;
    sprite->page = static_cast<int32_t>(p);
    sprite->atlasPage = atlasTex[p];
    sprite->rect = placed->second;
    sprite->pivot = Engine::Vector2(0, 0);
    cacheSprite.emplace(name, sprite);
    return sprite;
  }
  return nullptr;
}

}  // namespace Veyrun
