// The flights on engine time: the execution-timed curve and the scripted fireball with its
// callback, camera and end.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/services/BaseSkillExecute.h"
#include "battle/view/effects/ShownEffectsFixture.h"
#include "battle/view/effects/TimedFlights.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"

namespace Veyrun::Testing {
namespace {

// Launches flights through Create, from the test or from a script, and steps engine time until
// they land, call back and remove themselves. The fireball goes through a rise, an arc, a wait and
// a last moment before removal, and each stage is timed by a field authored before Create or by a
// fixed delay. The view's camera transform is set up first, since the fireball moves it when told
// to follow and turns it at the end. Landing effects are counted through the spawn journal.
class TimedFlightsTest : public ShownEffectsTest {
 protected:
  void SetUp() override {
    ShownEffectsTest::SetUp();
    Engine::GameObject* camera = Engine::GameObject::Create("Camera", view->transform());
    camera->transform()->SetPosition({0, 20, -30});
    view->mainCameraTransform = camera->transform();
  }
  FuChouHuoQiuEft* Fireball(bool follow, FuChouCallback cb) {
    auto* ball = Effect<FuChouHuoQiuEft>([](FuChouHuoQiuEft& f) {
      f.upY = 2;
      f.upSpeed = 20;
      f.flyTime = 0.4f;
      f.height = 3;
      f.endTime = 0.1f;
      f.cameraY = 1;
      f.endEft = Template("Landing");
    });
    ball->transform()->SetLocalPosition({0, 0, 0});
    ball->Create({0, 0, 0}, {8, 0, 4}, std::move(cb), follow);
    return ball;
  }
};

TEST_F(TimedFlightsTest, TheFireballRisesArcsLandsCallsBackAndEndsOnEngineTime) {
  int called = 0;
  FuChouHuoQiuEft* ball = Fireball(false, [&called] { ++called; });
  const Engine::Ref<Engine::GameObject> object(ball->gameObject());
  // The arc's middle point equals the midpoint of the top of the rise, (0, 2, 0), and the target
  // (8, 0, 4), which is (4, 1, 2), lifted by the height of 3.
  EXPECT_EQ(ball->bez.p1, Engine::Vector3(4, 4, 2));
  // Rising 2 at 20 a second, then the arc starts at its top.
  EXPECT_NEAR(SecondsUntil([&] { return !ball->up; }), 0.1, 0.021);
  EXPECT_EQ(ball->transform()->localPosition(), Engine::Vector3(0, 2, 0));
  EXPECT_NEAR(SecondsUntil([&] { return !ball->ifFlyOver; }), 0.4, 0.021);
  EXPECT_EQ(ball->transform()->localPosition(), Engine::Vector3(8, 0, 4));
  // Landing alone does not call back; the end time of 0.1 s has to pass first.
  EXPECT_EQ(called, 0);
  EXPECT_NEAR(SecondsUntil([&] { return called > 0; }), 0.1, 0.021);
  const auto landed = SpawnsOf("Landing");
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0].localPosition, Engine::Vector3(8, 0, 4));
  // 0.2 s later it is gone and the camera looks down again.
  EXPECT_NEAR(SecondsUntil([&] { return !object.Alive(); }), 0.2, 0.041);
  EXPECT_EQ(called, 1);
  const Engine::Vector3 euler = view->mainCameraTransform->rotation().eulerAngles();
  EXPECT_NEAR(euler.x, 60, 1e-3);
}

// Below the authored height the camera keeps an offset of (0, 160, -90) from the ball. After two
// steps the ball is at 0.8 and the camera at 160.8; the third step takes the ball to 1.2, so from
// then on x and z follow while 160.8 stays.
TEST_F(TimedFlightsTest, TheCameraFollowsCloselyBelowItsHeightAndKeepsItsHeightAbove) {
  FuChouHuoQiuEft* ball = Fireball(true, nullptr);
  Steps(2);  // rising, 0.8 up: below the camera height of 1
  Engine::Vector3 at = ball->transform()->position();
  EXPECT_EQ(view->mainCameraTransform->position(), at + Engine::Vector3(0, 160, -90));
  const float cameraHeight = view->mainCameraTransform->position().y;
  Steps(4);
  at = ball->transform()->position();
  ASSERT_GE(at.y, 1);
  EXPECT_EQ(view->mainCameraTransform->position(), Engine::Vector3(at.x, cameraHeight, at.z - 90));
}

