#pragma once
// Steps the bench's hero screens share: the bench settings, and a label's text.

#if VEYRUN_DEV_TOOLS

#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class BattleCeShiModel;

namespace BenchSteps {
// The data pool's bench settings, or none.
BattleCeShiModel* Settings();
// Does nothing when the label is gone.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);
}  // namespace BenchSteps

}  // namespace Veyrun

#endif
