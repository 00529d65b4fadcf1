// The recruitment screen: counters, draw costs, the busy flag and its releases, pending results,
// draw-again after a ten-draw reveal with its give-up question, and the ticket buttons.

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/DrawsFixture.h"
#include "models/role/OpenSystemModel.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

using Draw = std::pair<int32_t, int32_t>;
using DrawList = std::vector<Draw>;

// Adds to DrawsTest what the cases here share: opening the screen, reaching the live panel object,
// and reading the ticket question.
class ZhaoMuPanelTest : public DrawsTest {
 protected:
  // Lets two frames pass after opening, so callers can press buttons and read labels straight
  // away. The handle can be empty if the screen did not open.
  UiObject OpenRecruit() {
    UiObject screen = Open(PANEL_ID::ZhaoMuPanel);
    RunFrames(2);
    return screen;
  }
  // Looks the panel up afresh on each call, so it follows the screen now open. Do not keep the
  // pointer across a Destroy.
  ZhaoMuPanel* Panel() const { return ui->GetPanelComponentById<ZhaoMuPanel>(PANEL_ID::ZhaoMuPanel); }
  // Null in two cases: no confirm panel is up, or the one that is up is not a TestConfirmPanel.
  TestConfirmPanel* Question() const {
    return ui->nowConfirmPanel ? dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get()) : nullptr;
  }
};

TEST_F(ZhaoMuPanelTest, CountersShowTheGuaranteeAndReplacementProgress) {
  struct Case {
    int32_t baodiTime, tihuanTime, tihuanNum;
    std::string baoDi, tiHuan;
    float fill;
  };
  // The guarantee label counts down from 30: 30 - 12 gives "18" and 30 - 29 gives "1". The bar's
  // fill is tihuanTime / 100, so 50 gives 0.5 and 130 gives 1.3, with no clamp to 1.
  const Case cases[] = {
      {0, 100, 2, "30", "100/100", 1.0f},
      {12, 50, 0, "18", "50/100", 0.5f},
      {29, 130, 1, "1", "130/100", 1.3f},  // above 100 as it is
  };
  Start();
  for (const Case& c : cases) {
    // The pool is changed before the screen opens and no message follows, so the labels must be
    // filled by the opening itself.
    Pool().baodiTime = c.baodiTime, Pool().tihuanTime = c.tihuanTime, Pool().tihuanNum = c.tihuanNum;
    UiObject screen = OpenRecruit();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("groupUI/txtBaoDi").Text(), c.baoDi) << c.baodiTime;
    EXPECT_EQ(screen.Find("groupUI/txtTiHuanTime").Text(), c.tiHuan);
    EXPECT_EQ(screen.Find("groupUI/txtTiHuanNum").Text(), std::to_string(c.tihuanNum));
    EXPECT_FLOAT_EQ(Panel()->imgTiHuan.Get()->fillAmount, c.fill);
    // Each row needs a screen of its own. The 60 frames, one second at the rate the timeout case
    // counts with, give the old one time to go before the next row opens.
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    RunFrames(60);
  }
}

