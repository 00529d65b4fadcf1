#include "framework/tools/UITool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using Engine::Vector3;
using Ui::PivotColumn;
using Ui::PivotRow;

struct Placed {
  Ui::Widget* widget;
  float w, h;  // laid-out size
};

// The widgets that can be placed, with their laid-out sizes; a missing container or entry is
// logged and left out.
bool Collect(const char* operation, Ui::Widget* container, const UITool::Widgets& widgets, std::vector<Placed>& out) {
  if (container == nullptr) {
    Engine::Debug::LogError(std::string("UITool.") + operation + ": no container widget");
    return false;
  }
  out.reserve(widgets.size());
  for (size_t i = 0; i < widgets.size(); ++i) {
    Ui::Widget* widget = widgets[i];
    if (widget == nullptr) {
      Engine::Debug::LogError(std::string("UITool.") + operation + ": widget " + std::to_string(i) +
                              " of the list is missing, left out");
      continue;
    }
    Vector3 scale = widget->transform()->localScale();
    out.push_back({widget, static_cast<float>(widget->width) * scale.x, static_cast<float>(widget->height) * scale.y});
  }
  return true;
}

void SetX(Ui::Widget* widget, float x) {
  Vector3 p = widget->transform()->localPosition();
  widget->transform()->SetLocalPosition({x, p.y, p.z});
}

void SetY(Ui::Widget* widget, float y) {
  Vector3 p = widget->transform()->localPosition();
  widget->transform()->SetLocalPosition({p.x, y, p.z});
}

// The edge a stack starts from. `edge` is the pivot column (row) that lies on it: 0 left (top),
// 2 right (bottom). Positions grow along the axis (`forward`: rightwards, upwards) or against it.
struct Edge {
  const char* operation;
  bool horizontal;
  int edge;
  bool forward;
  bool sizesContainer;  // the container's width (height) becomes the total
  bool pivotToEdge;     // the container's pivot moves onto the edge first
};

constexpr Edge kLeft{"SetWidgetLeft", true, 0, true, false, false};
constexpr Edge kRight{"SetWidgetRight", true, 2, false, true, false};
constexpr Edge kTop{"SetWidgetTop", false, 0, false, true, false};
constexpr Edge kBottom{"SetWidgetBottom", false, 2, true, true, true};

// 0, half or all of `size`: how far a pivot `steps` thirds away from the edge lies from it.
float FromEdge(int steps, float size) { return steps == 0 ? 0.0f : (steps == 1 ? size / 2 : size); }

// The four edge stacks: each widget's near side on the running total, the total counting the
// trailing space.
float StackFromEdge(const Edge& e, Ui::Widget* container, const UITool::Widgets& widgets, float space) {
  std::vector<Placed> placed;
  if (!Collect(e.operation, container, widgets, placed) || placed.empty()) return 0;
  if (e.pivotToEdge) {
    container->pivot = e.horizontal ? Ui::PivotAt(e.edge, PivotRow(container->pivot))
                                    : Ui::PivotAt(PivotColumn(container->pivot), e.edge);
  }
  auto along = [&e](Ui::Pivot pivot) {
    return std::abs((e.horizontal ? PivotColumn(pivot) : PivotRow(pivot)) - e.edge);
  };
  float size = static_cast<float>(e.horizontal ? container->width : container->height);
  // The edge, from the container's pivot.
  float start = FromEdge(along(container->pivot), size);
  if (e.forward) start = -start;
  float s = 0;
  for (const Placed& p : placed) {
    float length = e.horizontal ? p.w : p.h;
    float own = FromEdge(along(p.widget->pivot), length);
    float at = e.forward ? start + s + own : start - s - own;
    if (e.horizontal) {
      SetX(p.widget, at);
    } else {
      SetY(p.widget, at);
    }
    s += length + space;
  }
  if (e.sizesContainer) {
    int& total = e.horizontal ? container->width : container->height;
    total = static_cast<int>(s);
  }
  return s;
}

// Both line layouts. Every widget counts in the line it is placed in, and only a line that
// already holds a widget wraps, so an over-wide widget gets a line of its own.
void SortLines(Ui::Widget* container, const std::vector<Placed>& placed, float xSpace, float ySpace, bool fromRight) {
  float width = static_cast<float>(container->width);
  float height = static_cast<float>(container->height);
  int row = PivotRow(container->pivot);
  int column = PivotColumn(container->pivot);
  float top = row == 0 ? 0.0f : (row == 1 ? height / 2 : height);
  float left = column == 0 ? 0.0f : (column == 1 ? -width / 2 : -width);
  float right = column == 0 ? width : (column == 1 ? width / 2 : 0.0f);

  float d = 0;        // x used in the current line
  float lineMax = 0;  // height of the current line
  float done = 0;     // heights of the finished lines
  float y = 0;        // offset of the current line
  bool lineHasWidget = false;
  for (const Placed& p : placed) {
    if (lineHasWidget && d + p.w > width) {
      done += lineMax;
      y -= lineMax + ySpace;
      lineMax = 0;
      d = 0;
    }
    Vector3 offset = UITool::GetCenterWidgetOffset(p.widget, p.w, p.h);
    float ownWidth = static_cast<float>(p.widget->width);
    float ownHeight = static_cast<float>(p.widget->height);
    float ey = offset.y - ownHeight / 2;
    float x = fromRight ? right - d - ownWidth / 2 + offset.x : left + d + offset.x + ownWidth / 2;
    p.widget->transform()->SetLocalPosition({x, top + y + ey, 0});
    d += p.w + xSpace;
    lineMax = std::max(lineMax, p.h);
    lineHasWidget = true;
  }
  container->height = static_cast<int>(done + lineMax);
}

}  // namespace

