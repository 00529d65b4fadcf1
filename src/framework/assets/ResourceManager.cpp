/*
 * Loads assets by path, trying the asset bundles first and the built-in resources second. The
 * picture getters turn a short name into a path, load it through StartLoadResource and give null
 * for anything that is not a texture. The two icon sprite methods look in the dynamic atlases
 * loaded so far, and on a miss wrap the single texture file in a sprite of its own. Loading is
 * static and needs no instance; only the atlases belong to the object, so LoadDynamicAtlas must
 * run before a sprite can come from one.
 */
#include "framework/assets/ResourceManager.h"

#include <algorithm>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr int32_t kAtlasSize = 2048;

// Gives null for an asset of another kind as well as for a missing one, so callers may cast the
// result to the kind they asked for.
ResourceManager::AssetPtr OfKind(ResourceManager::AssetPtr asset, Assets::AssetKind kind) {
  return asset && asset->kind == kind ? asset : nullptr;
}

ResourceManager::AssetPtr Texture(const std::string& path) {
  return OfKind(ResourceManager::StartLoadResource(path), Assets::AssetKind::Texture);
}

}  // namespace

Engine::Ref<ResourceManager> ResourceManager::instance;

void ResourceManager::Awake() {
  VEYRUN_HOTFIX(&ResourceManager::Awake, this);
  // The first component to wake stays the instance; a later one does not replace it while it
  // lives.
  if (instance) return;
  instance = Engine::Ref<ResourceManager>(this);
  BundleResManager bundles;
  static_cast<void>(bundles);
}

// The callback runs before this returns. It is not called when neither source has the asset, and
// it is called twice when a bundle yields null and the built-in resources then succeed, so the
// return value is the reliable answer.
ResourceManager::AssetPtr ResourceManager::StartLoadResource(const std::string& path, const ResourceCallBack& callback,
                                                             const Payload& param) {
  VEYRUN_HOTFIX(&ResourceManager::StartLoadResource, path, callback, param);
  // "music/Hero/a" becomes "music/Hero/a.ab", while a path with ".ab" anywhere in it is used as it
  // is. The built-in lookup below takes the path without the added suffix.
  const std::string abName = path.find(".ab") != std::string::npos ? path : path + ".ab";
  if (auto bundle = BundleResManager::LoadAssetBundle(abName)) {
    // A bundle without assets counts as one whose first asset is null.
    AssetPtr asset = bundle->LoadFirstAsset();
    if (callback) callback(asset, param);
    if (asset) return asset;
  }
  AssetPtr resource = BuiltinResources::Load(path);
  if (callback && resource) callback(resource, param);
  return resource;
}

// Takes at most one asset from each bundle, its first, and skips it when the kind differs. Names
// decide what the built-in resources may add: one whose name is already present is left out, so a
// bundle overrides the built-in asset of the same name. Two bundles holding the same name both
// stay in the result.
std::vector<ResourceManager::AssetPtr> ResourceManager::LoadAll(const std::string& path, Assets::AssetKind kind) {
  VEYRUN_HOTFIX(&ResourceManager::LoadAll, path, kind);
  std::vector<AssetPtr> result;
  std::vector<std::string> names;
  for (const auto& bundle : BundleResManager::LoadPath(path)) {
    AssetPtr asset = OfKind(bundle->LoadFirstAsset(), kind);
    if (!asset) continue;
    names.push_back(AssetName(*asset));
    result.push_back(std::move(asset));
  }
  for (auto& resource : BuiltinResources::LoadAll(path, kind)) {
    std::string name = AssetName(*resource);
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(std::move(name));
    result.push_back(std::move(resource));
  }
  return result;
}

void ResourceManager::LoadDynamicAtlas(const std::vector<std::string>& pathes) {
  VEYRUN_HOTFIX(&ResourceManager::LoadDynamicAtlas, this, pathes);
  // Atlases are added to those already held. A path loaded twice gets two atlases, and
  // GetAtlasSprite uses the earlier one.
  for (const auto& path : pathes) dynamicAtlas.push_back(std::make_unique<DynamicAtlas>(path, kAtlasSize, kAtlasSize));
}

ResourceManager::SpritePtr ResourceManager::GetAtlasSprite(const std::string& path, const std::string& name) {
  VEYRUN_HOTFIX(&ResourceManager::GetAtlasSprite, this, path, name);
  for (const auto& atlas : dynamicAtlas)
    if (atlas->path == path) return atlas->GetRes(name);
  return nullptr;
}

