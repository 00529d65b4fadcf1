#pragma once
// A bundle file: `offset` leading bytes that are never read (32 in the online layout, 0 in the
// legacy/web one), then the bundle data, all integers little-endian:
//   "VYBUNDL1"                         8 bytes
//   count                              u32
//   count × { pathLength u16, path, kind u8, dataOffset u64, dataSize u64 }
//   asset payloads
// dataOffset counts from the start of the bundle data. Every field is bounds-checked.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Veyrun::Assets {

struct BundleEntry {
  std::string assetPath;
  AssetKind kind = AssetKind::Bytes;
  std::string payload;
};

// `leading` fills bytes 0 to offset-1 (cut or padded with zeros).
std::string EncodeBundle(const std::vector<BundleEntry>& entries, uint32_t offset, std::string_view leading = {});

struct BundleIndexEntry {
  std::string assetPath;
  AssetKind kind = AssetKind::Bytes;
  uint64_t dataOffset = 0;
  uint64_t dataSize = 0;
};

struct ParsedBundle {
  std::string file;  // the whole file
  uint32_t offset = 0;
  std::vector<BundleIndexEntry> index;
  const BundleIndexEntry* Find(std::string_view assetPath) const;
  std::string_view Payload(const BundleIndexEntry& entry) const;
};

// nullopt with the reason when the file is shorter than the offset or its index is bad.
std::optional<ParsedBundle> ParseBundle(std::string file, uint32_t offset, std::string* error);
// Reads one bundle file (at most `limit` bytes) and parses it with its data at `offset`;
// nullopt with the reason when it is missing, unreadable, too large or bad.
std::optional<ParsedBundle> OpenBundleFile(const std::filesystem::path& path, uint32_t offset, std::string* error,
                                           uintmax_t limit = uintmax_t{1} << 30);

// Builds the asset record of one payload; nullopt with the reason when it does not parse.
// Payloads: text/bytes as is; prefab = the registered path; texture = "<w> <h>\n" + pixels
// ("<w> <h> 0\n": not readable); atlas = the atlas name, then one sprite name per line;
// audio = "<frequency> <channels> <samples>\n" + sample data.
std::optional<Asset> DecodeAsset(std::string assetPath, AssetKind kind, std::string_view payload, std::string* error);

}  // namespace Veyrun::Assets
