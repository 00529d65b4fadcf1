// The match support screen: the side remembered between openings and reset by the answer, the
// checks in their order across the windows, the diamonds, the shares and assist bonus, the side
// fixed at the press, a round without stake row, the stale record after a fresh start, 1110,
// skill taps; and the match formation scene's board.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengFixture.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/result/stats/BattleInfo3DCell.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/hero/skills/HeroSkillScreens.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanYaZhuPanel;

// Drives the support screen from a single match. OpenSupport() stores the match in the model,
// opens the screen on that record and can leave out the answer, so that a test may look at the
// state before it.
class XueZhanYaZhuPanelTest : public XueZhanDianFengTest {
 protected:
  // The match in the model, then the screen opened on it as a cell opens it.
  P* OpenSupport(Json match, int32_t round, bool answer = true) {
    // The match goes into the list of its round. Rounds other than 16 and 2 fall to the round of
    // 32.
    Rounds r;
    (round == 16 ? r.r16 : round == 2 ? r.r4 : r.r32).push_back(match);
    if (round == 2) r.final = match;
    RespondBiWu(r);
    // The record is fetched back from the model by round and number, so the screen and the model
    // share one object and a later change to it reaches both.
    const int32_t index = match["i"];
    auto vo = BiWuModel().GetBiWuVo(round, index);
    // The screen is created asynchronously and receives its match in the callback. The object may
    // be null there, and the captures are copies because the call may come after this statement is
    // done.
    ui->CreateAsync(PANEL_ID::XueZhanYaZhuPanel, [vo, round](Engine::GameObject* go) {
      if (P* p = go ? go->GetComponent<P>() : nullptr) p->Create(vo, round);
    });
    UiObject screen = Shown(PANEL_ID::XueZhanYaZhuPanel);
    RunFrames(2);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    // Operation 4 answers the screen's own question about one match. It also resets the chosen
    // side, so sides must be tapped after this.
    if (panel && answer) RespondBiWu(r, 4);
    return panel;
  }
  // Gives the screen 30 frames to go and forgets the pointer, which would otherwise refer to a
  // destroyed panel.
  void Close() {
    ui->DestroyInt(PANEL_ID::XueZhanYaZhuPanel);
    RunFrames(30);
    panel = nullptr;
  }
  // Camps count from 1 and the buttons from 0, so camp 2 is selects[1]. Stakes below are counted
  // from 0 directly.
  bool ClickCamp(int32_t camp) { return UiObject(panel->selectGroupCamp->selects[camp - 1]->gameObject()).Click(); }
  bool ClickStake(int k) { return UiObject(panel->selectGroup->selects[k]->gameObject()).Click(); }
  // A failed ASSERT leaves this helper alone and not the calling test, which goes on with its own
  // checks.
  void Support() {
    ASSERT_TRUE(UiObject(panel->btnSupport.Get()).Click());
    RunFrames(3);
  }
  // The stake requests among all bracket packets sent so far. The screen's questions use the same
  // opcode and are told apart by operate.
  std::vector<Json> Stakes() const {
    std::vector<Json> out;
    for (const Json& p : Sent(Opcodes::REQUEST_XUEZHAN_BIWU))
      if (p.value("operate", 0) == XueZhanBiWuPacket::XIAZHU) out.push_back(p);
    return out;
  }
  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
  // One minute after the round's support opens, well inside the window.
  int64_t InWindow(int32_t round) { return T(round, 1) + 60'000; }
  P* panel = nullptr;
};

TEST_F(XueZhanYaZhuPanelTest, OpeningAsksForTheMatchAndTheSideHoldsUntilTheAnswer) {
  Start();
  SetNow(InWindow(32));
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  ASSERT_TRUE(ClickCamp(2));
  // chooseCamp is a static, so it outlives the panel that set it and is still 2 after Close().
  EXPECT_EQ(P::chooseCamp, 2);
  Close();
  sent.clear();
  // Opens without an answer, to see the side while the question is still pending.
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32, false), nullptr);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_XUEZHAN_BIWU);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().value("operate", 0), XueZhanBiWuPacket::GETONEDATA);
  EXPECT_EQ(asked.back().value("index", 0), 3);
  EXPECT_EQ(asked.back().value("rank", 0), 32);
  EXPECT_EQ(P::chooseCamp, 2) << "before the answer: the last opening's side";
  Rounds r;
  r.r32 = {Match(3, "p1", "p2")};
  RespondBiWu(r, 4);
  EXPECT_EQ(P::chooseCamp, 0) << "after it: none, not staked";
  // The last two arguments are the player's stakes on side 1 and side 2. 200 on the second makes
  // the answer choose side 2.
  r.r32 = {Match(3, "p1", "p2", "", 0, 200)};
  RespondBiWu(r, 4);
  EXPECT_EQ(P::chooseCamp, 2) << "staked on the right";
  // A match takes one stake, so the supported mark takes the place of the button.
  EXPECT_TRUE(On(panel->btnYiZhiChi));
  EXPECT_FALSE(On(panel->btnSupport));
}