// The price is the number of missing tickets times a unit price, and that unit price depends on
// the button: 100 for a single draw, 90 each within a ten-draw.
TEST_F(ZhaoMuPanelTest, DrawsAskForDiamondsOnlyForMissingTickets) {
  struct Case {
    const char* name;
    int32_t tickets, shilianTime;
    bool ten;
    std::string question;  // "" when sent at once
    Draw draw;
  };
  // Three tickets leave 10 - 3 = 7 missing, 7 * 90 = 630 diamonds; nine leave one, 90 diamonds.
  // With shilianTime at 0 the ten-draw goes out with only three tickets and no question.
  const Case cases[] = {
      {"no ticket, single", 0, 1, false, "单抽券不足，是否立即消耗100钻石购买1张单抽券并招募", Start1},
      {"one ticket, single", 1, 1, false, "", Start1},
      {"three tickets, ten", 3, 1, true, "单抽券不足，是否立即消耗630钻石购买7张单抽券并招募", Start2},
      {"nine tickets, ten", 9, 1, true, "单抽券不足，是否立即消耗90钻石购买1张单抽券并招募", Start2},
      {"ten tickets, ten", 10, 1, true, "", Start2},
      {"free ten draw", 3, 0, true, "", Start2},
  };
  Start();
  // Far above the dearest row, 630, so no row can fail for want of diamonds.
  Diamonds(10000);
  for (const Case& c : cases) {
    // Empties the bag first, so that the row's ticket count does not add to what the row before
    // left.
    models->packageModel->items.clear();
    Tickets(c.tickets);
    Pool().shilianTime = c.shilianTime;
    UiObject screen = OpenRecruit();
    // Cleared after the opening and before the press, so that Draws() holds only what this press
    // causes.
    sent.clear();
    ASSERT_TRUE(screen.Find(c.ten ? "groupUI/btnTen" : "groupUI/btnOne").Click()) << c.name;
    RunFrames(3);
    if (!c.question.empty()) {
      ASSERT_NE(Question(), nullptr) << c.name;
      EXPECT_EQ(Question()->request.desc, c.question) << c.name;
      EXPECT_EQ(Question()->request.strTitle, "提示");
      EXPECT_TRUE(Draws().empty()) << c.name << ": nothing before the answer";
      ui->PressConfirmOK();
      RunFrames(2);
    }
    // Both ways meet here: sent at once, or sent after OK. Either way there is exactly one draw,
    // of the kind the button stands for.
    EXPECT_EQ(Draws(), DrawList{c.draw}) << c.name;
    // No answer has been given, so the panel is still busy, and canPlay marks that the coming
    // result is to be presented.
    EXPECT_TRUE(Panel()->ifClick) << c.name;
    EXPECT_TRUE(ZhaoMuPanel::canPlay) << c.name;
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    // A confirm panel still up is cancelled, so that it is not taken for the next row's question.
    if (ui->nowConfirmPanel) ui->PressConfirmCancel();
    RunFrames(60);
  }
}

// 99 is one short of the 100 a single draw costs without a ticket. OK then ends in a tip, and the
// busy flag must be down, or the buttons would stay dead with no request on its way.
TEST_F(ZhaoMuPanelTest, TooFewDiamondsTipsAndSendsNothing) {
  Start();
  Diamonds(99);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  RunFrames(3);
  ui->PressConfirmOK();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"钻石不足。"});
  EXPECT_TRUE(Draws().empty());
  EXPECT_FALSE(Panel()->ifClick);
}

// The other side of the limit: 100 diamonds against a price of 100 is enough, so the comparison
// has to include equality.
TEST_F(ZhaoMuPanelTest, DiamondsExactlyAtThePriceDraw) {
  Start();
  Diamonds(100);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  RunFrames(3);
  ui->PressConfirmOK();
  RunFrames(3);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Draws(), DrawList{Start1});
}

// No frame runs between the three presses, so the guard must work within the press itself. Twenty
// tickets cover any one of them, so a missing second draw is due to the busy flag and not to a
// shortage.
TEST_F(ZhaoMuPanelTest, ASecondPressBeforeTheResultDoesNothing) {
  Start();
  Tickets(20);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnTen").Click());
  ASSERT_TRUE(screen.Find("groupUI/btnTen").Click());
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  RunFrames(3);
  EXPECT_EQ(Draws(), DrawList{Start2});
  EXPECT_FALSE(Question());
}

