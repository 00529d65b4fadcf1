#pragma once
// What the contest's peak-tournament screens share: the live bracket, the server clock and the
// contest calendar, the player's own role id, and a player's portrait by hero template.

#include <cstdint>
#include <string>

#include "features/competitive/bracket/BracketSchedule.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class CellAssets;
class WeiMianZhanBiWuModel;

namespace PeakParts {

// The bracket of this month, null before the models are there.
WeiMianZhanBiWuModel* Live();
int64_t Now();
// The contest model's schedule points; 0 without the model.
Bracket::Calendar Calendar();
std::string OwnRoleId();
// The hero-icon texture of that hero template onto `target` when it arrives, its handle kept by
// `handles`; a template the hero table lacks loads nothing (logged once per template).
void Portrait(CellAssets& handles, int32_t templateId, const Engine::Ref<Ui::Texture>& target);

}  // namespace PeakParts
}  // namespace Veyrun
