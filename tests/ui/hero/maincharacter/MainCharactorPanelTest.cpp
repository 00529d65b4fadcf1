// The main character screen (61) with its 3D scene (7) and the compact rank view.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/hero/maincharacter/MainCharactorFixture.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/maincharacter/MainWeiJieComponent.h"

namespace Veyrun::Testing {
namespace {

using P = MainCharactorPanel;

// Tests run the same path: set table rows, Start, push role messages through Respond, open the
// screen and read its widgets back. Expected texts come from the fixture's rank formula, so level
// 7 is tier 2, step 2 and needs 700.
class MainCharactorPanelTest : public MainCharactorTest {
 protected:
  // Leaves `panel` null when the screen does not open or lacks the component, so tests assert on
  // `panel` before reading it. The pointer goes stale once the screen is destroyed; open again
  // before using it.
  UiObject OpenScreen() {
    UiObject screen = Open(PANEL_ID::MainCharactorPanel);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return screen;
  }
  // Needs a non-null `panel`, so call it after the assertion on OpenScreen's result.
  float Fill() const { return panel->imgProgress.Get()->fillAmount; }
  // The turntable's turn about its up axis, in degrees.
  static MainCharactorScene* Stage() {
    // Null before the scene manager exists and while the scene is not loaded, which lets the scene
    // test poll it for both arrival and removal.
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    return scenes ? dynamic_cast<MainCharactorScene*>(scenes->Get3DScene(Scenes::MainCharactorScene)) : nullptr;
  }
  // Gives NAN without a stage: a comparison through EXPECT_NEAR then fails instead of
  // dereferencing null. The tests expect signed degrees, -30 and not 330.
  static float Turn() {
    MainCharactorScene* stage = Stage();
    return stage ? stage->rotateTrans.Get()->localRotation().eulerAngles().y : NAN;
  }
  P* panel = nullptr;
};

// The fill is experience over need, 350 / 700 = 0.5. A need of 0 has to give an empty bar and not
// a division by zero, and 300 / 200 stays 1.5.
TEST_F(MainCharactorPanelTest, TheRankAndItsBarFollowTheRoleRecord) {
  struct Case {
    const char* name;
    int32_t level;
    int64_t jingyan;
    const char* text;
    float fill;
  } cases[] = {
      {"no experience needed", 1, 40, "40/0", 0},
      {"half way", 7, 350, "350/700", 0.5f},
      {"past the need, not clamped", 2, 300, "300/200", 1.5f},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sent before opening, so these cases cover the first draw; redrawing an open screen is tested
    // further down.
    Respond(RoleMessage(c.level, c.jingyan));
    UiObject screen = OpenScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(screen.Find("weiJie/txtExp").Text(), c.text);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    // Closed after every case so that the next one builds a new screen; the frames let the removal
    // finish.
    ui->Destroy(PANEL_ID::MainCharactorPanel);
    RunFrames(2);
  }
  Respond(RoleMessage(7, 350));
  UiObject screen = OpenScreen();
  EXPECT_EQ(screen.Find("weiJie/txtWeiJieName").Text(), "白银2阶");
  EXPECT_EQ(screen.Find("weiJie/txtWeiJieLevel").Text(), "2");
  // The sprite number is the tier, not the level or the step: level 7 is in tier 2.
  EXPECT_EQ(screen.Find("weiJie/imgWeiJie").SpriteName(), "WEIJIE_02");
  EXPECT_EQ(panel->staticZhuJueWeiJieVo->level, 7);
}

// Unlocks are pairs of kind and id; as expected here, 3 is a skill, 4 a system and 5 a map. From
// rank 3 the first case passes 4 and 5, whose kinds 6 and 9 are unlisted, and stops at 6, which is
// tier 2, step 1.
TEST_F(MainCharactorPanelTest, TheNextUnlockNamesTheFirstHigherRankWithASkillASystemOrAMap) {
  // No conditions are given: this row is here to supply the name for id 11.
  System(11, "竞技场", 0, 0, false, false);
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, std::vector<OpenParam>>> unlocks;
    const char* line;  // "" hides the line
  } cases[] = {
      {"slots and unlisted kinds are skipped",
       {{4, {{6, 2}}}, {5, {{9, 1}}}, {6, {{3, 60001}, {4, 11}}}},
       "主角位阶到达白银1阶时：获得主角技能烈焰斩，开启竞技场系统"},
      {"an unlisted last unlock leaves a trailing comma",
       {{5, {{5, 201}, {9, 0}}}},
       "主角位阶到达青铜5阶时：开启主线地图: 幽暗森林，"},
      {"the current rank's own unlocks are not next", {{3, {{3, 60002}}}}, ""},
      {"a skill without its row is left out",
       {{4, {{3, 69999}}}, {8, {{3, 60003}}}},
       "主角位阶到达白银3阶时：获得主角技能雷霆"},
      {"nothing higher", {}, ""},
  };
  Start();
  Respond(RoleMessage(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rank rows are shared by all cases, so unlocks left from the previous case would be found
    // first and change the expected rank.
    for (StaticZhuJueWeiJieVo& row : tables->staticZhuJueWeiJiePool->datapool) row.openParams.clear();
    for (const auto& [level, params] : c.unlocks) Rank(level).openParams = params;
    UiObject screen = OpenScreen();
    ASSERT_NE(panel, nullptr);
    // Compared as a std::string because `line` is a char pointer, and comparing pointers would not
    // compare the text.
    EXPECT_EQ(screen.Find("groupOpenSystem").Active(), std::string(c.line) != "");
    if (*c.line) {
      EXPECT_EQ(screen.Find("groupOpenSystem/txtOpenSystem").Text(), c.line);
    }
    ui->Destroy(PANEL_ID::MainCharactorPanel);
    RunFrames(2);
  }
  // Skill 69999 has no row: its rank 4 is passed over in favour of rank 8, and the missing id must
  // still reach the log.
  EXPECT_TRUE(log->Contains("69999"));
}

// The table ends at 30, so level 31 finds no row. The level comes from the role record and can
// still be shown, while name, bar and unlock line depend on the row.
TEST_F(MainCharactorPanelTest, ALevelWithoutARankRowShowsTheLevelAloneAndIsLogged) {
  Start();
  Respond(RoleMessage(31, 500));
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(screen.Find("weiJie/txtWeiJieLevel").Text(), "31");
  EXPECT_EQ(screen.Find("weiJie/txtWeiJieName").Text(), "");
  EXPECT_FALSE(screen.Find("weiJie/imgProgress").Active());
  EXPECT_FALSE(screen.Find("groupOpenSystem").Active());
  EXPECT_TRUE(log->Contains("role level 31"));
}

TEST_F(MainCharactorPanelTest, ARoleMessageRedrawsBothTheRankAndTheSkillDot) {
  Rank(9).openParams = {{4, 12}};
  System(12, "公会", 0, 0, false, false);
  Start();
  Respond(RoleMessage(7, 100));
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(screen.Find("btnSkill/jinengPoint").Active());
  // Changed before the second message because the dot is redrawn on the event, not when the flag
  // changes. That one message must reach both the dot listener and the refresh.
  MainCharactorNeighboursSeam::standIn().blRoleSkill = true;
  Respond(RoleMessage(8, 400));
  EXPECT_TRUE(screen.Find("btnSkill/jinengPoint").Active()) << "the dot listener";
  EXPECT_EQ(screen.Find("weiJie/txtExp").Text(), "400/800") << "the refresh";
  EXPECT_EQ(screen.Find("groupOpenSystem/txtOpenSystem").Text(), "主角位阶到达白银4阶时：开启公会系统");
  // The other dots follow their own events.
  MainCharactorNeighboursSeam::standIn().blFriend = true;
  MainCharactorNeighboursSeam::standIn().blChengHao = true;
  // The flag is already set, yet the dot stays off until its event is called, which proves that
  // the event does the redraw.
  EXPECT_FALSE(screen.Find("btnFriend/friendPoint").Active());
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_FRIEND_IFNO, Payload{});
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChengHaoTip, Payload{});
  EXPECT_TRUE(screen.Find("btnFriend/friendPoint").Active());
  EXPECT_TRUE(screen.Find("btnChengHao/chengHaoPoint").Active());
}