TEST_F(TimedFlightsTest, AScriptCallbackRunsProtectedAndAFailureStillEndsTheFireball) {
  Lua::State& lua = XluaCallCsTool::getLuaEnv();
  XluaCallCsTool::AddScriptClasses(&FuChouHuoQiuEft::RegisterScripts);
  ASSERT_TRUE(
      lua.DoString("landed = 0\n"
                   "function launch(ball, fails)\n"
                   "  ball:Create({x = 0, y = 0, z = 0}, {x = 8, y = 0, z = 4}, function()\n"
                   "    landed = landed + 1\n"
                   "    if fails then error('the script broke') end\n"
                   "  end, false)\n"
                   "end\n",
                   "fireball"));
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failing callback" : "callback");
    // Log and journal are cleared so that both passes are judged by their own messages and spawns.
    // The script's `landed` is not reset and counts across the two.
    log->Clear();
    Engine::Journal::Clear();
    auto* ball = Effect<FuChouHuoQiuEft>([](FuChouHuoQiuEft& f) {
      f.upY = 1;
      f.upSpeed = 10;
      f.flyTime = 0.1f;
      f.endEft = Template("Ember");
    });
    const Engine::Ref<Engine::GameObject> object(ball->gameObject());
    const std::vector<Lua::Value> args{Lua::ObjectValue::Of(ball), fails};
    // The launch succeeds even with a failing callback, because the callback does not run until
    // the ball has landed, during the steps below.
    ASSERT_TRUE(lua.Call(lua.GetFunction(lua.Globals(), "launch"), args).status);
    EXPECT_EQ(ball->bez.p2, Engine::Vector3(8, 0, 4));
    Steps(40);
    EXPECT_FALSE(object.Alive());
    EXPECT_EQ(SpawnsOf("Ember").size(), 1u);
    EXPECT_EQ(log->Contains("the script broke"), fails);
    EXPECT_EQ(log->Contains("stack traceback"), fails);
  }
  // The script adds to the count before it raises its error, so the failing pass counts too.
  EXPECT_EQ(std::get<int64_t>(lua.Get(lua.Globals(), "landed")), 2);

  // Points that are not tables are refused in the script.
  auto* ball = Effect<FuChouHuoQiuEft>();
  const std::vector<Lua::Value> bad{Lua::ObjectValue::Of(ball), int64_t{3}};
  ASSERT_TRUE(lua.DoString("function misuse(ball) ball:Create(1, 2, nil, false) end", "misuse"));
  const Lua::CallResult refused = lua.Call(lua.GetFunction(lua.Globals(), "misuse"), bad);
  EXPECT_FALSE(refused.status);
  EXPECT_NE(refused.status.message.find("points are tables"), std::string::npos);
}

// The flight lasts the execution's frames, 16 - 10 = 6, at 0.0333 s each, or 0.1998 s. Eleven
// steps of 0.02 s cover that, and four more cover the 0.05 s the landed object still stays.
TEST_F(TimedFlightsTest, ACurvedFlightIsTimedByItsExecutionsFrames) {
  auto execution = std::make_shared<BaseSkillExecute>();
  execution->createFrame = 10;
  execution->endFrame = 16;
  const auto target = Presented(2, 2, 1, 5);
  auto* flight = Effect<FlySkill>([](FlySkill& f) { f.flyEndDeleteTime = 0.05f; });
  const Engine::Ref<Engine::GameObject> object(flight->gameObject());
  flight->Create(execution, {0, 1, 0}, {5, 0, 5}, target);
  EXPECT_FLOAT_EQ(flight->flyTime, 6 * 0.0333f);
  EXPECT_EQ(flight->endPos, target->GetActivePosV3ByType(3));
  EXPECT_EQ(flight->bez.p1.y, 2);
  Steps(11);
  EXPECT_FALSE(flight->flying);
  Steps(4);
  EXPECT_FALSE(object.Alive());
}

}  // namespace
}  // namespace Veyrun::Testing
