#pragma once
// The UI toolkit as the game sees it: widgets are behaviours on engine objects, laid out in the
// object's local space. A widget has a size around its pivot, a colour with alpha, a depth that
// orders it within its panel, and, once drawn, the draw call that batches it (its render queue).
// Nothing is rendered: the state is what tests and screens read.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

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

// One side of a widget's rectangle held to another object: `relative` (0…1) across the target's
// extent on that axis plus `absolute` pixels. Without a target the side is free. Nothing here
// lays anchors out; moves keep their offsets true to where the widget stands.
struct AnchorPoint {
  Engine::Ref<Engine::Transform> target;
  float relative = 0;
  int absolute = 0;
};

// One batch of the renderer; several widgets of a panel may share it.
struct DrawCall {
  int renderQueue = 3000;
  // The depth of its last (deepest) widget.
  int depth = 0;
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
  // The alpha shown: its own times that of its panel and the panels above.
  float finalAlpha() const;
  // The pivot as a fraction of the size: (0, 1) top left … (1, 0) bottom right.
  Engine::Vector2 pivotOffset() const;
  Engine::Vector2 localSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  // The widget's rectangle in its own space, unscaled: the pivot is the origin, y grows upwards,
  // (x, y) is the bottom-left corner.
  Engine::Rect localRect() const;

  AnchorPoint leftAnchor;
  AnchorPoint rightAnchor;
  AnchorPoint bottomAnchor;
  AnchorPoint topAnchor;
  // Some side is held to a target.
  bool isAnchored() const;
};

// Moves a widget by (x, y), rounded to whole pixels, and shifts the offsets of its anchored
// sides by the same, so its anchors hold it where it was moved.
void MoveRect(Widget& rect, float x, float y);

struct Font;

// Text with markup: "[rrggbb]" starts a colour, "[-]" ends the last one started, "[aa]" (two hex
// digits) sets the alpha of what follows.
//
// The font is chosen by name: `SetFontString` asks the game's loader (SetFontLoader) and makes
// the result the dynamic font. `processedText` is the text wrapped into the label's width and
// lines; with `checkChinese` closing punctuation is kept off the start of a line.
class Label : public Widget {
 public:
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

  std::string text;
  // One size for the whole text, in virtual pixels.
  int fontSize = 20;
  int spacingY = 0;
  bool supportEncoding = true;
  Overflow overflowMethod = Overflow::ResizeHeight;
  // Lines allowed; 0 for as many as the overflow method allows.
  int maxLineCount = 0;
  bool overflowEllipsis = false;
  bool checkChinese = false;
  bool CheckChinese() const { return checkChinese; }
  void SetCheckChinese(bool on) { checkChinese = on; }
  // A vertical colour gradient over the text, top to bottom, tinted by `color`.
  bool applyGradient = false;
  Engine::Color gradientTop;
  Engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

  std::shared_ptr<const Font> trueTypeFont;
  std::shared_ptr<const Font> bitmapFont;
  const std::string& fontName() const { return fontName_; }
  // Stores the name and loads it.
  void SetFontName(std::string name);
  // Loads and applies the font called `name`; an empty name changes nothing and gives none.
  std::shared_ptr<const Font> SetFontString(const std::string& name);
  using FontLoader = std::function<std::shared_ptr<const Font>(const std::string& name)>;
  // Returns the loader it replaces.
  static FontLoader SetFontLoader(FontLoader loader);
  static const FontLoader& fontLoader();
  // The font text is measured with; loads the stored name when there is no dynamic font.
  const Font* activeFont();

  // The text as printed: the tags removed when `supportEncoding` is on, each ill-formed UTF-8
  // sequence one U+FFFD.
  std::string printedText() const;
  // The text wrapped as the label shows it, markup kept, ill-formed UTF-8 as U+FFFD.
  std::string processedText();
  // The toolkit's wrapping into this label's width and lines, and the same with the Chinese
  // line-breaking rule; each tells whether the whole text fit.
  bool WrapText(std::string_view text, std::string& finalText, bool keepCharCount, bool wrapLineColors,
                bool useEllipsis);
  bool WrapTextChinese(std::string_view text, std::string& finalText, bool keepCharCount, bool wrapLineColors,
                       bool useEllipsis);
  // Width of the widest line of the processed text, in virtual pixels.
  int printedWidth();
  static std::string StripColorTags(std::string_view text);
  // Length in bytes of the markup symbol at `at`, 0 when there is none.
  static size_t SymbolLength(std::string_view text, size_t at);
  // An alpha 0…1 as the two hex digits of an alpha symbol ("00" … "ff").
  static std::string EncodeAlpha(float alpha);

  void Awake() override;

 private:
  std::string fontName_;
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

  // The device's safe area in screen pixels (y from the bottom); the whole screen until the host
  // reports one, and again after a report with no width.
  static Engine::Rect safeArea();
  static void SetSafeArea(Engine::Rect area);
  // Told, in the order added, whenever the host reports a new screen size.
  static int AddOnScreenResize(std::function<void()> callback);
  static void RemoveOnScreenResize(int id);
  static void BroadcastScreenResize();
};

}  // namespace Veyrun::Ui
