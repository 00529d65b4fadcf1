#pragma once
// The short-lived exploration panels close themselves on the rendered-frame timeline: one
// pending close each, owned by the panel's object so it goes with the panel.

#include <cstdint>
#include <string_view>

#include "base/BoundCallback.h"

namespace Veyrun {

class BasePanel;

namespace TanSuoPanelTimer {
// Replaces the pending `close` of `panel` by one due in `seconds`.
void CloseAfter(BasePanel& panel, const TimeLineCall& close, float seconds, std::string_view who);
// Every timeline entry owned by the panel's object.
void Disarm(BasePanel& panel);
// Closes the open panel of `panelId`.
void Close(int32_t panelId);
}  // namespace TanSuoPanelTimer

}  // namespace Veyrun
