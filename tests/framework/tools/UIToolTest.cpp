#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tools/UITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::Vector3;
using Ui::Pivot;
using Ui::Widget;

class UIToolTest : public Testing::EngineTest {
 protected:
  Widget* Container(Pivot pivot, int width, int height) {
    container_ = Make(nullptr, pivot, width, height);
    return container_;
  }
  // A widget under the container, at a position that shows which coordinates were kept.
  Widget* Add(Pivot pivot, int width, int height, Vector3 start = {7, 9, 3}) {
    Widget* widget = Make(container_->transform(), pivot, width, height);
    widget->transform()->SetLocalPosition(start);
    widgets_.push_back(widget);
    return widget;
  }
  void AddMany(int count, Pivot pivot, int width, int height) {
    for (int i = 0; i < count; ++i) Add(pivot, width, height);
  }
  std::vector<float> Xs() const {
    return Collect([](Vector3 p) { return p.x; });
  }
  std::vector<float> Ys() const {
    return Collect([](Vector3 p) { return p.y; });
  }
  std::vector<float> Zs() const {
    return Collect([](Vector3 p) { return p.z; });
  }

  Widget* container_ = nullptr;
  UITool::Widgets widgets_;

 private:
  static Widget* Make(Engine::Transform* parent, Pivot pivot, int width, int height) {
    auto* widget = Engine::GameObject::Create("w", parent)->AddComponent<Widget>();
    widget->pivot = pivot;
    widget->width = width;
    widget->height = height;
    return widget;
  }
  template <class F>
  std::vector<float> Collect(F f) const {
    std::vector<float> values;
    for (Widget* w : widgets_) values.push_back(f(w->transform()->localPosition()));
    return values;
  }
};

using Floats = std::vector<float>;

TEST_F(UIToolTest, CenterRowFollowsBothPivots) {
  struct Case {
    Pivot container, widget;
    Floats xs;
  } cases[] = {
      {Pivot::Center, Pivot::Center, {-110, 0, 110}},         {Pivot::Left, Pivot::Center, {50, 160, 270}},
      {Pivot::BottomRight, Pivot::Center, {-270, -160, -50}}, {Pivot::Top, Pivot::Left, {-160, -50, 60}},
      {Pivot::Center, Pivot::TopRight, {-60, 50, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.container) * 10 + static_cast<int>(c.widget));
    widgets_.clear();
    Container(c.container, 999, 40);
    AddMany(3, c.widget, 100, 30);
    UITool::SetWidgetCenter(container_, widgets_, true, 10);
    EXPECT_EQ(container_->width, 320);
    EXPECT_EQ(container_->height, 40);
    EXPECT_EQ(Xs(), c.xs);
    EXPECT_EQ(Ys(), (Floats{9, 9, 9}));
    EXPECT_EQ(Zs(), (Floats{3, 3, 3}));
  }
}

TEST_F(UIToolTest, CenterColumnUsesScaledSizesAndTruncatesTheContainer) {
  Container(Pivot::Center, 80, 999);
  Add(Pivot::Center, 20, 25)->transform()->SetLocalScale({1, 0.5f, 1});  // 12.5 high
  Add(Pivot::Top, 20, 20);
  UITool::SetWidgetCenter(container_, widgets_, false, 3);
  EXPECT_EQ(container_->height, 35);  // 12.5 + 3 + 20
  EXPECT_EQ(container_->width, 80);
  EXPECT_EQ(Ys(), (Floats{17.75f - 6.25f, 17.75f - 15.5f}));
  EXPECT_EQ(Xs(), (Floats{7, 7}));
}

TEST_F(UIToolTest, EdgeStackersCountTheTrailingSpace) {
  Container(Pivot::Top, 300, 40);
  AddMany(2, Pivot::Top, 60, 50);
  EXPECT_EQ(UITool::SetWidgetTop(container_, widgets_, 5), 110);
  EXPECT_EQ(container_->height, 110);
  EXPECT_EQ(Ys(), (Floats{0, -55}));
  EXPECT_EQ(Xs(), (Floats{7, 7}));

  struct Case {
    Pivot container, widget;
    Floats xs;
  } lefts[] = {
      {Pivot::Center, Pivot::Left, {-150, -40, 70}},
      {Pivot::Left, Pivot::Center, {50, 160, 270}},
      {Pivot::TopRight, Pivot::Right, {-200, -90, 20}},
  };
  for (const Case& c : lefts) {
    SCOPED_TRACE(static_cast<int>(c.container) * 10 + static_cast<int>(c.widget));
    widgets_.clear();
    Container(c.container, 300, 40);
    AddMany(3, c.widget, 100, 30);
    EXPECT_EQ(UITool::SetWidgetLeft(container_, widgets_, 10), 330);
    EXPECT_EQ(container_->width, 300);
    EXPECT_EQ(container_->height, 40);
    EXPECT_EQ(Xs(), c.xs);
    EXPECT_EQ(Zs(), (Floats{3, 3, 3}));
  }
}