TEST_F(XueZhanYaZhuPanelTest, OutsideEveryWindowTheButtonShowsAndATapWithoutSideSaysSo) {
  Start();  // Wednesday
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  EXPECT_TRUE(On(panel->btnSupport));
  EXPECT_FALSE(ClickCamp(1)) << "the side buttons take no tap";
  Support();
  // Two checks would fail here, no side and no open window. The side is checked first, so its
  // message is the one shown.
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNoSide}));
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(XueZhanYaZhuPanelTest, ARound32MatchDuringTheRound16WindowIsNotInItsTime) {
  Start();
  SetNow(InWindow(32));
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  ASSERT_TRUE(ClickCamp(1));
  // The side was chosen while round 32 was open and the panel stays as it was. The press compares
  // the match's own round with the clock, and another round's window does not count.
  SetNow(InWindow(16));
  Support();
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNotOpen}));
  EXPECT_TRUE(Stakes().empty());
}

TEST_F(XueZhanYaZhuPanelTest, ExactlyTheStakeInDiamondsMayStakeOneLessMayNot) {
  struct Case {
    int32_t diamonds;
    bool asks;
  };
  Start();
  SetNow(InWindow(32));
  // The limit is inclusive: 1,000 diamonds cover a stake of 1,000 and lead to the question, while
  // 999 end in a message.
  for (const Case& c : {Case{1000, true}, Case{999, false}}) {
    SCOPED_TRACE(c.diamonds);
    models->roleVo->zuanshi = c.diamonds;
    ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
    ASSERT_TRUE(ClickCamp(1));
    ASSERT_TRUE(ClickStake(2));  // 1,000
    // The stake button is remembered in a static as well, by its index and not by its price.
    EXPECT_EQ(P::lastChoose, 2);
    Support();
    if (c.asks) {
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(Dialog()->request.desc, "一场比赛只能支持一次，是否确定消耗1000钻石支持名p1？");
      EXPECT_EQ(Dialog()->request.strTitle, "提示");
    } else {
      // Messages pile up across the cases, so the latest one is read.
      EXPECT_EQ(Tips().back(), P::kNoDiamonds);
    }
    // Clears the question together with the support screen, since the next case looks for a dialog
    // again.
    ui->ClearAllPanel();
    RunFrames(30);
  }
}

