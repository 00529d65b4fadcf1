// The daily exhibit diamonds: the amount is the first attribute-100 total less the claimed
// diamonds (never below 0), the claim sends only operate 5 and closes, and every opener opens the
// screen only while diamonds wait; over a scripted server the claim's answer ends the prompts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/AttributeDefine.h"
#include "features/collections/exhibits/DailyRewardPanel.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/prompts/StartTip.h"

namespace Veyrun::Testing {
namespace {

// Follows the daily diamonds from the model's bonus list and claimed count to the amount on the
// screen, the claim request and the decision to open. Most tests write the two model values
// directly or deliver them in an exhibit response, then open the screen and read it back. Requests
// are captured in memory at first; the second fixture links to a scripted server instead, so that
// the answer to a claim changes the model. Screens are destroyed and frames run between cases,
// because a screen still open would hide whether the next opener worked.
constexpr int32_t kDaily = AttributeDefine::LoginReward;

class DailyRewardPanelTest : public ExhibitsTest {
 protected:
  // Set in the constructor because gtest runs it before SetUp, so the flag already holds when the
  // base fixture prepares the test.
  DailyRewardPanelTest() { realSetScreens = true; }

  DailyRewardPanel* Daily() const { return ui->GetPanelComponentById<DailyRewardPanel>(PANEL_ID::DailyRewardPanel); }
  bool DailyOpen() const { return ui->HadOpenPanel(PANEL_ID::DailyRewardPanel); }
  std::vector<Json> Claims() const { return Sent(Opcodes::REQUEST_DAZAOGUAN); }
};

struct AmountCase {
  const char* name;
  std::vector<AttributeVo> bonuses;
  int32_t claimed;
  int32_t shown;
  const char* logged;  // "" for nothing
};

TEST_F(DailyRewardPanelTest, TheCellShowsTheFirstDailyTotalLessTheClaimedDiamonds) {
  // The shown amount is the first total, cut to a whole number, less the claimed count, with a
  // floor of 0: 50 - 20 = 30, 50.9 gives 50, and 10 - 25 = -15 becomes 0. In the third case the
  // later 80 is neither added nor preferred.
  const std::vector<AmountCase> cases = {
      {"50 less 20", {AttributeVo(12, 7), AttributeVo(kDaily, 50)}, 20, 30, ""},
      {"a fraction is cut", {AttributeVo(kDaily, 50.9)}, 0, 50, ""},
      {"later code-100 entries ignored",
       {AttributeVo(kDaily, 50), AttributeVo(kDaily, 80)},
       20,
       30,
       "appears more than once"},
      {"claimed above the total", {AttributeVo(kDaily, 10)}, 25, 0, "above the daily total"},
      {"no code 100", {AttributeVo(12, 7)}, 0, 0, ""},
  };
  Start();
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that a message found below comes from this case and not from an
    // earlier one.
    log->Clear();
    models->chenLiePinModel->attributeVos = c.bonuses;
    models->chenLiePinModel->lingquZuanShiNum = c.claimed;
    // Opened by id, as the login-time prompts do.
    UiObject screen = Open(PANEL_ID::DailyRewardPanel);
    ASSERT_TRUE(screen);
    DailyRewardPanel* panel = Daily();
    ASSERT_TRUE(panel && panel->ifSart);
    ASSERT_TRUE(panel->dropItem->dropVo.has_value());
    EXPECT_EQ(panel->dropItem->dropVo->itemType, ResourceType::DROP_ZUANSHI);
    EXPECT_EQ(panel->dropItem->dropVo->itemNum, c.shown);
    // An empty string skips the check; it does not assert that the log stayed quiet. The pointer
    // is dereferenced, so a case must not hold null.
    if (*c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
    }
    // The next case needs a newly opened screen that reads the model again, so this one is
    // destroyed and given frames to go.
    ui->Destroy(PANEL_ID::DailyRewardPanel);
    RunFrames(60);
  }
}

TEST_F(DailyRewardPanelTest, RepeatedDailyEntriesAreLoggedOnceWhenTheScreenReadsThem) {
  models->chenLiePinModel->attributeVos = {AttributeVo(kDaily, 50), AttributeVo(kDaily, 80), AttributeVo(kDaily, 9)};
  Start();
  log->Clear();
  // The total is read without opening the screen, and this path must not log, since openers may
  // ask for it repeatedly.
  EXPECT_EQ(DailyRewardPanel::ClaimableTotal(*models->chenLiePinModel), 50);
  EXPECT_EQ(log->Count("appears more than once"), 0u) << "the openers' checks stay quiet";
  Open(PANEL_ID::DailyRewardPanel);
  EXPECT_EQ(Daily()->shown, 50);
  // There are two surplus entries, 80 and 9, yet one message is expected for the whole read.
  EXPECT_EQ(log->Count("appears more than once"), 1u);
}

TEST_F(DailyRewardPanelTest, TheClaimSendsOperateFiveOnlyAndCloses) {
  for (const int32_t claimed : {20, 90}) {  // the second shows 0 and still sends: the server decides
    SCOPED_TRACE(claimed);
    // Without this the second pass would also count the claim of the first.
    sent.clear();
    models->chenLiePinModel->attributeVos = {AttributeVo(kDaily, 50)};
    models->chenLiePinModel->lingquZuanShiNum = claimed;
    // Start runs in the first pass alone; the second reuses the running ui with the new claimed
    // count.
    if (!ui) Start();
    UiObject screen = Open(PANEL_ID::DailyRewardPanel);
    ASSERT_TRUE(screen.Find("btnLingQu").Click());
    const std::vector<Json> claims = Claims();
    ASSERT_EQ(claims.size(), 1u);
    // The default of -1 makes a missing field fail the check, where a default equal to the
    // expected value would hide it.
    EXPECT_EQ(claims[0].value("operate", -1), 5);
    EXPECT_EQ(claims[0].value("id", -1), 0);
    EXPECT_FALSE(claims[0].contains("num")) << "no amount goes to the server";
    RunFrames(60);
    EXPECT_FALSE(DailyOpen());
  }
}

TEST_F(DailyRewardPanelTest, OpenersOpenItOnlyWhileDiamondsWait) {
  struct Case {
    int32_t total, claimed;
    bool opens;
  };
  // Opening needs a remainder above 0: 50 - 20 leaves 30, while an equal, an overdrawn and an
  // empty total must all stay closed.
  const std::vector<Case> cases = {{50, 20, true}, {50, 50, false}, {50, 70, false}, {0, 0, false}};
  AddExhibit(501, 1, 1);
  AddLadder(501);
  AddTier(1, {501}, 0, 0, {AttributeVo(kAttack, 5)});
  auto vo = Own(501, 0);
  Start();
  OpenDetail(vo);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " total, " + std::to_string(c.claimed) + " claimed");
    // The exhibit detail, on an exhibit response.
    Respond(Exhibits({{501, 0}}, c.total, c.claimed));
    RunFrames(30);
    EXPECT_EQ(DailyOpen(), c.opens);
    // Also called when nothing opened. It gives the second opener a closed screen to start from,
    // so DailyOpen() afterwards reflects that opener.
    ui->Destroy(PANEL_ID::DailyRewardPanel);
    RunFrames(60);
    // The screen's own check, for the screens that open it.
    EXPECT_EQ(DailyRewardPanel::OpenIfWaiting(), c.opens);
    RunFrames(30);
    EXPECT_EQ(DailyOpen(), c.opens);
    ui->Destroy(PANEL_ID::DailyRewardPanel);
    RunFrames(60);
    // The login-time prompts open it by id and show this screen.
    StartTip tips;
    // The check returns a callable that is empty when nothing waits, so it must be tested before
    // it is called.
    const StartTip::Prompt prompt = tips.CheckDailyReward();
    EXPECT_EQ(static_cast<bool>(prompt), c.opens);
    if (prompt) {
      prompt({});
      UiObject shown = Shown(PANEL_ID::DailyRewardPanel);
      ASSERT_TRUE(Daily());
      EXPECT_EQ(Daily()->shown, c.total - c.claimed);
      ui->Destroy(PANEL_ID::DailyRewardPanel);
      RunFrames(60);
    }
  }
}

