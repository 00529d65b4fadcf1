#pragma once
// Moves its widget down by the height of the screen notch. The height is measured once from the
// safe area (or reported by the native layer) and kept in the preferences under "NotichHeight"
// (UI units) and "OriginNotichHeight" (the first native report, in pixels).

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class NotichFit final : public Engine::Behaviour {
 public:
  static constexpr const char* kHeightKey = "NotichHeight";
  static constexpr const char* kOriginKey = "OriginNotichHeight";

  // The notch height in UI units, for every reader (the settings slider too); a stored value
  // that is not a decimal integer within the screen's height is logged and measured again.
  static int GetHeight();
  // The native layer's report in pixels; only the first report counts, a negative one is logged
  // and ignored.
  static void ForceSetNotch(int height);
  // The widget's y becomes minus the boxed height.
  void OnNotichChange(const Payload& height);

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Veyrun
