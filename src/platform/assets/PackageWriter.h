#pragma once
// Writes a signed package tree: the bundles, "<Package>_<version>.manifest" with its ".sig",
// and "<Package>_version.txt" with its ".sig". Used by veyrun-packer and by tests.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Bundle.h"
#include "platform/assets/Manifest.h"

namespace Veyrun::Assets {

struct BundleSource {
  std::string name;  // file name of the bundle
  std::vector<BundleEntry> entries;
};

struct PackageSource {
  std::string packageName;
  std::string version;
  uint32_t offset = 32;
  std::string leading;  // what bytes 0 to offset-1 of each bundle hold
  std::vector<BundleSource> bundles;
};

// The manifest of `source` with the bundles' encoded bytes (same order as source.bundles).
Manifest BuildManifest(const PackageSource& source, std::vector<std::string>* encodedBundles);

// False with the reason for bad names, duplicate or ambiguous locations, a bad key or a write
// failure.
bool WritePackage(const PackageSource& source, const std::filesystem::path& outDir, std::string_view privateKeyHex,
                  std::string* error);

}  // namespace Veyrun::Assets
