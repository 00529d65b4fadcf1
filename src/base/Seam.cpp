#include "base/Seam.h"

#include <algorithm>
#include <vector>

namespace Veyrun {
namespace {

std::vector<void (*)() noexcept>& Installed() {
  static std::vector<void (*)() noexcept> seams;
  return seams;
}

}  // namespace

void Seams::Remember(void (*useStandIn)() noexcept) {
  auto& seams = Installed();
  if (std::find(seams.begin(), seams.end(), useStandIn) == seams.end()) seams.push_back(useStandIn);
}

void Seams::UseStandIns() {
  for (auto* useStandIn : Installed()) useStandIn();
}

}  // namespace Veyrun
