#pragma once
// The footprint emitter in an avatar's model: the walk animation calls it each time a foot
// touches the ground; it leaves a footprint decal under that foot, turned to the avatar's
// facing, and plays the footstep sound. The decal and the sound follow the ground: on the
// exploration map the avatar switches them with the footprint layer under it, on the small
// walkable maps they stay as given. Until one of the `Init`s the step calls do nothing.
//
// Decals are made under the avatar's parent and never removed here: each decal template fades
// and removes itself. Names of decals and sounds come from the map rows and are asset keys: a
// name that is no relative asset path leaves no decal and plays no sound (logged when it
// becomes current).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class NormalMapCell;
class TanSuo3DNPCCell;

class MainFootPrint : public Engine::Behaviour {
 public:
  static constexpr const char* kDecalRoot = "Model/TanSuo2/FootPrint/";
  static constexpr const char* kSoundRoot = "TanSuo_SoundEffects/footprint/";
  static constexpr float kDecalScale = 50;
  static constexpr int32_t kSoundChannel = 1;

  Engine::Ref<Engine::Transform> tsL;  // template
  Engine::Ref<Engine::Transform> tsR;  // template
  Engine::Ref<TanSuo3DNPCCell> npc3DCell;
  Engine::Ref<NormalMapCell> npcNormel3DCell;
  std::string resourcePath;
  std::string footprintPath;
  // Exploration only, one entry per footprint kind, same order.
  std::vector<std::string> resourcePaths;
  std::vector<std::string> footprintPaths;

  // The exploration avatar: the map row's decal and sound lists; their first entries become current.
  void Init(TanSuo3DNPCCell* npc3DCell, const std::vector<std::string>& resourcePaths,
            const std::vector<std::string>& footprintPaths);
  // The walkable-map avatar: one decal and one sound for good.
  void Init(NormalMapCell* npcNormel3DCell, const std::string& resourcePath, const std::string& footprintPath);
  // Footprint kind `index`; nothing without lists or past their end.
  void ChangeResourcePath(int32_t index);
  void FootPrintL();
  void FootPrintR();
  void PlayMusicL();
  void PlayMusicR();

 private:
  // MainFootPrint.cpp
  void SetCurrent(const std::string& decal, const std::string& sound);
  void FootPrint(Engine::Transform* foot, const char* side);
  void PlayMusic(const char* side);
  // A decal under `avatar`'s parent at the foot, turned by `yaw` degrees about the vertical axis.
  void PlaceDecal(Engine::Transform* avatar, Engine::Transform* foot, float yaw);
};

}  // namespace Veyrun
