/*
 * Finds, opens and caches asset bundles, preferring a file under the persistent root to one under
 * the streaming root. LoadManifest comes first: it fills bundleStrings, and LoadAssetBundle opens
 * an uncached bundle only if its lower-case name is listed there. LoadRes and LoadPrefab get their
 * bundle from the shared assetBundles cache or LoadAssetBundle, then ask it for the asset, which
 * is decoded on first use and kept. Paths built from a caller's name pass through Confined, which
 * yields an empty string for a refused name.
 */
#include "framework/assets/BundleResManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/PathHelper.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManifestBundle = "AssetBundle";
constexpr std::string_view kManifestAsset = "AssetBundleManifest";

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overload turns a file system failure into false instead of an exception. An
  // empty path, as Confined returns for a refused name, counts as a missing file.
  return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

// "hero" becomes "hero.ab", while "hero.ab" stays as it is.
std::string AbName(const std::string& name) { return name.find(".ab") != std::string::npos ? name : name + ".ab"; }

// root / relative, confined to root; "" with a log line otherwise.
std::string Confined(const std::string& root, const std::string& relative) {
  auto resolved = ResolveInsideRoot(fs::path(root), relative);
  if (!resolved) {
    Engine::Debug::LogError("BundleResManager: refused the name \"" + EscapeForLog(relative) + "\" under " + root);
    return {};
  }
  return resolved->string();
}

std::string FileStem(std::string_view assetPath) {
  // "ui/icons/sword.png" is cut to "sword.png" and then to "sword"; a path without a slash is used
  // whole.
  size_t slash = assetPath.rfind('/');
  return Assets::WithoutExtension(slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1));
}

}  // namespace

std::string LowerBundleName(std::string_view name) {
  std::string lower(name);
  // Only ASCII letters change, whatever the locale, so the bytes of UTF-8 characters stay intact:
  // "Hero/A1.ab" becomes "hero/a1.ab".
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::optional<fs::path> ResolveInsideRoot(const fs::path& root, std::string_view relative) {
  auto resolved = Assets::ResolveUnder(root, relative);
  if (!resolved) return std::nullopt;
  // The lexical check passed; a link inside the root must not lead out of it either.
  std::error_code ec;
  // The root is resolved as well, because a root that is itself reached through a link would
  // otherwise not match the resolved file. The weak form accepts a path whose last parts don't
  // exist, so a name can be checked before its file is there.
  fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  fs::path real = fs::weakly_canonical(*resolved, ec);
  if (ec) return std::nullopt;
  // With the root /data/ab, a link leading to /data/x/f gives "../x/f", whose first part shows
  // that it leaves the root. An empty result means that no relative path exists, and is refused
  // too.
  fs::path rel = real.lexically_relative(realRoot);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  // Callers get the path as joined, not the link's target.
  return resolved;
}

// --- AssetBundleManifest

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text) {
  VEYRUN_HOTFIX(&AssetBundleManifest::Parse, text);
  auto manifest = std::make_shared<AssetBundleManifest>();
  size_t start = 0;
  int lineNumber = 0;
  // Each line holds a bundle name followed by the names it depends on, separated by tabs: "a.ab",
  // tab, "b.ab", tab, "c.ab" records a.ab with the dependencies b.ab and c.ab.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string> fields;
    size_t f = 0;
    // The test includes the line's end, so a trailing tab yields a last, empty field that goes
    // through the name check like the rest.
    while (f <= line.size()) {
      size_t tab = line.find('\t', f);
      if (tab == std::string_view::npos) tab = line.size();
      fields.emplace_back(line.substr(f, tab - f));
      f = tab + 1;
    }
    bool ok = std::all_of(fields.begin(), fields.end(), [](const std::string& n) { return Assets::IsSafeLocation(n); });
    // One bad name drops the whole line, and of two lines for the same bundle the first is kept.
    // fields[0] exists because a non-empty line gives at least one field.
    if (!ok || manifest->dependencies_.count(fields[0])) {
      Engine::Debug::LogError("AssetBundleManifest: line " + std::to_string(lineNumber) +
                              " skipped: bad or repeated name");
      continue;
    }
    manifest->bundles_.push_back(fields[0]);
    // Stored even when the list is empty, since the check for repeated names looks here.
    manifest->dependencies_[fields[0]] = std::vector<std::string>(fields.begin() + 1, fields.end());
  }
  return manifest;
}

