/*
 * Keeps a check box's two flags, enable_ and selected_, and switches its child objects to match.
 * Awake ties clicks on its own object to ClickBtn, which either reports a disabled box or flips
 * the tick.
 */
#include "ui/common/widgets/SelfCheckBox.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void SelfCheckBox::Awake() {
  VEYRUN_HOTFIX(&SelfCheckBox::Awake, this);
  // The click handler holds a Ref instead of this, so a click that arrives after the box is gone
  // does nothing.
  Engine::Ref<SelfCheckBox> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (SelfCheckBox* box = self.Get()) box->ClickBtn(clicked);
  });
  ShowObject(disable, false);
  ShowObject(select, false);
  ShowObject(noSelect, true);
}

void SelfCheckBox::ShowLook() {
  VEYRUN_HOTFIX(&SelfCheckBox::ShowLook, this);
  ShowObject(disable, !enable_);
  ShowObject(select, enable_ && selected_);
  ShowObject(noSelect, enable_ && !selected_);
}

void SelfCheckBox::SetSelected(bool selected) {
  VEYRUN_HOTFIX(&SelfCheckBox::SetSelected, this, selected);
  selected_ = selected;
  ShowObject(select, selected_);
  ShowObject(noSelect, !selected_);
}

void SelfCheckBox::SetEnable(bool enable) {
  VEYRUN_HOTFIX(&SelfCheckBox::SetEnable, this, enable);
  enable_ = enable;
  ShowLook();
}

void SelfCheckBox::ClickBtn(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&SelfCheckBox::ClickBtn, this, clicked);
  if (!enable_) {
    if (disableCallback) disableCallback();
    return;
  }
  // Flipped before the callback, which therefore reads the new state from Selected().
  SetSelected(!selected_);
  if (callback) callback(this);
}

}  // namespace Veyrun
