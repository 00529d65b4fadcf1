/*
 * Writes a floor tile's cell coordinates into its label and gives the map's show view a Create
 * that calls ShowView with an empty payload.
 */
#include "battle/view/BattleMapComponents.h"

#include <string>

#include "base/HotFix.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void BattleMapFloor::Create(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&BattleMapFloor::Create, this, x, y);
  // Cell 3, -2 reads "(3,-2)"; a tile without a label is skipped.
  if (Ui::Label* label = showTxt.Get()) label->text = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

void BattleMapShowView::Create() {
  VEYRUN_HOTFIX(&BattleMapShowView::Create, this);
  ShowView(Payload());
}

void BattleMapShowView::ShowView(const Payload& obj) { VEYRUN_HOTFIX(&BattleMapShowView::ShowView, this, obj); }

}  // namespace Veyrun
