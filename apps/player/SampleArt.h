#pragma once
// The art of the sample world that its tables name (apps/player/world): the walkable trial maps'
// terrains ("3DScene/EverydayFuBenScene/fuben_scene", "3DScene/ShenGeShiLianScene/shilian_scene")
// and the cut-scenes under "PlayableAssets/": the exploration map event of row 1, the walkable
// maps' chest and item pick-ups (map events 10001, 10003, 10004) and the battle guide's cut-scene;
// the first exploration map's models and the avatar's.
// Between them they use every track family of the timelines.

#include "base/InstallScope.h"

namespace Veyrun::PlayerHost {

// Registers the templates until the scope ends.
InstallScope InstallSampleArt();

}  // namespace Veyrun::PlayerHost
