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
namespace Ui {
class Panel;
}

namespace ListFit {

// The fitted height; nothing (and nothing changed) without the list or an anchor. `notch` (the
// screen notch's height, for lists that reach the top edge) comes off the top anchor.
std::optional<float> BetweenAnchors(EndlessScrollView* list, const Engine::Transform* top,
                                    const Engine::Transform* bottom, float notch = 0);
// The same for a clipped panel that is no list: its clip and its place, nothing re-measured.
std::optional<float> BetweenAnchors(Ui::Panel* panel, const Engine::Transform* top, const Engine::Transform* bottom);

}  // namespace ListFit
}  // namespace Veyrun