class DailyRewardPanelServerTest : public DailyRewardPanelTest {
 protected:
  // Turns capturing off so that requests travel over the link to the scripted server, where the
  // test later counts them.
  DailyRewardPanelServerTest() { captureSends = false; }
  void SetUp() override {
    DailyRewardPanelTest::SetUp();
    // The claim is answered with the exhibit state in which the day's 50 are claimed.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // Parsing with exceptions turned off yields a discarded value for bad text. The is_object
      // test must come first in the condition below, because value() throws on anything that is
      // not an object.
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_DAZAOGUAN && j.value("operate", 0) == 5)
        reply.texts.push_back(Exhibits({{501, 0}}, 50, 50));
      return reply;
    });
    AddExhibit(501, 1, 1);
    AddLadder(501);
    AddTier(1, {501}, 0, 0, {AttributeVo(kAttack, 5)});
  }
  void TearDown() override {
    // The server goes first, while the rest of the fixture still exists, and the base clean-up
    // follows.
    server.reset();
    DailyRewardPanelTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(DailyRewardPanelServerTest, TheServersAnswerToTheClaimLeavesNothingWaiting) {
  auto vo = Own(501, 0);
  models->chenLiePinModel->attributeVos = {AttributeVo(kDaily, 50)};
  models->chenLiePinModel->lingquZuanShiNum = 20;
  Start();
  LinkTo(*server);
  // The detail stays open underneath on purpose of the check at the end: it reacts to exhibit
  // responses and would open the daily screen again if diamonds still waited.
  OpenDetail(vo);
  UiObject screen = Open(PANEL_ID::DailyRewardPanel);
  ASSERT_TRUE(screen);
  EXPECT_EQ(Daily()->shown, 30);
  ASSERT_TRUE(screen.Find("btnLingQu").Click());
  // The count goes from 20 to 50 with the server's answer, so waiting for it makes sure the answer
  // has been handled before the screen is checked.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->chenLiePinModel->lingquZuanShiNum == 50; }));
  RunFrames(60);
  EXPECT_FALSE(DailyOpen()) << "the detail does not open it again once nothing waits";
  size_t claims = 0;
  // The server may have received other messages too, so the scan counts just the exhibit requests
  // and expects a single one, the claim.
  for (const std::string& text : server->Received(0)) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_DAZAOGUAN) {
      ++claims;
      EXPECT_EQ(j.value("operate", 0), 5);
    }
  }
  EXPECT_EQ(claims, 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
