/*
 * Checks layout arithmetic: pivot indices, the rectangle around a pivot, a widget's alpha and the
 * height a root works with. No test here runs a frame; each sets fields on a fresh object, or the
 * screen's resolution, and reads the derived value right back.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

using Testing::EngineTest;

// Pivots are numbered row by row from the top left, so 5 is column 2, row 1, the right edge.
// PivotAt must undo that split for all nine.
TEST(PivotTest, ColumnRowAndBackAgree) {
  for (int p = 0; p <= 8; ++p) {
    Pivot pivot = static_cast<Pivot>(p);
    EXPECT_EQ(PivotColumn(pivot), p % 3);
    EXPECT_EQ(PivotRow(pivot), p / 3);
    EXPECT_EQ(PivotAt(PivotColumn(pivot), PivotRow(pivot)), pivot);
  }
  // Columns and rows outside 0 to 2 are clamped: (5, -1) becomes (2, 0), and (-3, 9) becomes (0,
  // 2).
  EXPECT_EQ(PivotAt(5, -1), Pivot::TopRight);
  EXPECT_EQ(PivotAt(-3, 9), Pivot::BottomLeft);
}

class WidgetTest : public EngineTest {
 protected:
  Widget* MakeWidget(Pivot pivot, int width, int height) {
    auto* widget = Engine::GameObject::Create("w")->AddComponent<Widget>();
    widget->pivot = pivot;
    widget->width = width;
    widget->height = height;
    return widget;
  }
};

TEST_F(WidgetTest, RectangleSitsAroundThePivot) {
  struct Case {
    // The pivot is the origin and y points up. A top pivot therefore puts the bottom edge at -20,
    // a left one puts the left edge at 0, and the centre takes half of each size.
    Pivot pivot;
    float x, y;  // bottom-left corner of a 40 × 20 widget
  } cases[] = {
      {Pivot::TopLeft, 0, -20},  {Pivot::Top, -20, -20},    {Pivot::TopRight, -40, -20},
      {Pivot::Left, 0, -10},     {Pivot::Center, -20, -10}, {Pivot::Right, -40, -10},
      {Pivot::BottomLeft, 0, 0}, {Pivot::Bottom, -20, 0},   {Pivot::BottomRight, -40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pivot));
    Engine::Rect rect = MakeWidget(c.pivot, 40, 20)->localRect();
    EXPECT_EQ(rect.x, c.x);
    EXPECT_EQ(rect.y, c.y);
    EXPECT_EQ(rect.width, 40);
    EXPECT_EQ(rect.height, 20);
  }
}

TEST_F(WidgetTest, AlphaIsTheColoursAlpha) {
  Widget* widget = MakeWidget(Pivot::Center, 10, 10);
  widget->SetAlpha(0.25f);
  EXPECT_EQ(widget->color.a, 0.25f);
  EXPECT_EQ(widget->alpha(), 0.25f);
  // Nothing has been drawn, so setting the alpha must not have given the widget a draw call.
  EXPECT_EQ(widget->drawCall, nullptr);
}

TEST_F(WidgetTest, RootHeightFollowsTheScreenShape) {
  struct Case {
    int screenWidth, screenHeight;
    Root::Scaling scaling;
    bool fitWidth, fitHeight;
    // The expected heights follow from the root's default size of 720 × 1280. Fitting the width
    // gives 720 × 2400 / 1080 = 1600 and 720 × 2048 / 1536 = 960. Fitting the height gives 1280,
    // and so does the row that fits both. Flexible takes the screen's own height, and a screen of
    // size zero falls back to 1280.
    int activeHeight;
  } cases[] = {
      {720, 1280, Root::Scaling::Constrained, true, false, 1280},
      {1080, 2400, Root::Scaling::Constrained, true, false, 1600},  // taller phone: more rows
      {1536, 2048, Root::Scaling::Constrained, true, false, 960},
      {1536, 2048, Root::Scaling::Constrained, true, true, 1280},  // wider: the height holds
      {1080, 2400, Root::Scaling::Constrained, false, true, 1280},
      {1080, 2400, Root::Scaling::Flexible, true, false, 2400},
      {0, 0, Root::Scaling::Constrained, true, false, 1280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    Engine::Screen::SetResolution(c.screenWidth, c.screenHeight, false);
    auto* root = Engine::GameObject::Create("UIRoot")->AddComponent<Root>();
    root->scalingStyle = c.scaling;
    root->fitWidth = c.fitWidth;
    root->fitHeight = c.fitHeight;
    EXPECT_EQ(root->activeHeight(), c.activeHeight);
    // One screen pixel covers the active height divided by the screen height, such as 1600 / 2400
    // on the tall phone. Without a screen height the factor is 1, which avoids dividing by zero.
    float expected = c.screenHeight > 0 ? static_cast<float>(c.activeHeight) / c.screenHeight : 1.0f;
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), expected);
  }
}

}  // namespace
}  // namespace Veyrun::Ui
