/*
 * Builds the node tree of one tab: a root with the SelectBtn and a collider, and two captioned
 * sprites bound as its looks. No disable node is made and childClick keeps its default, so clicks
 * are taken on the root, whose 150 by 64 collider matches the sprites.
 */
#include "framework/widgets/SelectTab.h"

#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"

namespace Veyrun {

Prefab::Node SelectTabNode(const std::string& name, int32_t index, float x, const std::string& atlas,
                           const std::string& text) {
  using namespace Prefab;
  // The script's setup lambda copies index, so it does not depend on this call's parameter still
  // being alive.
  return std::move(Node(name)
                       .At(x, 0)
                       .Add(Script<SelectBtn>([index](SelectBtn& btn) { btn.index = index; }), &SelectGroup::selects)
                       .Add(BoxCollider({150, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite(atlas, "tab_ns").Size(150, 64)).Bind(&SelectBtn::unselected).Children({
                               Node("Label").Add(Label(text).Size(120, 40)),
                           }),
                           Node("s").Add(Sprite(atlas, "tab_s").Size(150, 64)).Bind(&SelectBtn::selected).Children({
                               Node("Label").Add(Label(text).Size(120, 40)),
                           }),
                       }));
}

}  // namespace Veyrun
