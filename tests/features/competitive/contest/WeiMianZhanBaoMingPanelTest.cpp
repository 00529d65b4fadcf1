// The contest sign-up: the shown team as registered or as edited, the full-team check and its
// dialog, the one request with its lock and what releases it, the formation screen in contest
// mode, and the closing answer, once over a socket to a scripted server.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/competitive/contest/WeiMianZhanBaoMingPanel.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/SkillMainModel.h"
#include "support/ScriptedLogicServer.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanBaoMingPanel;

// Shared ground for the sign-up tests. Two sets of teams exist side by side: StoreTeams fills the
// player's own formations 620 to 622, Register fills the teams the contest holds. Own heroes show
// template 1000 + index and registered ones 2000 + index, so the template ids in Icons() tell
// which view is on screen. The formation screen is a real class with two methods replaced, and
// what they are called with lands in maps and contestTeams.
class WeiMianZhanBaoMingPanelTest : public WeiMianZhanScreensTest {
 protected:
  void SetUp() override {
    WeiMianZhanScreensTest::SetUp();
    // The formation screen's own class on a bare layout; its map and contest set-up are recorded,
    // the map arriving at once.
    AddScreen(PANEL_ID::BuZhenPanel,
              ScreenBuilder<BuZhenPanel>(
                  {.name = "BuZhenPanel", .intPanelId = PANEL_ID::BuZhenPanel, .useDestroyTween = false}));
    // Both replacements capture this fixture and sit in slots that belong to the method, not to
    // one panel, so TearDown has to empty them before the fixture goes away.
    HotFix::MethodSlot<&BuZhenPanel::InitMap>().Fill(
        [this](BuZhenPanel*, const std::string& path, BuZhenPanel::MapFinish onFinish) {
          maps.push_back(path);
          // Finishing inside the call means that whatever waits for the map runs on before InitMap
          // returns, and a test can look at the formation screen without running more frames. The
          // callback may be empty.
          if (onFinish) onFinish(nullptr);
        });
    HotFix::MethodSlot<&BuZhenPanel::InitWeiMianZhan>().Fill(
        [this](BuZhenPanel*, int32_t team) { contestTeams.push_back(team); });
    SetNow(Utc8(2025, 1, 14, 12));
  }
  void TearDown() override {
    HotFix::MethodSlot<&BuZhenPanel::InitMap>().Clear();
    HotFix::MethodSlot<&BuZhenPanel::InitWeiMianZhan>().Clear();
    WeiMianZhanScreensTest::TearDown();
  }

  // The first heroes 1, 8 and 15 lie seven apart, so teams of up to seven never share a hero: (7,
  // 7, 7) uses heroes 1 to 21 once each, and (7, 5, 0) leaves 13 to 21 out.
  void StoreTeams(int32_t a, int32_t b, int32_t c) {
    Store(620, a, 1);
    Store(621, b, 8);
    Store(622, c, 15);
  }
  // The registered teams: heroes 101 … (template 2000 + index), team t on cells 0 … with hero
  // 100 + 10t + cell.
  void Register(const std::vector<int32_t>& sizes) {
    // Heroes are replaced as a whole, but a cell list is rewritten only for a team named in sizes.
    // Give at most three sizes, one for each list, and at most ten heroes a team: an eleventh hero
    // of team 1 would get index 120, which is the first of team 2.
    contest().heros.clear();
    std::vector<int32_t>* cells[] = {&contest().pos1, &contest().pos2, &contest().pos3};
    for (size_t t = 0; t < sizes.size(); ++t) {
      cells[t]->assign(20, 0);
      for (int32_t i = 0; i < sizes[t]; ++i) {
        auto hero = std::make_shared<HeroVo>();
        // Team 3, cell 2 gives 100 + 30 + 2 = 132 and so template 2132.
        hero->index = 100 + 10 * static_cast<int32_t>(t + 1) + i, hero->templateId = 2000 + hero->index;
        contest().heros.push_back(hero);
        (*cells[t])[static_cast<size_t>(i)] = hero->index;
      }
    }
  }