TEST_F(XueZhanYaZhuPanelTest, TheSideIsFixedAtThePressAndARefreshMeanwhileCannotEmptyIt) {
  Start();
  SetNow(InWindow(32));
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  ASSERT_TRUE(ClickCamp(2));
  // The second stake, worth 200 in the request below.
  ASSERT_TRUE(ClickStake(1));
  Support();
  ASSERT_NE(Dialog(), nullptr);
  // The bracket screen's own refresh redraws the panel and resets the shared side.
  Rounds r;
  r.r32 = {Match(3, "p1", "p2")};
  RespondBiWu(r);
  // The shared side is empty now while the question is still open. The request must therefore use
  // what was captured at the press.
  EXPECT_EQ(P::chooseCamp, 0);
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  const std::vector<Json> stakes = Stakes();
  ASSERT_EQ(stakes.size(), 1u);
  // Still p2, the side at the press, although the static has been reset to 0.
  EXPECT_EQ(stakes[0].value("roleId", ""), "p2");
  EXPECT_EQ(stakes[0].value("rmb", 0), 200);
  EXPECT_EQ(stakes[0].value("index", 0), 3);
  EXPECT_EQ(stakes[0].value("rank", 0), 32);
}

TEST_F(XueZhanYaZhuPanelTest, SharesAndAPlayerWithoutAssists) {
  struct Case {
    int32_t zc1, zc2;
    const char* one;
    const char* two;
  };
  Start();
  // Without any supporters both shares read 0% and nothing is divided by zero. With 1 and 2 they
  // are 33.3 and 66.7, rounded to 33% and 67%.
  for (const Case& c : {Case{0, 0, "0%", "0%"}, Case{1, 2, "33%", "67%"}}) {
    SCOPED_TRACE(c.one);
    ASSERT_NE(OpenSupport(Match(3, "p1", "p2", "", 0, 0, c.zc1, c.zc2), 32), nullptr);
    EXPECT_EQ(panel->txtYaZhu0->text, c.one);
    EXPECT_EQ(panel->txtYaZhu1->text, c.two);
    EXPECT_EQ(panel->txtZhuZhanAdd0->text, "+0%");
    // Without assists the bonus is 0%, so the whole power is the base and the added part is +0.
    EXPECT_EQ(panel->txtZhanLi0->text, "1000");
    EXPECT_EQ(panel->txtZhanLiAdd0->text, "+0");
    Close();
  }
  // Hand-worked: 1,500 with a 50 % bonus is 1,000 and +500.
  EXPECT_EQ(P::SplitPower(1500, 50.0f), (std::pair<int64_t, int64_t>{1000, 500}));
  // Bonuses are written without trailing zeros: 12.5 keeps its decimal and 0 has none.
  EXPECT_EQ(P::FloatText(12.5f), "12.5");
  EXPECT_EQ(P::FloatText(0.0f), "0");
}