// The busy flag does not outlive its request: whatever ends the wait, the next press draws again;
// a notice for another request or a success notice does not end it.
TEST_F(ZhaoMuPanelTest, TheBusyFlagIsReleasedByRefusalDisconnectOrTimeout) {
  struct Case {
    const char* name;
    // Takes the test as an argument, so the captureless lambdas in the table can call Respond and
    // RunFrames on the running case.
    std::function<void(ZhaoMuPanelTest&)> end;
    bool released;
  };
  // Time is counted at 60 frames a second: 10 * 60 + 5 = 605 frames pass the ten-second limit with
  // a few to spare, while 9 * 60 = 540 stay below it even with the three frames run around them.
  const Case cases[] = {
      {"refusal notice", [](ZhaoMuPanelTest& t) { t.Respond(Refusal()); }, true},
      {"lost connection",
       [](ZhaoMuPanelTest&) { EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload("s")); },
       true},
      {"ten seconds", [](ZhaoMuPanelTest& t) { t.RunFrames(10 * 60 + 5); }, true},
      {"nine seconds", [](ZhaoMuPanelTest& t) { t.RunFrames(9 * 60); }, false},
      {"notice of another request", [](ZhaoMuPanelTest& t) { t.Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":18})"); },
       false},
      {"success notice", [](ZhaoMuPanelTest& t) { t.Respond(R"({"pd":1004,"a":1,"b":0,"c":"8|301|1","d":6})"); }, false},
  };
  Start();
  Tickets(20);
  for (const Case& c : cases) {
    UiObject screen = OpenRecruit();
    sent.clear();
    ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
    RunFrames(1);
    c.end(*this);
    RunFrames(2);
    ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
    RunFrames(1);
    // The list is not cleared between the presses. The first press accounts for one draw, and the
    // second adds another only if the flag was released: 2 after a refusal, still 1 after nine
    // seconds.
    EXPECT_EQ(Draws().size(), c.released ? 2u : 1u) << c.name;
    EXPECT_TRUE(ZhaoMuPanel::canPlay) << c.name << ": the result of the next 1035 is still presented";
    // The panel closes with a draw still unanswered. The next row's first press must go out all
    // the same, so the busy state must not carry over to a new panel.
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    RunFrames(60);
  }
}

TEST_F(ZhaoMuPanelTest, ADrawAnsweredByTheServerPresentsItsResult) {
  // The logic server refuses the first draw and answers the second with a hero.
  auto draws = std::make_shared<std::atomic<int>>(0);
  // The counter is held by shared_ptr, so copies of the handler count together, and it is atomic,
  // so the handler may run on a thread other than the test's.
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [draws](int, const std::string& text) {
    // With these arguments a text that is not JSON gives a discarded value and no exception; the
    // is_object check then turns it into an empty reply.
    Json packet = Json::parse(text, nullptr, false);
    // Only packet 6, the draw request, is answered. A packet without pktId reads as 0 and gets the
    // empty reply too.
    if (!packet.is_object() || packet.value("pktId", 0) != 6) return ScriptedLogicServer::Reply{};
    // The increment yields the old value: the first draw sees 0 and is refused, the second sees 1
    // and falls through to the hero.
    if ((*draws)++ == 0) return ScriptedLogicServer::Reply{{Refusal()}};
    return ScriptedLogicServer::Reply{{DrawsTest::Record("8|301|1")}};
  });
  // These calls take the place of Start(), because this case links to the scripted server and gets
  // its answers from there, not from Respond.
  StartAssets(true);
  CreateManager();
  CreateSceneManager();
  LinkTo(server);
  Tickets(5);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  // The answer comes over the link after an unknown number of frames, so this waits for the flag
  // to drop and does not count frames. The drop is the refusal's only effect: no result screen
  // opens.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Panel()->ifClick; }));
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  // The lambda after the wait is called only if the wait fails; it joins the log lines into the
  // failure message.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Result() != nullptr; })) << [&] {
    std::string all;
    for (const auto& line : log->Lines()) all += line.text + "\n";
    return all;
  }();
  EXPECT_FALSE(Panel()->ifClick);
  // Sending the draw raised canPlay; presenting its result uses it up, so a later record is not
  // presented as a new draw.
  EXPECT_FALSE(ZhaoMuPanel::canPlay);
}

