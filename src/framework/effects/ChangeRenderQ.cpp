#include "framework/effects/ChangeRenderQ.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Renderer.h"

namespace Veyrun {

void ChangeRenderQ::Update() {
  VEYRUN_HOTFIX(&ChangeRenderQ::Update, this);
  if (runOnlyOnce && applied_) return;
  Apply();
}

void ChangeRenderQ::Apply() {
  VEYRUN_HOTFIX(&ChangeRenderQ::Apply, this);
  applied_ = true;
  for (Ui::Renderer* renderer : gameObject()->GetComponentsInChildren<Ui::Renderer>(true))
    if (renderer->sharedMaterial) renderer->sharedMaterial->renderQueue = renderQueue;
}

}  // namespace Veyrun