// X(getter)
#define VEYRUN_PICTURE_GETTERS(X)                                                                                 \
  X(GetChenLiePin)                                                                                                \
  X(GetChenLiePinSuiPian)                                                                                         \
  X(GetChenLiePinTaoZhuang) X(GetPicRes) X(GetBigPic) X(GetJiaYuan) X(GetTuJianTitle) X(GetMap) X(GetRank)        \
      X(GetChengJiu) X(GetPublicIcon) X(GetPublicBigIcon) X(GetHeroIconQingYi) X(GetHeroKaPaiIcon)                \
          X(GetHeroSuiPianIcon) X(GetHeroName) X(GetHeroIcon) X(GetShenQiIcon) X(GetHeroFull) X(GetEquipIcon)     \
              X(GetKeJiIcon) X(GetTanSuoBuff) X(GetCard) X(GetSolier) X(GetKaPai) X(GetShiYong) X(GetShiYongDesc) \
                  X(GetHead) X(GetLiHui) X(GetSkillIcon) X(GetMainSkillIcon)

// Each name in the list becomes a method that passes its argument to the ResourcePathStartDefine
// function of the same name, so a new getter needs that function, a declaration in the class and
// an entry in the list. GetDuanWei is written out below because it takes a number instead of a
// string.
#define VEYRUN_PICTURE_GETTER(getter)                                          \
  ResourceManager::AssetPtr ResourceManager::getter(const std::string& name) { \
    VEYRUN_HOTFIX(&ResourceManager::getter, name);                             \
    return Texture(ResourcePathStartDefine::getter(name));                     \
  }
VEYRUN_PICTURE_GETTERS(VEYRUN_PICTURE_GETTER)
#undef VEYRUN_PICTURE_GETTER
#undef VEYRUN_PICTURE_GETTERS

ResourceManager::AssetPtr ResourceManager::GetDuanWei(int32_t tier) {
  VEYRUN_HOTFIX(&ResourceManager::GetDuanWei, tier);
  return Texture(ResourcePathStartDefine::GetDuanWei(tier));
}

// `folder` is both the atlas path and the start of the file path, so it must end in "/"; `name` is
// used only in the log line. For the hero icon "x", the atlas "PicRes/heroIcon/" is asked for
// "x_tx", then the file "PicRes/heroIcon/x_tx" is tried.
ResourceManager::SpritePtr ResourceManager::AtlasOrFileSprite(const std::string& folder, const std::string& spriteName,
                                                              const std::string& name) {
  VEYRUN_HOTFIX(&ResourceManager::AtlasOrFileSprite, this, folder, spriteName, name);
  if (SpritePtr sprite = GetAtlasSprite(folder, spriteName)) return sprite;
  // Logged before the file is tried, so this line does not mean that the caller got no sprite.
  Engine::Debug::Log("当前动态图集:" + EscapeForLog(name) + "  不存在");
  AssetPtr texture = Texture(folder + spriteName);
  if (!texture) return nullptr;
  // Texture has already turned other kinds into null, which is why the cast is used without a
  // check.
  const auto* pixels = texture->As<Assets::TextureAsset>();
  auto sprite = std::make_shared<SpriteRecord>();
  sprite->name = AssetName(*texture);
  sprite->texture = texture;
  // The sprite covers the whole picture: a texture of 256 by 128 gives the rectangle 0, 0, 256,
  // 128. Each call that gets here builds a new record.
  sprite->rect = Engine::Rect{0, 0, static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
  sprite->pivot = Engine::Vector2(0, 0);
  return sprite;
}

ResourceManager::SpritePtr ResourceManager::GetHeroIconSprite(const std::string& name) {
  VEYRUN_HOTFIX(&ResourceManager::GetHeroIconSprite, this, name);
  return AtlasOrFileSprite("PicRes/heroIcon/", name + "_tx", name);
}

ResourceManager::SpritePtr ResourceManager::GetSkillIconSprite(const std::string& name) {
  VEYRUN_HOTFIX(&ResourceManager::GetSkillIconSprite, this, name);
  return AtlasOrFileSprite("PicRes/skillIcon/", name, name);
}

std::string ResourceManager::GetColor(int32_t colorValue) {
  VEYRUN_HOTFIX(&ResourceManager::GetColor, colorValue);
  switch (colorValue) {
    case 4: return "zise_kuang";
    case 5: return "chengse_kuang";
    case 6: return "fenhong_kuang";
    // Takes every other value, below 4 as well as above 6, so the result is never empty.
    default: return "lanse_kuang";
  }
}

ResourceManager::AssetPtr ResourceManager::GetHeroMusic(const std::string& url) {
  VEYRUN_HOTFIX(&ResourceManager::GetHeroMusic, url);
  AssetPtr asset = StartLoadResource("music/Hero/" + url);
  // Only a missing asset is logged; one that loads but is not an audio clip gives null without a
  // line.
  if (!asset) Engine::Debug::LogError("Hero music error :" + EscapeForLog(url));
  return OfKind(asset, Assets::AssetKind::AudioClip);
}

}  // namespace Veyrun