// Two result screens overlap here: the old one is still closing when the new one opens, and its
// late clean-up must not disturb the new one.
TEST_F(ZhaoMuPanelTest, ADrawStartedFromTheResultIsPresentedHereAgain) {
  Start();
  Tickets(5);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  RunFrames(1);
  Respond(Record("5|9301|30"));
  ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }));
  // Result() turns non-null before the reveal is over. The draw buttons are pressed only once
  // blClose says the result may be left.
  ASSERT_TRUE(RunUntil([&] { return Result()->blClose; }));
  // Keeps a handle on the first result screen, since Result() will later give the second. The
  // handle turns false once its object is destroyed.
  UiObject result(Result()->gameObject());
  sent.clear();
  ASSERT_TRUE(result.Find("btnOne").Click());
  RunFrames(2);
  // The old result is settled before the new draw is asked for; the order within the list is part
  // of the check.
  EXPECT_EQ(Draws(), (DrawList{End1, Start1}));
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  // The empty record must not use up the pending presentation, or the hero record that follows
  // would open nothing.
  Respond(Record(""));  // the settle's answer carries no result
  RunFrames(2);
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  // The answer comes while the old result screen is still closing.
  Respond(Record("8|302|1"));
  ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }));
  EXPECT_FALSE(ZhaoMuPanel::canPlay);
  RunFrames(60);
  EXPECT_FALSE(result) << "the old result screen is gone";
  // The old screen's close must not switch the recruitment scene back on while the new result lies
  // over it.
  EXPECT_FALSE(_3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuScene)->gameObject()->activeSelf())
      << "the new result still covers the recruitment scene";
}

// With no open buttons, closing the screen raises the trigger once; with 38 in openBtns it raises
// none.
TEST_F(ZhaoMuPanelTest, ClosingRaisesTheEndGuideTriggerUntilItsButtonIsOpen) {
  struct Case {
    std::vector<int32_t> openBtns;
    int triggers;
  };
  const Case cases[] = {{{}, 1}, {{38}, 0}};
  Start();
  for (const Case& c : cases) {
    int triggers = 0, opens = 0;
    // Both listeners write to locals of this loop pass, so they must be removed before it ends.
    // The checks in between are EXPECTs, which do not leave the function, so a failed one cannot
    // skip the removal.
    auto count = CallBackFunctionWithObject::Named(nullptr, "trigger", [&](const Payload&) { ++triggers; });
    auto open = CallBackFunctionWithObject::Named(nullptr, "open", [&](const Payload& p) {
      // As gives null for a payload of another type, and the cast drops openings of other panels,
      // so only this screen is counted.
      const auto* ref = p.As<Engine::Ref<BasePanel>>();
      if (ref && dynamic_cast<ZhaoMuPanel*>(ref->Get())) ++opens;
    });
    EventCenter::instance().AddListener(GameEventTypeDefine::OnZhaoMuEndGuideTrigger, count);
    EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, open);
    models->openSystemModel->openBtns = c.openBtns;
    OpenRecruit();
    EXPECT_EQ(opens, 1);
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    RunFrames(60);
    EXPECT_EQ(triggers, c.triggers) << c.openBtns.size();
    EventCenter::instance().RemoveListener(GameEventTypeDefine::OnZhaoMuEndGuideTrigger, count);
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, open);
  }
}

// The parameter goes to Start(), so each case below runs once with false and once with true and
// must hold for both ways of loading.
class LoaderModesTest : public ZhaoMuPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoaderModesTest, APendingTenDrawIsRevealedAgainOnOpening) {
  Start(GetParam());
  // No draw is sent: the pool already holds a result when the screen opens. Entries are split by
  // '#', so this makes three, the number the reveal must report.
  Pool().reward = DropVo::GetList("8|301|1#8|302|1#8|201|1");
  Pool().showReward = Pool().GetDropList();
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().reveals.empty(); }));
  EXPECT_EQ(DrawsRecord::Get().reveals, std::vector<size_t>{3});
  EXPECT_FALSE(screen.Find("groupUI").Active());
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  // The reveal's own close returns to the normal controls.
  DrawsRecord::Get().revealEnd();
  // No frame runs after the callback, so the switch back to the normal controls must happen inside
  // it.
  EXPECT_TRUE(screen.Find("groupUI").Active());
  EXPECT_FALSE(screen.Find("groupShiLianUI").Active());
  EXPECT_EQ(DrawsRecord::Get().rewinds, 1);
}

