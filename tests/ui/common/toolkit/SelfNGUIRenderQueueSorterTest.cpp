// Effects between a panel's draw calls: where the sorters' queue blocks land among the draw
// calls, the explicit-queue panel, a sorter without a panel, and the clip slots passed to the
// effect every frame; queues and clip values worked by hand.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/ChangeRenderQ.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::Vector4;

// Builds panels, widgets and effects in code and reads the outcome from the materials' and draw
// calls' queue numbers.
class SorterTest : public Testing::EngineTest {
 protected:
  Ui::Panel* MakePanel(GameObject* parent = nullptr) {
    auto* go = GameObject::Create("panel", parent ? parent->transform() : nullptr);
    return go->AddComponent<Ui::Panel>();
  }
  // A widget of its own atlas: a draw call of its own, topped at `depth`.
  static void AddWidget(Ui::Panel* panel, int depth) {
    // The atlas name comes from the depth, so two widgets of equal depth in one panel would share
    // an atlas and no longer be sure of separate draw calls.
    auto* sprite = GameObject::Create("w", panel->transform())->AddComponent<Ui::Sprite>();
    sprite->atlas = "atlas" + std::to_string(depth);
    sprite->depth = depth;
  }
  struct Effect {
    SelfNGUIRenderQueueSorter* sorter;
    std::vector<Ui::Renderer*> renderers;
    // Goes through the renderer on every call, so it stays right even if the renderer's material
    // has been replaced since AddEffect.
    int Queue(size_t i = 0) const { return renderers[i]->sharedMaterial()->renderQueue; }
  };
  // An effect at `depth` whose renderers have the sorting orders given; the last one on a
  // grandchild.
  static Effect AddEffect(Engine::Transform* parent, int depth, std::vector<int> orders = {0}) {
    GameObject* fx = GameObject::Create("fx", parent);
    Effect effect{nullptr, {}};
    Engine::Transform* under = fx->transform();
    for (size_t i = 0; i < orders.size(); ++i) {
      // Moves the last renderer under the first one, so a search limited to direct children of the
      // effect would miss it. With a single order the renderer stays directly under fx.
      if (i + 1 == orders.size() && orders.size() > 1) under = effect.renderers.front()->transform();
      auto* renderer = GameObject::Create("ps", under)->AddComponent<Ui::Renderer>();
      renderer->SetSharedMaterial(std::make_shared<Ui::Material>());
      renderer->sortingOrder = orders[i];
      effect.renderers.push_back(renderer);
    }
    // The renderers are in place before either component is added, so a component that gathers
    // them early still finds them all.
    fx->AddComponent<ChangeRenderQ>();
    effect.sorter = fx->AddComponent<SelfNGUIRenderQueueSorter>();
    effect.sorter->SetDepth(depth);
    return effect;
  }
  // The engine frame comes first so that the sorters have registered with their panel; DrawAll
  // then hands out the final queues. In the other order the effects would still carry their
  // provisional ones.
  static void Frame() {
    Engine::Player::RunFrames(1);
    Ui::Panel::DrawAll();
  }
};

TEST_F(SorterTest, EffectsTakeConsecutiveBlocksBetweenTheDrawCalls) {
  Ui::Panel* panel = MakePanel();
  AddWidget(panel, 10);
  AddWidget(panel, 20);
  // Its highest order is 5, so it reserves six queues, 0 to 5 from its base; the places at 1, 3
  // and 4 stay empty but are not given to others.
  Effect spread = AddEffect(panel->transform(), 5, {0, 2, 5});
  Effect six = AddEffect(panel->transform(), 6);
  Effect late = AddEffect(panel->transform(), 15);
  Effect deepest = AddEffect(panel->transform(), 30);
  Frame();
  ASSERT_EQ(panel->drawCalls.size(), 2u);
  // 3000…3005 the spread effect, 3006 the next, then a draw call, an effect, a draw call.
  EXPECT_EQ(spread.Queue(0), 3000);
  EXPECT_EQ(spread.Queue(1), 3002);
  EXPECT_EQ(spread.Queue(2), 3005);
  // This is the highest offset, not a count: the block is one longer.
  EXPECT_EQ(spread.sorter->MaxRenderQueue(), 5);
  EXPECT_EQ(six.Queue(), 3006);
  EXPECT_EQ(panel->drawCalls[0]->renderQueue, 3007);
  EXPECT_EQ(late.Queue(), 3008);
  EXPECT_EQ(panel->drawCalls[1]->renderQueue, 3009);
  EXPECT_EQ(deepest.Queue(), 3010);
  // Nine effect queues plus two draw calls fill 3000 to 3010 without a gap.
  EXPECT_EQ(panel->selfRenderQueueCount, 6 + 1 + 1 + 1);
}