// In message 1086 `a` is the worn title, with 0 for none. The badge has to follow it from none to
// 1, then to 2, then back to none.
TEST_F(MainCharactorPanelTest, TheWornTitleBadgeIsReplacedAndRemovedWithTheTitle) {
  Start();
  Respond(RoleMessage(2));
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  Engine::Transform* holder = panel->tsChengHao.Get();
  // Counts badge components under the holder afresh on every call, so a badge left behind by a
  // replacement shows up as a second entry.
  auto badges = [holder] {
    std::vector<ChengHaoComponent*> out;
    for (const auto& child : holder->gameObject()->children())
      if (auto* badge = child->GetComponent<ChengHaoComponent>()) out.push_back(badge);
    return out;
  };
  EXPECT_TRUE(badges().empty()) << "no title worn";
  Respond(R"({"pd":1086,"als":[{"a":1,"b":1},{"a":2,"b":1}],"a":1})");
  ASSERT_TRUE(RunUntil([&] { return badges().size() == 1; }));
  EXPECT_EQ(badges()[0]->texture.Get()->mainTexture, "PicRes/ChengHao/ch_1");
  Respond(R"({"pd":1086,"als":[],"a":2})");
  // The count alone would be met at once by the old badge, so the wait also asks for the new
  // texture. One snapshot serves both checks.
  ASSERT_TRUE(RunUntil([&] {
    auto now = badges();
    return now.size() == 1 && now[0]->texture.Get()->mainTexture == "PicRes/ChengHao/ch_2";
  }));
  Respond(R"({"pd":1086,"als":[],"a":0})");
  RunFrames(2);
  EXPECT_TRUE(badges().empty());
}