  UiObject OpenSignUp() {
    UiObject screen = Open(PANEL_ID::WeiMianZhanBaoMingPanel);
    RunFrames(2);
    return screen;
  }
  // Looked up anew on each call, because tests close and reopen the screen and a kept pointer
  // would belong to the old one.
  P* Panel() const { return ui->GetPanelComponentById<P>(PANEL_ID::WeiMianZhanBaoMingPanel); }
  // Template id per cell icon, 0 where the icon shows nobody.
  std::vector<int32_t> Icons() const {
    std::vector<int32_t> out;
    for (const auto& ref : Panel()->heroIconBuZhen1) {
      HeroIcon* icon = ref.Get();
      HeroVo* hero = icon ? icon->heroVo.Get() : nullptr;
      // A hero left on an inactive icon counts as nobody, so the list says what the player sees
      // and not what the icon still holds.
      out.push_back(hero && icon->gameObject()->activeSelf() ? hero->templateId : 0);
    }
    return out;
  }
  // Pads the expected heroes with zeros to the 20 cells, so a comparison with Icons() also checks
  // that the cells after the team are empty and that there are exactly 20 icons.
  static std::vector<int32_t> Row(std::vector<int32_t> first) {
    first.resize(20, 0);
    return first;
  }
  std::vector<Json> SignUps() const {
    // First sign-ups come before changes of a registered team whatever order they were sent in, so
    // use the result for counts and contents, not for the order between the two kinds.
    std::vector<Json> out = Sent(Opcodes::REQUEST_WEIMIANZHAN_BAOMING);
    for (Json& j : Sent(Opcodes::REQUEST_WEIMIANZHAN_BUZHEN)) out.push_back(std::move(j));
    return out;
  }
  // A formation saved by the formation screen: the server's 1047 with that formation.
  void Saved(int32_t index, int32_t count, int32_t first) {
    Json cells = Json::array();
    // Saved(621, 7, 8) puts heroes 8 to 14 on cells 0 to 6 and 0 on the other 13.
    for (int32_t i = 0; i < 20; ++i) cells.push_back(i < count ? first + i : 0);
    Respond(Json{{"pd", Opcodes::RESPONSE_BUZHEN}, {"a", Json::array({{{"a", index}, {"b", cells}, {"c", {0, 0, 0}}}})}}
                .dump());
    RunFrames(1);
  }
  // Static and free of fixture state, so that the scripted server's handler, which captures
  // nothing, can build the same answer as the tests that call Respond.
  static std::string Answer1134() {
    return Json{
        {"pd", Opcodes::RESPONSE_WEIMIANZHAN_DATA}, {"a", 9}, {"b", 3}, {"c", true}, {"e", 42}, {"d", {{"a", true}}}}
        .dump();
  }

  std::vector<std::string> maps;
  std::vector<int32_t> contestTeams;
};

// With baoming set the screen offers btnXiuGai in place of btnBaoMing. Switching tabs changes
// nowTeam but must not set change, which would swap the registered teams for the stored
// formations.
TEST_F(WeiMianZhanBaoMingPanelTest, TheRegisteredTeamShowsItsCellsAndTabsKeepTheMode) {
  Register({7, 7, 3});
  contest().baoming = true;
  Start();
  UiObject screen = OpenSignUp();
  EXPECT_EQ(Icons(), Row({2110, 2111, 2112, 2113, 2114, 2115, 2116}));
  EXPECT_FALSE(screen.Find("btnBaoMing").Active());
  EXPECT_TRUE(screen.Find("btnXiuGai").Active());
  // Recorded from the screen's own output: it only detects change; the cells are pinned above.
  ExpectDump(screen, "features/competitive/contest/WeiMianZhanBaoMingPanel-registered.txt");
  screen.Find("selectGroup/tab3").Click();
  EXPECT_EQ(Panel()->nowTeam, 3);
  EXPECT_EQ(Icons(), Row({2130, 2131, 2132}));
  EXPECT_FALSE(Panel()->change);
}

TEST_F(WeiMianZhanBaoMingPanelTest, AShortRegisteredCellListLeavesTheRestEmpty) {
  Register({7});
  // Seven heroes stay registered while the cell list ends after three entries. The other 17 icons
  // must come out empty instead of being read from beyond the list.
  contest().pos1.resize(3);
  Start();
  OpenSignUp();
  EXPECT_EQ(Icons(), Row({2110, 2111, 2112}));
}

// Hero counts for formations 620, 621 and 622, with the number of the team the dialog must name.
struct ShortCase {
  int32_t a, b, c;
  int32_t named;  // 0: the request goes
};

