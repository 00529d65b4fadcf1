/*
 * Decides by text alone whether a name or path may be used, and joins accepted relative paths to a
 * root. IsSafeToken narrows IsSafeFileName by length, while ResolveUnder builds on IsSafeLocation
 * and checks the joined result once more.
 */
#include "platform/assets/PathRules.h"

#include <algorithm>

namespace Veyrun::Assets {
namespace {

bool TokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

bool IsSafeLocation(std::string_view location) {
  if (location.empty() || location.size() > 1024) return false;
  if (location.find('\0') != std::string_view::npos || location.find('\\') != std::string_view::npos) return false;
  if (location.front() == '/' || location.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, equal to the size,
  // and finds an empty segment. For "a" start becomes 2, past the size of 1, and the loop ends.
  while (start <= location.size()) {
    size_t end = location.find('/', start);
    if (end == std::string_view::npos) end = location.size();
    std::string_view segment = location.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsSafeFileName(std::string_view name) {
  return !name.empty() && name.size() <= 128 && name.front() != '.' && std::all_of(name.begin(), name.end(), TokenChar);
}

bool IsSafeToken(std::string_view token) { return token.size() <= 64 && IsSafeFileName(token); }

std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative) {
  if (root.empty() || !IsSafeLocation(relative)) return std::nullopt;
  std::filesystem::path base = root.lexically_normal();
  std::filesystem::path full = (base / std::filesystem::path(std::string(relative))).lexically_normal();
  auto rel = full.lexically_relative(base);
  // A first element of ".." means the normalized path climbed out of base.
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return full;
}

}  // namespace Veyrun::Assets
