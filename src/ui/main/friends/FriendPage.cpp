/*
 * Flips a page's showing flag and resets or empties its list; with no list bound, only the flag
 * changes.
 */
#include "ui/main/friends/FriendPage.h"

#include "base/HotFix.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

void FriendPage::Init() {
  VEYRUN_HOTFIX(&FriendPage::Init, this);
  init = true;
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
}

void FriendPage::Clear() {
  VEYRUN_HOTFIX(&FriendPage::Clear, this);
  init = false;
  if (EndlessScrollView* list = scrollView.Get()) list->Remove();
}

}  // namespace Veyrun