const std::vector<std::string>& AssetBundleManifest::GetAllAssetBundles() const {
  VEYRUN_HOTFIX(&AssetBundleManifest::GetAllAssetBundles, this);
  return bundles_;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
  VEYRUN_HOTFIX(&AssetBundleManifest::GetAllDependencies, this, name);
  auto it = dependencies_.find(name);
  // An unknown bundle and one without dependencies both give an empty list. The name must match
  // the manifest's spelling exactly.
  return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

// --- AssetBundle

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name) {
  VEYRUN_HOTFIX(&AssetBundle::LoadFromFile, path, name);
  // A missing file gives null without a log line; only a file that exists but doesn't open is
  // logged.
  if (!FileExists(path)) return nullptr;
  std::string error;
  auto parsed = Assets::OpenBundleFile(fs::path(path), 0, &error);
  if (!parsed) {
    Engine::Debug::LogError("AssetBundle: " + EscapeForLog(path) + " does not open as a bundle: " + error);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  bundle->parsed_ = std::move(parsed);
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  VEYRUN_HOTFIX(&AssetBundle::GetAllAssetNames, this);
  std::vector<std::string> names;
  if (parsed_)
    for (const auto& e : parsed_->index) names.push_back(e.assetPath);
  return names;
}

AssetBundle::AssetPtr AssetBundle::LoadAsset(const std::string& assetName) {
  VEYRUN_HOTFIX(&AssetBundle::LoadAsset, this, assetName);
  if (!parsed_) return nullptr;
  // An exact path wins. Otherwise the index is searched in order for a match without extension or
  // by bare file name, so "ui/sword.png" also answers to "ui/sword" and "sword". If two entries
  // share a bare name, the earlier one is taken.
  const Assets::BundleIndexEntry* entry = parsed_->Find(assetName);
  for (size_t i = 0; !entry && i < parsed_->index.size(); ++i) {
    const auto& e = parsed_->index[i];
    if (Assets::WithoutExtension(e.assetPath) == assetName || FileStem(e.assetPath) == assetName) entry = &e;
  }
  if (!entry) return nullptr;
  // Keyed by the entry's full path, so every accepted spelling of a name leads to the same decoded
  // asset.
  if (auto it = loaded_.find(entry->assetPath); it != loaded_.end()) return it->second;
  std::string error;
  auto decoded = Assets::DecodeAsset(entry->assetPath, entry->kind, parsed_->Payload(*entry), &error);
  if (!decoded) {
    Engine::Debug::LogError("AssetBundle: " + EscapeForLog(name_) + ": asset " + EscapeForLog(entry->assetPath) +
                            " unreadable: " + error);
    // Failures aren't remembered: the next request decodes and logs again.
    return nullptr;
  }
  auto asset = std::make_shared<const Assets::Asset>(std::move(*decoded));
  loaded_[entry->assetPath] = asset;
  return asset;
}

AssetBundle::AssetPtr AssetBundle::LoadFirstAsset() {
  VEYRUN_HOTFIX(&AssetBundle::LoadFirstAsset, this);
  if (!parsed_ || parsed_->index.empty()) return nullptr;
  return LoadAsset(parsed_->index.front().assetPath);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  VEYRUN_HOTFIX(&AssetBundle::Unload, this, unloadAllLoadedObjects);
  // From here on LoadAsset returns null even for assets still in loaded_, because it tests parsed_
  // first. The flag only decides whether the bundle drops its own references; an asset that a
  // caller still holds lives on either way.
  parsed_.reset();
  if (unloadAllLoadedObjects) loaded_.clear();
}

// --- BundleResManager

BundleResManager::BundleResManager() { SetRoots(); }

void BundleResManager::SetRoots() {
  VEYRUN_HOTFIX(&BundleResManager::SetRoots);
  streamingAssetsPath =
      (fs::path(Engine::Application::streamingAssetsPath()) / PathHelper::STREAMINGASSETS_ABOUTPATH).string();
  persistentDataPath = (fs::path(Engine::Application::persistentDataPath()) / PathHelper::PERSISTENT_ABPATH).string();
}

void BundleResManager::LoadManifest() {
  VEYRUN_HOTFIX(&BundleResManager::LoadManifest);
  // Reads the application's paths again, so the manifest and later lookups use the current roots.
  SetRoots();
  const std::string path = GetAssetBundleManifestPath();
  // Opened directly rather than through LoadAssetBundle, so the manifest's bundle never enters the
  // assetBundles cache.
  auto bundle = AssetBundle::LoadFromFile(path, std::string(kManifestBundle));
  AssetPtr asset = bundle ? bundle->LoadAsset(std::string(kManifestAsset)) : nullptr;
  const Assets::TextAsset* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
  if (!text) {
    const std::string line = "-->总清单文件未加载成功，路径是：" + path;
    // A device without legacy bundles is the usual case: lookups fall back to the built-in
    // resources. A manifest file that does not read is a fault.
    if (FileExists(path))
      Engine::Debug::LogError(line);
    else
      Engine::Debug::LogWarning(line + " (no legacy bundles on this device)");
    // An earlier manifest and its bundle names stay in force when loading fails.
    return;
  }
  assetBundleManifest = AssetBundleManifest::Parse(text->text);
  const auto& names = assetBundleManifest->GetAllAssetBundles();
  // Names are added as the manifest spells them. LoadAssetBundle searches for the lower-case form,
  // so an entry must be in lower case to be found.
  bundleStrings.insert(bundleStrings.end(), names.begin(), names.end());
  // Parse has copied the names into its own strings, so the bundle's data is no longer needed.
  bundle->Unload(false);
}

std::string BundleResManager::GetAssetBundleManifestPath() {
  VEYRUN_HOTFIX(&BundleResManager::GetAssetBundleManifestPath);
  std::string persistent = (fs::path(persistentDataPath) / kManifestBundle).string();
  if (FileExists(persistent)) return persistent;
  return (fs::path(streamingAssetsPath) / kManifestBundle).string();
}

std::string BundleResManager::GetAssetBundleFilePath(const std::string& name) {
  VEYRUN_HOTFIX(&BundleResManager::GetAssetBundleFilePath, name);
  // Names with "\\" are refused, so the "\\"-to-"/" retry of the layout has nothing left to do.
  const std::string lower = LowerBundleName(name);
  std::string persistent = Confined(persistentDataPath, lower);
  // A refused name ends the lookup here, without trying the streaming root.
  if (persistent.empty()) return {};
  if (FileExists(persistent)) return persistent;
  // Not checked for existence: the result may name a missing file, which LoadFromFile answers with
  // null.
  return Confined(streamingAssetsPath, lower);
}

std::string BundleResManager::GetFilePath(const std::string& filename) {
  VEYRUN_HOTFIX(&BundleResManager::GetFilePath, filename);
  // Unlike GetAssetBundleFilePath, this keeps the name's case, which matters where file names are
  // case-sensitive.
  std::string persistent = Confined(persistentDataPath, filename);
  if (persistent.empty()) return {};
  if (FileExists(persistent)) return persistent;
  return Confined(streamingAssetsPath, filename);
}

BundleResManager::BundlePtr BundleResManager::LoadAssetBundle(const std::string& name) {
  VEYRUN_HOTFIX(&BundleResManager::LoadAssetBundle, name);
  const std::string lower = LowerBundleName(name);
  // A cached bundle is returned as it is, even when it has been unloaded, and without asking
  // bundleStrings.
  if (auto it = assetBundles.find(lower); it != assetBundles.end()) return it->second;
  if (std::find(bundleStrings.begin(), bundleStrings.end(), lower) == bundleStrings.end()) return nullptr;
  BundlePtr bundle = LoadAssetBundleImmediate(lower);
  // LoadAssetBundleImmediate doesn't consult the manifest, so this opens just the dependencies on
  // this bundle's own line. They go into the cache; one that fails to open doesn't affect the
  // returned bundle.
  if (assetBundleManifest)
    for (const auto& dependency : assetBundleManifest->GetAllDependencies(lower)) LoadAssetBundleImmediate(dependency);
  return bundle;
}

BundleResManager::BundlePtr BundleResManager::LoadAssetBundleImmediate(const std::string& name) {
  VEYRUN_HOTFIX(&BundleResManager::LoadAssetBundleImmediate, name);
  const std::string lower = LowerBundleName(name);
  if (auto it = assetBundles.find(lower); it != assetBundles.end()) return it->second;
  const std::string path = GetAssetBundleFilePath(lower);
  BundlePtr bundle = AssetBundle::LoadFromFile(path, lower);
  // Only a bundle that opened is cached, so a failed one is tried again at the next request.
  if (bundle) assetBundles[lower] = bundle;
  return bundle;
}

std::vector<BundleResManager::BundlePtr> BundleResManager::LoadPath(const std::string& path) {
  VEYRUN_HOTFIX(&BundleResManager::LoadPath, path);
  std::vector<BundlePtr> found;
  if (!assetBundleManifest) return found;
  // The added slash keeps "ui" from also matching "uikit/a.ab".
  const std::string prefix = path + "/";
  for (const auto& name : assetBundleManifest->GetAllAssetBundles()) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // Bundles that don't open are left out, so the result can be shorter than the list of matching
    // names.
    if (BundlePtr bundle = LoadAssetBundle(name)) found.push_back(std::move(bundle));
  }
  return found;
}

