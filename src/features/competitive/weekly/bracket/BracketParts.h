#pragma once
// What the bracket-side screens share: the bracket and mailbox models, the player's own role id,
// and a player's portrait loaded into a texture by its hero template.

#include <cstdint>
#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class CellAssets;
class XueZhanBiWuModel;
class XueZhanEmailModel;

namespace BracketParts {

XueZhanBiWuModel* Bracket();
XueZhanEmailModel* Mailbox();
std::string OwnRoleId();
// The hero-icon texture of that hero template onto `target` when it arrives, its handle kept by
// `handles`; a template the hero table lacks loads nothing (logged once per template).
void Portrait(CellAssets& handles, int32_t templateId, const Engine::Ref<Ui::Texture>& target);

}  // namespace BracketParts
}  // namespace Veyrun
