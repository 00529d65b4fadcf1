#include "features/pve/daily_dungeon/ISystemUnlockIcon.h"

#include "base/SeamStandIn.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {

void StandIns::SystemUnlockIcon::Create(Engine::GameObject&, const StaticSystemOpenVo& row) {
  created.push_back(row.id);
}

// Matches the header's extern template declaration; without it the seam's members would not link.
template class Seam<ISystemUnlockIcon, StandIns::SystemUnlockIcon>;

}  // namespace Veyrun
