/*
 * Helpers that connect a map event's timeline to objects on the map. Output names carry the
 * address: the text after "Map_" names the target, and further parts split by underscores pick a
 * piece of it. ForEachMapOutput finds and splits those names, CellTarget turns the parts and the
 * track's type into an object to bind, and Unbind clears a target's bindings again. The other
 * functions handle near-start parameters and the volume of the event's sounds.
 */
#include "exploration/world/events/TimelineBinding.h"

#include <string>

#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/pathfinding/Node.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::TimelineBinding {

using Kind = Engine::TimelineTargetType::Kind;

// "12|4|9" gives cell (12, 4) and radius 9. The outputs are written only after all three numbers
// parse, so on false the caller's values are unchanged.
bool ReadNearStart(const StaticTanSuoMapEventVo& row, std::string_view who, Engine::Vector2& cell, float& radius) {
  const std::vector<std::string_view> parts = TextScan::Split(row.startParam, '|');
  int32_t x = 0, y = 0, r = 0;
  if (parts.size() != 3 || !NumberParse::Int32(parts[0], x) || !NumberParse::Int32(parts[1], y) ||
      !NumberParse::Int32(parts[2], r)) {
    Engine::Debug::LogError(std::string(who) + ": map event " + std::to_string(row.id) + " startParam \"" +
                            row.startParam + "\" is not three integers x|y|r; it never starts");
    return false;
  }
  cell = {static_cast<float>(x), static_cast<float>(y)};
  radius = static_cast<float>(r);
  return true;
}

bool IsNear(const AStarSpace::Node& node, Engine::Vector2 cell, float radius) {
  // Computed in double, so that neither the difference nor its square can overflow an integer for
  // nodes far apart.
  const double dx = node.X - static_cast<double>(cell.x);
  const double dy = node.Y - static_cast<double>(cell.y);
  return dx * dx + dy * dy <= radius;
}

// "Map_boss_rotation" gives "boss"; a name without the prefix gives an empty view. The result
// points into the given stream name and is valid only as long as that text.
std::string_view MapTarget(std::string_view stream) {
  if (!stream.starts_with("Map_")) return {};
  const std::string_view rest = stream.substr(4);
  return rest.substr(0, TextScan::Find(rest, '_'));
}

// For "Map_boss_talkBubble_icon" the callback gets the parts Map, boss, talkBubble and icon. They
// are views into the output's name, so a callback that keeps them longer must copy them.
void ForEachMapOutput(
    Engine::PlayableDirector* director,
    const std::function<void(const Engine::PlayableBinding& output, const std::vector<std::string_view>& parts)>& fn) {
  if (!director || !director->playableAsset()) return;
  for (const Engine::PlayableBinding& output : director->playableAsset()->outputs()) {
    if (!output.streamName.starts_with("Map_")) continue;
    const std::vector<std::string_view> parts = TextScan::Split(output.streamName, '_');
    if (parts.size() >= 2) fn(output, parts);
  }
}

void Unbind(Engine::PlayableDirector* director, std::string_view name) {
  if (!director || !director->playableAsset()) return;
  for (const Engine::PlayableBinding& output : director->playableAsset()->outputs())
    if (output.streamName.starts_with("Map_") && MapTarget(output.streamName) == name &&
        director->GetGenericBinding(output.sourceObject))
      director->ClearGenericBinding(output.sourceObject);
}

void GatherSounds(Engine::GameObject& root, std::vector<Engine::Ref<Engine::AudioSource>>& sources) {
  sources.clear();
  for (Engine::AudioSource* source : root.GetComponentsInChildren<Engine::AudioSource>(true))
    sources.emplace_back(source);
}

// Null means that the cell has nothing fitting for this track; that covers a cell without an
// object, a missing component and a track type not handled here.
Engine::Object* CellTarget(const CellParts& cell, const Engine::TimelineTargetType& type,
                           const std::vector<std::string_view>& parts) {
  Engine::GameObject* go = cell.object;
  if (!go) return nullptr;
  switch (type.kind) {
    case Kind::Animator: return go->GetComponentInChildren<Engine::Animator>();
    case Kind::GameObject: return go;
    case Kind::Transform: {
      const std::string_view part = parts.size() > 2 ? parts[2] : std::string_view();
      if (part == "rotation") return cell.rotation;
      if (part != "talkBubble") return go->transform();
      // A fourth part names a child to search for from the cell's root transform. If it is missing
      // or not found, the bubble itself is the target.
      if (parts.size() > 3)
        if (Engine::Transform* child = Tools::FindChild(go->transform(), std::string(parts[3]))) return child;
      return cell.bubble;
    }
    case Kind::Named:
      if (type.IsNamed(kMatPropChangerType)) return cell.changer;
      if (type.IsNamed(kSkeletonType)) return go->GetComponentInChildren<Engine::SkeletonAnimation>();
      return nullptr;
    default: return nullptr;
  }
}

// The last row is the fallback for tags that match no earlier row, whatever its own tag is; among
// the earlier rows the first match wins. The order of the rows therefore matters.
void ApplySounds(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, std::span<const SoundRow> rows) {
  // The fallback row below is read with back(), which needs at least one row.
  if (rows.empty()) return;
  const AudioManager* audio = AudioManager::instance.Get();
  const DataPool* pool = DataPool::instance;
  // Stands in while no configuration is loaded, so the mute switches can still be read.
  static const ConfigVoBase defaults;
  const ConfigVoBase& config = pool && pool->configVo ? *pool->configVo : defaults;
  const float master = audio ? audio->totalVolume : 1;
  for (const auto& ref : sources) {
    Engine::AudioSource* source = ref.Get();
    if (!source) continue;
    const std::string& tag = source->gameObject()->tag();
    const SoundRow* row = &rows.back();
    for (const SoundRow& candidate : rows.first(rows.size() - 1))
      if (candidate.tag == tag) {
        row = &candidate;
        break;
      }
    // Each row names its volume member by pointer. A row volume of 0.5 with a total volume of 0.8
    // gives 0.4; without an audio manager both count as 1.
    source->volume = (audio ? audio->*row->volume : 1) * master;
    // A source sounds only when its row's own switch and the total switch are both on.
    source->mute = !(config.*row->open && config.totalSound);
  }
}

}  // namespace Veyrun::TimelineBinding