TEST_F(XueZhanYaZhuPanelTest, ARoundWithoutStakeRowOffersAndSendsNothing) {
  Start();
  SetNow(InWindow(2));
  ASSERT_NE(OpenSupport(Match(1, "p1", "p2"), 2), nullptr);
  // With no stake row there are no amounts to choose from, so every stake button is disabled.
  for (const auto& b : panel->selectGroup->selects) EXPECT_FALSE(b->Enable());
  EXPECT_EQ(panel->selectGroup->nowSelect, 0) << "none marked";
  EXPECT_FALSE(ClickCamp(1));
  // Calls the handler directly, as the disabled button refused the tap. Even with a side chosen,
  // the press must neither ask nor send.
  panel->OnSelectCamp(1);
  Support();
  EXPECT_TRUE(Stakes().empty());
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(XueZhanYaZhuPanelTest, AFreshStartIsFollowedAndAMatchNoLongerHeldCloses) {
  Start();
  SetNow(InWindow(32));
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  Rounds r;
  r.r32 = {Match(3, "p1", "p2", "", 0, 0, 5, 5)};
  RespondBiWu(r, 1);  // every record replaced
  // The answer built new records, so the panel has to look its match up again by round and number.
  // Keeping the old pointer would show shares that no longer change.
  EXPECT_EQ(panel->xuezhanVo, BiWuModel().GetBiWuVo(32, 3)) << "the new record";
  EXPECT_EQ(panel->txtYaZhu0->text, "50%");
  // The bracket now holds match 4 and no match 3, so the panel finds no record and closes itself.
  r.r32 = {Match(4, "p1", "p2")};
  RespondBiWu(r, 1);
  RunFrames(30);
  EXPECT_FALSE(IsOpen(PANEL_ID::XueZhanYaZhuPanel));
}

// The board is 5 wide and 8 high. Side 2 fits x = p % 5 and y = p / 5; side 1 is turned round to 4
// - x and 7 - y. Position 7 gives (2, 1) for side 2 and (2, 6) for side 1.
TEST(XueZhanYaZhuSceneTest, FormationCellsStandOnTheBoard) {
  struct Case {
    int32_t side, p, x, y;
  };
  for (const Case& c : {Case{2, 0, 0, 0}, Case{1, 0, 4, 7}, Case{1, 7, 2, 6}, Case{2, 7, 2, 1}, Case{1, 14, 0, 5}}) {
    SCOPED_TRACE(std::to_string(c.side) + ":" + std::to_string(c.p));
    EXPECT_EQ(XueZhanYaZhuScene::BoardOf(c.side, c.p), (std::array<int32_t, 2>{c.x, c.y}));
  }
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Needs the running UI, unlike the plain test above, because the scene is built as a tree under
// it.
class XueZhanYaZhuSceneBoardTest : public XueZhanDianFengTest {};

TEST_F(XueZhanYaZhuSceneBoardTest, BothFormationsStandOnOneBoardAndAnEmptySideLeavesItsHalf) {
  Start();
  const Prefab::Node description = XueZhanYaZhuScene::Describe();
  Engine::GameObject* root = Prefab::Build::Tree(description.name(), description, ui->gameObject()->transform());
  ASSERT_NE(root, nullptr);
  auto* scene = root->GetComponent<XueZhanYaZhuScene>();
  ASSERT_NE(scene, nullptr);
  // One cell for each square of the 5 by 8 board.
  ASSERT_EQ(scene->battleInfo3DCell.size(), 40u);
  auto match = std::make_shared<XueZhanBiWuVo>();
  match->index = 1;
  match->roleVo1 = std::make_shared<XueZhanBiWuRoleVo>();
  match->roleVo2 = std::make_shared<XueZhanBiWuRoleVo>();  // no heroes
  for (int32_t index : {21, 22}) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = index;
    hero->templateId = kHeroTemplate;
    match->roleVo1->heros.push_back(hero);
  }
  // Checks that a hero who is owned but not placed is left out instead of landing on a default
  // square.
  auto lost = std::make_shared<HeroVo>();
  lost->index = 99;  // in no formation cell
  match->roleVo1->heros.push_back(lost);
  // The index is the formation position and the value the hero's index, with 0 for an empty place:
  // 21 stands at position 0 and 22 at position 7.
  match->roleVo1->poses = {21, 0, 0, 0, 0, 0, 0, 22};
  scene->Create(match);
  std::vector<std::array<int32_t, 2>> filled;
  for (const auto& cell : scene->battleInfo3DCell)
    if (cell->heroId != 0) filled.push_back(cell->pos);
  // Position 0 of side 1 is (4, 7) and position 7 is (2, 6). The list follows the scene's cells
  // and not the formation, so (2, 6) comes first.
  EXPECT_EQ(filled, (std::vector<std::array<int32_t, 2>>{{2, 6}, {4, 7}}));
  EXPECT_EQ(scene->CellAt(0, 0)->heroId, 0) << "side 2's half untouched";
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Reuses the support screen's helpers under a suite name of its own.
class XueZhanYaZhuPanelGoldenTest : public XueZhanYaZhuPanelTest {};

// The dump only detects change; shares and stakes are pinned here and in the cases above.
TEST_F(XueZhanYaZhuPanelGoldenTest, AMatchInItsWindow) {
  Start();
  // The time is set inside the window before opening, so the dump records the screen as it looks
  // while support is open.
  SetNow(InWindow(32));
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2", "", 0, 0, 1, 2), 32), nullptr);
  EXPECT_EQ(panel->txtYaZhu0->text, "33%");
  // The third price, the same 1,000 that ClickStake(2) picks in the diamonds test.
  EXPECT_EQ(panel->txtPrice2->text, "1000");
  ExpectDump(UiObject(panel->gameObject()), "features/competitive/weekly/bracket/XueZhanYaZhuPanel-window.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(XueZhanYaZhuPanelTest, A1110OnlyRedrawsFromTheModel) {
  Start();
  ASSERT_NE(OpenSupport(Match(3, "p1", "p2"), 32), nullptr);
  EXPECT_EQ(panel->txtYaZhu0->text, "0%");
  // Changes the model's record behind the panel's back. The screen still shows the old share until
  // something makes it redraw.
  BiWuModel().GetBiWuVo(32, 3)->zcNum1 = 1;
  Respond(Json{{"pd", Opcodes::RESPONSE_XUEZHAN_QUANMING}, {"x", 1}}.dump());
  RunFrames(2);
  // 1 supporter against 0 is 100%. The number comes from the model, as the message carries no
  // share.
  EXPECT_EQ(panel->txtYaZhu0->text, "100%");
  EXPECT_TRUE(Stakes().empty());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Adds a skill table with one known skill and the skill details screen to the support tests.
class XueZhanYaZhuSkillTest : public XueZhanYaZhuPanelTest {
 protected:
  void SetUp() override {
    XueZhanYaZhuPanelTest::SetUp();
    heroScreens = InstallScope::Claim("XueZhanYaZhuSkillTest", "ui");
    HeroSkillScreens::Install(heroScreens);
    UsePrefab(PathOf(PANEL_ID::HeroSingleSkillInfoPanel));
    StaticDataPool::instance->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    row.id = 60002, row.level = 1, row.icon = "s60002", row.name = "技能";
    // Replaces the table's lookup: the one id returns the fixture's row, and others return null as
    // for a skill the table lacks.
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Fill(
        [this](const StaticMainSkillPool*, int32_t id, int32_t) -> const StaticSkillVo* {
          return id == row.id ? &row : nullptr;
        });
  }
  void TearDown() override {
    // Cleared first, because the filled function captures this and hands out a pointer to row, and
    // the slot would outlive both.
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Clear();
    XueZhanYaZhuPanelTest::TearDown();
    // Ended after the base fixture is torn down, mirroring SetUp(), where it was claimed after the
    // base was ready.
    heroScreens.End();
  }
  StaticSkillVo row;
  InstallScope heroScreens;
};

TEST_F(XueZhanYaZhuSkillTest, AKnownSkillShowsAndItsTapOpensTheSkillDetails) {
  Start();
  Json match = Match(3, "p1", "p2");
  // Gives side 2 two skills, 60002 with a table row and 777 without. Side 1 gets none.
  match["h"]["h"] = Json::array({Json{{"a", 60002}, {"b", 1}}, Json{{"a", 777}, {"b", 1}}});
  ASSERT_NE(OpenSupport(match, 32), nullptr);
  // There are three icon slots whatever the number of skills; the ones without a known skill are
  // hidden, not removed.
  ASSERT_EQ(panel->imgSkills2.size(), 3u);
  EXPECT_TRUE(panel->imgSkills2[0]->gameObject()->activeInHierarchy());
  EXPECT_FALSE(panel->imgSkills2[1]->gameObject()->activeInHierarchy()) << "a skill the table lacks is hidden";
  EXPECT_FALSE(panel->imgSkills1[0]->gameObject()->activeInHierarchy()) << "side 1 has none";
  ASSERT_TRUE(UiObject(panel->imgSkills2[0]->gameObject()).Click());
  UiObject details = Shown(PANEL_ID::HeroSingleSkillInfoPanel);
  ASSERT_TRUE(details);
}

}  // namespace
}  // namespace Veyrun::Testing
