/*
 * Puts a panel's delayed close on the shared TimeLine, clears it again, and does the closing
 * through UIManager. Without a timeline the panel stays open and an error is logged; Disarm and
 * Close simply do nothing when their singleton is missing.
 */
#include "exploration/ui/dialog/TanSuoPanelTimer.h"

#include <string>

#include "base/TimeLine.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"

namespace Veyrun::TanSuoPanelTimer {

void CloseAfter(BasePanel& panel, const TimeLineCall& close, float seconds, std::string_view who) {
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError(std::string(who) + ": no timeline; the panel does not close by itself");
    return;
  }
  // Removing first makes a repeated call restart the wait instead of adding a second entry.
  timeLine->RemoveTimeEvent(close);
  timeLine->AddTimeEvent(close, seconds, {}, panel.gameObject());
}

void Disarm(BasePanel& panel) {
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(panel.gameObject());
}

void Close(int32_t panelId) {
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun::TanSuoPanelTimer
