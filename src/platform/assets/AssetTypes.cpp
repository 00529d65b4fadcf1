/*
 * Maps asset kinds to their names and back through one table, and joins a base address and a file
 * name into a URL.
 */
#include "platform/assets/AssetTypes.h"

#include <array>
#include <utility>

namespace Veyrun::Assets {
namespace {

// The count must match the rows: a missing row would leave a zero kind with an empty name, which
// KindFromName("") would then find.
constexpr std::array<std::pair<AssetKind, std::string_view>, 6> kKindNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
    {AssetKind::Prefab, "prefab"},
    {AssetKind::Texture, "texture"},
    {AssetKind::SpriteAtlas, "atlas"},
    {AssetKind::AudioClip, "audio"},
}};

}  // namespace

std::string_view KindName(AssetKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "unknown";
}

std::optional<AssetKind> KindFromName(std::string_view name) {
  for (const auto& [k, n] : kKindNames)
    if (n == name) return k;
  return std::nullopt;
}

std::string RemoteServices::GetRemoteMainURL(std::string_view fileName) const {
  return mainBase + "/" + std::string(fileName);
}

std::string RemoteServices::GetRemoteFallbackURL(std::string_view fileName) const {
  return fallbackBase + "/" + std::string(fileName);
}

}  // namespace Veyrun::Assets