TEST_F(WeiMianZhanBaoMingPanelTest, OnlyFullTeamsAreSentElseTheDialogNamesTheFirstShortTeam) {
  OwnHeroes(21);
  Start();
  // In {7, 5, 0} teams 2 and 3 are both short and only team 2 is named. The full case has to stay
  // last: it sends the request, which locks the screen, and it skips the clean-up below.
  const ShortCase cases[] = {{7, 7, 6, 3}, {6, 7, 7, 1}, {7, 5, 0, 2}, {7, 7, 7, 0}};
  for (const ShortCase& c : cases) {
    // Each case counts only its own requests.
    sent.clear();
    StoreTeams(c.a, c.b, c.c);
    UiObject screen = OpenSignUp();
    screen.Find("btnBaoMing").Click();
    RunFrames(2);
    if (c.named == 0) {
      EXPECT_EQ(SignUps().size(), 1u);
      EXPECT_FALSE(ui->HasConfirmPanel());
      continue;
    }
    EXPECT_TRUE(SignUps().empty()) << c.a << c.b << c.c;
    auto* dialog = ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.desc, "队伍" + std::to_string(c.named) + "有伙伴可以上阵，请前往布阵");
    EXPECT_EQ(dialog->request.strTitle, "提示");
    EXPECT_TRUE(dialog->request.exceptGuide);
    ui->Destroy(kConfirmPanelId);
    ui->Destroy(PANEL_ID::WeiMianZhanBaoMingPanel);
    // Lets the closing run to its end, so that the next case opens a fresh screen on the new team
    // sizes.
    RunFrames(60);
  }
}

TEST_F(WeiMianZhanBaoMingPanelTest, TheDialogsConfirmOpensTheShortTeamWithoutSwitchingTheView) {
  OwnHeroes(21);
  StoreTeams(7, 6, 7);
  // The registered teams are full and only stored formation 621 is short. The dialog still
  // appears, which shows that the check counts the stored formations and not the cells on screen.
  Register({7, 7, 7});
  contest().baoming = true;
  Start();
  UiObject screen = OpenSignUp();
  screen.Find("btnXiuGai").Click();
  RunFrames(1);
  ASSERT_TRUE(ui->HasConfirmPanel());
  UiObject(ui->GetPanelById(kConfirmPanelId)).Find("BtnOK").Click();
  ASSERT_TRUE(Shown(PANEL_ID::BuZhenPanel));
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.front(), "Model/BattleMap/xuedi");
  // Team 2 is opened although the first tab is still selected.
  EXPECT_EQ(contestTeams, (std::vector<int32_t>{2}));
  // A save from a formation screen reached this way leaves the registered view and the mark.
  Saved(621, 7, 8);
  // This save completes 21 heroes, yet nothing switches: only the way through btnBuZhen, covered
  // by the next test, makes a save change the view.
  EXPECT_FALSE(Panel()->change);
  EXPECT_FALSE(Panel()->objPt->activeSelf());
  EXPECT_EQ(Icons(), Row({2110, 2111, 2112, 2113, 2114, 2115, 2116}));
}

TEST_F(WeiMianZhanBaoMingPanelTest, AfterTheFormationButtonSavesSwitchToTheEditedViewAndMarkTwentyOne) {
  OwnHeroes(21);
  StoreTeams(7, 7, 6);
  Register({7, 7, 7});
  Start();
  UiObject screen = OpenSignUp();
  screen.Find("selectGroup/tab2").Click();
  screen.Find("btnBuZhen").Click();
  ASSERT_TRUE(Shown(PANEL_ID::BuZhenPanel));
  EXPECT_EQ(contestTeams, (std::vector<int32_t>{2}));
  // 7 + 7 + 6 = 20: no mark, but the edited view.
  Saved(621, 7, 8);
  EXPECT_TRUE(Panel()->change);
  EXPECT_FALSE(Panel()->objPt->activeSelf());
  // Templates 1008 to 1014 are the player's own heroes 8 to 14. The registered team 2 would show
  // 2120 to 2126.
  EXPECT_EQ(Icons(), Row({1008, 1009, 1010, 1011, 1012, 1013, 1014}));
  // The third team grows from 6 to 7, which brings the sum from 20 to 21 and turns the mark on.
  Saved(622, 7, 15);
  EXPECT_TRUE(Panel()->objPt->activeSelf());
  // Back from the formation screen, tabs keep the edited view.
  ui->Destroy(PANEL_ID::BuZhenPanel);
  RunFrames(60);
  screen.Find("selectGroup/tab1").Click();
  EXPECT_EQ(Panel()->nowTeam, 1);
  EXPECT_EQ(Icons(), Row({1001, 1002, 1003, 1004, 1005, 1006, 1007}));
}

