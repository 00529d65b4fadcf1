/*
 * Builds signed asset packages on disk and starts an asset manager for them. WritePackages signs
 * both packages with a key pair made for that call, then publishes the public key and the folders
 * through the global settings. It has to run before StartAssetManager, which takes no paths of its
 * own.
 */
#include "support/BenchPackages.h"

#include <filesystem>

#include <unistd.h>

#include "base/Settings.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Bench {

namespace fs = std::filesystem;

Assets::BundleEntry PrefabEntry(const std::string& path) { return {path + ".prefab", Assets::AssetKind::Prefab, path}; }

bool WritePackages(const std::string& name, const PackageFiles& files) {
  const fs::path root = fs::temp_directory_path() / ("veyrun-" + name + "-bench-" + std::to_string(::getpid()));
  // Clears what an earlier call with this name left, including its cache folder.
  fs::remove_all(root);
  auto key = Assets::GenerateKeyPair();
  if (!key) return false;
  const std::pair<const char*, const std::vector<Assets::BundleEntry>*> packages[] = {
      {YooAssetManager::kDefaultPackageName, &files.shipped},
      {YooAssetManager::kHotfixPackageName, &files.hotfix},
  };
  for (const auto& [packageName, entries] : packages) {
    // Compares addresses, not contents, so the two packages stay distinct even when both lists are
    // empty.
    const bool hotfix = entries == &files.hotfix;
    const std::string prefix = hotfix ? "Assets/HotfixResources2/Plat_Android_NONE/1/" : "Assets/PackageResources/";
    Assets::BundleSource bundle{std::string(packageName) + "_main.bundle", {}};
    for (const Assets::BundleEntry& entry : *entries)
      bundle.entries.push_back({prefix + entry.assetPath, entry.kind, entry.payload});
    if (bundle.entries.empty()) bundle.entries.push_back({prefix + "none.txt", Assets::AssetKind::Text, "-"});
    Assets::PackageSource source;
    source.packageName = packageName;
    source.version = "1";
    source.bundles.push_back(std::move(bundle));
    std::string error;
    if (!Assets::WritePackage(source, root / "shipped" / packageName, key->privateKeyHex, &error)) return false;
  }
  // Reached only once both packages are written, so a failure above leaves the previous settings
  // in place.
  Settings::Current().Set("assets.publicKey", key->publicKeyHex);
  Settings::Current().Set("assets.shippedRoot", (root / "shipped").string());
  Settings::Current().Set("assets.cacheRoot", (root / "cache").string());
  return true;
}

YooAssetManager* StartAssetManager(bool async) {
#ifdef VEYRUN_DEV_TOOLS
  YooAssetManager::SceneSettings settings{EPlayMode::EditorSimulateMode, async, false};
  auto* manager = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
  bool ready = false;
  manager->Init([&ready](bool ok) { ready = ok; });
  // `ready` is tested before each step: an Init that finishes within its call costs no frame, and
  // a slower one gets at most ten, about 0.17 s of simulated time.
  for (int i = 0; i < 10 && !ready; ++i) Engine::Player::Step(1.0 / 60.0);
  manager->onInitSuccess = nullptr;
  return ready ? manager : nullptr;
#else
  (void)async;
  return nullptr;  // the desktop simulation needs VEYRUN_DEV_TOOLS
#endif
}

}  // namespace Veyrun::Bench