TEST_F(UIToolTest, RightAndBottomStackersResizeTheContainer) {
  Container(Pivot::Left, 300, 40);
  AddMany(2, Pivot::Center, 100, 30);
  EXPECT_EQ(UITool::SetWidgetRight(container_, widgets_, 10.5f), 221);
  EXPECT_EQ(container_->width, 221);
  EXPECT_EQ(Xs(), (Floats{250, 139.5f}));  // from the old right edge at 300

  widgets_.clear();
  Container(Pivot::TopRight, 40, 999);
  AddMany(2, Pivot::Top, 30, 50);
  EXPECT_EQ(UITool::SetWidgetBottom(container_, widgets_, 5), 110);
  EXPECT_EQ(container_->pivot, Pivot::BottomRight);
  EXPECT_EQ(container_->height, 110);
  EXPECT_EQ(Ys(), (Floats{50, 105}));
}

// Every edge against every pivot of the container and of the widgets along its axis: a container
// 300 long, widgets 100 and 60 long, 10 apart. Worked by hand: the edge lies 0, 150 or 300 from
// the container's pivot and a widget's pivot 0, half or all of its length from its near side.
TEST_F(UIToolTest, EdgeStacksFollowEveryPivotAlongTheirAxis) {
  using Stack = float (*)(Widget*, const UITool::Widgets&, float);
  struct Case {
    const char* edge;
    Stack stack;
    bool horizontal;
    // [container pivot][widget pivot]: the two positions, pivots counted 0..2 from the left (top).
    float at[3][3][2];
    int width, height;  // of the container afterwards, from 300 by 300
  } cases[] = {
      {"left",
       &UITool::SetWidgetLeft,
       true,
       {{{0, 110}, {50, 140}, {100, 170}},
        {{-150, -40}, {-100, -10}, {-50, 20}},
        {{-300, -190}, {-250, -160}, {-200, -130}}},
       300,
       300},
      {"right",
       &UITool::SetWidgetRight,
       true,
       {{{200, 130}, {250, 160}, {300, 190}},
        {{50, -20}, {100, 10}, {150, 40}},
        {{-100, -170}, {-50, -140}, {0, -110}}},
       180,
       300},
      {"top",
       &UITool::SetWidgetTop,
       false,
       {{{0, -110}, {-50, -140}, {-100, -170}},
        {{150, 40}, {100, 10}, {50, -20}},
        {{300, 190}, {250, 160}, {200, 130}}},
       300,
       180},
      // The container's pivot moves to the bottom first, so its row does not matter.
      {"bottom",
       &UITool::SetWidgetBottom,
       false,
       {{{100, 170}, {50, 140}, {0, 110}}, {{100, 170}, {50, 140}, {0, 110}}, {{100, 170}, {50, 140}, {0, 110}}},
       300,
       180},
  };
  for (const Case& c : cases) {
    for (int containerAt = 0; containerAt < 3; ++containerAt) {
      for (int widgetAt = 0; widgetAt < 3; ++widgetAt) {
        SCOPED_TRACE(std::string(c.edge) + " " + std::to_string(containerAt) + "/" + std::to_string(widgetAt));
        // The other axis's pivot is off centre, to show it is kept.
        auto pivot = [&c](int at) { return c.horizontal ? Ui::PivotAt(at, 2) : Ui::PivotAt(2, at); };
        widgets_.clear();
        Container(pivot(containerAt), 300, 300);
        Add(pivot(widgetAt), c.horizontal ? 100 : 20, c.horizontal ? 20 : 100);
        Add(pivot(widgetAt), c.horizontal ? 60 : 20, c.horizontal ? 20 : 60);
        EXPECT_EQ(c.stack(container_, widgets_, 10), 180);
        const float* at = c.at[containerAt][widgetAt];
        EXPECT_EQ(c.horizontal ? Xs() : Ys(), (Floats{at[0], at[1]}));
        EXPECT_EQ(c.horizontal ? Ys() : Xs(), (Floats{c.horizontal ? 9.0f : 7.0f, c.horizontal ? 9.0f : 7.0f}));
        EXPECT_EQ(Zs(), (Floats{3, 3}));
        EXPECT_EQ(container_->width, c.width);
        EXPECT_EQ(container_->height, c.height);
        const Pivot after = c.stack == &UITool::SetWidgetBottom ? Pivot::BottomRight : pivot(containerAt);
        EXPECT_EQ(container_->pivot, after);
      }
    }
  }
}

