#pragma once
// The UI toolkit as the game sees it: widgets are behaviours on engine objects, laid out in the
// object's local space. A widget has a size around its pivot, a colour with alpha, a depth that
// orders it within its panel, and, once drawn, the draw call that batches it (its render queue).
// Nothing is rendered: the state is what tests and screens read.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/MathTypes.h"

namespace Veyrun::Engine {
class RenderTexture;
}

namespace Veyrun::Ui {

// Where the widget's own origin sits on its rectangle, in reading order.
enum class Pivot {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8
};

// Column of a pivot: 0 left, 1 centre, 2 right. Row: 0 top, 1 middle, 2 bottom.
constexpr int PivotColumn(Pivot p) { return static_cast<int>(p) % 3; }
constexpr int PivotRow(Pivot p) { return static_cast<int>(p) / 3; }
// The pivot at that column and row; both are clamped to 0…2.
constexpr Pivot PivotAt(int column, int row) {
  column = column < 0 ? 0 : (column > 2 ? 2 : column);
  row = row < 0 ? 0 : (row > 2 ? 2 : row);
  return static_cast<Pivot>(row * 3 + column);
}

// One batch of the renderer; several widgets of a panel may share it.
struct DrawCall {
  int renderQueue = 3000;
};

class Widget : public Engine::Behaviour {
 public:
  Pivot pivot = Pivot::Center;
  int width = 100;
  int height = 100;
  Engine::Color color;
  int depth = 0;
  // Empty until the widget has been drawn.
  std::shared_ptr<DrawCall> drawCall;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The pivot as a fraction of the size: (0, 1) top left … (1, 0) bottom right.
  Engine::Vector2 pivotOffset() const;
  Engine::Vector2 localSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  // The widget's rectangle in its own space, unscaled: the pivot is the origin, y grows upwards,
  // (x, y) is the bottom-left corner.
  Engine::Rect localRect() const;
};

// Text with colour tags: "[rrggbb]" starts a colour, "[-]" ends the last one started.
class Label : public Widget {
 public:
  std::string text;
  // One size for the whole text, in virtual pixels.
  int fontSize = 20;
  bool supportEncoding = true;
  // The text as printed: the tags removed when `supportEncoding` is on.
  std::string printedText() const;
  static std::string StripColorTags(std::string_view text);
};

class Sprite : public Widget {
 public:
  // The atlas the sprite is cut from, and the sprite's name in it.
  std::string atlas;
  std::string spriteName;
  // 0…1 of the sprite shown, for filled sprites.
  float fillAmount = 1;
};

class Texture : public Widget {
 public:
  // Asset path of the texture shown; empty for none.
  std::string mainTexture;
  // A render texture shown instead, owned by whoever set it.
  const Engine::RenderTexture* renderTexture = nullptr;
};

// The root of a UI hierarchy: how many virtual pixels one screen pixel is.
class Root : public Engine::Behaviour {
 public:
  enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

  Scaling scalingStyle = Scaling::Constrained;
  int manualWidth = 720;
  int manualHeight = 1280;
  bool fitWidth = true;
  bool fitHeight = false;

  // Virtual height of the screen as laid out.
  int activeHeight() const;
  // Virtual pixels per screen pixel at the current screen size.
  float pixelSizeAdjustment() const;
};

}  // namespace Veyrun::Ui
