#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Renderer.h"

namespace Veyrun {

void ChangeRenderQ::SetRenderQueue(int queue) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetRenderQueue, this, queue);
  renderQueue_ = queue;
  for (Ui::Renderer* r : gameObject()->GetComponentsInChildren<Ui::Renderer>())
    if (r->sharedMaterial) r->sharedMaterial->renderQueue = queue;
}

void SelfNGUIRenderQueueSorter::SetDepth(int depth) {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::SetDepth, this, depth);
  depth_ = depth;
  SetRenderQueue(depth);
  if (Ui::Panel* panel = panel_.Get()) panel->SortRenderQueue();
}

void SelfNGUIRenderQueueSorter::Start() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::Start, this);
  for (Engine::Transform* t = transform(); t && !panel_; t = t->parent())
    if (auto* panel = t->gameObject()->GetComponent<Ui::Panel>()) panel_ = panel;
  Ui::Panel* panel = panel_.Get();
  if (panel) panel->AddRenderQueue(this);
  SetRenderQueue(depth_);
  if (panel) panel->SortRenderQueue();
}

void SelfNGUIRenderQueueSorter::OnDestroy() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::OnDestroy, this);
  if (Ui::Panel* panel = panel_.Get()) panel->RemoveRenderQueue(this);
}

ChangeRenderQ* SelfNGUIRenderQueueSorter::Change() {
  if (!changeRenderQ) changeRenderQ = gameObject()->GetComponent<ChangeRenderQ>();
  return changeRenderQ.Get();
}

int SelfNGUIRenderQueueSorter::MaxRenderQueue() const {
  const ChangeRenderQ* change = changeRenderQ.Get();
  if (!change) change = gameObject()->GetComponent<ChangeRenderQ>();
  return change ? change->MaxRenderQueue : 0;
}

void SelfNGUIRenderQueueSorter::SetRenderQueue(int queue) {
  if (ChangeRenderQ* change = Change()) change->SetRenderQueue(queue);
}

}  // namespace Veyrun