TEST_F(MainCharactorPanelTest, EachButtonOpensItsScreenAndExplorationSwitchesTheTab) {
  Start();
  Respond(RoleMessage(2));
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  const std::pair<const char*, int32_t> buttons[] = {
      {"btnSkill", PANEL_ID::MainSkillPanel2},        {"btnRanking", PANEL_ID::RankingPanel},
      {"btnFriend", PANEL_ID::FriendPanel},           {"btnShengJiTuJing", PANEL_ID::TanSuoWeiJieJumpPanel},
      {"btnFuBen", PANEL_ID::EverydayFuBenListPanel}, {"btnChengHao", PANEL_ID::ChengHaoPanel},
  };
  for (const auto& [name, id] : buttons) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(screen.Find(name).Click());
    // A plain copy, since C++17 does not let a lambda capture a structured binding.
    const int32_t shown = id;
    EXPECT_TRUE(RunUntil([&] { return IsOpen(shown); }));
    ui->Destroy(id);
    RunFrames(2);
  }
  std::vector<int64_t> tabs;
  // A payload that is not an integer is recorded as -1, so a wrong argument fails the comparison
  // instead of going unseen.
  auto listener = CallBackFunctionWithObject::Named(
      nullptr, "tabs", [&tabs](const Payload& p) { tabs.push_back(p.IsInt() ? p.AsInt() : -1); });
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMainPanel, listener);
  screen.Find("btnTanSuo").Click();
  // The listener writes to the local `tabs` by reference and must be gone before the test returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMainPanel, listener);
  EXPECT_EQ(tabs, std::vector<int64_t>{2});
  EXPECT_FALSE(screen.Find("groupShengJiTuJing").Active());
}

