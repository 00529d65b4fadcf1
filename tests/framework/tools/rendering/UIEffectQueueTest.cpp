/*
 * Runs whole player frames and checks the render queue that UIEffectQueue writes to the effect's
 * material: the queue of the followed widget's draw call plus an offset. The fixture puts widget,
 * renderer and queue component on one object, and the tests then change the draw call, the
 * followed widget or the renderer between frames. When a link of that chain is missing, the
 * material has to keep its old value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/tools/rendering/UIEffectQueue.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::Player;

class UIEffectQueueTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::GameObject* effect = Engine::GameObject::Create("effect");
    widget = effect->AddComponent<Ui::Widget>();
    renderer = effect->AddComponent<Ui::Renderer>();
    renderer->SetSharedMaterial(std::make_shared<Ui::Material>());
    queue = effect->AddComponent<UIEffectQueue>();
    queue->rendererOffset = 5;
  }
  // Needs a material; the test that clears the materials reads the renderer directly instead.
  int MaterialQueue() const { return renderer->sharedMaterial()->renderQueue; }

  Ui::Widget* widget = nullptr;
  Ui::Renderer* renderer = nullptr;
  UIEffectQueue* queue = nullptr;
};

TEST_F(UIEffectQueueTest, FollowsTheDrawCallEveryFrame) {
  widget->drawCall = std::make_shared<Ui::DrawCall>();
  Player::RunFrames(1);
  // A new draw call starts at 3000, and the offset of 5 is added.
  EXPECT_EQ(MaterialQueue(), 3005);
  // With no widget assigned, the component fills in the one on its own object.
  EXPECT_EQ(queue->basewidget.Get(), widget);
  widget->drawCall->renderQueue = 3100;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), 3105);
  EXPECT_TRUE(queue->enabled());
}

TEST_F(UIEffectQueueTest, RunOnceStopsAfterOneFrameAndNeedsADrawCallToWrite) {
  queue->runOnce = true;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), -1);  // no draw call yet: nothing written
  // The single run is used up even though nothing was written, so a draw call that arrives later
  // is ignored until the component is enabled again.
  EXPECT_FALSE(queue->enabled());

  widget->drawCall = std::make_shared<Ui::DrawCall>();
  Player::RunFrames(3);
  EXPECT_EQ(MaterialQueue(), -1);

  queue->SetEnabled(true);
  // The first of the two frames writes and disables; the later change to 3200 therefore has no
  // effect.
  Player::RunFrames(2);
  EXPECT_EQ(MaterialQueue(), 3005);
  widget->drawCall->renderQueue = 3200;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), 3005);
}

TEST_F(UIEffectQueueTest, FollowsAnotherWidgetAndSkipsQueuesNotAboveZero) {
  auto* other = Engine::GameObject::Create("label")->AddComponent<Ui::Widget>();
  other->drawCall = std::make_shared<Ui::DrawCall>();
  other->drawCall->renderQueue = 3500;
  queue->basewidget = other;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), 3505);

  // 3500 - 3500 = 0 is not above zero, so the 42 set by hand has to survive the frame.
  queue->rendererOffset = -3500;
  other->drawCall->renderQueue = 3500;
  renderer->sharedMaterial()->renderQueue = 42;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), 42);

  // Once the followed widget is gone the effect's own widget takes its place.
  Engine::Object::DestroyImmediate(other->gameObject());
  widget->drawCall = std::make_shared<Ui::DrawCall>();
  queue->rendererOffset = 1;
  Player::RunFrames(1);
  EXPECT_EQ(MaterialQueue(), 3001);
}

TEST_F(UIEffectQueueTest, NoRendererOrMaterialIsLeftAlone) {
  widget->drawCall = std::make_shared<Ui::DrawCall>();
  renderer->sharedMaterials.clear();
  Player::RunFrames(1);
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  // Losing the renderer must neither crash the frame nor disable the component.
  Engine::Object::DestroyImmediate(renderer);
  Player::RunFrames(1);
  EXPECT_TRUE(queue->enabled());
}

}  // namespace
}  // namespace Veyrun