TEST_F(UIToolTest, EmptyListsChangeNothingButTheLineHeight) {
  Container(Pivot::Top, 120, 70);
  UITool::SetWidgetCenter(container_, {}, true, 10);
  EXPECT_EQ(UITool::SetWidgetLeft(container_, {}, 10), 0);
  EXPECT_EQ(UITool::SetWidgetRight(container_, {}, 10), 0);
  EXPECT_EQ(UITool::SetWidgetTop(container_, {}, 10), 0);
  EXPECT_EQ(UITool::SetWidgetBottom(container_, {}, 10), 0);
  EXPECT_EQ(container_->width, 120);
  EXPECT_EQ(container_->height, 70);
  EXPECT_EQ(container_->pivot, Pivot::Top);
  UITool::SortLinePos(container_, {}, 4, 4);
  EXPECT_EQ(container_->height, 0);
}

TEST_F(UIToolTest, MissingContainerOrEntriesAreLoggedNotFollowed) {
  Engine::LogRecorder log;
  Container(Pivot::Center, 100, 100);
  EXPECT_EQ(UITool::SetWidgetLeft(nullptr, {}, 1), 0);
  UITool::SortLinePos(nullptr, {}, 1, 1);
  EXPECT_EQ(log.Count("no container widget"), 2u);
  Add(Pivot::Center, 40, 40);
  UITool::Widgets withHole{nullptr, widgets_[0]};
  UITool::SetWidgetCenter(container_, withHole, true, 0);
  EXPECT_TRUE(log.Contains("UITool.SetWidgetCenter: widget 0 of the list is missing"));
  EXPECT_EQ(container_->width, 40);
  EXPECT_EQ(Xs(), (Floats{0}));
}

// Every widget counts in the line it is placed in; an empty line never wraps.
TEST_F(UIToolTest, LinesKeepEveryWidgetInItsOwnLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> sizes;
    float xSpace, ySpace;
    int height;
    Floats xs, ys;
  } cases[] = {
      {"five squares",
       {{40, 40}, {40, 40}, {40, 40}, {40, 40}, {40, 40}},
       0,
       0,
       120,
       {0, 40, 0, 40, 0},
       {0, 0, -40, -40, -80}},
      {"spaces move but do not size", {{40, 40}, {40, 40}, {40, 40}}, 10, 6, 80, {0, 50, 0}, {0, 0, -46}},
      {"over-wide first widget", {{150, 30}, {40, 40}, {40, 40}}, 0, 5, 70, {0, 0, 40}, {0, -35, -35}},
      {"tall widget starts a line", {{60, 10}, {60, 50}}, 0, 0, 60, {0, 0}, {0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    widgets_.clear();
    Container(Pivot::TopLeft, 100, 999);
    for (auto [w, h] : c.sizes) Add(Pivot::TopLeft, w, h);
    UITool::SortLinePos(container_, widgets_, c.xSpace, c.ySpace);
    EXPECT_EQ(container_->height, c.height);
    EXPECT_EQ(Xs(), c.xs);
    EXPECT_EQ(Ys(), c.ys);
    EXPECT_EQ(Zs(), Floats(c.sizes.size(), 0));
  }
}

TEST_F(UIToolTest, LinesStartFromTheContainersEdgesForAnyPivot) {
  // Centre pivots in a centre container 100 × 60: the top-left corner is (-50, 30).
  Container(Pivot::Center, 100, 60);
  AddMany(3, Pivot::Center, 40, 20);
  UITool::SortLinePos(container_, widgets_, 0, 0);
  EXPECT_EQ(Xs(), (Floats{-30, 10, -30}));
  EXPECT_EQ(Ys(), (Floats{20, 20, 0}));
  EXPECT_EQ(container_->height, 40);
}

TEST_F(UIToolTest, RightLinesMirrorTheLeftOnes) {
  struct Case {
    Pivot container, widget;
    Floats xs;
  } cases[] = {
      {Pivot::TopRight, Pivot::TopRight, {0, -40, 0, -40, 0}},
      {Pivot::TopLeft, Pivot::TopLeft, {60, 20, 60, 20, 60}},
      {Pivot::Top, Pivot::Top, {30, -10, 30, -10, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.container) * 10 + static_cast<int>(c.widget));
    widgets_.clear();
    Container(c.container, 100, 999);
    AddMany(5, c.widget, 40, 40);
    UITool::SortLinePosRight(container_, widgets_, 0, 0);
    EXPECT_EQ(container_->height, 120);
    EXPECT_EQ(Xs(), c.xs);
    EXPECT_EQ(Ys(), (Floats{0, 0, -40, -40, -80}));
  }
}

TEST_F(UIToolTest, CenterOffsetPointsFromTheCentreToThePivot) {
  Container(Pivot::Center, 1, 1);
  Widget* widget = Add(Pivot::Center, 1, 1);
  struct Case {
    Pivot pivot;
    Vector3 offset;
  } cases[] = {{Pivot::TopLeft, {-20, 5, 0}},
               {Pivot::Center, {0, 0, 0}},
               {Pivot::BottomRight, {20, -5, 0}},
               {Pivot::Right, {20, 0, 0}},
               {Pivot::Bottom, {0, -5, 0}}};
  for (const Case& c : cases) {
    widget->pivot = c.pivot;
    EXPECT_EQ(UITool::GetCenterWidgetOffset(widget, 40, 10), c.offset) << static_cast<int>(c.pivot);
  }
}

}  // namespace
}  // namespace Veyrun

