/*
 * Builds a labelled button as a prefab node and fills the three widgets of a rank badge; neither
 * function keeps state.
 */
#include "features/pve/PveParts.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Widget.h"

namespace Veyrun::PveParts {

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  VEYRUN_HOTFIX(&ButtonNode, name, text, x, y);
  using namespace Prefab;
  // The collider repeats the sprite's 120 by 60, so the two sizes must change together.
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(120, 60))
                       .Add(BoxCollider({120, 60, 0}))
                       .Add(Button())
                       .Children({
                           Node("Label").Add(Label(text)),
                       }));
}

void ShowRank(int32_t lLevel, int32_t sLevel, const Engine::Ref<Ui::Sprite>& icon, const Engine::Ref<Ui::Label>& level,
              const Engine::Ref<Ui::Label>& name) {
  VEYRUN_HOTFIX(&ShowRank, lLevel, sLevel, icon, level, name);
  // Each widget is checked alone, so a badge lacking one still fills the others. With sLevel 3
  // this label reads "3" and the name ends in "3阶".
  if (Ui::Label* l = level.Get()) l->text = std::to_string(sLevel);
  if (Ui::Label* n = name.Get()) n->text = AITool::GetWeiJie(lLevel) + std::to_string(sLevel) + "阶";
  if (Ui::Sprite* s = icon.Get()) s->spriteName = AITool::GetWeiJieIcon(lLevel);
}

}  // namespace Veyrun::PveParts
