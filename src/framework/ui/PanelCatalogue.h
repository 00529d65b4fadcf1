#pragma once
// Where each screen's asset lives, relative to the asset loader's prefixes.

#include <cstdint>
#include <string>

namespace Veyrun {

class PanelCatalogue {
 public:
  // The screen's asset path; "" for ids that open nothing (the manager then opens nothing).
  // The arena screen gives "" outside its opening hours and shows why as a tip.
  static std::string GetPanelString(int32_t panelId);
};

}  // namespace Veyrun
