#include "features/pve/PveParts.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun::PveParts {

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  VEYRUN_HOTFIX(&ButtonNode, name, text, x, y);
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(120, 60))
                       .Add(BoxCollider({120, 60, 0}))
                       .Add(Button())
                       .Children({
                           Node("Label").Add(Label(text)),
                       }));
}

}  // namespace Veyrun::PveParts
