#include "base/Seam.h"

#include <algorithm>
#include <vector>

namespace Veyrun {

std::vector<Seams::Entry>& Seams::Installed() {
  static std::vector<Entry> seams;
  return seams;
}

void Seams::Remember(const Entry& entry) {
  auto& seams = Installed();
  // Each Seam type has its own useStandIn, so its address identifies the seam and repeated
  // installs add nothing.
  if (std::none_of(seams.begin(), seams.end(), [&](const Entry& e) { return e.useStandIn == entry.useStandIn; }))
    seams.push_back(entry);
}

void Seams::UseStandIns() {
  for (const Entry& seam : Installed()) seam.useStandIn();
}

std::vector<Seams::State> Seams::Now() {
  std::vector<State> states;
  for (const Entry& seam : Installed())
    states.push_back({reinterpret_cast<const void*>(seam.useStandIn), seam.current(), seam.name()});
  return states;
}

}  // namespace Veyrun
