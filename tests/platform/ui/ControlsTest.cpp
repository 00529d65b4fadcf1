// Toggles, inputs, scroll views and grids, and the dump of a UI tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

using Engine::GameObject;

class ControlsTest : public Testing::EngineTest {};

// Builds a toggle under parent whose changes are appended to log as "name:on" or "name:off". The
// handler is added after the start value is set, so the log holds later changes only. It keeps a
// reference to the caller's log, which must outlive every click, and its own copy of the name.
Toggle* AddToggle(GameObject* parent, const std::string& name, int group, bool on, std::vector<std::string>& log) {
  auto* toggle = GameObject::Create(name, parent->transform())->AddComponent<Toggle>();
  toggle->group = group;
  toggle->SetStartValue(on);
  toggle->onChange.push_back([&log, name](bool value) { log.push_back(name + (value ? ":on" : ":off")); });
  return toggle;
}

// Group 0 means no group. The first click on b switches a off before b reports on, and leaves
// other alone because it is in group 2.
TEST_F(ControlsTest, AGroupedToggleSwitchesTheOthersOfItsGroupOffALoneOneFlips) {
  GameObject* tabs = GameObject::Create("tabs");
  std::vector<std::string> log;
  Toggle* a = AddToggle(tabs, "a", 1, true, log);
  Toggle* b = AddToggle(tabs, "b", 1, false, log);
  Toggle* other = AddToggle(tabs, "other", 2, true, log);
  Toggle* lone = AddToggle(tabs, "lone", 0, false, log);
  ASSERT_TRUE(Events::Click(b->gameObject()));
  ASSERT_TRUE(Events::Click(b->gameObject()));  // already on: stays on, nothing runs
  EXPECT_TRUE(other->value());
  ASSERT_TRUE(Events::Click(lone->gameObject()));
  ASSERT_TRUE(Events::Click(lone->gameObject()));
  // Five lines of possible output shrink to four: the second click on b is delivered but logs
  // nothing, while lone flips on each of its two clicks.
  EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on", "lone:on", "lone:off"}));
  EXPECT_FALSE(a->value());
}

// The limit counts characters, not bytes: the first text is 6 bytes but 2 characters, which leaves
// room for 2 of the 4 typed next, so "ab" is kept and the rest dropped.
TEST_F(ControlsTest, InputCutsTypedTextAtItsLimitInCharacters) {
  auto* input = GameObject::Create("in")->AddComponent<Input>();
  input->characterLimit = 4;
  std::vector<std::string> seen;
  input->onChange.push_back([&](const std::string& text) { seen.push_back(text); });
  ASSERT_TRUE(Events::Type(input->gameObject(), "名字"));
  ASSERT_TRUE(Events::Type(input->gameObject(), "ab€x"));
  // Type still returns true here, because the input was reached; the result does not tell whether
  // the text changed.
  ASSERT_TRUE(Events::Type(input->gameObject(), "y"));  // full: no change
  EXPECT_EQ(seen, (std::vector<std::string>{"名字", "名字ab"}));
  // An inactive object is not reached, so Type returns false.
  input->gameObject()->SetActive(false);
  EXPECT_FALSE(Events::Type(input->gameObject(), "z"));
}

TEST_F(ControlsTest, ScrollViewMovesOnlyAlongItsAxes) {
  struct Case {
    ScrollView::Movement movement;
    Engine::Vector2 moved;
  } cases[] = {
      {ScrollView::Movement::Vertical, {0, 30}},
      {ScrollView::Movement::Horizontal, {-10, 0}},
      {ScrollView::Movement::Unrestricted, {-10, 30}},
  };
  for (const Case& c : cases) {
    // A new view for each case, so the offset holds the movement of one drag and not a sum.
    auto* view = GameObject::Create("view")->AddComponent<ScrollView>();
    view->movement = c.movement;
    ASSERT_TRUE(Events::Drag(view->gameObject(), {-10, 30}));
    EXPECT_EQ(view->offset.x, c.moved.x);
    EXPECT_EQ(view->offset.y, c.moved.y);
  }
}

