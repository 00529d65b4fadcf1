// Every area's handlers, in one list: a new area's module adds its function here.
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {

void AddEveryArea(Handlers& handlers) {
  for (auto* add : {&AddLoginHandlers, &AddStartHandlers, &AddRoleHandlers, &AddGuideHandlers,
                    &AddExplorationHandlers,
                    &AddEconomyHandlers,
                    &AddRecruitHandlers,
                    &AddGrowthHandlers,
                    &AddTowerHandlers,
                    &AddArenaHandlers,
                    &AddBattleHandlers,
                    &AddSocialHandlers,
                    &AddDungeonHandlers})
    add(handlers);
}

}  // namespace Veyrun::StandIn
