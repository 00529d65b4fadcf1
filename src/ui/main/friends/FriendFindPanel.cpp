#include "ui/main/friends/FriendFindPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

Prefab::Node FriendFindPanel::Describe() {
  VEYRUN_HOTFIX(&FriendFindPanel::Describe);
  using namespace Prefab;
  return Node("FriendFindPanel")
      .Add(Script<FriendFindPanel>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({EndlessListNode("scrollView", 640, 800)});
}

void FriendFindPanel::Init() {
  VEYRUN_HOTFIX(&FriendFindPanel::Init, this);
  FriendPage::Init();
}

void FriendFindPanel::Clear() {
  VEYRUN_HOTFIX(&FriendFindPanel::Clear, this);
  FriendPage::Clear();
}

}  // namespace Veyrun
