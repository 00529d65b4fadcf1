#pragma once
// The legacy bundle layout: plain bundle files (data at offset 0) described by one manifest
// bundle, updated copies in the persistent folder over the ones shipped in streaming assets.
//
//   <persistent>/AssetBundle/<lower-case bundle name>   read first
//   <streaming>/AssetBundle/<lower-case bundle name>    otherwise
//   .../AssetBundle/AssetBundle                         the manifest bundle; its text asset
//                                                       "AssetBundleManifest" has one line per
//                                                       bundle: name, then a tab before each of
//                                                       its dependencies (all levels)
//
// Bundle and file names come from manifests, tables and scripts: a name with "..", an absolute
// path, "\\", NUL or anything else resolving outside its root is refused with a log line and the
// load fails. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/Bundle.h"

namespace Veyrun {

// The legacy manifest: every bundle name in order, and each one's dependencies.
class AssetBundleManifest {
 public:
  // Lines with a bad name are skipped with a log line naming the line.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text);

  const std::vector<std::string>& GetAllAssetBundles() const;
  // As the manifest lists them (all levels); empty for an unknown name.
  std::vector<std::string> GetAllDependencies(const std::string& name) const;

 private:
  std::vector<std::string> bundles_;
  std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
};

// One opened bundle file. Decoded assets are kept, so a name yields the same object each time.
class AssetBundle {
 public:
  using AssetPtr = std::shared_ptr<const Assets::Asset>;

  // Null for a missing file; null with the reason logged for a file that does not open as a bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string name);

  const std::string& name() const { return name_; }
  bool IsLoaded() const { return parsed_.has_value(); }
  // The assets' paths as packed, in bundle order.
  std::vector<std::string> GetAllAssetNames() const;
  // By packed path, by the path without its extension, or by its file name without extension;
  // null when absent, unloaded or not decodable (logged).
  AssetPtr LoadAsset(const std::string& assetName);
  // The asset of the first name; null for an empty or unloaded bundle.
  AssetPtr LoadFirstAsset();
  // Drops the container; objects already handed out live on with their holders. With
  // `unloadAllLoadedObjects` the bundle also forgets the assets it decoded.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::string name_;
  std::optional<Assets::ParsedBundle> parsed_;
  std::map<std::string, AssetPtr, std::less<>> loaded_;
};

struct BundleResRequest {
  bool isDone = false;
  std::shared_ptr<AssetBundle> asset;
};

class BundleResManager {
 public:
  using AssetPtr = std::shared_ptr<const Assets::Asset>;
  using BundlePtr = std::shared_ptr<AssetBundle>;

  // Sets the two roots.
  BundleResManager();

  static inline std::string streamingAssetsPath;
  static inline std::string persistentDataPath;
  static inline std::shared_ptr<AssetBundleManifest> assetBundleManifest;
  static inline std::vector<std::string> bundleStrings;
  static inline std::map<std::string, BundlePtr, std::less<>> assetBundles;
  static inline std::map<std::string, AssetPtr, std::less<>> prefabs;

  static void LoadManifest();
  static std::string GetAssetBundleManifestPath();
  // "" (logged) for a refused name.
  static std::string GetAssetBundleFilePath(const std::string& name);
  static std::string GetFilePath(const std::string& filename);
  static BundlePtr LoadAssetBundle(const std::string& name);
  static BundlePtr LoadAssetBundleImmediate(const std::string& name);
  static std::vector<BundlePtr> LoadPath(const std::string& path);
  // The named asset when it is of `kind`; null without a bundle.
  static AssetPtr LoadRes(const std::string& abName, const std::string& assetName, Assets::AssetKind kind);
  static AssetPtr LoadPrefab(const std::string& abName, const std::string& prefabName);
  static AssetPtr GetPrefab(const std::string& prefabName);
  static void LoadScene(const std::string& sceneName);
  // Loads the scene's bundle into `bundle` when its file exists (else null) and asks the engine
  // for the scene, which it loads at the end of the frame.
  static void LoadSceneAsync(const std::string& sceneName, BundlePtr& bundle);
  static void UnloadAll(bool unloadTrue = false);

 private:
  static void SetRoots();
};

// ASCII lower case, as bundle names are compared.
std::string LowerBundleName(std::string_view name);

// root / relative when `relative` is a safe relative path that stays under root, links
// followed; nullopt otherwise.
std::optional<std::filesystem::path> ResolveInsideRoot(const std::filesystem::path& root, std::string_view relative);

}  // namespace Veyrun
