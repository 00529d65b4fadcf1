#include "framework/tools/geometry/FormationGeometry.h"

#include <cmath>

#include "base/SeamStandIn.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

// Same formulas as the battle geometry, on the standard library: right in ordinary cases, but
// not bit-exact with the battle library across machines.
class PlainFormationGeometry final : public IFormationGeometry {
 public:
  // Said each time the seam hands the stand-in out: formation answers are then not the battle's.
  void HandedOut() {
    Engine::Debug::LogError(
        "formation geometry: the battle library is not installed (Veyrun::Battle::Install); using 8 lines and "
        "plain float geometry");
  }
  int32_t FormationLines() override { return 8; }
  float Distance(FormationCell from, FormationCell to) override {
    float dx = static_cast<float>(to.x) - static_cast<float>(from.x);
    float dy = static_cast<float>(to.y) - static_cast<float>(from.y);
    return std::sqrt(dx * dx + dy * dy);
  }
  float Angle(FormationCell from, FormationCell to) override {
    float dx = static_cast<float>(to.x) - static_cast<float>(from.x);
    float dy = static_cast<float>(to.y) - static_cast<float>(from.y);
    float length = std::sqrt(dx * dx + dy * dy);
    float angle = length > 0 ? static_cast<float>(std::atan2(dy / length, dx / length)) : 0.0f;
    float result = std::trunc((0.0f - angle) * 1000.0f) / 1000.0f;
    return result < 0 ? result + 6.283f : result;
  }
};

template class Seam<IFormationGeometry, PlainFormationGeometry>;

}  // namespace Veyrun
