// The exploration screen's bubble layer: its component answers the exploration cells' requests
// (type 1) through the exploration scene's overlay camera, while a walkable-map screen open at
// the same time answers its own (type 3); a cell asking again replaces its bubble.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TanSuoScreenFixture.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kWalkableScreen = PANEL_ID::EverydayFuBenPanel;

class TalkBubbleScreenTest : public TanSuoScreenTest {
 protected:
  // Both tests lean on two assets: a second screen whose bubble component has another type than
  // the exploration screen's, and the bubble prefab. The requests name the bubble by the last part
  // of its path, talkBubble.
  void AddAssets() override {
    using namespace Prefab;
    AddScreen(kWalkableScreen,
              Node("EverydayFuBenPanel")
                  .Add(Panel(0))
                  .Add(Script<BasePanel>([](BasePanel& p) {
                    p.intPanelId = kWalkableScreen;
                    p.useDestroyTween = false;
                  }))
                  .Children({Node("talkBubbleComponent").Add(Script<TalkBubbleComponent>([](TalkBubbleComponent& c) {
                    c.bubbleType = TalkBubbleType::Normal;
                  }))}));
    AddPrefab(
        "UI/PublicPanel/TalkBubble/talkBubble",
        Node("talkBubble").Add(Script<TalkBubble>()).Children({Node("label").Add(Label(), &TalkBubble::uilabel)}));
  }
  // A bubble is a direct child of its component's object, as the first test checks, so the child
  // count is the number of bubbles on that screen.
  static size_t Bubbles(const TalkBubbleComponent* c) { return c->gameObject()->children().size(); }
};

TEST_F(TalkBubbleScreenTest, TheExplorationCellsBubbleHangsOnTheExplorationScreenThroughTheOverlayCamera) {
  TanSuoPanel2* panel = OpenExploration();
  ASSERT_NE(panel, nullptr);
  TalkBubbleComponent* bubbles = panel->talkBubbleComponent.Get();
  EXPECT_EQ(bubbles->bubbleType, TalkBubbleType::TanSuo);
  TanSuo3DScene* scene = panel->tansuoMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  Engine::Transform* anchor = Engine::GameObject::Create("tsBubble", avatar->transform())->transform();
  // Set by hand so the test knows the transform the bubble has to follow; it is compared with
  // followedTrans below.
  avatar->tsBubble = anchor;

  // A weak reference and not a plain pointer: it turns false once the bubble is destroyed, which
  // the end of the test reads.
  Engine::Ref<TalkBubble> first;
  avatar->GetBubble([&](TalkBubble* b) { first = b; }, "talkBubble");
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first); }));
  EXPECT_EQ(first->transform()->parent(), bubbles->transform());
  EXPECT_EQ(first->followedTrans.Get(), anchor);
  EXPECT_EQ(first->followedCamera.Get(), scene->overlayCamera.Get());
  // The callback above only fills the test's own reference, so the cell is handed its bubble here;
  // the second GetBubble is expected to take this one away.
  avatar->OnGetTalkBubble(first.Get());

  Engine::Ref<TalkBubble> second;
  avatar->GetBubble([&](TalkBubble* b) { second = b; }, "talkBubble");
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(second); }));
  // The destroy of the old bubble is deferred, so a frame runs before the bubbles are counted.
  RunFrames(1);
  EXPECT_FALSE(first) << "a cell asking again replaces its bubble";
  EXPECT_EQ(Bubbles(bubbles), 1u);
}

TEST_F(TalkBubbleScreenTest, WithBothScreensOpenAWalkableMapRequestMakesOneBubbleOnTheWalkableScreen) {
  TanSuoPanel2* panel = OpenExploration();
  ASSERT_NE(panel, nullptr);
  UiObject walkable = Open(kWalkableScreen);
  const TalkBubbleComponent* walkableBubbles = walkable.get()->GetComponentInChildren<TalkBubbleComponent>();
  Engine::Transform* anchor = Engine::GameObject::Create("anchor")->transform();
  int calls = 0;
  AddTalkBubbleArgs args;
  args.anchor = anchor;
  args.bubblePath = "talkBubble";
  args.onGetTalkBubble = [&](TalkBubble*) { ++calls; };
  // Both components hear this one event; the type is what picks the component that answers.
  args.type = TalkBubbleType::Normal;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(args));
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
  // The wait ends at the first call. Two more frames give a second answer time to show up: were
  // both screens to answer, calls would be 2 and the exploration screen would hold a bubble too.
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Bubbles(walkableBubbles), 1u);
  EXPECT_EQ(Bubbles(panel->talkBubbleComponent.Get()), 0u);
}

}  // namespace
}  // namespace Veyrun::Testing
