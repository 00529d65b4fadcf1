#pragma once
// What the daily dungeon's result screen hands the system-unlock icon (5005) it opens after a
// rank-up: the system-open row of the first system the new rank opens. The icon is the
// tutorial's, which installs the answer; where nothing is installed (a test of the result screen
// alone) the stand-in records the rows' ids in `created`.

#include <cstdint>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}
struct StaticSystemOpenVo;

class ISystemUnlockIcon {
 public:
  virtual ~ISystemUnlockIcon() = default;
  // GuideIconFlyPanel.Create(row) with no action, on the opened icon screen.
  virtual void Create(Engine::GameObject& panel, const StaticSystemOpenVo& row) = 0;
};

namespace StandIns {
class SystemUnlockIcon final : public ISystemUnlockIcon {
 public:
  void Create(Engine::GameObject&, const StaticSystemOpenVo& row) override;
  std::vector<int32_t> created;
};
}  // namespace StandIns

using SystemUnlockIconSeam = Seam<ISystemUnlockIcon, StandIns::SystemUnlockIcon>;
extern template class Seam<ISystemUnlockIcon, StandIns::SystemUnlockIcon>;

}  // namespace Veyrun