TEST_F(MainCharactorPanelTest, TheSceneComesWithTheScreenTurnsBothWaysAndGoesWithIt) {
  main->testTouch = true;
  Start();
  Respond(RoleMessage(2));
  OpenScreen();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([] { return Stage() != nullptr; }));
  MainCharactorScene* stage = Stage();
  // The scene can exist before its model is attached; the tap below takes child 0, so wait for it.
  ASSERT_TRUE(RunUntil([&] { return stage->sceneTrans.Get()->childCount() == 1; }));
  // One finger from `from` through each point, a frame each, then lifted.
  auto drag = [this](Engine::Vector2 from, std::vector<Engine::Vector2> path) {
    auto finger = [](Engine::Vector2 at, Engine::TouchPhase phase) {
      Engine::Touch t;
      t.fingerId = 0, t.position = at, t.phase = phase;
      return t;
    };
    // Began gets a frame of its own, which sets the point that the first move is measured from.
    Engine::Input::SetTouches({finger(from, Engine::TouchPhase::Began)});
    RunFrames(1);
    for (Engine::Vector2 at : path) {
      Engine::Input::SetTouches({finger(at, Engine::TouchPhase::Moved)});
      RunFrames(1);
    }
    Engine::Input::SetTouches({finger(path.empty() ? from : path.back(), Engine::TouchPhase::Ended)});
    RunFrames(1);
    // A frame without touches separates the gestures, so the jump to the next starting point is
    // not counted as a drag.
    Engine::Input::SetTouches({});
    RunFrames(1);
  };
  // 0.1 degree per unit of the listener's drag (last point − this point); vertical movement is
  // ignored and nothing caps the turn.
  drag({100, 300}, {{200, 340}, {400, 260}});
  EXPECT_NEAR(Turn(), -30, 1e-3);
  drag({1000, 300}, {{700, 300}, {400, 300}, {100, 300}});
  EXPECT_NEAR(Turn(), 60, 1e-3) << "90 degrees the other way, past zero";
  // An empty path lifts the finger where it went down, which makes a tap. The click handler is
  // then also called directly, so the check does not depend on the tap hitting the model.
  drag({300, 300}, {});
  stage->clickListener.Get()->onClick(stage->sceneTrans.Get()->GetChild(0)->gameObject(), {});
  EXPECT_NEAR(Turn(), 60, 1e-3) << "a tap does nothing";
  Engine::Input::SetTouches({});
  ui->Destroy(PANEL_ID::MainCharactorPanel);
  EXPECT_TRUE(RunUntil([] { return Stage() == nullptr; }));
}

TEST_F(MainCharactorPanelTest, TheScreenAsRecorded) {
  Rank(6).openParams = {{3, 60001}};
  Start();
  Respond(RoleMessage(4, 150));
  // The title arrives before the screen opens, so the badge belongs to the first build; the frames
  // below give it time to load before the dump.
  Respond(R"({"pd":1086,"als":[{"a":1,"b":1}],"a":1})");
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  RunFrames(5);
  EXPECT_EQ(screen.Find("weiJie/txtExp").Text(), "150/400");
  EXPECT_EQ(screen.Find("groupOpenSystem/txtOpenSystem").Text(), "主角位阶到达白银1阶时：获得主角技能烈焰斩");
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(screen, "hero/MainCharactorPanel-rank4.txt");
}

// ---- The compact rank view.

TEST_F(MainCharactorPanelTest, TheCompactViewRefreshesOnEachRoleMessageWithTheStepAsItsName) {
  AddPrefab("UI/Test/WeiJieHost", MainWeiJieComponent::Describe("WeiJieHost"));
  Rank(9).openParams = {{5, 201}};
  Start();
  Respond(RoleMessage(6, 300));
  // Built without a parent and outside the panel manager: the view has to find the role record and
  // listen for messages by itself.
  Engine::GameObject* host = Prefab::Build::Tree("WeiJieHost", MainWeiJieComponent::Describe("WeiJieHost"), nullptr);
  ASSERT_NE(host, nullptr);
  RunFrames(1);
  auto* view = host->GetComponent<MainWeiJieComponent>();
  EXPECT_EQ(view->lastLevel, 6);
  Respond(RoleMessage(7, 350));
  UiObject compact(host);
  // The step alone, (7 - 1) mod 5 + 1 = 2, where the full screen writes the whole rank name.
  EXPECT_EQ(compact.Find("txtWeiJieName").Text(), "2");
  EXPECT_EQ(compact.Find("txtExp").Text(), "350/700");
  EXPECT_FLOAT_EQ(view->imgProgress.Get()->fillAmount, 0.5f);
  EXPECT_EQ(compact.Find("imgWeiJie").SpriteName(), "WEIJIE_02");
  EXPECT_EQ(compact.Find("groupOpenSystem/txtOpenSystem").Text(), "主角位阶到达白银4阶时：开启主线地图: 幽暗森林");
  EXPECT_EQ(view->staticZhuJueWeiJieVo->level, 7);
  // The frame lets the destruction finish before the last message, which would otherwise still
  // reach a live view.
  Engine::Object::Destroy(host);
  RunFrames(1);
  Respond(RoleMessage(8, 0));  // no listener left behind
}

}  // namespace
}  // namespace Veyrun::Testing
