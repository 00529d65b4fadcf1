// The built-in resources of the resource manager and the asset name helper.

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/ResourceManager.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/PathRules.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace fs = std::filesystem;

namespace {

// 64 MiB, or 67,108,864 bytes. A file of exactly this size is still read; one byte more is
// refused.
constexpr uintmax_t kFileLimit = uintmax_t{64} << 20;

// Extensions match exactly, case included: "a.tex" is a texture, while "a.TEX" falls through to
// text.
constexpr std::array<std::pair<std::string_view, Assets::AssetKind>, 6> kExtensions{{
    {".prefab", Assets::AssetKind::Prefab},
    {".tex", Assets::AssetKind::Texture},
    {".atlas", Assets::AssetKind::SpriteAtlas},
    {".clip", Assets::AssetKind::AudioClip},
    {".bytes", Assets::AssetKind::Bytes},
    {".bin", Assets::AssetKind::Bytes},
}};

// A file with an unlisted extension, or with none, counts as text, so LoadAll for Text returns
// those files too.
Assets::AssetKind KindOfFile(const fs::path& file) {
  const std::string ext = file.extension().string();
  for (const auto& [e, kind] : kExtensions)
    if (ext == e) return kind;
  return Assets::AssetKind::Text;
}

// Held in a function so that the path is built on first use, even by code that runs during static
// initialisation. SetRoot writes through the same reference the loaders read.
fs::path& RootSlot() {
  static fs::path root;
  return root;
}

// The file's asset, its path relative to the root ("a/b.tex"); null and logged when unreadable.
BuiltinResources::AssetPtr ReadFileAsset(const fs::path& file, const std::string& relative) {
  std::error_code ec;
  // The size is checked before the read, so an oversized file is refused without being pulled into
  // memory.
  uintmax_t size = fs::file_size(file, ec);
  std::string data;
  if (!ec && size <= kFileLimit) {
    std::ifstream in(file, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer directly and leave its state alone, so this test
    // catches a file that did not open: failed, yet not at its end.
    if (!in.good() && !in.eof()) ec = std::make_error_code(std::errc::io_error);
  }
  if (ec || size > kFileLimit) {
    Engine::Debug::LogError("BuiltinResources: cannot read " + EscapeForLog(relative));
    return nullptr;
  }
  std::string error;
  auto asset = Assets::DecodeAsset(relative, KindOfFile(file), data, &error);
  if (!asset) {
    Engine::Debug::LogError("BuiltinResources: " + EscapeForLog(relative) + " unreadable: " + error);
    return nullptr;
  }
  return std::make_shared<const Assets::Asset>(std::move(*asset));
}

// "icons//" becomes "icons", so LoadAll can put exactly one slash between the folder and each
// file.
std::string TrimSlashes(std::string_view path) {
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

}  // namespace

std::string AssetName(const Assets::Asset& asset) {
  std::string_view path = asset.assetPath;
  size_t slash = path.rfind('/');
  // "ui/icons/a.tex" gives "a"; a path without a slash is taken whole before its extension is cut.
  return Assets::WithoutExtension(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void BuiltinResources::SetRoot(fs::path root) {
  VEYRUN_HOTFIX(&BuiltinResources::SetRoot, root);
  RootSlot() = std::move(root);
}

// The reference is to the live slot, so a later SetRoot shows through it.
const fs::path& BuiltinResources::Root() {
  VEYRUN_HOTFIX(&BuiltinResources::Root);
  return RootSlot();
}

BuiltinResources::AssetPtr BuiltinResources::Load(const std::string& path) {
  VEYRUN_HOTFIX(&BuiltinResources::Load, path);
  // A registered template wins over a file of the same path, and is found even when no folder is
  // set.
  if (Assets::PrefabRegistry::Contains(path))
    return std::make_shared<const Assets::Asset>(
        Assets::Asset{Assets::AssetKind::Prefab, path, Assets::PrefabAsset{path}});
  if (RootSlot().empty()) return nullptr;
  auto full = ResolveInsideRoot(RootSlot(), path);
  if (!full) {
    Engine::Debug::LogError("BuiltinResources: refused the path \"" + EscapeForLog(path) + "\"");
    return nullptr;
  }
  // The one file in that folder whose name without extension is the last segment; the first
  // in name order when there are several.
  std::error_code ec;
  const fs::path folder = full->parent_path();
  const std::string stem = full->filename().string();
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    // Only the last extension is cut for the comparison: "b.v2.tex" answers to "b.v2" and not to
    // "b".
    if (it->is_symlink(ec) || !it->is_regular_file(ec) || file.stem().string() != stem || !file.has_extension())
      continue;
    // Directory order is unspecified, so the smallest name is kept to make the choice stable:
    // "b.clip" is taken before "b.tex".
    if (!found || file.filename() < found->filename()) found = file;
  }
  if (!found) return nullptr;
  size_t slash = path.rfind('/');
  // The caller's folder part is kept and the found name put after it: "a/b" becomes "a/b.tex", and
  // plain "b" becomes "b.tex".
  std::string relative = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + found->filename().string();
  return ReadFileAsset(*found, relative);
}

// Searches files only; templates in the prefab registry are not listed here. A folder that cannot
// be opened gives an empty list without a log line.
std::vector<BuiltinResources::AssetPtr> BuiltinResources::LoadAll(const std::string& folder, Assets::AssetKind kind) {
  VEYRUN_HOTFIX(&BuiltinResources::LoadAll, folder, kind);
  std::vector<AssetPtr> assets;
  if (RootSlot().empty()) return assets;
  const std::string trimmed = TrimSlashes(folder);
  auto full = ResolveInsideRoot(RootSlot(), trimmed);
  if (!full) {
    Engine::Debug::LogError("BuiltinResources: refused the folder \"" + EscapeForLog(folder) + "\"");
    return assets;
  }
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
    // Links are not followed out of the folder.
    if (it->is_symlink(ec)) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec) && KindOfFile(it->path()) == kind) files.push_back(it->path());
  }
  // The walk's own order is unspecified; sorting makes the result the same on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // For the folder "icons/", a file in its subfolder "sub" is named "icons/sub/a.tex".
    std::string relative = trimmed + "/" + file.lexically_relative(*full).generic_string();
    // An unreadable file has been logged by ReadFileAsset and is left out; the others are still
    // returned.
    if (auto asset = ReadFileAsset(file, relative)) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace Veyrun
