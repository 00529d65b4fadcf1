/*
 * Writes, parses and decodes bundles: `offset` leading bytes, then the magic, an entry count, the
 * index and the payloads in index order. OpenBundleFile reads a file and hands it to ParseBundle,
 * which checks the whole index before returning a bundle; Payload cuts out one entry's bytes, and
 * DecodeAsset turns such bytes into a typed asset. Positions in the index count from the magic,
 * not from the start of the file. EncodeBundle and ParseBundle each spell out the layout, so they
 * must change together.
 */
#include "platform/assets/Bundle.h"

#include <charconv>
#include <cstring>

#include "platform/assets/PathRules.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/assets/detail/FileIo.h"

namespace Veyrun::Assets {
namespace {

constexpr std::string_view kMagic = "VYBUNDL1";

// Lowest byte first: 0x1234 in 2 bytes is appended as 34, then 12.
void PutLe(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A bounds-checked little-endian reader.
struct Reader {
  std::string_view data;
  size_t pos = 0;
  bool Take(size_t n, std::string_view* out) {
    // `pos` never passes the end, so the subtraction cannot wrap, whereas pos + n could for a huge
    // n.
    if (n > data.size() - pos) return false;
    *out = data.substr(pos, n);
    pos += n;
    return true;
  }
  bool Le(int bytes, uint64_t* value) {
    std::string_view raw;
    if (!Take(static_cast<size_t>(bytes), &raw)) return false;
    *value = 0;
    // Walks from the last byte to the first, so the first ends up lowest: 34 12 gives 0x1234.
    for (int i = bytes - 1; i >= 0; --i) *value = (*value << 8) | static_cast<unsigned char>(raw[i]);
    return true;
  }
};

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Reads "<n> <n> ...\n" from the front of `text` into `values`; the rest goes to `rest`.
bool Header(std::string_view text, uint32_t* values, size_t count, std::string_view* rest) {
  size_t newline = text.find('\n');
  if (newline == std::string_view::npos) return false;
  std::string_view line = text.substr(0, newline);
  const char* p = line.data();
  const char* end = line.data() + line.size();
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) {
      if (p == end || *p != ' ') return false;
      ++p;
    }
    // Takes digits only: a sign, a second space or a number too large for 32 bits fails the
    // header.
    auto [next, ec] = std::from_chars(p, end, values[i]);
    if (ec != std::errc() || next == p) return false;
    p = next;
  }
  // Nothing may follow the last number, so "4 4 0" fails as a header of two and DecodeAsset can
  // try it as three.
  if (p != end) return false;
  *rest = text.substr(newline + 1);
  return true;
}

}  // namespace

std::string EncodeBundle(const std::vector<BundleEntry>& entries, uint32_t offset, std::string_view leading) {
  // A longer `leading` is cut and a shorter one padded with zeros, so the magic lands exactly at
  // `offset`.
  std::string out(leading.substr(0, offset));
  out.resize(offset, '\0');
  std::string index(kMagic);
  PutLe(index, entries.size(), 4);
  size_t indexSize = index.size();
  for (const auto& e : entries) indexSize += 2 + e.assetPath.size() + 1 + 8 + 8;
  // Payloads start where the index ends. One entry "a.txt" takes 2 + 5 + 1 + 8 + 8 = 24 bytes
  // after the 12 of magic and count, so its payload begins at 36.
  uint64_t dataOffset = indexSize;
  for (const auto& e : entries) {
    PutLe(index, e.assetPath.size(), 2);
    index += e.assetPath;
    PutLe(index, static_cast<uint8_t>(e.kind), 1);
    PutLe(index, dataOffset, 8);
    PutLe(index, e.payload.size(), 8);
    dataOffset += e.payload.size();
  }
  out += index;
  for (const auto& e : entries) out += e.payload;
  return out;
}

const BundleIndexEntry* ParsedBundle::Find(std::string_view assetPath) const {
  for (const auto& e : index)
    if (e.assetPath == assetPath) return &e;
  return nullptr;
}

std::string_view ParsedBundle::Payload(const BundleIndexEntry& entry) const {
  // The view points into `file` and holds only while this bundle keeps it. The index stores
  // positions rather than views, so it stays right when the bundle is moved.
  return std::string_view(file).substr(offset + entry.dataOffset, entry.dataSize);
}

