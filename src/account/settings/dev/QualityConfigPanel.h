#pragma once
// The graphics test panel (5006): a screen without behaviour of its own, carrying the settings
// editor and the older test switches side by side, and a close button. Developer builds only.

#if VEYRUN_DEV_TOOLS

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab

namespace Veyrun {

class QualityConfigPanel : public BasePanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
