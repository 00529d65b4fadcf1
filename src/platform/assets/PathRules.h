#pragma once
// What may reach the file system. Asset locations come from tables and scripts, bundle and
// version names from downloaded manifests: all are checked here before any path is built.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Veyrun::Assets {

// A relative "a/b/c" path: not empty, no NUL, no "\\", no leading "/", no drive prefix,
// no empty, "." or ".." segment.
bool IsSafeLocation(std::string_view location);
// One file name of [A-Za-z0-9._-], not starting with ".", at most 128 bytes.
bool IsSafeFileName(std::string_view name);
// A package name or version text: [A-Za-z0-9._-], 1 to 64 bytes, not starting with ".".
bool IsSafeToken(std::string_view token);
// root / relative, or nullopt unless `relative` is safe and the result stays under root.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative);

}  // namespace Veyrun::Assets
