// What a tap on an NPC does once the avatar has reached it.
#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include "base/HotFix.h"

namespace Veyrun {

void TanSuo3DNPCCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ShowClickEvent, this);
  TanSuo3DBaseCell::ShowClickEvent();
}

void TanSuo3DNPCCell::ClickEvent() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickEvent, this); }

}  // namespace Veyrun
