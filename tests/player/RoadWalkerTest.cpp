// The walker of a road, frame by frame: a step is tried only once the steps before it have
// passed, taps reach an object through its path and count only when delivered, labels are read,
// and a step that runs out of game time ends the walk naming what it waited for.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "player/road/RoadFile.h"
#include "player/road/RoadWalker.h"
#include "support/EngineFixture.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost {
namespace {

class RoadWalkerTest : public Testing::EngineTest {
 protected:
  Road Steps(const std::string& text) {
    Road road;
    std::string error;
    EXPECT_TRUE(ReadRoad("walk", text, {}, {"veyrun", "secret"}, road, &error)) << error;
    return road;
  }
  std::ostringstream out;
};

TEST_F(RoadWalkerTest, AStepCountsOnlyAfterTheStepsBeforeIt) {
  RoadWalker walker(Steps("log \"accepted\"\nscene MainScene\nlog \"chosen\"\nlog \"dispatched\"\n"), out);
  walker.TakeLine("LoginManager: chosen at 127.0.0.1");  // before its step: ignored
  walker.TakeScene("MainScene");                        // out of order: ignored
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 0u);
  walker.TakeLine("LoginManager: the login server accepted the account");
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 1u);
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 1u) << "the scene that loaded before its step is not counted";
  // Two lines of one frame: each step finds its own, in order.
  walker.TakeScene("MainScene");
  walker.TakeLine("chosen at 127.0.0.1:1");
  walker.TakeLine("logicserver: dispatched 1000");
  for (int i = 0; i < 3; ++i) walker.Check();
  EXPECT_EQ(walker.state(), RoadWalker::State::Arrived);
  EXPECT_TRUE(Engine::Application::quitRequested());
  EXPECT_EQ(walker.Closing().rfind("road: the game walked in ", 0), 0u);
  EXPECT_NE(walker.Closing().find(" s (4 steps)\n"), std::string::npos) << walker.Closing();
  EXPECT_NE(out.str().find(" s  walk:4  log \"dispatched\"\n"), std::string::npos) << out.str();
}

TEST_F(RoadWalkerTest, ATapCountsWhenTheObjectTakesIt) {
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  Engine::GameObject* button = Engine::GameObject::Create("btnStart", root->transform());
  int taps = 0;
  button->AddComponent<Ui::Button>()->SetOnClick([&taps](Engine::GameObject*) { ++taps; });
  auto* label = Engine::GameObject::Create("Label", button->transform())->AddComponent<Ui::Label>();
  button->SetActive(false);
  RoadWalker walker(Steps("tap Root/btnStart\nlabel Root/btnStart \"开始\"\n"), out);

  walker.Check();
  EXPECT_EQ(taps, 0) << "not active yet";
  button->SetActive(true);
  Ui::EventListener::blockClick = true;  // a forced guide lets only its target through
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 0u);
  Ui::EventListener::blockClick = false;
  walker.Check();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(walker.stepsPassed(), 1u);
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 1u);
  label->text = "开始";
  walker.Check();
  EXPECT_EQ(walker.state(), RoadWalker::State::Arrived);
}

TEST_F(RoadWalkerTest, AStepOutOfGameTimeEndsTheWalkWithWhatItWaitedFor) {
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  auto* label = Engine::GameObject::Create("txtName", root->transform())->AddComponent<Ui::Label>();
  label->text = "Dravik";
  RoadWalker walker(Steps("wait 1\nlimit 2\nlabel Root/txtName \"旅者\"\n"), out);
  // Frames of a quarter second, which add up exactly.
  Engine::Player::RunFrames(3, 0.25);
  EXPECT_EQ(walker.stepsPassed(), 0u);
  Engine::Player::RunFrames(1, 0.25);  // exactly the second waited for
  EXPECT_EQ(walker.stepsPassed(), 1u);
  Engine::Player::RunFrames(8, 0.25);  // exactly at the limit: still walking
  EXPECT_EQ(walker.state(), RoadWalker::State::Walking);
  Engine::Player::RunFrames(1, 0.25);
  EXPECT_EQ(walker.state(), RoadWalker::State::TimedOut);
  const std::string text = out.str();
  EXPECT_NE(text.find("road: step 2 (walk line 3) ran out of its 2.000 s at "), std::string::npos) << text;
  EXPECT_NE(text.find("road: it waited for Root/txtName to read \"旅者\" (it reads \"Dravik\")\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("road: the top screen, no screen is open; every scene:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nRoot/txtName pos=(0,0,0) label("), std::string::npos) << text;
  EXPECT_EQ(walker.Closing(), "") << "the time-out said it";
}

TEST_F(RoadWalkerTest, ACutIsOrderedThroughTheStandInsAndWaitsWithoutThem) {
  std::vector<std::string> orders;
  RoadWalker walker(Steps("cut before 32\ncut after 70\n"), out);
  walker.SetCutter([&orders](const std::string& when, int32_t code, std::string* why) {
    if (code == 70 && orders.size() == 1) {
      *why = "the control file cannot be written";
      orders.push_back("refused");
      return false;
    }
    orders.push_back(when + " " + std::to_string(code));
    return true;
  });
  walker.Check();
  EXPECT_EQ(walker.stepsPassed(), 1u);
  walker.Check();  // an order that cannot be written is tried again
  EXPECT_EQ(walker.stepsPassed(), 1u);
  walker.Check();
  EXPECT_EQ(walker.state(), RoadWalker::State::Arrived);
  EXPECT_EQ(orders, (std::vector<std::string>{"before 32", "refused", "after 70"}));

  // On a real server nothing takes the order: the step runs out of its time, saying so.
  std::ostringstream alone;
  RoadWalker unserved(Steps("limit 1\ncut before 32\n"), alone);
  Engine::Player::RunFrames(5, 0.25);
  EXPECT_EQ(unserved.state(), RoadWalker::State::TimedOut);
  EXPECT_NE(alone.str().find("road: it waited for the cut to be ordered (no stand-in game server to order it from)"),
            std::string::npos)
      << alone.str();
}

TEST_F(RoadWalkerTest, AHoldPressesOnceTheObjectTakesItAndLiftsAfterItsGameTime) {
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  Engine::GameObject* button = Engine::GameObject::Create("btnTiSheng", root->transform());
  std::vector<bool> presses;
  RoadWalker walker(Steps("hold Root/btnTiSheng 0.5\n"), out);
  Engine::Player::RunFrames(1, 0.25);
  EXPECT_TRUE(presses.empty()) << "nothing takes the press yet";
  Ui::EventListener::Get(button)->onPress = [&presses](Engine::GameObject*, bool down) { presses.push_back(down); };
  // Frames of a quarter second: pressed in the first, held through the next, lifted exactly at
  // half a second after the press.
  Engine::Player::RunFrames(2, 0.25);
  EXPECT_EQ(presses, std::vector<bool>{true});
  EXPECT_EQ(walker.stepsPassed(), 0u);
  Engine::Player::RunFrames(1, 0.25);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(walker.state(), RoadWalker::State::Arrived);
}

TEST_F(RoadWalkerTest, TheRecordLineHashesTheWholeRecord) {
  // FNV-1a of "" (its offset basis) and of "a\n", worked apart from this code from the basis and the
  // prime.
  EXPECT_EQ(RecordLine(""), "road: the role as the server records it: hash cbf29ce484222325 (0 lines)\n");
  EXPECT_EQ(RecordLine("a\n"), "road: the role as the server records it: hash 089bdc07b544e7b2 (1 lines)\n");
}

}  // namespace
}  // namespace Veyrun::PlayerHost

#endif
