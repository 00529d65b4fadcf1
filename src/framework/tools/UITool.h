#pragma once
// Lays lists of widgets out inside a container widget: one row or column centred on the
// container's pivot, stacks from one edge, or lines that wrap at the container's width.
// Positions are local positions in the container's space (origin at its pivot, y up); a
// widget's laid-out size is its size times its local scale. Sizes written to the container are
// truncated toward zero.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Ui {
class Label;
class Widget;
}

namespace Veyrun {

class UITool {
 public:
  using Widgets = std::vector<Ui::Widget*>;

  // One row (`horizontal`) or column aligned to the container's pivot; the container's width
  // or height becomes the sizes and spaces without a trailing space.
  static void SetWidgetCenter(Ui::Widget* container, const Widgets& widgets, bool horizontal, int space);
  // Left to right from the container's left edge; the container keeps its size.
  static float SetWidgetLeft(Ui::Widget* container, const Widgets& widgets, float space);
  // Right to left from the right edge; the container's width becomes the returned total.
  static float SetWidgetRight(Ui::Widget* container, const Widgets& widgets, float space);
  // Top to bottom from the top edge; the container's height becomes the returned total.
  static float SetWidgetTop(Ui::Widget* container, const Widgets& widgets, float space);
  // Bottom to top, after moving the container's pivot to the bottom row of its column.
  static float SetWidgetBottom(Ui::Widget* container, const Widgets& widgets, float space);
  // Lines filled left to right (right to left), wrapping downwards; the container's height
  // becomes the sum of the line heights.
  static void SortLinePos(Ui::Widget* container, const Widgets& widgets, float xSpace, float ySpace);
  static void SortLinePosRight(Ui::Widget* container, const Widgets& widgets, float xSpace, float ySpace);

  // From the widget's centre to its pivot, for a laid-out size of w by h.
  static Engine::Vector3 GetCenterWidgetOffset(Ui::Widget* widget, float w, float h);

  // Player-written text (messages, names, remarks) for a label that reads markup: every "[" is
  // shown as typed, so nobody can colour a line like a notice or plant a link. The exact texts
  // in `keep` (the emoji tags) stay as they are, unless the label would read markup in one
  // ("[00]", "[ff0000]", "[-]"). Server texts are shown without it.
  static std::string EscapeMarkup(std::string_view text, const std::vector<std::string>& keep = {});
  // The one way a screen puts a player's text (a name, a guild or team name, a remark) on a label
  // of its own: escaped when the label reads markup, as written when it does not, so it shows as
  // typed either way. A text that the game marks up around a player's part escapes that part.
  static std::string PlayerText(const Ui::Label* label, std::string_view text);
  // The label (null: nothing) shows `text` as typed.
  static void SetPlayerText(Ui::Label* label, std::string_view text);
  // The six hex digits of a colour's red, green and blue (each clamped, rounded), as the label's
  // markup writes a colour.
  static std::string ColorHex(const Engine::Color& color, bool upperCase = false);
};

}  // namespace Veyrun