// Cells are 10 wide and 5 high, and y goes down. With 3 per line, the fourth visible child starts
// a new row at (0,-5) when horizontal, and a new column at (10,0) when vertical. A limit of 0
// never wraps, so the fourth child lands at (30,0).
TEST_F(ControlsTest, GridLaysActiveChildrenOutInLines) {
  struct Case {
    Grid::Arrangement arrangement;
    int perLine;
    std::vector<Engine::Vector3> places;  // of children 0, 2, 3, 4 (1 is inactive)
  } cases[] = {
      {Grid::Arrangement::Horizontal, 3, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, -5, 0}}},
      {Grid::Arrangement::Vertical, 3, {{0, 0, 0}, {0, -5, 0}, {0, -10, 0}, {10, 0, 0}}},
      {Grid::Arrangement::Horizontal, 0, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto* grid = GameObject::Create("grid")->AddComponent<Grid>();
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.perLine;
    grid->cellWidth = 10;
    grid->cellHeight = 5;
    for (int i = 0; i < 5; ++i) GameObject::Create("c" + std::to_string(i), grid->transform());
    // Switched off before Reposition, so it takes no cell and child 2 moves up into the second
    // place.
    grid->transform()->GetChild(1)->gameObject()->SetActive(false);
    grid->Reposition();
    // Maps a position in places to the index of the child expected there; GetChild still counts
    // the inactive one.
    const int shown[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
      Engine::Vector3 p = grid->transform()->GetChild(shown[i])->localPosition();
      EXPECT_EQ(p.x, c.places[i].x) << "child " << shown[i];
      EXPECT_EQ(p.y, c.places[i].y) << "child " << shown[i];
    }
  }
}

TEST_F(ControlsTest, DumpShowsEachObjectsPathStateAndToolkitValues) {
  GameObject* root = GameObject::Create("Panel");
  root->AddComponent<Panel>()->depth = 12;
  GameObject* bg = GameObject::Create("bg", root->transform());
  // Negative zero must be printed as plain 0, as the expected position (0,1.5,0) shows.
  bg->transform()->SetLocalPosition({-0.0f, 1.5f, 0});
  auto* sprite = bg->AddComponent<Sprite>();
  sprite->atlas = "Common";
  sprite->spriteName = "frame";
  // The height is left unset, so the dump shows its default of 100.
  sprite->width = 560;
  sprite->SetAlpha(0.5f);
  GameObject* text = GameObject::Create("lbDesc", bg->transform());
  auto* label = text->AddComponent<Label>();
  // The line break and quotes must be escaped in the dump, which keeps every object on a single
  // line.
  label->text = "第一行\n\"引号\"";
  label->depth = 2;
  GameObject* ok = GameObject::Create("btnOK", root->transform());
  ok->AddComponent<Button>()->isEnabled = false;
  // Inactive objects are still listed, marked with the word "inactive".
  ok->SetActive(false);
  GameObject::Create("name", root->transform())->AddComponent<Input>()->Set("阿尔");
  GameObject::Create("tab", root->transform())->AddComponent<Toggle>()->SetStartValue(true);
  // Lines come depth first, a parent before its children and siblings in creation order, so lbDesc
  // precedes btnOK. Each path starts at the dumped root.
  EXPECT_EQ(UiDump::Tree(root),
            "Panel pos=(0,0,0) panel(depth=12)\n"
            "Panel/bg pos=(0,1.5,0) sprite(560x100 depth=0 alpha=0.5 atlas=\"Common\" name=\"frame\")\n"
            "Panel/bg/lbDesc pos=(0,0,0) label(100x100 depth=2 text=\"第一行\\n\\\"引号\\\"\")\n"
            "Panel/btnOK inactive pos=(0,0,0) button(disabled)\n"
            "Panel/name pos=(0,0,0) input(value=\"阿尔\")\n"
            "Panel/tab pos=(0,0,0) toggle(on)\n");
  EXPECT_EQ(UiDump::Tree(nullptr), "");
}

}  // namespace
}  // namespace Veyrun::Ui