Vector3 UITool::GetCenterWidgetOffset(Ui::Widget* widget, float w, float h) {
  VEYRUN_HOTFIX(&UITool::GetCenterWidgetOffset, widget, w, h);
  if (widget == nullptr) return Vector3::zero();
  int column = PivotColumn(widget->pivot);
  int row = PivotRow(widget->pivot);
  float x = column == 0 ? -w / 2 : (column == 2 ? w / 2 : 0.0f);
  float y = row == 0 ? h / 2 : (row == 2 ? -h / 2 : 0.0f);
  return {x, y, 0};
}

void UITool::SetWidgetCenter(Ui::Widget* container, const Widgets& widgets, bool horizontal, int space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetCenter, container, widgets, horizontal, space);
  std::vector<Placed> placed;
  if (!Collect("SetWidgetCenter", container, widgets, placed) || placed.empty()) return;
  float gap = static_cast<float>(space);
  float total = -gap;
  for (const Placed& p : placed) total += (horizontal ? p.w : p.h) + gap;

  float s = 0;
  if (horizontal) {
    container->width = static_cast<int>(total);
    int column = PivotColumn(container->pivot);
    float a = column == 0 ? 0.0f : (column == 1 ? total / 2 : total);
    for (const Placed& p : placed) {
      SetX(p.widget, s + p.w / 2 + GetCenterWidgetOffset(p.widget, p.w, p.h).x - a);
      s += p.w + gap;
    }
  } else {
    container->height = static_cast<int>(total);
    int row = PivotRow(container->pivot);
    float a = row == 0 ? 0.0f : (row == 1 ? total / 2 : total);
    for (const Placed& p : placed) {
      SetY(p.widget, a - s - p.h / 2 + GetCenterWidgetOffset(p.widget, p.w, p.h).y);
      s += p.h + gap;
    }
  }
}

float UITool::SetWidgetLeft(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetLeft, container, widgets, space);
  return StackFromEdge(kLeft, container, widgets, space);
}

float UITool::SetWidgetRight(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetRight, container, widgets, space);
  return StackFromEdge(kRight, container, widgets, space);
}

float UITool::SetWidgetTop(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetTop, container, widgets, space);
  return StackFromEdge(kTop, container, widgets, space);
}

float UITool::SetWidgetBottom(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetBottom, container, widgets, space);
  return StackFromEdge(kBottom, container, widgets, space);
}

void UITool::SortLinePos(Ui::Widget* container, const Widgets& widgets, float xSpace, float ySpace) {
  VEYRUN_HOTFIX(&UITool::SortLinePos, container, widgets, xSpace, ySpace);
  std::vector<Placed> placed;
  if (!Collect("SortLinePos", container, widgets, placed)) return;
  SortLines(container, placed, xSpace, ySpace, false);
}

void UITool::SortLinePosRight(Ui::Widget* container, const Widgets& widgets, float xSpace, float ySpace) {
  VEYRUN_HOTFIX(&UITool::SortLinePosRight, container, widgets, xSpace, ySpace);
  std::vector<Placed> placed;
  if (!Collect("SortLinePosRight", container, widgets, placed)) return;
  SortLines(container, placed, xSpace, ySpace, true);
}

}  // namespace Veyrun

namespace Veyrun {

namespace {

// Whether the label reads a markup symbol anywhere in `tag`.
bool HoldsMarkup(std::string_view tag) {
  for (size_t i = 0; i < tag.size(); ++i)
    if (Ui::Label::SymbolLength(tag, i) != 0) return true;
  return false;
}

}  // namespace

// The label's markup has no escape of its own: a "[" followed by a colour that is started and
// at once ended ("[ffffff][-]") can open no symbol, prints nothing, takes no width and leaves the
// colour stack as it was, so the label shows the "[" and what follows as typed.
std::string UITool::EscapeMarkup(std::string_view text, const std::vector<std::string>& keep) {
  VEYRUN_HOTFIX(&UITool::EscapeMarkup, text, keep);
  static constexpr std::string_view kInert = "[ffffff][-]";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '[') {
      out += text[i++];
      continue;
    }
    // A tag that is also label markup (an emoji coded "[00]" or "[-]") would colour the text:
    // it is escaped as typed.
    auto kept = std::find_if(keep.begin(), keep.end(), [&](const std::string& tag) {
      return !tag.empty() && text.substr(i, tag.size()) == tag && !HoldsMarkup(tag);
    });
    if (kept != keep.end()) {
      out += *kept;
      i += kept->size();
      continue;
    }
    out += '[';
    out += kInert;
    ++i;
  }
  return out;
}

std::string UITool::PlayerText(const Ui::Label* label, std::string_view text) {
  VEYRUN_HOTFIX(&UITool::PlayerText, label, text);
  return label && !label->supportEncoding ? std::string(text) : EscapeMarkup(text);
}

void UITool::SetPlayerText(Ui::Label* label, std::string_view text) {
  VEYRUN_HOTFIX(&UITool::SetPlayerText, label, text);
  if (label) label->text = PlayerText(label, text);
}

std::string UITool::ColorHex(const Engine::Color& color, bool upperCase) {
  VEYRUN_HOTFIX(&UITool::ColorHex, color, upperCase);
  auto channel = [](float v) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, upperCase ? "%02X%02X%02X" : "%02x%02x%02x", channel(color.r), channel(color.g),
                channel(color.b));
  return text;
}

}  // namespace Veyrun
