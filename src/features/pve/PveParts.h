#pragma once
// Pieces of layout the pve screens share.

#include <cstdint>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun::PveParts {

// A 120 × 60 button with its label, clickable over its whole sprite.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y);

// A rank badge of a rank row's large rank and step: the large rank's icon, the step, and the
// rank's name followed by the step and "阶".
void ShowRank(int32_t lLevel, int32_t sLevel, const Engine::Ref<Ui::Sprite>& icon, const Engine::Ref<Ui::Label>& level,
              const Engine::Ref<Ui::Label>& name);

}  // namespace Veyrun::PveParts