// An effect goes ahead of a draw call only if its depth is below that call's top. At 10 against 10
// it is not, so the first call takes 3000, the effect 3001 and the second call 3002.
TEST_F(SorterTest, ADepthEqualToADrawCallsTopComesAfterIt) {
  Ui::Panel* panel = MakePanel();
  AddWidget(panel, 10);
  AddWidget(panel, 20);
  Effect level = AddEffect(panel->transform(), 10);
  Frame();
  EXPECT_EQ(panel->drawCalls[0]->renderQueue, 3000);
  EXPECT_EQ(level.Queue(), 3001);
  EXPECT_EQ(panel->drawCalls[1]->renderQueue, 3002);
}

TEST_F(SorterTest, WritingDepthReSortsAtOnce) {
  Ui::Panel* panel = MakePanel();
  Effect first = AddEffect(panel->transform(), 5);
  Effect second = AddEffect(panel->transform(), 15);
  Frame();
  ASSERT_EQ(panel->selfRenderQueueList.size(), 2u);
  EXPECT_EQ(panel->selfRenderQueueList.front(), first.sorter);
  // No frame runs after this, so both the new list order and the new queue must come from SetDepth
  // itself. The queue is depth plus sorting order, 1 + 0, until the next DrawAll replaces it.
  second.sorter->SetDepth(1);
  EXPECT_EQ(panel->selfRenderQueueList.front(), second.sorter);
  EXPECT_EQ(second.Queue(), 1) << "the new depth is the provisional queue";
}

// On an explicit queue the effects are not spread between draw calls: each starts at the panel's
// 2500 whatever its depth, and a renderer of order 3 lands on 2503.
TEST_F(SorterTest, AnExplicitQueuePanelPutsItsEffectsOnItsQueue) {
  Ui::Panel* panel = MakePanel();
  panel->renderQueue = Ui::Panel::RenderQueue::Explicit;
  panel->startingRenderQueue = 2500;
  AddWidget(panel, 10);
  Effect before = AddEffect(panel->transform(), 5, {0, 3});
  Effect after = AddEffect(panel->transform(), 15);
  // A second panel in the default mode shows that the explicit one uses up nothing of the shared
  // range: it still starts at 3000.
  Ui::Panel* next = MakePanel();
  next->SetAuthoredDepth(1);
  AddWidget(next, 0);
  Frame();
  EXPECT_EQ(panel->drawCalls[0]->renderQueue, 2500);
  EXPECT_EQ(before.Queue(0), 2500);
  EXPECT_EQ(before.Queue(1), 2503) << "its renderers keep their places from the base";
  EXPECT_EQ(after.Queue(), 2500);
  EXPECT_EQ(panel->selfRenderQueueCount, 0);
  EXPECT_EQ(next->drawCalls[0]->renderQueue, 3000);
}

// Nothing ever replaces the provisional queue here, so depth 42 plus order 0 remains after the
// frame, and the log names the effect object.
TEST_F(SorterTest, WithoutAPanelItRegistersNowhereAndKeepsItsDepthAsQueue) {
  Engine::LogRecorder log;
  Effect lone = AddEffect(GameObject::Create("loose")->transform(), 42);
  Frame();
  EXPECT_EQ(lone.sorter->panel(), nullptr);
  EXPECT_EQ(lone.Queue(), 42);
  EXPECT_TRUE(log.Contains("no panel above fx"));
}

class SorterClipTest : public SorterTest {
 protected:
  // root (scale 0.5) → outer panel (clipping 400 × 300) → inner panel at (10, 20), clipping
  // 200 × 100 → holder widget (alpha 0.5) → the effect.
  void SetUp() override {
    SorterTest::SetUp();
    GameObject* rootObject = GameObject::Create("root");
    rootObject->AddComponent<Ui::Root>();
    rootObject->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    outer = MakePanel(rootObject);
    outer->clipping = Ui::Panel::Clipping::SoftClip;
    outer->SetBaseClipRegion({0, 0, 400, 300});
    inner = MakePanel(outer->gameObject());
    inner->transform()->SetLocalPosition({10, 20, 0});
    inner->clipping = Ui::Panel::Clipping::SoftClip;
    inner->SetBaseClipRegion({0, 0, 200, 100});
    inner->clipSoftness = {0, 5};
    inner->alpha = 0.8f;
    auto* holder = GameObject::Create("holder", inner->transform())->AddComponent<Ui::Widget>();
    holder->SetAlpha(0.5f);
    effect = AddEffect(holder->transform(), 5);
    // Set before the first frame, so the first values passed already include the clip slots.
    effect.sorter->enableClip = true;
  }
  // Returns the material the renderer holds now, so a test should call it again after a frame
  // rather than keep the reference.
  const Ui::Material& Copy() const { return *effect.renderers.front()->sharedMaterial(); }
  Ui::Panel* outer = nullptr;
  Ui::Panel* inner = nullptr;
  Effect effect{};
};

