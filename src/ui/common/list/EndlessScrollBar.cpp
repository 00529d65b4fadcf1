/*
 * Gives a row of an endless list its own behaviour: the record passes height changes on to the
 * list that owns it, and the row object raises a click event and follows the unfold animation. The
 * unfold state is written to the record, from which ResetUnfolding restores it on the object that
 * shows the record next.
 */
#include "ui/common/list/EndlessScrollBar.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

EndlessScrollBarVo::EndlessScrollBarVo(std::string path_, Payload data_)
    : path(std::move(path_)), data(std::move(data_)) {}

EndlessScrollBarVo::EndlessScrollBarVo(std::string path_, Engine::GameObject* barObj_, Payload data_)
    : path(std::move(path_)), data(std::move(data_)) {
  SetWidget(barObj_);
}

void EndlessScrollBarVo::SetHeight(int value) {
  VEYRUN_HOTFIX(&EndlessScrollBarVo::SetHeight, this, value);
  // An unchanged height stops here, so the owning list does not update its sums for nothing.
  if (value == height_) return;
  height_ = value;
  if (owner_) owner_->OnRecordResized(*this);
}

void EndlessScrollBarVo::SetWidget(Engine::GameObject* barTemplate) {
  VEYRUN_HOTFIX(&EndlessScrollBarVo::SetWidget, this, barTemplate);
  barObj = barTemplate;
  Ui::Widget* w = barTemplate ? barTemplate->GetComponent<Ui::Widget>() : nullptr;
  widget = w;
  // Set before SetHeight, which can make the owning list read the record's extent again; in a
  // horizontal list that is this width.
  width = w ? w->width : 0;
  SetHeight(w ? w->height : 0);
}

void EndlessScrollBar::Start() {
  VEYRUN_HOTFIX(&EndlessScrollBar::Start, this);
  Engine::Ref<EndlessScrollBar> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (EndlessScrollBar* bar = self.Get()) bar->BtnClick(clicked);
  };
}

void EndlessScrollBar::Create(const Payload& data) { VEYRUN_HOTFIX(&EndlessScrollBar::Create, this, data); }

void EndlessScrollBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&EndlessScrollBar::BtnClick, this, clicked);
  EventCenter::instance().CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK,
                                    Payload::Of(Engine::Ref<Engine::GameObject>(gameObject())));
}

void EndlessScrollBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&EndlessScrollBar::OnUnFoldStart, this, origin_, target_, open_);
  initUnfold = true;
  origin = origin_;
  if (!vo) return;
  vo->initUnfold = true;
  vo->open = open_;
  vo->origin = origin_;
  vo->target = target_;
  // With an origin of 100 and a target of 300, opening puts the record at 300 at once and closing
  // puts it at 100; the row's widget keeps its height here.
  vo->SetHeight(open_ ? target_ : origin_);
}

void EndlessScrollBar::OnUnFoldEnd() { VEYRUN_HOTFIX(&EndlessScrollBar::OnUnFoldEnd, this); }

void EndlessScrollBar::OnUnFolding(int delta) {
  VEYRUN_HOTFIX(&EndlessScrollBar::OnUnFolding, this, delta);
  Ui::Widget* own = widget.Get();
  Ui::Widget* container = unfoldContainer.Get();
  if (!own || !container) return;
  container->height = own->height;
  Engine::Transform* t = container->transform();
  Engine::Vector3 p = t->localPosition();
  // A row 300 high puts its container at y 150.
  t->SetLocalPosition({p.x, static_cast<float>(own->height) * 0.5f, p.z});
}

void EndlessScrollBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&EndlessScrollBar::ResetUnfolding, this);
  Ui::Widget* own = widget.Get();
  if (!own) return;
  // The record's own state comes first. An object that unfolded earlier but now shows a record
  // that never did goes back to its folded height, and one that never unfolded keeps its size.
  if (vo && vo->initUnfold) {
    own->height = vo->open ? vo->target : vo->origin;
  } else if (initUnfold) {
    own->height = origin;
  } else {
    return;
  }
  // Named with its class, so an override of OnUnFolding does not run for this step.
  EndlessScrollBar::OnUnFolding(0);
}

void EndlessScrollBar::InitIndex(int value) {
  VEYRUN_HOTFIX(&EndlessScrollBar::InitIndex, this, value);
  index = value;
}

void EndlessScrollBar::Reset() {
  VEYRUN_HOTFIX(&EndlessScrollBar::Reset, this);
  widget = gameObject()->GetComponent<Ui::Widget>();
  boxCollider = gameObject()->GetComponent<Engine::BoxCollider>();
}

}  // namespace Veyrun
