// Chains of screens that open one after another as each closes.

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/PanelCloseActionQueue.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

// PanelSubA derives from PanelA so that a test can tell a match on the exact class from a match on
// any PanelA.
class PanelA : public BasePanel {};
class PanelB : public BasePanel {};
class PanelSubA : public PanelA {};

constexpr int32_t kA = 1023;
constexpr int32_t kB = 1027;
constexpr int32_t kSubA = 1002;

class PanelCloseActionQueueTest : public ScreenTest {
 protected:
  PanelCloseActionQueue* NewQueue() {
    return Engine::GameObject::Create("Queue")->AddComponent<PanelCloseActionQueue>();
  }
  // A screen of class T outside any manager, whose closing only raises PnClose.
  template <class T>
  T* Loose() {
    return Engine::GameObject::Create("Loose")->AddComponent<T>();
  }
  // The step name is copied into the action and the parameter is appended as text: Record("a")
  // added with "p" records "a:p", and without a parameter it records "a:".
  PanelCloseActionQueue::Action Record(std::string step) {
    return [this, step](const Payload& param) { ran.push_back(step + ":" + param.AsString()); };
  }
  std::vector<std::string> ran;
};

TEST_F(PanelCloseActionQueueTest, OpensTheNextScreenWhenTheAwaitedOneCloses) {
  AddScreen(kA, ScreenBuilder<PanelA>({.name = "A", .panelIdString = "", .intPanelId = kA}));
  AddScreen(kB, ScreenBuilder<PanelB>({.name = "B", .panelIdString = "", .intPanelId = kB}));
  AddScreen(kSubA, ScreenBuilder<PanelSubA>({.name = "SubA", .panelIdString = "", .intPanelId = kSubA}));
  StartAssets();
  CreateManager();
  // Both screens are open before the chain starts, so closing them later gives the queue two
  // closings it must not count and leaves kB to be opened again by the second step.
  ASSERT_NE(OpenAsync(kB), nullptr);
  ASSERT_NE(OpenAsync(kSubA), nullptr);

  PanelCloseActionQueue* queue = NewQueue();
  // The handle turns false once the queue is destroyed, when the raw pointer can no longer be
  // used.
  Engine::Ref<PanelCloseActionQueue> ref(queue);
  auto open = [this](const Payload& id) { ui->CreateAsync(static_cast<int32_t>(id.AsInt())); };
  // The type in an entry is the screen whose closing ends that step. StartAction runs entry 0,
  // which opens kA; the closing of PanelA then runs entry 1, which opens kB. The last entry needs
  // no type because nothing follows it.
  queue->Add(typeid(PanelA), open, kA);
  queue->Add(std::nullopt, open, kB);
  EXPECT_EQ(queue->Count, 2);
  queue->StartAction();
  RunFrames(5);
  ASSERT_TRUE(ui->HadOpenPanel(kA));

  // Another class, and a class derived from the awaited one, do not end the step.
  ui->DestroyInt(kB);
  ui->DestroyInt(kSubA);
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(kB));
  EXPECT_EQ(queue->typeIndex, 0);

  ui->DestroyInt(kA);
  RunFrames(5);
  EXPECT_TRUE(ui->HadOpenPanel(kB));
  EXPECT_FALSE(ref);
}

TEST_F(PanelCloseActionQueueTest, StartActionTwiceRunsTheFirstStepOnce) {
  PanelCloseActionQueue* queue = NewQueue();
  queue->Add(typeid(PanelA), Record("a"), "p");
  queue->Add(std::nullopt, Record("b"));
  queue->StartAction();
  // A second run of the first step would leave "a:p" in the list twice.
  queue->StartAction();
  RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a:p"}));
}

TEST_F(PanelCloseActionQueueTest, ClosingsBeforeTheStartAreIgnored) {
  PanelCloseActionQueue* queue = NewQueue();
  queue->Add(typeid(PanelA), Record("a"));
  queue->Add(std::nullopt, Record("b"));
  // Had this closing been counted, "b:" would follow "a:" after the start.
  Loose<PanelA>()->RemovePanel();
  EXPECT_TRUE(ran.empty());
  queue->StartAction();
  EXPECT_EQ(ran, (std::vector<std::string>{"a:"}));
}

TEST_F(PanelCloseActionQueueTest, AOneStepChainRunsAndEndsAtOnce) {
  PanelCloseActionQueue* queue = NewQueue();
  Engine::Ref<PanelCloseActionQueue> ref(queue);
  queue->Add(typeid(PanelA), Record("only"), "x");
  queue->StartAction();
  EXPECT_EQ(ran, (std::vector<std::string>{"only:x"}));
  // With no step left, the queue is marked for destruction inside StartAction, but the object
  // lasts until the frame runs, so it can still be read here.
  EXPECT_TRUE(queue->IsDestroyPending());
  RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(PanelCloseActionQueueTest, AnEarlyCloseBeforeTheFirstFrameAdvances) {
  PanelA* a = Loose<PanelA>();
  PanelCloseActionQueue* queue = NewQueue();
  queue->Add(typeid(PanelA), Record("a"));
  queue->Add(std::nullopt, Record("b"));
  queue->StartAction();
  // The first step's screen closes in the same frame, before the queue's first frame.
  a->RemovePanel();
  EXPECT_EQ(ran, (std::vector<std::string>{"a:", "b:"}));
}

TEST_F(PanelCloseActionQueueTest, StopsListeningWhenDestroyed) {
  PanelCloseActionQueue* queue = NewQueue();
  queue->Add(typeid(PanelA), Record("a"));
  queue->Add(typeid(PanelB), Record("b"));
  queue->Add(std::nullopt, Record("c"));
  queue->StartAction();
  // The frame completes the destruction. A queue that still listened would answer the closing of
  // PanelA by running the second step and adding "b:".
  Engine::Object::Destroy(queue->gameObject());
  RunFrames(1);
  Loose<PanelA>()->RemovePanel();
  EXPECT_EQ(ran, (std::vector<std::string>{"a:"}));
}

}  // namespace
}  // namespace Veyrun::Testing
