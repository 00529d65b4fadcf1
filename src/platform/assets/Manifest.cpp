/*
 * Turns manifest text into a checked Manifest with fast lookups, and back into text. Parsing
 * splits the text into lines and tab-separated fields, fills the bundle and asset lists, then lets
 * one final pass validate them together and build the lookup tables. That pass must run again
 * whenever the lists change, because the lookups store positions in them. The small helpers at the
 * end give the file names and the signed version text that both sides of the exchange must form
 * identically.
 */
#include "platform/assets/Manifest.h"

#include <algorithm>
#include <charconv>

#include "platform/assets/PathRules.h"

namespace Veyrun::Assets {
namespace {

constexpr std::string_view kHeader = "VEYRUN-MANIFEST 1";
constexpr uint64_t kMaxBundleSize = uint64_t{1} << 40;

// Keeps empty fields: "a", tab, tab, "b" gives three, and empty input gives one. The views point
// into `line`, whose text must outlive them.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t end = line.find(separator, start);
    if (end == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

// Upper case is refused because hashes are later compared as text with the lower-case output of
// Sha256Hex.
bool IsSha256Hex(std::string_view s) {
  return s.size() == 64 &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::string WithoutExtension(std::string_view assetPath) {
  size_t slash = assetPath.rfind('/');
  size_t segment = slash == std::string_view::npos ? 0 : slash + 1;
  size_t dot = assetPath.rfind('.');
  // A dot counts only after the first character of the last segment: in "a.b/c" the dot is at 1
  // and the segment starts at 4, so the path stays whole, as does "a/.c" with both at 2.
  if (dot == std::string_view::npos || dot <= segment) return std::string(assetPath);
  return std::string(assetPath.substr(0, dot));
}

const AssetInfo* Manifest::FindLocation(std::string_view location) const {
  auto it = byLocation_.find(std::string(location));
  // The map holds a position, not a pointer, so it stays right when the Manifest is copied or
  // moved.
  return it == byLocation_.end() ? nullptr : &assets[it->second];
}

const BundleInfo* Manifest::FindBundle(std::string_view name) const {
  auto it = byBundle_.find(std::string(name));
  return it == byBundle_.end() ? nullptr : &bundles[it->second];
}

bool Manifest::Index(std::string* error) {
  byLocation_.clear();
  byBundle_.clear();
  if (!IsSafeToken(packageName)) return Fail(error, "bad package name");
  if (!IsSafeToken(version)) return Fail(error, "bad version");
  // Bundles go first, since the asset loop looks up each asset's bundle in the table built here.
  for (size_t i = 0; i < bundles.size(); ++i) {
    const auto& b = bundles[i];
    if (!IsSafeFileName(b.name)) return Fail(error, "bad bundle name \"" + b.name + "\"");
    if (b.size > kMaxBundleSize) return Fail(error, "bundle too large: " + b.name);
    if (!IsSha256Hex(b.sha256)) return Fail(error, "bad hash of bundle " + b.name);
    if (!byBundle_.emplace(b.name, i).second) return Fail(error, "bundle listed twice: " + b.name);
  }
  for (size_t i = 0; i < assets.size(); ++i) {
    const auto& a = assets[i];
    if (!IsSafeLocation(a.assetPath)) return Fail(error, "bad asset path \"" + a.assetPath + "\"");
    if (!byBundle_.count(a.bundle)) return Fail(error, "asset " + a.assetPath + " names unknown bundle " + a.bundle);
    if (!byLocation_.emplace(a.assetPath, i).second) return Fail(error, "asset listed twice: " + a.assetPath);
  }
  // Locations without extension must stay unambiguous.
  for (size_t i = 0; i < assets.size(); ++i) {
    // Runs once all full paths are in, so a stem also collides with another asset's full path.
    // "ui/a.png" and "ui/a.bin" both give "ui/a", and the second is refused.
    std::string stem = WithoutExtension(assets[i].assetPath);
    if (stem == assets[i].assetPath) continue;
    auto [it, inserted] = byLocation_.emplace(stem, i);
    if (!inserted && it->second != i) return Fail(error, "two assets share the location " + stem);
  }
  return true;
}

// Writes the form ParseManifest reads. Values are not escaped, so they must hold no tab or
// newline.
std::string EncodeManifest(const Manifest& m) {
  std::string out(kHeader);
  out += "\npackage\t" + m.packageName + "\nversion\t" + m.version + "\n";
  for (const auto& b : m.bundles) out += "bundle\t" + b.name + "\t" + std::to_string(b.size) + "\t" + b.sha256 + "\n";
  for (const auto& a : m.assets)
    out += "asset\t" + a.assetPath + "\t" + a.bundle + "\t" + std::string(KindName(a.kind)) + "\n";
  return out;
}

std::optional<Manifest> ParseManifest(std::string_view text, std::string* error) {
  if (text.size() > (size_t{64} << 20)) {
    Fail(error, "manifest too large");
    return std::nullopt;
  }
  auto lines = Split(text, '\n');
  // The whole line must match, so another format number or a "\r" before the newline is refused.
  if (lines.empty() || lines.front() != kHeader) {
    Fail(error, "not a manifest (bad header)");
    return std::nullopt;
  }
  Manifest m;
  bool havePackage = false, haveVersion = false;
  for (size_t n = 1; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.empty()) {
      if (n + 1 == lines.size()) break;  // the final newline
      Fail(error, "empty line " + std::to_string(n + 1));
      return std::nullopt;
    }
    auto f = Split(line, '\t');
    auto bad = [&](std::string_view why) {
      Fail(error, "line " + std::to_string(n + 1) + ": " + std::string(why));
      return std::nullopt;
    };
    // Records may come in any order. A second package or version line fails its flag test and ends
    // in the last branch as an error.
    if (f[0] == "package" && f.size() == 2 && !havePackage) {
      m.packageName = f[1];
      havePackage = true;
    } else if (f[0] == "version" && f.size() == 2 && !haveVersion) {
      m.version = f[1];
      haveVersion = true;
    } else if (f[0] == "bundle" && f.size() == 4) {
      BundleInfo b{std::string(f[1]), 0, std::string(f[3])};
      auto [ptr, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), b.size);
      // The number must fill the field: "12x" stops early, "-1" does not parse as unsigned, and a
      // value beyond 64 bits sets `ec`.
      if (ec != std::errc() || ptr != f[2].data() + f[2].size() || f[2].empty()) return bad("bad bundle size");
      m.bundles.push_back(std::move(b));
    } else if (f[0] == "asset" && f.size() == 4) {
      auto kind = KindFromName(f[3]);
      if (!kind) return bad("unknown kind");
      m.assets.push_back(AssetInfo{std::string(f[1]), std::string(f[2]), *kind});
    } else {
      return bad("unknown or repeated record");
    }
  }
  if (!havePackage || !haveVersion) {
    Fail(error, "package or version missing");
    return std::nullopt;
  }
  if (!m.Index(error)) return std::nullopt;
  return m;
}

std::string VersionFileName(std::string_view packageName) { return std::string(packageName) + "_version.txt"; }

std::string ManifestFileName(std::string_view packageName, std::string_view version) {
  return std::string(packageName) + "_" + std::string(version) + ".manifest";
}

std::string SignatureFileName(std::string_view fileName) { return std::string(fileName) + ".sig"; }

std::string VersionSignedText(std::string_view packageName, std::string_view version) {
  // The newlines keep the parts apart: "ab" with "c" and "a" with "bc" give different texts.
  return "VEYRUN-VERSION 1\n" + std::string(packageName) + "\n" + std::string(version) + "\n";
}

}  // namespace Veyrun::Assets
