/*
 * Decides whether an asset that was not found is logged as a warning or an error. Owners declare
 * optional paths, counted in one shared map until their scopes end; Log asks NotShipped, which
 * reads that map and then the prefab registry.
 */
#include "framework/assets/MissingAssets.h"

#include <map>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Declarations per path: two owners may declare one.
std::map<std::string, int, std::less<>>& Optional() {
  static std::map<std::string, int, std::less<>> paths;
  return paths;
}

}  // namespace

void MissingAssets::DeclareOptional(InstallScope& scope, std::string path) {
  VEYRUN_HOTFIX(&MissingAssets::DeclareOptional, scope, path);
  Optional()[path] += 1;
  // With two scopes declaring one path the count is 2; the first to end leaves 1 and the path
  // stays optional, the second removes it.
  scope.OnEnd([path] {
    auto it = Optional().find(path);
    if (it != Optional().end() && --it->second == 0) Optional().erase(it);
  });
}

bool MissingAssets::NotShipped(std::string_view path, Assets::AssetKind kind) {
  VEYRUN_HOTFIX(&MissingAssets::NotShipped, path, kind);
  if (Optional().count(path)) return true;
  // A template is code: one that no code registers is art this package does not carry.
  return kind == Assets::AssetKind::Prefab && !Assets::PrefabRegistry::Contains(path);
}

void MissingAssets::Log(std::string_view path, Assets::AssetKind kind, bool listed, const std::string& text) {
  VEYRUN_HOTFIX(&MissingAssets::Log, path, kind, listed, text);
  // A listed asset is an error even when its path was declared optional.
  if (listed || !NotShipped(path, kind)) {
    Engine::Debug::LogError(text);
  } else if (Optional().count(path)) {
    Engine::Debug::LogWarning(text + " (optional: this build ships none)");
  } else {
    Engine::Debug::LogWarning(text + " (art this package does not ship: no code registers this prefab)");
  }
}

}  // namespace Veyrun
