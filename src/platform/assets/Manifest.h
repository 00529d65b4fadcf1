#pragma once
// A package manifest: which bundle holds each asset, and each bundle's size and SHA-256.
// Text, one record per line, fields separated by tabs:
//   VEYRUN-MANIFEST 1
//   package <name>
//   version <version>
//   bundle  <file name> <size> <sha256 hex>
//   asset   <asset path> <bundle file name> <kind>
// The file's exact bytes are what the detached signature covers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Veyrun::Assets {

struct BundleInfo {
  std::string name;
  uint64_t size = 0;
  std::string sha256;
};

struct AssetInfo {
  std::string assetPath;
  std::string bundle;
  AssetKind kind = AssetKind::Bytes;
};

struct Manifest {
  std::string packageName;
  std::string version;
  std::vector<BundleInfo> bundles;
  std::vector<AssetInfo> assets;

  // By asset path, or by the path without its file extension.
  const AssetInfo* FindLocation(std::string_view location) const;
  const BundleInfo* FindBundle(std::string_view name) const;

  // Checks names, sizes, hashes, duplicates and references and builds the lookups; false with
  // the reason otherwise.
  bool Index(std::string* error);

 private:
  std::unordered_map<std::string, size_t> byLocation_;
  std::unordered_map<std::string, size_t> byBundle_;
};

std::string EncodeManifest(const Manifest& manifest);
// nullopt with the reason for anything malformed.
std::optional<Manifest> ParseManifest(std::string_view text, std::string* error);

// The path without the extension of its last segment ("a/b.c" -> "a/b"); unchanged without one.
std::string WithoutExtension(std::string_view assetPath);

// File names of a package's files.
std::string VersionFileName(std::string_view packageName);
std::string ManifestFileName(std::string_view packageName, std::string_view version);
std::string SignatureFileName(std::string_view fileName);
// What the version file's signature covers: the package name binds the version to its package.
std::string VersionSignedText(std::string_view packageName, std::string_view version);

}  // namespace Veyrun::Assets
