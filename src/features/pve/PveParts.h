#pragma once
// Pieces of layout the pve screens share.

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::PveParts {

// A 120 × 60 button with its label, clickable over its whole sprite.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y);

}  // namespace Veyrun::PveParts
