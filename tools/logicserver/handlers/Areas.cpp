// Every area's handlers, in one list: a new area's module adds its function here.
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {

void AddEveryArea(Handlers& handlers) {
  for (auto* add : {&AddLoginHandlers, &AddStartHandlers, &AddRoleHandlers, &AddGuideHandlers,
                    &AddExplorationHandlers,
                    &AddSocialHandlers,
                    &AddDungeonHandlers})
    add(handlers);
}

}  // namespace Veyrun::StandIn
