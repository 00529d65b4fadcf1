/*
 * Holds the main panel pointer from Start to OnDestroy and marks both moments with flags;
 * CheckMainPanel answers false in every case.
 */
#include "ui/main/StartTip.h"

#include "base/HotFix.h"
#include "ui/main/MainPanel.h"

namespace Veyrun {

void StartTip::Start(MainPanel* panel) {
  VEYRUN_HOTFIX(&StartTip::Start, this, panel);
  mainPanel = panel;
  started = true;
}

bool StartTip::CheckMainPanel() {
  VEYRUN_HOTFIX(&StartTip::CheckMainPanel, this);
  return false;
}

void StartTip::OnDestroy() {
  VEYRUN_HOTFIX(&StartTip::OnDestroy, this);
  destroyed = true;
  mainPanel = nullptr;
}

}  // namespace Veyrun
