#pragma once
// Fitting a list between two layout anchors, as screens do when they start: the height is the
// distance between the anchors (each taken with its parent's offset), the list's clip gets that
// height at its current width, and the list sits centred above the bottom anchor.

#include <optional>

namespace Veyrun {
class EndlessScrollView;
namespace Engine {
class Transform;
}

namespace ListFit {

// The fitted height; nothing (and nothing changed) without the list or an anchor.
std::optional<float> BetweenAnchors(EndlessScrollView* list, const Engine::Transform* top,
                                    const Engine::Transform* bottom);

}  // namespace ListFit
}  // namespace Veyrun
