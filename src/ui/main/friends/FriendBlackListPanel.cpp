#include "ui/main/friends/FriendBlackListPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

Prefab::Node FriendBlackListPanel::Describe() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Describe);
  using namespace Prefab;
  return Node("FriendBlackListPanel")
      .Add(Script<FriendBlackListPanel>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({EndlessListNode("scrollView", 640, 800)});
}

void FriendBlackListPanel::Init() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Init, this);
  FriendPage::Init();
}

void FriendBlackListPanel::Clear() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Clear, this);
  FriendPage::Clear();
}

}  // namespace Veyrun
