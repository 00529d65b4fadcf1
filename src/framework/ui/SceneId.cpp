/*
 * Expands the scene list macro into a constant table and answers lookups on it. Numbers are found
 * by bisection, which is why the table's order is checked at compile time; names are found by a
 * linear scan. The returned views and the span point into static data, so they stay valid for the
 * whole run.
 */
#include "framework/ui/SceneId.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

#define VEYRUN_3D_SCENE_ROW(name, id, folder) SceneEntry{Scenes::name, #name, folder},
constexpr SceneEntry kScenes[] = {VEYRUN_3D_SCENE_IDS(VEYRUN_3D_SCENE_ROW)};
#undef VEYRUN_3D_SCENE_ROW

constexpr bool InValueOrder() {
  for (std::size_t i = 1; i < std::size(kScenes); ++i) {
    // Equal neighbours fail as well, so a repeated number stops the build.
    if (kScenes[i - 1].code >= kScenes[i].code) return false;
  }
  return true;
}

static_assert(InValueOrder(), "3D scene ids must be listed in rising order, each number once");

const SceneEntry* Find(int32_t id) {
  const auto it = std::ranges::lower_bound(kScenes, id, {}, &SceneEntry::code);
  // lower_bound stops at the first code not below the id, so equality must be tested: 8 lands on 9
  // and gives null.
  return it != std::end(kScenes) && it->code == id ? &*it : nullptr;
}

}  // namespace

std::optional<int32_t> SceneIds::Parse(std::string_view memberName) {
  VEYRUN_HOTFIX(&SceneIds::Parse, memberName);
  const auto it = std::ranges::find(kScenes, memberName, &SceneEntry::name);
  if (it != std::end(kScenes)) return it->code;
  Engine::Debug::LogError("_3DSceneID has no member named \"" + std::string(memberName) + "\"");
  return std::nullopt;
}

std::string_view SceneIds::Name(int32_t id) {
  VEYRUN_HOTFIX(&SceneIds::Name, id);
  const SceneEntry* entry = Find(id);
  return entry ? entry->name : std::string_view{};
}

std::string SceneIds::GetSceneString(int32_t sceneId) {
  VEYRUN_HOTFIX(&SceneIds::GetSceneString, sceneId);
  const SceneEntry* entry = Find(sceneId);
  // Id 4 gives "3DScene/HeroScene/HeroShenHuaScene"; 0 and 100 have no folder and end here.
  if (!entry || entry->folder.empty()) return "";
  std::string path = "3DScene/";
  path += entry->folder;
  path += '/';
  path += entry->name;
  return path;
}

std::span<const SceneEntry> SceneIds::All() {
  VEYRUN_HOTFIX(&SceneIds::All);
  return kScenes;
}

}  // namespace Veyrun