// A single entry goes to the result screen and not to the ten-draw reveal. It opens with blClose
// already set, as the player is not shown the card turning again.
TEST_P(LoaderModesTest, APendingSingleOpensTheResultWithFinishedCards) {
  Start(GetParam());
  Pool().reward = DropVo::GetList("8|301|1");
  Pool().showReward = Pool().GetDropList();
  OpenRecruit();
  ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }));
  RunFrames(2);
  EXPECT_TRUE(Result()->blClose);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty()) << "no reveal, so no hero-obtained screen";
  EXPECT_TRUE(DrawsRecord::Get().reveals.empty());
  auto* scene = _3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuScene);
  ASSERT_TRUE(RunUntil([&] { return _3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuScene) != nullptr; }));
  // Looked up again, since the first lookup may have come before the scene had loaded.
  scene = _3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuScene);
  EXPECT_FALSE(scene->gameObject()->activeSelf()) << "the result covers the recruitment scene";
  ui->Destroy(PANEL_ID::ZhaoMuRewardPanel);
  RunFrames(60);
  // Closing the result hands the view back: the scene it had hidden is active again.
  EXPECT_TRUE(scene->gameObject()->activeSelf());
}

TEST_P(LoaderModesTest, ADrawnHeroIsRevealedThenShownOverTheHeroShow) {
  Start(GetParam());
  Tickets(1);
  UiObject screen = OpenRecruit();
  ASSERT_TRUE(screen.Find("groupUI/btnOne").Click());
  RunFrames(1);
  Respond(Record("8|301|1"));
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().shows.empty(); }));
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kHero});
  EXPECT_EQ(DrawsRecord::Get().heroGetFlags, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(DrawsRecord::Get().shows, std::vector<int32_t>{kHero});
  // The hero-obtained screen holds the result: blClose stays false until that screen closes, then
  // turns true at once, with no frame in between.
  EXPECT_FALSE(Result()->blClose);
  CloseHeroGet();
  EXPECT_TRUE(Result()->blClose);
}

