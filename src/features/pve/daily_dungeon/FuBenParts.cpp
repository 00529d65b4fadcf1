/*
 * Builds the close button and list nodes that need no screen type; the header's templates combine
 * them with nodes bound to a screen's own members.
 */
#include "features/pve/daily_dungeon/FuBenParts.h"

#include "base/HotFix.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessList.h"

namespace Veyrun::FuBenParts {

Prefab::Node CloseNode() {
  VEYRUN_HOTFIX(&CloseNode);
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(300, 560)
                       .Add(Widget().Size(80, 80))
                       .Add(BoxCollider({80, 80, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

Prefab::Node ListNode() {
  VEYRUN_HOTFIX(&ListNode);
  // Screens bind their list by the name "scrollView", so renaming it here breaks those bindings.
  return EndlessListNode("scrollView", 700, 900);
}

}  // namespace Veyrun::FuBenParts
