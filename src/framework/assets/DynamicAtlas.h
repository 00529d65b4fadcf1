#pragma once
// A dynamic atlas: the textures of one folder packed into pages at run time, so the portraits
// of a folder can be cut from a few pages. Unreadable textures are left out (logged); each
// sprite is created on first request and kept.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

// A sprite: a rectangle of a texture (or of an atlas page) in pixels, its pivot as a fraction.
struct SpriteRecord {
  std::string name;
  std::shared_ptr<const Assets::Asset> texture;  // the source texture
  int32_t page = -1;                             // the atlas page; -1 for a sprite over its own texture
  Engine::Rect rect;
  Engine::Vector2 pivot;
};

class DynamicAtlas {
 public:
  struct Page {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::string> names;  // the textures placed on it, in placing order
  };

  // Packs every readable texture that ResourceManager::LoadAll returns for `path`.
  DynamicAtlas(std::string path, int32_t width, int32_t height);

  // The sprite of the source texture `name`; null when there is no such entry.
  std::shared_ptr<const SpriteRecord> GetRes(const std::string& name);
  const std::vector<Page>& pages() const { return pages_; }

  std::string path;

 private:
  struct Entry {
    std::shared_ptr<const Assets::Asset> texture;
    int32_t page = 0;
    Engine::Rect rect;
    std::shared_ptr<const SpriteRecord> sprite;
  };

  void Pack(std::vector<std::shared_ptr<const Assets::Asset>> textures, int32_t width, int32_t height);

  std::vector<Page> pages_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Veyrun
