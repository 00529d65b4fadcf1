#pragma once
// The link of a label under a point: the address of the "[url=ADDRESS]…[/url]" span whose
// characters the point falls on, as the consent text marks its links. The text is laid out as
// written: lines at "\n", left-aligned from the label's top-left corner, each fontSize +
// spacingY high, markup taking no width.

#include <string>
#include <string_view>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class LabelLink {
 public:
  // The address under `local` (a point in the label's own space); "" for none.
  static std::string At(Ui::Label& label, Engine::Vector2 local);
  // The same for the pointer's last position on the screen (UICamera.lastEventPosition), placed
  // in the UI as the panel manager scales it.
  static std::string AtLastTouch(Ui::Label& label);
  // Length of a "[url=…]" or "[/url]" tag at `at`, 0 when none starts there.
  static size_t TagLength(std::string_view text, size_t at);
};

}  // namespace Veyrun
