#pragma once
// The plain rule and information screens: a backdrop that takes the taps, the text their asset
// carries and a close button, with the common screen behaviour only. Every screen whose content
// is its asset's (a mode's rules, the forging hall's rules, the age-rating notice, the altar's
// slot-opened popup…) is this form under its own id.

#include <cstdint>

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class RulePanel {
 public:
  // The screen of `panelId`, named after its PANEL_ID member.
  static Prefab::Node Describe(int32_t panelId);
};

}  // namespace Veyrun
