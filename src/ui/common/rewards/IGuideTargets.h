#pragma once
// The tutorial's guide targets as the fly panel sees them: a transform by target id. The
// tutorial installs its manager; until then the stand-in knows no targets (as when the main
// screen is not open), unless a test names one.

#include <cstdint>
#include <map>

#include "base/Seam.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class IGuideTargets {
 public:
  virtual ~IGuideTargets() = default;
  // The transform of guide target `id`; null when its screen is not open. Id 79 is the bag
  // button of the main screen's role bar.
  virtual Engine::Transform* GetMuBiaoTrasnform(int32_t id, int32_t param) = 0;
};

namespace StandIns {
class GuideTargets final : public IGuideTargets {
 public:
  std::map<int32_t, Engine::Ref<Engine::Transform>> targets;
  Engine::Transform* GetMuBiaoTrasnform(int32_t id, int32_t param) override;
};
}  // namespace StandIns

using GuideTargetsSeam = Seam<IGuideTargets, StandIns::GuideTargets>;
extern template class Seam<IGuideTargets, StandIns::GuideTargets>;

}  // namespace Veyrun
