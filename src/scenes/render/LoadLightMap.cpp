/*
 * Restores a scene's baked lighting in two stages and records it for the asset. Awake installs the
 * light-map list and then points the recorded renderers into it; Start batches those renderers by
 * light map. Both stages walk infos and pass over entries that Usable rejects. The capture methods
 * work the other way, filling the same fields from the live scene.
 */
#include "scenes/render/LoadLightMap.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/SceneLighting.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

std::string Named(const Engine::Object& object) { return "\"" + object.name() + "\""; }

// Depth first below `parent`: every static, active object with a renderer, and on below each child.
void Capture(const Engine::GameObject& parent, std::vector<LightMapInfo>& out) {
  for (const auto& child : parent.children()) {
    // A child that is not static or not active is passed over itself, yet its own children are
    // still visited. The starting object's renderer is never recorded, as the walk begins with its
    // children.
    if (child->isStatic && child->activeSelf())
      if (Engine::Renderer* renderer = child->GetComponent<Engine::Renderer>())
        out.push_back({renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset});
    Capture(*child, out);
  }
}

// An info that can be applied; with `log`, what is wrong with one that cannot is logged.
bool Usable(const LoadLightMap& owner, const LightMapInfo& info, bool log) {
  const size_t lightmaps = owner.lightmapColorTextures.size();
  std::string fault;
  if (!info.renderer)
    fault = "a light-map info whose renderer is gone";
  else if (info.lightmapIndex >= static_cast<int>(lightmaps))
    fault = "the light-map info of " + Named(*info.renderer->gameObject()) + " names light map " +
            std::to_string(info.lightmapIndex) + ", past the scene's " + std::to_string(lightmaps) + " light maps";
  if (fault.empty()) return true;
  if (log) Engine::Debug::LogWarning("LoadLightMap on " + Named(*owner.gameObject()) + ": " + fault + "; skipped");
  return false;
}

}  // namespace

void LoadLightMap::Awake() {
  VEYRUN_HOTFIX(&LoadLightMap::Awake, this);
  LoadLightmapDatas();
  SetRendererLightmap();
}

// Batching waits for Start because Awake must first have given the renderers their index and
// scale-offset.
void LoadLightMap::Start() {
  VEYRUN_HOTFIX(&LoadLightMap::Start, this);
  SetSPRBatch();
}

void LoadLightMap::LoadLightmapDatas() {
  VEYRUN_HOTFIX(&LoadLightMap::LoadLightmapDatas, this);
  const size_t colours = lightmapColorTextures.size();
  const size_t directions = lightmapDirTextures.size();
  if (colours != directions)
    Engine::Debug::LogWarning("LoadLightMap on " + Named(*gameObject()) + ": " + std::to_string(colours) +
                              " light-map colour textures but " + std::to_string(directions) +
                              " direction textures; light maps past the last direction texture have none, and"
                              " direction textures past the last colour one are unused");
  // The colour array sets the length. With 3 colours and 2 directions the list has 3 entries and
  // entry 2 has no direction; with 2 colours and 3 directions the last direction is ignored.
  std::vector<Engine::LightmapData> list(colours);
  for (size_t i = 0; i < colours; ++i) {
    list[i].lightmapColor = lightmapColorTextures[i];
    if (i < directions) list[i].lightmapDir = lightmapDirTextures[i];
  }
  Engine::LightmapSettings::SetLightmaps(std::move(list));
}

void LoadLightMap::SetRendererLightmap() {
  VEYRUN_HOTFIX(&LoadLightMap::SetRendererLightmap, this);
  for (const LightMapInfo& info : infos) {
    // Faults are logged here and not in SetSPRBatch, so a bad info is reported once per load.
    if (!Usable(*this, info, true)) continue;
    info.renderer->lightmapIndex = info.lightmapIndex;
    info.renderer->lightmapScaleOffset = info.lightmapScaleOffset;
  }
}

void LoadLightMap::SetSPRBatch() {
  VEYRUN_HOTFIX(&LoadLightMap::SetSPRBatch, this);
  // Groups in the order their index first appears, objects in info order.
  std::vector<std::pair<int, std::vector<Engine::GameObject*>>> groups;
  for (const LightMapInfo& info : infos) {
    if (!Usable(*this, info, false)) continue;
    auto group = groups.begin();
    while (group != groups.end() && group->first != info.lightmapIndex) ++group;
    // A group is created just before its first object is added, so none is empty and front() below
    // is valid. Indices 0, 2, 0 give group 0 with the first and third objects, and group 2 with
    // the second.
    if (group == groups.end()) group = groups.insert(groups.end(), {info.lightmapIndex, {}});
    group->second.push_back(info.renderer->gameObject());
  }
  for (const auto& [index, objects] : groups) Engine::StaticBatchingUtility::Combine(objects, objects.front());
}

void LoadLightMap::SettingLightMapToNull() {
  VEYRUN_HOTFIX(&LoadLightMap::SettingLightMapToNull, this);
  lightmapColorTextures.clear();
  lightmapDirTextures.clear();
  // Both arrays grow by one per entry, so they end with equal lengths even where an entry has no
  // direction picture.
  for (const Engine::LightmapData& data : Engine::LightmapSettings::lightmaps()) {
    lightmapColorTextures.push_back(data.lightmapColor);
    lightmapDirTextures.push_back(data.lightmapDir);
  }
  CaptureRenderers();
}

void LoadLightMap::CaptureRenderers() {
  VEYRUN_HOTFIX(&LoadLightMap::CaptureRenderers, this);
  // Cleared first, so that a repeated capture does not record the renderers twice.
  infos.clear();
  Capture(*gameObject(), infos);
}

}  // namespace Veyrun
