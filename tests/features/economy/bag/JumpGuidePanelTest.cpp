// The jump pointer: it stands at the world position it is given and closes in the first frame a
// button or touch goes down, wherever that lands; without input it stays.

#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "features/economy/bag/JumpGuidePanel.h"
#include "features/economy/bag/WhereToGetFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

// Each case opens a fresh pointer at (12, 34), lets it idle, then presses once. The three presses
// differ in place and device, and the result must not.
TEST_F(WhereToGetTest, ThePointerStandsAtItsPositionAndClosesOnTheFirstPress) {
  struct Case {
    const char* name;
    bool mouse;
    Engine::Vector2 at;
  };
  const Case cases[] = {
      {"a click on the pointer", true, {12, 34}},
      {"a click far from it", true, {-900, 900}},
      {"a touch anywhere", false, {500, -700}},
  };
  ASSERT_NE(FrameCenterManager::instance, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Other code may hold frame hooks too, so the checks compare with the number before opening:
    // one more while the pointer is open, the same again afterwards.
    const size_t hooks = FrameCenterManager::instance->Count();
    Open(PANEL_ID::JumpGuidePanel);
    EXPECT_EQ(FrameCenterManager::instance->Count(), hooks + 1);
    auto* pointer = ui->GetPanelComponentById<JumpGuidePanel>(PANEL_ID::JumpGuidePanel);
    ASSERT_NE(pointer, nullptr);
    pointer->Create({12, 34, 0});
    const Engine::Vector3 world = pointer->objTip->position();
    EXPECT_FLOAT_EQ(world.x, 12);
    EXPECT_FLOAT_EQ(world.y, 34);
    RunFrames(30);
    ASSERT_TRUE(IsOpen(PANEL_ID::JumpGuidePanel)) << "no time-out";
    if (c.mouse) {
      Engine::Input::SetMousePosition({c.at.x, c.at.y, 0});
      Engine::Input::PressKey(Engine::KeyCode::Mouse0);
    } else {
      Engine::Input::SetTouches({{.fingerId = 0, .position = c.at, .phase = Engine::TouchPhase::Began}});
    }
    // The press must last for a frame, since the pointer looks for input in its frame hook.
    RunFrames(1);
    // Both kinds of input are lifted whichever was used; a press left over would close the next
    // case's pointer during its idle frames.
    Engine::Input::ReleaseKey(Engine::KeyCode::Mouse0);
    Engine::Input::SetTouches({});
    RunFrames(2);
    EXPECT_FALSE(IsOpen(PANEL_ID::JumpGuidePanel));
    EXPECT_EQ(FrameCenterManager::instance->Count(), hooks) << "the hook goes with the pointer";
  }
}

}  // namespace
}  // namespace Veyrun::Testing
