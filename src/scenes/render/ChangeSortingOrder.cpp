/*
 * Writes the component's order to the renderer at each enable; an object without a renderer is
 * left alone.
 */
#include "scenes/render/ChangeSortingOrder.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Renderer.h"

namespace Veyrun {

void ChangeSortingOrder::OnEnable() {
  VEYRUN_HOTFIX(&ChangeSortingOrder::OnEnable, this);
  if (auto* renderer = gameObject()->GetComponent<Ui::Renderer>()) renderer->sortingOrder = sortingOrder;
}

}  // namespace Veyrun