BundleResManager::AssetPtr BundleResManager::LoadRes(const std::string& abName, const std::string& assetName,
                                                     Assets::AssetKind kind) {
  VEYRUN_HOTFIX(&BundleResManager::LoadRes, abName, assetName, kind);
  // The suffix is added before lowering, so "Hero" and "hero.ab" both reach the cache entry
  // "hero.ab".
  const std::string lower = LowerBundleName(AbName(abName));
  BundlePtr bundle;
  if (auto it = assetBundles.find(lower); it != assetBundles.end())
    bundle = it->second;
  else
    bundle = LoadAssetBundle(lower);
  if (!bundle) return nullptr;
  AssetPtr asset = bundle->LoadAsset(assetName);
  // An asset of another kind is reported as null, though it stays decoded inside its bundle.
  return asset && asset->kind == kind ? asset : nullptr;
}

BundleResManager::AssetPtr BundleResManager::LoadPrefab(const std::string& abName, const std::string& prefabName) {
  VEYRUN_HOTFIX(&BundleResManager::LoadPrefab, abName, prefabName);
  // The cache is keyed by the prefab's name alone, so abName plays no part once that name is
  // cached.
  if (auto it = prefabs.find(prefabName); it != prefabs.end()) return it->second;
  BundlePtr bundle;
  // No suffix is added here as it is in LoadRes, so abName must be the full bundle name.
  if (auto it = assetBundles.find(abName); it != assetBundles.end())
    bundle = it->second;
  else
    bundle = LoadAssetBundle(abName);
  if (!bundle) return nullptr;
  AssetPtr asset = bundle->LoadAsset(prefabName);
  // Checked before caching, so prefabs receives only assets of the prefab kind from here.
  if (!asset || asset->kind != Assets::AssetKind::Prefab) return nullptr;
  prefabs[prefabName] = asset;
  return asset;
}

