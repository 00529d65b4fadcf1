/*
 * Leaves a footprint decal and plays a footstep sound for an avatar's left and right steps. An
 * Init call names the avatar and sets the current decal and sound, and ChangeResourcePath can
 * switch the pair later; the step methods then use whatever pair is current. The avatar is either
 * an exploration cell or a walkable-map cell, and the two differ only in where the facing is read.
 * Steps before Init do nothing.
 */
#include "exploration/world/MainFootPrint.h"

#include <cmath>

#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// The turn about the vertical axis of a rotation, in degrees within [0, 360).
float YawOf(Quaternion rotation) {
  // fmod keeps the sign, so the result can be negative: 725 becomes 5, while -90 stays -90 and
  // needs the added 360 to become 270.
  float yaw = std::fmod(rotation.eulerAngles().y, 360.0f);
  if (yaw < 0) yaw += 360;
  // A tiny negative yaw plus 360 can round to exactly 360 in a float; it is turned into 0 to keep
  // the range half open.
  return yaw >= 360 ? 0 : yaw;
}

// The exploration avatar faces with its facing holder (itself without one), the walkable-map
// avatar with its own turn.
float FacingOf(const TanSuo3DNPCCell& cell) {
  const Transform* turning = cell.rotationTransform.Get();
  return YawOf((turning ? turning : cell.transform())->localRotation());
}

}  // namespace

// The two lists are matched by index, and the first entry of each becomes current. An empty list
// gives an empty path, which turns off the print or the sound without an error.
void MainFootPrint::Init(TanSuo3DNPCCell* npc3DCell_, const std::vector<std::string>& resourcePaths_,
                         const std::vector<std::string>& footprintPaths_) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainFootPrint::*)(TanSuo3DNPCCell*, const std::vector<std::string>&,
                                                      const std::vector<std::string>&)>(&MainFootPrint::Init),
                   "MainFootPrint.Init", this, npc3DCell_, resourcePaths_, footprintPaths_);
  npc3DCell = npc3DCell_;
  resourcePaths = resourcePaths_;
  footprintPaths = footprintPaths_;
  SetCurrent(resourcePaths.empty() ? std::string() : resourcePaths.front(),
             footprintPaths.empty() ? std::string() : footprintPaths.front());
}

// Sets one fixed pair and leaves the lists alone, so ChangeResourcePath has nothing to switch to
// unless the other Init has filled them.
void MainFootPrint::Init(NormalMapCell* npcNormel3DCell_, const std::string& resourcePath_,
                         const std::string& footprintPath_) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainFootPrint::*)(NormalMapCell*, const std::string&, const std::string&)>(
                       &MainFootPrint::Init),
                   "MainFootPrint.Init", this, npcNormel3DCell_, resourcePath_, footprintPath_);
  npcNormel3DCell = npcNormel3DCell_;
  SetCurrent(resourcePath_, footprintPath_);
}

void MainFootPrint::ChangeResourcePath(int32_t index) {
  VEYRUN_HOTFIX(&MainFootPrint::ChangeResourcePath, this, index);
  if (resourcePaths.empty() || footprintPaths.empty() || index < 0) return;
  const auto at = static_cast<size_t>(index);
  // The index must exist in both lists. With three decals and two sounds, index 2 is refused and
  // the current pair stays, so a decal is never combined with the wrong sound.
  if (at >= resourcePaths.size() || at >= footprintPaths.size()) return;
  SetCurrent(resourcePaths[at], footprintPaths[at]);
}

// Stores the paths even when they are refused; FootPrint and PlayMusic test them again and quit
// silently. The error is thus logged once per change and not at every step.
void MainFootPrint::SetCurrent(const std::string& decal, const std::string& sound) {
  VEYRUN_HOTFIX(&MainFootPrint::SetCurrent, this, decal, sound);
  resourcePath = decal;
  footprintPath = sound;
  if (!decal.empty() && !Assets::IsSafeLocation(decal))
    Debug::LogError("MainFootPrint: the footprint \"" + decal + "\" is no asset name; steps leave no print");
  // The side letter is added because the name that gets loaded always ends in one.
  if (!sound.empty() && !Assets::IsSafeLocation(sound + "L"))
    Debug::LogError("MainFootPrint: the footstep sound \"" + sound + "\" is no asset name; steps are silent");
}

void MainFootPrint::FootPrintL() {
  VEYRUN_HOTFIX(&MainFootPrint::FootPrintL, this);
  FootPrint(tsL.Get(), "left");
}

void MainFootPrint::FootPrintR() {
  VEYRUN_HOTFIX(&MainFootPrint::FootPrintR, this);
  FootPrint(tsR.Get(), "right");
}

void MainFootPrint::PlayMusicL() {
  VEYRUN_HOTFIX(&MainFootPrint::PlayMusicL, this);
  PlayMusic("L");
}

void MainFootPrint::PlayMusicR() {
  VEYRUN_HOTFIX(&MainFootPrint::PlayMusicR, this);
  PlayMusic("R");
}

void MainFootPrint::FootPrint(Transform* foot, const char* side) {
  VEYRUN_HOTFIX(&MainFootPrint::FootPrint, this, foot, side);
  const TanSuo3DNPCCell* explorer = npc3DCell.Get();
  const NormalMapCell* walker = npcNormel3DCell.Get();
  if (!explorer && !walker) return;
  if (resourcePath.empty() || !Assets::IsSafeLocation(resourcePath)) return;
  if (!foot) {
    Debug::LogError("MainFootPrint: " + gameObject()->name() + " has no " + side + " foot; the step leaves no print");
    return;
  }
  // Both avatars are tested on their own: neither Init clears the other's reference, and with both
  // set the step leaves a print for each.
  if (explorer) PlaceDecal(explorer->transform(), foot, FacingOf(*explorer));
  if (walker) PlaceDecal(walker->transform(), foot, YawOf(walker->transform()->localRotation()));
}

// The decal is created under the avatar's parent, so it stays behind when the avatar walks on. The
// yaw is the one at the moment of the step, while the position is read from the foot once the
// decal has loaded.
void MainFootPrint::PlaceDecal(Transform* avatar, Transform* foot, float yaw) {
  VEYRUN_HOTFIX(&MainFootPrint::PlaceDecal, this, avatar, foot, yaw);
  Engine::Ref<Transform> footRef(foot);
  Tools::CreateGameObjectAsync(kDecalRoot + resourcePath, avatar->parent(), Vector3::zero(),
                               Vector3(kDecalScale, kDecalScale, kDecalScale), [footRef, yaw](Engine::GameObject* go) {
                                 if (!go) return;
                                 const Transform* at = footRef.Get();
                                 if (!at) {
                                   // The model went while the decal loaded: no print in the wrong place.
                                   Engine::Object::Destroy(go);
                                   return;
                                 }
                                 go->transform()->SetPosition(at->position());
                                 // Only the turn about the vertical axis is kept, so a tilt of the
                                 // foot does not tilt the print.
                                 go->transform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
                               });
}

void MainFootPrint::PlayMusic(const char* side) {
  VEYRUN_HOTFIX(&MainFootPrint::PlayMusic, this, side);
  if (!npc3DCell && !npcNormel3DCell) return;
  const std::string name = kSoundRoot + footprintPath + side;
  // The empty path needs its own test, since `name` still holds the root and the side letter then.
  // A path of "grass" on the left gives kSoundRoot followed by "grassL".
  if (footprintPath.empty() || !Assets::IsSafeLocation(name)) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

}  // namespace Veyrun
