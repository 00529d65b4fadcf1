#include "battle/view/effects/EffectsInstall.h"

#include "battle/view/effects/TimedFlights.h"
#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun::BattleView {

void InstallEffects() { XluaCallCsTool::AddScriptClasses(&FuChouHuoQiuEft::RegisterScripts); }

}  // namespace Veyrun::BattleView
