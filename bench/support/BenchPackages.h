#pragma once
// Signed packages written into a fresh temporary folder, and the asset manager over them as the
// desktop simulation reads them, for the benchmarks that load through the real asset manager.

#include <string>
#include <vector>

#include "platform/assets/Bundle.h"

namespace Veyrun {
class YooAssetManager;
}

namespace Veyrun::Bench {

// Entries of the default package (asset paths below "Assets/PackageResources/", extension
// included) and of the hot-fix package (below its root for Android, version 1). A package without
// entries gets a placeholder text.
struct PackageFiles {
  std::vector<Assets::BundleEntry> shipped;
  std::vector<Assets::BundleEntry> hotfix;
};

// The entry of a prefab registered at `path` (Assets::PrefabRegistry).
Assets::BundleEntry PrefabEntry(const std::string& path);

// Writes both packages under a folder named for `name` and this process and points the asset
// settings at it; false when a package cannot be written.
bool WritePackages(const std::string& name, const PackageFiles& files);

// The asset manager over the written packages, initialised (loads complete on a later frame when
// `async`, else within the call); null when the packages do not initialise within ten frames.
YooAssetManager* StartAssetManager(bool async);

}  // namespace Veyrun::Bench
