/*
 * Animates the height of one row, frame by frame. Play finds the live row, flips its open state
 * and stops dragging; each Update then sets the row's height, moves the rows below and lets the
 * list fill the window. The last step pools rows that left the window and allows dragging again.
 */
#include "ui/common/list/EndlessScrollUnfoldAddon.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

void EndlessScrollUnfoldAddon::Reset() {
  VEYRUN_HOTFIX(&EndlessScrollUnfoldAddon::Reset, this);
  scrollView = gameObject()->GetComponent<EndlessScrollView>();
}

void EndlessScrollUnfoldAddon::Play(int index) {
  VEYRUN_HOTFIX(&EndlessScrollUnfoldAddon::Play, this, index);
  if (playing) return;
  nowIndex = index;
  playing = true;
  nowBar = nullptr;
  startTime = Engine::Time::time();
  EndlessScrollView* list = scrollView.Get();
  EndlessScrollBar* bar = list ? list->GetBar(nowIndex) : nullptr;
  // Without a live row, playing stays set and nowBar empty; Update then logs kRowNotLive and ends
  // the run.
  if (!bar) return;
  nowBar = bar;
  originPos = bar->transform()->localPosition().y;
  deltaHeight = targetHeight - originHeight;
  open = !(bar->vo && bar->vo->open);
  bar->OnUnFoldStart(originHeight, targetHeight, open);
  if (Ui::ScrollView* view = list->scrollView.Get()) view->SetEnabled(false);
}

void EndlessScrollUnfoldAddon::Update() {
  VEYRUN_HOTFIX(&EndlessScrollUnfoldAddon::Update, this);
  if (!playing) return;
  EndlessScrollView* list = scrollView.Get();
  Ui::ScrollView* view = list ? list->scrollView.Get() : nullptr;
  if (!view || view->movement != Ui::ScrollView::Movement::Vertical) return;
  EndlessScrollBar* bar = nowBar.Get();
  Ui::Widget* widget = bar ? bar->widget.Get() : nullptr;
  if (!bar || !widget) {
    playing = false;
    Engine::Debug::Log(kRowNotLive);
    // Play sets nowBar only when it found the row and went on to disable the view, so only then is
    // dragging given back.
    if (nowBar.Identity()) view->SetEnabled(true);
    return;
  }
  const float now = Engine::Time::time();
  // A duration of 0 ends at once instead of dividing by it.
  float t = duration > 0 ? std::clamp((now - startTime) / duration, 0.0f, 1.0f) : 1.0f;
  const int from = open ? originHeight : targetHeight;
  const int to = open ? targetHeight : originHeight;
  const int before = widget->height;
  widget->height = static_cast<int>(static_cast<float>(from) + t * static_cast<float>(to - from));
  if (bar->vo) bar->vo->SetHeight(widget->height);
  // Taken from the whole-number heights, so the steps add up to the full change.
  deltaHeight = widget->height - before;
  list->AddTotalHeight(deltaHeight);
  Engine::Transform* own = bar->transform();
  Engine::Vector3 p = own->localPosition();
  // The position is the row's centre: growing by 20 lowers it by 10 and leaves the top edge still,
  // while the rows below move the full 20.
  own->SetLocalPosition({p.x, p.y - static_cast<float>(deltaHeight) * 0.5f, p.z});
  bar->OnUnFolding(deltaHeight);
  for (const Engine::Ref<EndlessScrollBar>& ref : list->bars) {
    EndlessScrollBar* other = ref.Get();
    if (!other || other->index <= nowIndex) continue;
    Engine::Vector3 q = other->transform()->localPosition();
    other->transform()->SetLocalPosition({q.x, q.y - static_cast<float>(deltaHeight), q.z});
  }
  // Rows moved without the panel scrolling, so the list is asked here to add those now due.
  list->OnScrollViewDragging(list->panel.Get());
  if (now >= startTime + duration) {
    list->CheckRemove();
    bar->OnUnFoldEnd();
    view->SetEnabled(true);
    playing = false;
  }
}

}  // namespace Veyrun