TEST_F(SorterClipTest, EachClippingPanelFillsTheNextSlotInTheRootsSpace) {
  Frame();
  // Inner: range (0, 0, 100, 50), at (10, 20) in the root's space, times 0.5 → (5, 10, 50, 25).
  const Vector4 first = *Copy().Get<Vector4>("_ClipRange0");
  // A slot holds the negated centre over the half size, then one over the half size. From (5, 10,
  // 50, 25): −5 / 50 = −0.1, −10 / 25 = −0.4, 1 / 50 = 0.02 and 1 / 25 = 0.04.
  EXPECT_FLOAT_EQ(first.x, -0.1f);
  EXPECT_FLOAT_EQ(first.y, -0.4f);
  EXPECT_FLOAT_EQ(first.z, 0.02f);
  EXPECT_FLOAT_EQ(first.w, 0.04f);
  // Softness (0, 2.5) after the root's scale: 1000 across, 25 / 2.5 up; no angle.
  const Vector4 firstArgs = *Copy().Get<Vector4>("_ClipArgs0");
  // Half size over softness gives the sharpness. Across, the softness is 0 and cannot divide, so
  // 1000 takes its place; z and w match the sine and cosine of a zero angle.
  EXPECT_FLOAT_EQ(firstArgs.x, 1000);
  EXPECT_FLOAT_EQ(firstArgs.y, 10);
  EXPECT_NEAR(firstArgs.z, 0, 1e-6);
  EXPECT_FLOAT_EQ(firstArgs.w, 1);
  // Outer: (0, 0, 200, 150) less the inner's place (10, 20) in it, at the origin, times 0.5
  // → (-5, -10, 100, 75).
  const Vector4 second = *Copy().Get<Vector4>("_ClipRange1");
  // The same formula on (−5, −10, 100, 75): 5 / 100, 10 / 75, 1 / 100 and 1 / 75. The centre is
  // negative because the range is measured from the inner panel.
  EXPECT_FLOAT_EQ(second.x, 0.05f);
  EXPECT_FLOAT_EQ(second.y, 10.0f / 75);
  EXPECT_FLOAT_EQ(second.z, 0.01f);
  EXPECT_FLOAT_EQ(second.w, 1.0f / 75);
  EXPECT_FLOAT_EQ(Copy().Get<Vector4>("_ClipArgs1")->x, 1000);
  // The holder's 0.5 times the inner panel's 0.8.
  EXPECT_FLOAT_EQ(*Copy().Get<float>("_UIAlpha"), 0.4f);
  // Only two panels above the effect clip, so the third slot is never written and the lookup gives
  // null.
  EXPECT_EQ(Copy().Get<Vector4>("_ClipRange2"), nullptr);
}

TEST_F(SorterClipTest, AZeroSizeClipKeepsTheSlotAndWarnsOncePerSorter) {
  Frame();
  const Vector4 before = *Copy().Get<Vector4>("_ClipRange0");
  Engine::LogRecorder log;
  // A zero width has no inverse, so slot 0 must keep the last good value, 0.02, instead of taking
  // an infinite one. Two frames follow to show that the warning is not repeated, and the slot of
  // the outer panel is still written.
  inner->SetBaseClipRegion({0, 0, 0, 100});
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Copy().Get<Vector4>("_ClipRange0")->z, before.z);
  EXPECT_EQ(log.Count("clips to a zero size"), 1u);
  EXPECT_FLOAT_EQ(Copy().Get<Vector4>("_ClipRange1")->z, 0.01f) << "the other slot still follows";
}

TEST_F(SorterClipTest, WithoutEnableClipNothingIsPassed) {
  // Turned off before any frame has run, so no earlier frame can have left values on the material.
  effect.sorter->enableClip = false;
  Frame();
  EXPECT_EQ(Copy().Get<Vector4>("_ClipRange0"), nullptr);
  EXPECT_EQ(Copy().Get<float>("_UIAlpha"), nullptr);
}

}  // namespace
}  // namespace Veyrun