TEST_F(WeiMianZhanBaoMingPanelTest, TwoQuickTapsSendOneRequestAndTheLockHoldsTheScreen) {
  OwnHeroes(21);
  StoreTeams(7, 7, 7);
  Start();
  UiObject screen = OpenSignUp();
  screen.Find("btnBaoMing").Click();
  screen.Find("btnBaoMing").Click();
  // The formation button is tapped under the lock as well. It must neither open its screen nor add
  // a request.
  screen.Find("btnBuZhen").Click();
  RunFrames(5);
  const std::vector<Json> requests = SignUps();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("pktId", 0), Opcodes::REQUEST_WEIMIANZHAN_BAOMING);
  EXPECT_EQ(requests[0].value("bzId1", 0), 620);
  EXPECT_EQ(requests[0].value("bzId2", 0), 621);
  EXPECT_EQ(requests[0].value("bzId3", 0), 622);
  EXPECT_FALSE(IsOpen(PANEL_ID::BuZhenPanel));
  EXPECT_FALSE(Panel()->closeable);
  // While closeable is false the call refuses and returns false. The frames that follow make sure
  // that no delayed closing was started either.
  EXPECT_FALSE(ui->DestroyTopPanel());
  RunFrames(30);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
}

TEST_F(WeiMianZhanBaoMingPanelTest, TheAnswerClosesTheScreenWithTheTip) {
  OwnHeroes(21);
  StoreTeams(7, 7, 7);
  // An already registered player signs up through btnXiuGai, which sends the change request
  // instead of the first sign-up. The same answer completes both.
  contest().baoming = true;
  Start();
  UiObject screen = OpenSignUp();
  // An answer before the request changes nothing.
  Respond(Answer1134());
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
  screen.Find("btnXiuGai").Click();
  ASSERT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_BUZHEN).size(), 1u);
  Respond(Answer1134());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"报名成功"}));
}

enum class Release { kErrorNotice, kDisconnect, kTenSeconds };

// Runs the body below once for each way the lock can end, with the helpers of the sign-up fixture.
class WeiMianZhanBaoMingRelease : public WeiMianZhanBaoMingPanelTest, public testing::WithParamInterface<Release> {};

TEST_P(WeiMianZhanBaoMingRelease, TheLockGoesWithAnErrorNoticeADisconnectOrTenSeconds) {
  OwnHeroes(21);
  StoreTeams(7, 7, 7);
  Start();
  UiObject screen = OpenSignUp();
  screen.Find("btnBaoMing").Click();
  RunFrames(1);
  // A notice for another request leaves the lock.
  Respond(
      Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 2}, {"d", Opcodes::REQUEST_WEIMIANZHAN_GETDATA}}.dump());
  RunFrames(1);
  // The notice carries the refused request's opcode in d. One for the data request must not unlock
  // the sign-up, or a second request could go out while the first is still pending.
  ASSERT_FALSE(Panel()->clickable);
  switch (GetParam()) {
    case Release::kErrorNotice:
      Respond(Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 2}, {"d", Opcodes::REQUEST_WEIMIANZHAN_BAOMING}}
                  .dump());
      RunFrames(1);
      break;
    case Release::kDisconnect:
      // No frame is run after the event, so the release has to happen inside the call itself.
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload("logicserver"));
      break;
    case Release::kTenSeconds:
      RunFrames(9 * 60);
      EXPECT_FALSE(Panel()->clickable) << "still waiting at 9 s";
      // At 60 frames a second, 540 and 65 frames make 605, a little over 10 s. The check between
      // them keeps the limit from coming early.
      RunFrames(65);
      break;
  }
  EXPECT_TRUE(Panel()->clickable);
  EXPECT_TRUE(Panel()->closeable);
  // No success tip after a release; a late answer no longer closes the screen.
  Respond(Answer1134());
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
  EXPECT_TRUE(Tips().empty());
  // The back key closes it again.
  EXPECT_TRUE(ui->DestroyTopPanel());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
}

INSTANTIATE_TEST_SUITE_P(Releases, WeiMianZhanBaoMingRelease,
                         testing::Values(Release::kErrorNotice, Release::kDisconnect, Release::kTenSeconds));

TEST_F(WeiMianZhanBaoMingPanelTest, AHeroInTwoTeamsIsLoggedAndTheCountAloneDecides) {
  OwnHeroes(21);
  Store(620, 7, 1);
  // Only 14 different heroes stand in the three teams, but each team counts seven, so the request
  // goes out and the overlap is merely logged.
  Store(621, 7, 1);  // the same seven heroes
  Store(622, 7, 15);
  Start();
  UiObject screen = OpenSignUp();
  screen.Find("btnBaoMing").Click();
  RunFrames(1);
  EXPECT_EQ(SignUps().size(), 1u);
  EXPECT_TRUE(log->Contains("stands in more than one contest team"));
}

