#pragma once
// What the cut-scene controllers of the exploration map and of the small walkable maps share when
// they bind a timeline's "Map_" outputs to a cell and set its sounds by the settings: the target
// an output names, the part of a cell an output of a given type binds to, and the volumes and
// switches by the tag of a sound's object.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class GameObject;
class Object;
class PlayableDirector;
class Transform;
struct PlayableBinding;
struct TimelineTargetType;
}  // namespace Veyrun::Engine

namespace Veyrun {

namespace AStarSpace {
class Node;
}
class AudioManager;
class ConfigVoBase;
struct StaticTanSuoMapEventVo;

namespace TimelineBinding {

inline constexpr const char* kMatPropChangerType = "MatPropChanger";
inline constexpr const char* kSkeletonType = "SkeletonAnimation";

// The start condition "x|y|r" of a row that starts near a grid cell: the cell and the radius, or
// false (logged with `who` and the row) for any other text.
bool ReadNearStart(const StaticTanSuoMapEventVo& row, std::string_view who, Engine::Vector2& cell, float& radius);
// Whether `node` is near enough: the radius is compared with the squared distance in grid cells.
bool IsNear(const AStarSpace::Node& node, Engine::Vector2 cell, float radius);

// The target name of a "Map_" output (its second part), or empty for any other output.
std::string_view MapTarget(std::string_view stream);

// Each "Map_" output of the player's timeline whose name splits at "_" into two parts or more,
// with those parts; nothing without a player or a timeline.
void ForEachMapOutput(
    Engine::PlayableDirector* director,
    const std::function<void(const Engine::PlayableBinding& output, const std::vector<std::string_view>& parts)>& fn);

// Unbinds every "Map_" output whose target name is `name`.
void Unbind(Engine::PlayableDirector* director, std::string_view name);

// The parts of a cell an output may bind to.
struct CellParts {
  Engine::GameObject* object = nullptr;
  Engine::Transform* rotation = nullptr;  // the turning part
  Engine::Transform* bubble = nullptr;    // the talk-bubble anchor
  Engine::Object* changer = nullptr;      // the material changer
};

// What a cell gives an output of `type`; `parts` is the split output name; null when nothing fits.
Engine::Object* CellTarget(const CellParts& cell, const Engine::TimelineTargetType& type,
                           const std::vector<std::string_view>& parts);

// Every audio source below `root` (inactive ones too) into `sources`, which it replaces.
void GatherSounds(Engine::GameObject& root, std::vector<Engine::Ref<Engine::AudioSource>>& sources);

// Volume and switch of the sounds whose object carries `tag`.
struct SoundRow {
  std::string_view tag;
  float AudioManager::*volume;
  bool ConfigVoBase::*open;
};

// Sets every source by the row of its object's tag; the last row serves every other tag. The
// volume is the row's times the total volume; a source is muted unless its switch and the
// master switch are on. Volumes come from the audio manager, switches from the saved settings.
void ApplySounds(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, std::span<const SoundRow> rows);

}  // namespace TimelineBinding
}  // namespace Veyrun