std::optional<ParsedBundle> ParseBundle(std::string file, uint32_t offset, std::string* error) {
  if (file.size() < offset) {
    Fail(error,
         "file of " + std::to_string(file.size()) + " bytes is shorter than its offset " + std::to_string(offset));
    return std::nullopt;
  }
  ParsedBundle bundle;
  bundle.offset = offset;
  std::string_view data = std::string_view(file).substr(offset);
  Reader r{data};
  std::string_view magic;
  uint64_t count = 0;
  if (!r.Take(kMagic.size(), &magic) || magic != kMagic) {
    Fail(error, "bad bundle header");
    return std::nullopt;
  }
  // Each entry needs at least 19 bytes, which bounds the count before anything is reserved.
  if (!r.Le(4, &count) || count > (data.size() - r.pos) / 19) {
    Fail(error, "bad entry count");
    return std::nullopt;
  }
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t length = 0, kind = 0;
    std::string_view path;
    BundleIndexEntry e;
    if (!r.Le(2, &length) || !r.Take(length, &path) || !r.Le(1, &kind) || !r.Le(8, &e.dataOffset) ||
        !r.Le(8, &e.dataSize)) {
      Fail(error, "truncated index");
      return std::nullopt;
    }
    if (!IsSafeLocation(path)) {
      Fail(error, "bad asset path in index");
      return std::nullopt;
    }
    // The bounds mirror the values of AssetKind and are tested before the cast; a new kind needs
    // the upper one raised.
    if (kind < 1 || kind > 6) {
      Fail(error, "unknown kind in index");
      return std::nullopt;
    }
    e.assetPath = std::string(path);
    e.kind = static_cast<AssetKind>(kind);
    bundle.index.push_back(std::move(e));
  }
  // Known only once the last entry is read, which is why the payload ranges are checked in a
  // second pass.
  const uint64_t indexEnd = r.pos;
  for (const auto& e : bundle.index) {
    // The position is tested first so that the subtraction cannot wrap. With 39 bytes of data,
    // position 36 and size 3 pass, while size 4 is refused.
    if (e.dataOffset < indexEnd || e.dataOffset > data.size() || e.dataSize > data.size() - e.dataOffset) {
      Fail(error, "asset " + e.assetPath + " lies outside the bundle");
      return std::nullopt;
    }
  }
  // Moved last, because `data` and the reader view this string; the index holds its own copies of
  // the paths.
  bundle.file = std::move(file);
  return bundle;
}

std::optional<ParsedBundle> OpenBundleFile(const std::filesystem::path& path, uint32_t offset, std::string* error,
                                           uintmax_t limit) {
  auto data = detail::ReadFile(path, limit);
  if (!data) {
    Fail(error, "cannot read " + path.string());
    return std::nullopt;
  }
  return ParseBundle(std::move(*data), offset, error);
}

std::optional<Asset> DecodeAsset(std::string assetPath, AssetKind kind, std::string_view payload, std::string* error) {
  Asset asset;
  asset.kind = kind;
  asset.assetPath = std::move(assetPath);
  switch (kind) {
    case AssetKind::Text: asset.value = TextAsset{std::string(payload)}; break;
    case AssetKind::Bytes: asset.value = BytesAsset{std::string(payload)}; break;
    case AssetKind::Prefab: {
      // A payload with the tree header is registered under the asset's own path, which then serves
      // as the prefab path; any other payload is itself the path of a registered prefab.
      if (payload.starts_with(PrefabRegistry::kTreeHeader)) {
        if (!PrefabRegistry::RegisterTree(asset.assetPath, payload)) {
          Fail(error, "a described tree, and no tree builder is installed");
          return std::nullopt;
        }
        asset.value = PrefabAsset{asset.assetPath};
        break;
      }
      std::string path(payload);
      while (!path.empty() && (path.back() == '\n' || path.back() == '\r' || path.back() == ' ')) path.pop_back();
      if (!PrefabRegistry::Contains(path)) {
        Fail(error, "prefab \"" + path + "\" is not registered");
        return std::nullopt;
      }
      asset.value = PrefabAsset{std::move(path)};
      break;
    }
    case AssetKind::Texture: {
      // The third number is optional and defaults to 1, readable: "4 4" and "4 4 1" allow reading
      // back, "4 4 0" does not, and "4 4 2" is refused.
      uint32_t size[3] = {0, 0, 1};
      std::string_view rest;
      if (!Header(payload, size, 2, &rest) && (!Header(payload, size, 3, &rest) || size[2] > 1)) {
        Fail(error, "bad texture header");
        return std::nullopt;
      }
      asset.value = TextureAsset{size[0], size[1], std::string(rest), size[2] == 1};
      break;
    }
    case AssetKind::SpriteAtlas: {
      SpriteAtlasAsset atlas;
      size_t start = 0;
      bool first = true;
      // The first line is the name and each later non-empty line a sprite: "hud\r\ncoin\n\nheart"
      // gives the atlas hud with coin and heart. An empty first line leaves no name, and the atlas
      // is refused below.
      while (start < payload.size()) {
        size_t end = payload.find('\n', start);
        if (end == std::string_view::npos) end = payload.size();
        std::string_view line = payload.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first)
          atlas.name = std::string(line);
        else if (!line.empty())
          atlas.spriteNames.emplace_back(line);
        first = false;
        start = end + 1;
      }
      if (atlas.name.empty()) {
        Fail(error, "sprite atlas without a name");
        return std::nullopt;
      }
      asset.value = std::move(atlas);
      break;
    }
    case AssetKind::AudioClip: {
      uint32_t v[3];
      std::string_view rest;
      // `v` is read only after Header has filled it. Frequency and channels must not be zero, but
      // a clip of zero samples is accepted.
      if (!Header(payload, v, 3, &rest) || v[0] == 0 || v[1] == 0) {
        Fail(error, "bad audio clip header");
        return std::nullopt;
      }
      asset.value = AudioClipAsset{v[0], v[1], v[2], std::string(rest)};
      break;
    }
    default: Fail(error, "unknown kind"); return std::nullopt;
  }
  return asset;
}

}  // namespace Veyrun::Assets
