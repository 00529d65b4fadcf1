#pragma once
// A dynamic atlas: the readable textures of one resource folder packed row by row onto pages of
// 8-bit RGBA texels at run time, so the icons of a folder are drawn from a few pages. Textures
// that cannot be read, or that repeat a name already placed, are left out with a log line; each
// sprite is cut on first request and kept.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class TextureRGBA32;
}

namespace Veyrun {

// A sprite: a rectangle of a texture in texels (origin at the lower left), its pivot as a fraction.
struct SpriteRecord {
  std::string name;
  std::shared_ptr<const Assets::Asset> texture;            // the texture file it covers; null when cut from a page
  int32_t page = -1;                                       // the atlas page; -1 for a sprite over its own texture
  std::shared_ptr<const Engine::TextureRGBA32> atlasPage;  // that page; null over its own texture
  Engine::Rect rect;
  Engine::Vector2 pivot;
};

class DynamicAtlas {
 public:
  using TexturePtr = std::shared_ptr<const Assets::Asset>;
  using PagePtr = std::shared_ptr<const Engine::TextureRGBA32>;
  using SpritePtr = std::shared_ptr<const SpriteRecord>;

  // The gap right of every texture and above every row.
  static constexpr int32_t kGap = 2;

  // Packs the textures that ResourceManager::LoadAll returns for `path`, on pages of `width` ×
  // `height` at most, but for the gaps at their edges and a texture larger than a page.
  DynamicAtlas(std::string path, int32_t width, int32_t height);
  // The same over textures already loaded, in load order.
  DynamicAtlas(std::string path, int32_t width, int32_t height, std::vector<TexturePtr> textures);

  // The sprite of the texture `name`, cut from the first page that holds it; null when none does.
  SpritePtr GetRes(const std::string& name);

  std::string path;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<TexturePtr> srcTextures;                                // the textures placed, in load order
  std::vector<PagePtr> atlasTex;                                      // the pages
  std::vector<std::map<std::string, Engine::Rect, std::less<>>> dic;  // per page: name to its rectangle
  std::map<std::string, SpritePtr, std::less<>> cacheSprite;          // sprites made, by name

 private:
  void InitBigTexture();
};

}  // namespace Veyrun
