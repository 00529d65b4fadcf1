#include "framework/tools/UITool.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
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
  std::vector<Placed> placed;
  if (!Collect("SetWidgetLeft", container, widgets, placed)) return 0;
  float width = static_cast<float>(container->width);
  int column = PivotColumn(container->pivot);
  float a = column == 1 ? -width / 2 : (column == 0 ? 0.0f : -width);
  float s = 0;
  for (const Placed& p : placed) {
    int own = PivotColumn(p.widget->pivot);
    SetX(p.widget, a + s + (own == 0 ? 0.0f : (own == 1 ? p.w / 2 : p.w)));
    s += p.w + space;
  }
  return s;
}

float UITool::SetWidgetRight(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetRight, container, widgets, space);
  std::vector<Placed> placed;
  if (!Collect("SetWidgetRight", container, widgets, placed) || placed.empty()) return 0;
  float width = static_cast<float>(container->width);
  int column = PivotColumn(container->pivot);
  float a = column == 1 ? width / 2 : (column == 2 ? 0.0f : width);
  float s = 0;
  for (const Placed& p : placed) {
    int own = PivotColumn(p.widget->pivot);
    SetX(p.widget, a - s - (own == 2 ? 0.0f : (own == 1 ? p.w / 2 : p.w)));
    s += p.w + space;
  }
  container->width = static_cast<int>(s);
  return s;
}

float UITool::SetWidgetTop(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetTop, container, widgets, space);
  std::vector<Placed> placed;
  if (!Collect("SetWidgetTop", container, widgets, placed) || placed.empty()) return 0;
  float height = static_cast<float>(container->height);
  int row = PivotRow(container->pivot);
  float a = row == 1 ? height / 2 : (row == 0 ? 0.0f : height);
  float s = 0;
  for (const Placed& p : placed) {
    int own = PivotRow(p.widget->pivot);
    SetY(p.widget, a - s - (own == 0 ? 0.0f : (own == 1 ? p.h / 2 : p.h)));
    s += p.h + space;
  }
  container->height = static_cast<int>(s);
  return s;
}

float UITool::SetWidgetBottom(Ui::Widget* container, const Widgets& widgets, float space) {
  VEYRUN_HOTFIX(&UITool::SetWidgetBottom, container, widgets, space);
  std::vector<Placed> placed;
  if (!Collect("SetWidgetBottom", container, widgets, placed) || placed.empty()) return 0;
  container->pivot = Ui::PivotAt(PivotColumn(container->pivot), 2);
  float s = 0;
  for (const Placed& p : placed) {
    int own = PivotRow(p.widget->pivot);
    SetY(p.widget, s + (own == 2 ? 0.0f : (own == 1 ? p.h / 2 : p.h)));
    s += p.h + space;
  }
  container->height = static_cast<int>(s);
  return s;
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
