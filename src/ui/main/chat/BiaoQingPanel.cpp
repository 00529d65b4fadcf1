#include "ui/main/chat/BiaoQingPanel.h"

#include "base/HotFix.h"
#include "tables/systems/PresentationTables.h"

namespace Veyrun {

void BiaoQingPanel::Create(std::function<void(const StaticBiaoQingVo&)> choice, std::function<void()> close) {
  VEYRUN_HOTFIX(&BiaoQingPanel::Create, this, choice, close);
}

}  // namespace Veyrun