namespace Veyrun {
namespace {

// Player text shows exactly as typed on a label that reads markup, at the width of the plain
// text, while the emoji tags asked for stay as they are, unless the label would read them as
// markup (a table may code an emoji "[00]", "[ff0000]" or "[-]").
TEST(UIToolEscapeMarkup, PlayerTextShowsAsTypedAndOnlyEmojiTagsStay) {
  const std::vector<std::string> emoji = {"[x]", "[微笑]", "[00]", "[ff0000]", "[-]"};
  struct Case {
    std::string typed;
    std::string printed;  // what the label shows
  };
  const Case cases[] = {
      {"[ff0000]系统", "[ff0000]系统"},
      {"[url=x]a[/url]", "[url=x]a[/url]"},
      {"[b]", "[b]"},
      {"[80]fade[-]", "[80]fade[-]"},
      {"a[x]b[微笑]", "a[x]b[微笑]"},
      {"[", "["},
      {"[[ff0000]", "[[ff0000]"},
      {"", ""},
      {"[00]淡[-]", "[00]淡[-]"},
      {"[-][x]", "[-][x]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string shown = UITool::EscapeMarkup(c.typed, emoji);
    EXPECT_EQ(Ui::Label::StripColorTags(shown), c.printed);
    EXPECT_EQ(Ui::TextWidth(shown, nullptr, 20, true), Ui::TextWidth(c.typed, nullptr, 20, false));
  }
  // An emoji tag asked for is kept byte for byte; the same tag not asked for is escaped.
  EXPECT_EQ(UITool::EscapeMarkup("a[x]b", emoji), "a[x]b");
  EXPECT_NE(UITool::EscapeMarkup("a[x]b"), "a[x]b");
  // The escape leaves an open server colour open: the colour around player text still closes.
  const std::string notice = "[00ff00]" + UITool::EscapeMarkup("[ff0000]") + "[-]";
  EXPECT_EQ(Ui::Label::StripColorTags(notice), "[ff0000]");
}

// A player's text set on a label shows as typed whether the label reads markup or not: escaped for
// the one, as written for the other (an escape there would show). No label: nothing happens.
TEST_F(UIToolTest, PlayerTextShowsAsTypedOnLabelsWithAndWithoutMarkup) {
  const std::string typed = "[ff0000]红[-][00]";
  for (bool markup : {true, false}) {
    SCOPED_TRACE(markup ? "reads markup" : "reads no markup");
    Ui::Label* label = Engine::GameObject::Create("txtName")->AddComponent<Ui::Label>();
    label->supportEncoding = markup;
    UITool::SetPlayerText(label, typed);
    EXPECT_EQ(label->printedText(), typed);
    EXPECT_EQ(label->text, UITool::PlayerText(label, typed));
  }
  UITool::SetPlayerText(nullptr, typed);
}

}  // namespace
}  // namespace Veyrun