BundleResManager::AssetPtr BundleResManager::GetPrefab(const std::string& prefabName) {
  VEYRUN_HOTFIX(&BundleResManager::GetPrefab, prefabName);
  // A pure cache lookup that loads nothing: null means the prefab isn't cached, not that it
  // doesn't exist.
  auto it = prefabs.find(prefabName);
  return it == prefabs.end() ? nullptr : it->second;
}

void BundleResManager::LoadScene(const std::string& sceneName) {
  VEYRUN_HOTFIX(&BundleResManager::LoadScene, sceneName);
  // The bundle is opened before the scene is requested. The scene is requested even if this gives
  // null.
  BundlePtr bundle = LoadAssetBundle(sceneName + ".ab");
  Engine::SceneManager::LoadScene(sceneName);
  // The cache entry stays, unloaded: later lookups of it find no assets.
  if (bundle) bundle->Unload(false);
}

void BundleResManager::LoadSceneAsync(const std::string& sceneName, BundlePtr& bundle) {
  VEYRUN_HOTFIX(&BundleResManager::LoadSceneAsync, sceneName, bundle);
  const std::string path = GetAssetBundleFilePath(sceneName + ".ab");
  // Handed back through the reference and, unlike in LoadScene, left loaded, so unloading it is up
  // to the caller. Without a file the caller gets null and the scene is still requested.
  bundle = FileExists(path) ? LoadAssetBundle(sceneName + ".ab") : nullptr;
  Engine::SceneManager::LoadScene(sceneName);
}

void BundleResManager::UnloadAll(bool unloadTrue) {
  VEYRUN_HOTFIX(&BundleResManager::UnloadAll, unloadTrue);
  prefabs.clear();
  // Each bundle is unloaded before the cache is emptied because a caller may still hold a pointer
  // to it; such a bundle then finds no assets. The manifest and bundleStrings stay, so bundles can
  // be opened again afterwards without another LoadManifest.
  for (auto& [name, bundle] : assetBundles)
    if (bundle) bundle->Unload(unloadTrue);
  assetBundles.clear();
}

}  // namespace Veyrun
