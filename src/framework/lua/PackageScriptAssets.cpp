/*
 * Serves script text, atlases and textures from the asset managers. Both text loads go through
 * Loader, which looks the asset manager up on each call and logs an error when there is none;
 * atlas and texture loads share ResourceOfKind, which asks the resource manager instead. The
 * object that Install puts into the seam holds no state of its own.
 */
#include "framework/lua/PackageScriptAssets.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/lua/ScriptAssets.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

YooAssetManager* Loader(std::string_view path) {
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) Engine::Debug::LogError("scripts: no asset loader for \"" + std::string(path) + "\"");
  return loader;
}

// The asset's path when the resource manager has it and it is of `kind`.
std::optional<std::string> ResourceOfKind(std::string_view path, Assets::AssetKind kind) {
  auto asset = ResourceManager::StartLoadResource(std::string(path));
  // An asset of another kind counts as missing: a texture's path given to LoadAtlas yields none.
  if (!asset || asset->kind != kind) return std::nullopt;
  return asset->assetPath;
}

}  // namespace

void PackageScriptAssets::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&PackageScriptAssets::Install, scope);
  // Static, because the seam is given a plain pointer that has to stay valid while the scope
  // lasts.
  static PackageScriptAssets assets;
  scope.Set<ScriptAssetsSeam>(&assets);
}

std::optional<std::string> PackageScriptAssets::LoadText(std::string_view path) {
  VEYRUN_HOTFIX(&PackageScriptAssets::LoadText, this, path);
  YooAssetManager* loader = Loader(path);
  return loader ? loader->LoadText(std::string(path)) : std::nullopt;
}

void PackageScriptAssets::LoadTextAsync(std::string_view path, TextDone onDone) {
  VEYRUN_HOTFIX(&PackageScriptAssets::LoadTextAsync, this, path, onDone);
  YooAssetManager* loader = Loader(path);
  // Answers even without a loader: the hot-fix run counts answers and would wait for ever on a
  // silent load.
  if (!loader) return onDone(std::nullopt);
  loader->LoadTextAsync(std::string(path), std::move(onDone));
}

std::optional<std::string> PackageScriptAssets::LoadAtlas(std::string_view path) {
  VEYRUN_HOTFIX(&PackageScriptAssets::LoadAtlas, this, path);
  return ResourceOfKind(path, Assets::AssetKind::SpriteAtlas);
}

std::optional<std::string> PackageScriptAssets::LoadTexture(std::string_view path) {
  VEYRUN_HOTFIX(&PackageScriptAssets::LoadTexture, this, path);
  return ResourceOfKind(path, Assets::AssetKind::Texture);
}

}  // namespace Veyrun
