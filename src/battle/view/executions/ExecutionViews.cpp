#include "battle/view/executions/ExecutionViews.h"

namespace Veyrun::BattleView {

void InstallExecutionViews() {}

}  // namespace Veyrun::BattleView
