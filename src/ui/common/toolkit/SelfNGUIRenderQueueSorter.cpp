/*
 * Keeps an effect's render queue in step with the panel around it and feeds it the clipping of the
 * panel chain. Start finds the panel and the nearest rectangle, registers and requests a sort;
 * before that, SetDepth can only store the depth and apply it directly. OnDestroy withdraws the
 * registration. Separately, LateUpdate lets Clip walk from that panel up through its parents.
 * Whatever is sent to the effect goes through Change and is dropped when there is no
 * ChangeRenderQ.
 */
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

#include <cmath>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// The search includes `t` itself and returns null when the chain has no such component or `t` is
// null.
template <class T>
T* AtOrAbove(const Engine::Transform* t) {
  for (; t; t = t->parent())
    if (auto* found = t->gameObject()->GetComponent<T>()) return found;
  return nullptr;
}

// Brings a difference of angles into -180 to 180: 350 becomes -10 and 190 becomes -170. Without
// it, 359.9995 against 0 would count as a large tilt, not as rounding noise.
float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

void SelfNGUIRenderQueueSorter::SetDepth(int depth) {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::SetDepth, this, depth);
  depth_ = depth;
  SetRenderQueue(depth);
  if (Ui::Panel* panel = pn_.Get()) panel->SortRenderQueue();
}

void SelfNGUIRenderQueueSorter::Start() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::Start, this);
  // A widget is the nearer rectangle when both sit on one object.
  for (Engine::Transform* t = transform(); t && !ptWidget_ && !ptPanel_; t = t->parent()) {
    if (auto* widget = t->gameObject()->GetComponent<Ui::Widget>())
      ptWidget_ = widget;
    else if (auto* panel = t->gameObject()->GetComponent<Ui::Panel>())
      ptPanel_ = panel;
  }
  pn_ = Ui::Panel::Find(transform());
  Ui::Panel* panel = pn_.Get();
  if (panel)
    panel->AddRenderQueue(this);
  else
    Engine::Debug::LogWarning("SelfNGUIRenderQueueSorter: no panel above " + gameObject()->name() +
                              "; it keeps the queue " + std::to_string(depth_));
  SetRenderQueue(depth_);
  // The sort comes last: applying `depth_` after it could overwrite a queue that the panel hands
  // out through SetRenderQueue.
  if (panel) panel->SortRenderQueue();
}

void SelfNGUIRenderQueueSorter::LateUpdate() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::LateUpdate, this);
  if (!enableClip) return;
  if (ChangeRenderQ* change = Change()) Clip(*change);
}

void SelfNGUIRenderQueueSorter::OnDestroy() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::OnDestroy, this);
  if (Ui::Panel* panel = pn_.Get()) panel->RemoveRenderQueue(this);
}

void SelfNGUIRenderQueueSorter::Reset() {
  VEYRUN_HOTFIX(&SelfNGUIRenderQueueSorter::Reset, this);
  changeRenderQ = gameObject()->GetComponent<ChangeRenderQ>();
}

ChangeRenderQ* SelfNGUIRenderQueueSorter::Change() {
  // Looked up again as long as none is held, so a ChangeRenderQ added after Start is still found.
  if (!changeRenderQ) changeRenderQ = gameObject()->GetComponent<ChangeRenderQ>();
  return changeRenderQ.Get();
}

int SelfNGUIRenderQueueSorter::MaxRenderQueue() const {
  const ChangeRenderQ* change = changeRenderQ.Get();
  // A const method cannot fill the cached reference, so it searches on its own while that is
  // empty.
  if (!change) change = gameObject()->GetComponent<ChangeRenderQ>();
  return change ? change->MaxRenderQueue : 0;
}

void SelfNGUIRenderQueueSorter::SetRenderQueue(int queue) {
  if (ChangeRenderQ* change = Change()) change->SetRenderQueue(queue);
}

float SelfNGUIRenderQueueSorter::RectAlpha() const {
  if (const Ui::Widget* widget = ptWidget_.Get()) return widget->finalAlpha();
  if (const Ui::Panel* panel = ptPanel_.Get()) return panel->finalAlpha();
  return 1;
}

// Each clipping panel from the effect's own upwards fills the next clip slot, in the UI root's
// space; panels without clipping pass the alpha only.
void SelfNGUIRenderQueueSorter::Clip(ChangeRenderQ& change) {
  Ui::Panel* pn = pn_.Get();
  if (!pn) return;
  const Engine::Vector3 scale = pn->transform()->localScale();
  const Ui::Root* root = AtOrAbove<Ui::Root>(pn->transform());
  const float r = root ? root->transform()->localScale().x : 1;
  const float alpha = RectAlpha();
  // `k` advances only for clipping panels, so the slots have no gaps: a chain of clipping, plain,
  // clipping fills slots 0 and 1.
  int k = 0;
  for (const Ui::Panel* p = pn; p; p = p->parentPanel()) {
    if (!p->hasClipping()) {
      change.SetAlpha(alpha);
      continue;
    }
    Engine::Vector4 cr = p->drawCallClipRange();
    float angle = 0;
    // An ancestor's rectangle is re-expressed relative to the effect's own panel: its centre loses
    // that panel's offset, then centre and size are divided by the panel's scale. With centre 100,
    // offset 40, width 400 and scale 2, the centre becomes 30 and the width 200. A scale of 0 is
    // left out to avoid dividing by zero.
    if (p != pn) {
      const Engine::Vector3 v = p->transform()->InverseTransformPoint(pn->transform()->position());
      const Engine::Vector3 a = p->transform()->rotation().eulerAngles();
      const Engine::Vector3 b = pn->transform()->rotation().eulerAngles();
      const Engine::Vector3 d{WrapDegrees(a.x - b.x), WrapDegrees(a.y - b.y), WrapDegrees(a.z - b.z)};
      if (std::fabs(d.x) > 0.001f || std::fabs(d.y) > 0.001f)
        Engine::Debug::LogWarning("Panel can only be clipped properly if X and Y rotation is left at 0");
      angle = d.z;
      cr.x -= v.x;
      if (scale.x != 0 && scale.x != 1) {
        cr.x /= scale.x;
        cr.z /= scale.x;
      }
      cr.y -= v.y;
      if (scale.y != 0 && scale.y != 1) {
        cr.y /= scale.y;
        cr.w /= scale.y;
      }
    }
    const Engine::Vector3 w = root ? root->transform()->InverseTransformPoint(p->transform()->position())
                                   : p->transform()->position();
    // The panel's position in the root is added to the centre alone, then all four values take the
    // root's scale. With `r` 0.5, centre 100, position 20 and width 400, the result is centre 60
    // and width 200.
    const Engine::Vector4 range{r * (cr.x + w.x), r * (cr.y + w.y), r * cr.z, r * cr.w};
    if ((range.z == 0 || range.w == 0) && !warnedZeroClip_) {
      // Remembered per sorter, because Clip runs every frame and would otherwise flood the log.
      warnedZeroClip_ = true;
      Engine::Debug::LogWarning("SelfNGUIRenderQueueSorter: panel " + p->gameObject()->name() + " above " +
                                gameObject()->name() + " clips to a zero size; its clip slot is left as it was");
    }
    change.SetClipping(k, range, {r * p->clipSoftness.x, r * p->clipSoftness.y}, angle, alpha);
    ++k;
  }
}

}  // namespace Veyrun
