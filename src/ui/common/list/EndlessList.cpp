/*
 * Builds the prefab node of a soft-clipped list: clip panel, scroll view and row list share one
 * object, and its Content child is bound as the list's dragObject, under which the rows are
 * placed.
 */
#include "ui/common/list/EndlessList.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

Prefab::Node EndlessListNode(const std::string& name, int width, int height, int depth) {
  using namespace Prefab;
  return Node(name)
      .Add(Script<Ui::Panel>([width, height, depth](Ui::Panel& clip) {
        clip.SetAuthoredDepth(depth);
        clip.clipping = Ui::Panel::Clipping::SoftClip;
        clip.SetBaseClipRegion({0, 0, static_cast<float>(width), static_cast<float>(height)});
      }))
      .Add(ScrollView())
      .Add(Script<EndlessScrollView>())
      .Children({Node("Content").Bind(&EndlessScrollView::dragObject)});
}

}  // namespace Veyrun