TEST_F(WeiMianZhanBaoMingPanelTest, SkillSlotsShowOnlySkillsWithATableRowInEitherView) {
  tables->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
  std::map<int32_t, StaticSkillVo> rows;
  for (int32_t id : {60001, 60003}) rows[id].id = id, rows[id].icon = "skill" + std::to_string(id);
  // The replacement reads the local map by reference, so the slot is cleared at the end of the
  // body, before the map is gone. An id without a row yields nullptr, which is what hides a slot.
  HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Fill(
      [&rows](const StaticMainSkillPool*, int32_t id, int32_t) -> const StaticSkillVo* {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
      });
  const auto skillShown = [this] {
    std::vector<bool> out;
    for (const auto& slot : Panel()->imgSkills1) out.push_back(slot->gameObject()->activeSelf());
    return out;
  };
  Register({7, 7, 7});
  SkillMainLevelVo a, none, c;
  a.templateId = 60001, a.level = 1, c.templateId = 60003, c.level = 2;
  contest().skill1 = {a, none, c};
  // One skill for three slots: the second and third must be hidden although the team shown before
  // used the third.
  contest().skill2 = {c};
  Start();
  UiObject screen = OpenSignUp();
  EXPECT_EQ(skillShown(), (std::vector<bool>{true, false, true}));
  screen.Find("selectGroup/tab2").Click();
  EXPECT_EQ(skillShown(), (std::vector<bool>{true, false, false}));
  // The edited view: the player's main skills of the formation's ids; one not learned is hidden.
  auto learned = std::make_shared<SkillMainLevelVo>(c);
  models->skillMainModel->skills.push_back(learned);
  auto formation = models->buZhenModel->GetBuZhenVo(621);
  // Tab 2 is still selected, so the edited view reads formation 621. Skill 60001 has a table row
  // but is not learned, 60003 is both, and 0 is no skill, hence hidden, shown, hidden, each in its
  // own slot.
  formation->skills = {60001, 60003, 0};
  models->buZhenModel->buzhenVos.push_back(formation);
  Panel()->change = true;
  Panel()->ShowView();
  EXPECT_EQ(skillShown(), (std::vector<bool>{false, true, false}));
  HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Clear();
}

// ---------------------------------------------------------------------------------------------
// Over a socket: sign-up 305 → 1134 → "报名成功".

class WeiMianZhanBaoMingServerTest : public WeiMianZhanBaoMingPanelTest {
 protected:
  void SetUp() override {
    WeiMianZhanBaoMingPanelTest::SetUp();
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // With exceptions turned off, text that is not JSON gives a discarded value. That is no
      // object, so it gets an empty reply.
      const Json j = Json::parse(text, nullptr, false);
      if (!j.is_object()) return reply;
      const int32_t id = j.value("pktId", 0);
      if (id == Opcodes::REQUEST_WEIMIANZHAN_BAOMING || id == Opcodes::REQUEST_WEIMIANZHAN_BUZHEN ||
          id == Opcodes::REQUEST_WEIMIANZHAN_GETDATA)
        reply.texts.push_back(Answer1134());
      return reply;
    });
  }
  void TearDown() override {
    // Stopped before the base class takes down the rest, in reverse order of SetUp.
    server.reset();
    WeiMianZhanBaoMingPanelTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(WeiMianZhanBaoMingServerTest, TheServersAnswerToTheSignUpClosesTheScreen) {
  OwnHeroes(21);
  StoreTeams(7, 7, 7);
  StartAssets();
  CreateManager();
  RunFrames(1);
  LinkTo(*server);
  UiObject screen = OpenSignUp();
  ASSERT_TRUE(screen.Find("btnBaoMing").Click());
  // The answer comes over a real socket and at no fixed frame, so the test waits for the closing
  // instead of counting frames.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel); }));
  RunFrames(5);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"报名成功"}));
  EXPECT_TRUE(contest().baoming);
  bool signedUp = false;
  // The connection may carry other packets too, so the sign-up is searched for among everything
  // received.
  for (const std::string& text : server->Received(0)) {
    const Json j = Json::parse(text, nullptr, false);
    signedUp = signedUp || (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_WEIMIANZHAN_BAOMING);
  }
  EXPECT_TRUE(signedUp);
}

}  // namespace
}  // namespace Veyrun::Testing
