/*
 * Checks the friend limit and shows tips through the UI manager; on true the tip is already up.
 */
#include "ui/main/friends/FriendFindSteps.h"

#include "framework/ui/UIManager.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun::FriendFindSteps {

bool RefuseWhenFull() {
  if (!FriendPanel::FriendsFull()) return false;
  Tip(FriendPanel::kFullTip);
  return true;
}

void Tip(std::string_view text) { UIManagerSeam::Get().CreateTipsPanel(text); }

}  // namespace Veyrun::FriendFindSteps
