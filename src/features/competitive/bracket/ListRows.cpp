/*
 * Rebuilds a list's rows while keeping its scroll position.
 */
#include "features/competitive/bracket/ListRows.h"

#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Bracket {

void RefillList(EndlessScrollView& list, const std::function<void(EndlessScrollView&)>& fill) {
  const Ui::Panel* clip = list.panel.Get();
  // Read before Remove, while the old position still stands; without a panel a default offset is
  // used.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list.Remove();
  fill(list);
  list.MoveToOffset(offset);
}

}  // namespace Veyrun::Bracket