// The last argument names the two runs, so a failure reads Sync for false and Async for true.
INSTANTIATE_TEST_SUITE_P(Loaders, LoaderModesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

class DrawAgainTest : public ZhaoMuPanelTest {
 protected:
  // A ten-draw result revealed to its last card.
  UiObject Revealed() {
    Start();
    Tickets(10);
    UiObject screen = OpenRecruit();
    // An EXPECT, because ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(screen.Find("groupUI/btnTen").Click());
    RunFrames(1);
    // Two entries are enough for a ten-draw result here; the reveal count checked later is 2. The
    // second argument is the number of replacements left.
    Respond(Record("8|301|1#8|302|1", 1));
    RunFrames(2);
    // The test raises the finish event itself, since the reveal is only recorded here.
    EventCenter::instance().CallEvent(GameEventTypeDefine::ZhaoMuRewardFinish, Payload());
    RunFrames(2);
    sent.clear();
    return screen;
  }
};

TEST_F(DrawAgainTest, DrawAgainSettlesThenDraws) {
  UiObject screen = Revealed();
  EXPECT_EQ(DrawsRecord::Get().reveals, std::vector<size_t>{2});
  EXPECT_TRUE(screen.Find("groupShiLianUI").Active());
  ASSERT_TRUE(screen.Find("groupShiLianUI/btnTen2").Click());
  RunFrames(2);
  // The settle goes with the result being left, not with the draw that follows: a ten-draw ends
  // with End2 even when a single draw comes next.
  EXPECT_EQ(Draws(), (DrawList{End2, Start2}));
  EXPECT_TRUE(screen.Find("groupUI").Active());
  EXPECT_FALSE(screen.Find("groupShiLianUI").Active());
  EXPECT_TRUE(Panel()->ifClick);
}

TEST_F(DrawAgainTest, TheGiveUpQuestionRunsTheDrawOrPointsAtTheSwap) {
  UiObject screen = Revealed();
  Engine::GameObject* card = Engine::GameObject::Create("btnChange");
  // The first entry is an empty reference, so the search for a card to point at has to step over
  // it to the second.
  DrawsRecord::Get().changeButtons = {Engine::Ref<Engine::GameObject>(), Engine::Ref<Engine::GameObject>(card)};
  DrawsRecord::Get().confirmDue = true;
  ASSERT_TRUE(screen.Find("groupShiLianUI/btnOne2").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  auto* tag = question.get()->GetComponent<TagConfirmPanel>();
  EXPECT_EQ(tag->desc, "有替换次数可用，是否暂时放弃？");
  EXPECT_EQ(tag->strLeft, "继续替换");
  EXPECT_EQ(tag->strRight, "放弃");
  EXPECT_EQ(tag->daytag, ZhaoMuPanel::ConfirmKey());
  EXPECT_TRUE(Draws().empty());
  // Continue replacing: after 0.1 s a pointer at the first card still offering its swap.
  tag->cbCancel();
  // Three frames are 0.05 s, before the 0.1 s delay is up; the ten after them bring it to 13
  // frames, about 0.22 s, when the pointer must be there.
  RunFrames(3);
  EXPECT_TRUE(DrawsRecord::Get().pointers.empty());
  RunFrames(10);
  EXPECT_EQ(DrawsRecord::Get().pointers, std::vector<std::string>{"继续替换"});
  // Give up: the draw again, without a ticket question.
  models->packageModel->items.clear();
  // The bag was just emptied, so the usual way would ask about diamonds. This answer skips that
  // check and sends the settle and the draw directly.
  tag->cb();
  RunFrames(2);
  EXPECT_EQ(Draws(), (DrawList{End2, Start1}));
  EXPECT_FALSE(Question());
  // The card was made by this test and belongs to no screen, so the test destroys it.
  Engine::Object::Destroy(card);
}

TEST_F(DrawAgainTest, WithoutTheQuestionDrawAgainGoesThroughTheTicketCheck) {
  UiObject screen = Revealed();
  // Keeps the bag entry but sets its count to 0, which has to count as having no ticket.
  models->packageModel->items.front()->num = 0;
  Respond(R"({"pd":1003,"a":[]})");
  Diamonds(1000);
  ASSERT_TRUE(screen.Find("groupShiLianUI/btnOne2").Click());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  ASSERT_NE(Question(), nullptr);
  // The settle waits for the answer along with the draw. Sending End2 before OK would give up the
  // result even if the player then cancelled.
  EXPECT_TRUE(Draws().empty());
  ui->PressConfirmOK();
  RunFrames(2);
  EXPECT_EQ(Draws(), (DrawList{End2, Start1}));
}

TEST_F(ZhaoMuPanelTest, TheReplacementTicketButtonOpensItemUseWithTheBagEntry) {
  Start();
  UiObject screen = OpenRecruit();
  EXPECT_FALSE(screen.Find("groupUI/redpointTiHuanQuan").Active());
  ASSERT_TRUE(screen.Find("groupUI/btnTiHuanQuan").Click());
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().itemUses.empty(); }));
  auto ticket = std::make_shared<PackageVo>();
  // The test keeps its own pointer to the entry placed in the bag, so changing num later changes
  // what the screen reads.
  ticket->index = 9, ticket->recordId = ZhaoMuPanel::kReplaceTicketItem, ticket->num = 4;
  models->packageModel->items.push_back(ticket);
  // The bag was changed directly, which tells nobody; this message makes the screen look at it
  // again and update the dot.
  Respond(R"({"pd":1003,"a":[]})");
  RunFrames(2);
  EXPECT_TRUE(screen.Find("groupUI/redpointTiHuanQuan").Active());
  ui->Destroy(PANEL_ID::ItemUsePanel);
  RunFrames(30);
  ASSERT_TRUE(screen.Find("groupUI/btnTiHuanQuan").Click());
  ASSERT_TRUE(RunUntil([] { return DrawsRecord::Get().itemUses.size() == 2; }));
  // The second number is the count held: 0 when the bag has no entry, so the button still opens
  // the screen, and 4 once the entry is there.
  EXPECT_EQ(DrawsRecord::Get().itemUses, (std::vector<std::pair<int32_t, int32_t>>{{10029, 0}, {10029, 4}}));
  // An entry of none held lights no dot.
  ticket->num = 0;
  Respond(R"({"pd":1003,"a":[]})");
  RunFrames(2);
  EXPECT_FALSE(screen.Find("groupUI/redpointTiHuanQuan").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
