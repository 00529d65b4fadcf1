/*
 * Checks the order in which panels are drawn and the render queues their draw calls receive. The
 * tests build panels and sprites as engine objects, run Panel::SortedList or Panel::DrawAll, and
 * then read what was left in each panel's drawCalls and each widget's drawCall. Queue numbers run
 * on from one panel to the next in depth order, so a panel's expected number depends on those
 * drawn before it.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

class PanelTest : public Testing::EngineTest {
 protected:
  Panel* MakePanel(const char* name, int depth, Engine::Transform* parent = nullptr) {
    auto* panel = Engine::GameObject::Create(name, parent)->AddComponent<Panel>();
    panel->SetAuthoredDepth(depth);
    return panel;
  }
  Widget* MakeWidget(const char* name, Engine::Transform* parent) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Sprite>();
  }
};

TEST_F(PanelTest, AuthoredDepthStaysWhenCurrentDepthChanges) {
  Panel* panel = MakePanel("p", 4);
  EXPECT_EQ(panel->depth, 4);
  // Writing depth directly leaves the authored value behind it alone, whereas SetAuthoredDepth
  // sets both, as the check for 4 above shows.
  panel->depth = 40;
  EXPECT_EQ(panel->authoredDepth(), 4);
}

TEST_F(PanelTest, SortedByDepthThenAge) {
  // Created as b, a, c so that age and depth disagree: a comes first by its depth 1, and b
  // precedes c at depth 2 because it is older. The inactive panel has the lowest depth, so it
  // would lead the list if it were counted.
  Panel* b = MakePanel("b", 2);
  Panel* a = MakePanel("a", 1);
  Panel* c = MakePanel("c", 2);
  Panel* hidden = MakePanel("hidden", 0);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Panel::SortedList(), (std::vector<Panel*>{a, b, c}));
}

TEST_F(PanelTest, DrawAllQueuesPanelsWithWidgetsInDepthOrder) {
  Panel* top = MakePanel("top", 10);
  Panel* bottom = MakePanel("bottom", 1);
  Panel* empty = MakePanel("empty", 5);
  Panel* nested = MakePanel("nested", 20, top->transform());
  Widget* topWidget = MakeWidget("w", top->transform());
  Widget* deepTop = MakeWidget("deep", topWidget->transform());
  Widget* bottomWidget = MakeWidget("w", bottom->transform());
  Widget* nestedWidget = MakeWidget("w", nested->transform());
  Widget* inactive = MakeWidget("off", bottom->transform());
  inactive->gameObject()->SetActive(false);
  // A leftover draw call is planted here so that the check after DrawAll proves a panel without
  // widgets is emptied, not just passed over.
  empty->drawCalls.push_back(std::make_shared<DrawCall>());

  Panel::DrawAll();

  EXPECT_TRUE(empty->drawCalls.empty());
  ASSERT_EQ(bottom->drawCalls.size(), 1u);
  ASSERT_EQ(top->drawCalls.size(), 1u);
  ASSERT_EQ(nested->drawCalls.size(), 1u);
  EXPECT_EQ(bottom->drawCalls[0]->renderQueue, 3000);
  // The empty panel at depth 5 lies between bottom and top but takes no queue, so top follows
  // bottom's 3000 directly.
  EXPECT_EQ(top->drawCalls[0]->renderQueue, 3001);
  EXPECT_EQ(nested->drawCalls[0]->renderQueue, 3002);
  EXPECT_EQ(topWidget->drawCall, top->drawCalls[0]);
  // A widget under another widget still draws with the nearest panel above it. The nested panel
  // cuts that off: its widget goes to nested, not to top.
  EXPECT_EQ(deepTop->drawCall, top->drawCalls[0]);
  EXPECT_EQ(bottomWidget->drawCall, bottom->drawCalls[0]);
  EXPECT_EQ(nestedWidget->drawCall, nested->drawCalls[0]);
  EXPECT_EQ(inactive->drawCall, nullptr);
}

TEST_F(PanelTest, StartAtAndExplicitUseTheirOwnStart) {
  Panel* first = MakePanel("first", 1);
  Panel* fixed = MakePanel("fixed", 2);
  Panel* after = MakePanel("after", 3);
  for (Panel* p : {first, fixed, after}) MakeWidget("w", p->transform());
  fixed->renderQueue = Panel::RenderQueue::StartAt;
  fixed->startingRenderQueue = 3100;
  Panel::DrawAll();
  EXPECT_EQ(first->drawCalls[0]->renderQueue, 3000);
  EXPECT_EQ(fixed->drawCalls[0]->renderQueue, 3100);
  // The running queue continues from the fixed start: one draw call at 3100 leaves 3101 for the
  // next panel, not the 3001 it would have had.
  EXPECT_EQ(after->drawCalls[0]->renderQueue, 3101);

  fixed->renderQueue = Panel::RenderQueue::Explicit;
  fixed->startingRenderQueue = 2500;  // below the running queue: the next panel is not pulled down
  Panel::DrawAll();
  EXPECT_EQ(fixed->drawCalls[0]->renderQueue, 2500);
  EXPECT_EQ(after->drawCalls[0]->renderQueue, 3001);
}

}  // namespace
}  // namespace Veyrun::Ui
