#include "battle/view/BattleFxCenter.h"

// The effect register: what makes a spawned effect follow battle speed, pause and skip.
namespace Veyrun {

void BattleFxCenter::AddFxObjToSkillFxList(Engine::GameObject*) {}
void BattleFxCenter::MakeNormalFxCanChangeSpeed(Engine::GameObject*) {}

}  // namespace Veyrun
