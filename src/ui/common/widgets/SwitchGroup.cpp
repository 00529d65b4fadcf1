/*
 * Maps a sliding window of page buttons onto one current page. SwitchGroup::Awake gives each
 * button a fixed offset from the centre one, and ShowView then pushes the group's index and limits
 * into the buttons, which work out their own page and look. Clicks come back through OnCellClick
 * or BtnClick, which apply the lock before SetIndex redraws and callBack reports.
 * SwitchGroup::Init only stores the limits, so a SetIndex or ShowView must follow for them to
 * show.
 */
#include "ui/common/widgets/SwitchGroup.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void SwitchBtn::Awake() {
  VEYRUN_HOTFIX(&SwitchBtn::Awake, this);
  Engine::Ref<SwitchBtn> self(this);
  // onClick is looked up at click time, so it doesn't matter whether the group's Awake assigns it
  // before or after this runs.
  BindClick(gameObject(), [self](Engine::GameObject*) {
    if (SwitchBtn* b = self.Get(); b && b->onClick) b->onClick(b->Page());
  });
}

void SwitchBtn::SetEnable(bool enable) {
  VEYRUN_HOTFIX(&SwitchBtn::SetEnable, this, enable);
  enable_ = enable;
  ShowObject(groupEnable, enable);
  ShowObject(groupDisable, !enable);
}

void SwitchBtn::Init(int32_t nowIndex_, int32_t minIndex_, int32_t maxIndex_, int32_t lockIndex_) {
  VEYRUN_HOTFIX(&SwitchBtn::Init, this, nowIndex_, minIndex_, maxIndex_, lockIndex_);
  nowIndex = nowIndex_;
  minIndex = minIndex_;
  maxIndex = maxIndex_;
  lockIndex = lockIndex_;
  const int32_t page = Page();
  // A button outside the range leaves early and keeps its old text and lock look; both are
  // rewritten when it comes back into range.
  if (page < minIndex || page > maxIndex) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (txtIndex) txtIndex->text = std::to_string(page);
  SetEnable(page <= lockIndex);
}

void SwitchGroup::Awake() {
  VEYRUN_HOTFIX(&SwitchGroup::Awake, this);
  int32_t centre = 0;
  // When no entry matches centerBtn, centre stays 0 and the first button shows the current page.
  for (size_t i = 0; i < switchBtns.size(); ++i)
    if (switchBtns[i].Get() == centerBtn.Get()) centre = static_cast<int32_t>(i);
  Engine::Ref<SwitchGroup> self(this);
  for (size_t i = 0; i < switchBtns.size(); ++i) {
    SwitchBtn* b = switchBtns[i].Get();
    if (!b) continue;
    // With five buttons and the third as centre the offsets are -2 to 2, so at page 7 the row
    // reads 5 to 9.
    b->offset = static_cast<int32_t>(i) - centre;
    b->onClick = [self](int32_t page) {
      if (SwitchGroup* g = self.Get()) g->OnCellClick(page);
    };
  }
}

void SwitchGroup::Start() {
  VEYRUN_HOTFIX(&SwitchGroup::Start, this);
  Engine::Ref<SwitchGroup> self(this);
  for (Engine::GameObject* arrow : {btnLeft.Get(), btnRight.Get()})
    BindClick(arrow, [self](Engine::GameObject* clicked) {
      if (SwitchGroup* g = self.Get()) g->BtnClick(clicked);
    });
}

void SwitchGroup::Init(int32_t minIndex_, int32_t maxIndex_, int32_t lockIndex_) {
  VEYRUN_HOTFIX(&SwitchGroup::Init, this, minIndex_, maxIndex_, lockIndex_);
  minIndex = minIndex_;
  maxIndex = maxIndex_;
  lockIndex = lockIndex_;
}

// Stores the index unchecked and doesn't run callBack: range and lock are the caller's to check,
// and only clicks are reported.
void SwitchGroup::SetIndex(int32_t index) {
  VEYRUN_HOTFIX(&SwitchGroup::SetIndex, this, index);
  nowIndex = index;
  ShowView();
}

void SwitchGroup::ShowView() {
  VEYRUN_HOTFIX(&SwitchGroup::ShowView, this);
  for (const auto& ref : switchBtns)
    if (SwitchBtn* b = ref.Get()) b->Init(nowIndex, minIndex, maxIndex, lockIndex);
  // Arrows follow the page range and not the lock. With pages 1 to 10 and lockIndex 6, the right
  // arrow still shows at page 6, and pressing it calls callBackDisable(7).
  ShowObject(btnLeft, nowIndex != minIndex);
  ShowObject(btnRight, nowIndex != maxIndex);
}

void SwitchGroup::OnCellClick(int32_t page) {
  VEYRUN_HOTFIX(&SwitchGroup::OnCellClick, this, page);
  if (page > lockIndex) {
    if (callBackDisable) callBackDisable(page);
    return;
  }
  SetIndex(page);
  if (callBack) callBack(nowIndex);
}

void SwitchGroup::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&SwitchGroup::BtnClick, this, clicked);
  int32_t page = 0;
  if (clicked && clicked == btnLeft.Get()) {
    page = nowIndex - 1;
    // Only the lower limit is checked here, because stepping down from an unlocked page can't
    // reach a locked one.
    if (page < minIndex) return;
  } else if (clicked && clicked == btnRight.Get()) {
    page = nowIndex + 1;
    if (page > maxIndex) return;
    if (page > lockIndex) {
      if (callBackDisable) callBackDisable(page);
      return;
    }
  } else {
    return;
  }
  SetIndex(page);
  if (callBack) callBack(nowIndex);
}

}  // namespace Veyrun
