#include "framework/tools/rendering/UIEffectQueue.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void UIEffectQueue::Update() {
  VEYRUN_HOTFIX(&UIEffectQueue::Update, this);
  auto* renderer = gameObject()->GetComponent<Ui::Renderer>();
  if (!basewidget) basewidget = gameObject()->GetComponent<Ui::Widget>();
  Ui::Widget* widget = basewidget.Get();
  if (widget != nullptr && widget->drawCall && renderer != nullptr && renderer->sharedMaterial()) {
    int queue = widget->drawCall->renderQueue + rendererOffset;
    if (queue > 0) renderer->sharedMaterial()->renderQueue = queue;
  }
  // The stand-in engine is always in play, so a run-once effect stops after this frame.
  if (runOnce) SetEnabled(false);
}

}  // namespace Veyrun
