// The limited recruitment screen: rate and steps, the draw with its confirm, ticket check, busy
// hit area and its releases, the draw answer, the guide marker, each event's own state, and the
// screen over missing tables or heroes.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/XianDingZhaoMuFixture.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::vector<int32_t>>;
// The first number is the request code: the error notices below name it back in their d field, and
// the scripted server at the end matches it as pktId. The default event draws with 61, the second
// event with 62.
const std::vector<int32_t> kDraw1{61, 1, 0};
const std::vector<int32_t> kDraw2{62, 1, 0};

class XianDingZhaoMuPanelTest : public XianDingZhaoMuTest {
 protected:
  // Null stands both for no open confirm and for an open one that is not the test's own type, so
  // callers check it with ASSERT_NE before they read its request.
  TestConfirmPanel* Question() const {
    return ui->nowConfirmPanel ? dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get()) : nullptr;
  }
  // Active() adds 1 for each lit step and 0 for a dark one. The result is a count, so it does not
  // tell which steps are lit.
  int StepsShown(const UiObject& screen) const {
    int n = 0;
    for (int i = 0; i < XianDingZhaoMuPanel::kSteps; ++i)
      n += screen.Find("progressList/step" + std::to_string(i)).Active();
    return n;
  }
  // The 60 frames let the closing finish, so that the next OpenEvent() of a loop builds a new
  // screen instead of meeting the old one.
  void Close() {
    ui->Destroy(PANEL_ID::XianDingZhaoMuPanel);
    RunFrames(60);
  }
};

// A single screen stays open and takes a new state per case. The lit steps are the rate divided by
// 20 and rounded down: 19 gives 0, 20 gives 1, 99 gives 4 and 100 gives all 5.
TEST_F(XianDingZhaoMuPanelTest, TheRateShowsAsPercentAndOneStepPerFullTwenty) {
  struct Case {
    int32_t rate;
    std::string text;
    int steps;
  };
  const Case cases[] = {{0, "0%", 0}, {19, "19%", 0}, {20, "20%", 1}, {99, "99%", 4}, {100, "100%", 5}};
  Start();
  Event().nowHeroId = kHero;
  UiObject screen = OpenEvent();
  ASSERT_TRUE(screen);
  for (const Case& c : cases) {
    // The state packet of code 1219 carries the target and the rate. Two frames pass before the
    // label and the steps are read.
    Respond(State(1219, kHero, c.rate));
    RunFrames(2);
    EXPECT_EQ(screen.Find("txtRate").Text(), c.text);
    EXPECT_EQ(StepsShown(screen), c.steps) << c.rate;
  }
}

// The need is 22 fragments, and the limit is inclusive: 21 draws at once, 22 and 30 ask first. A
// hero that is not owned never asks here, whatever the count.
TEST_F(XianDingZhaoMuPanelTest, AnOwnedTargetAtItsFragmentNeedAsksBeforeTheDraw) {
  struct Case {
    const char* name;
    int32_t fragments;  // -1: not owned
    bool asks;
  };
  const Case cases[] = {{"not owned", -1, false}, {"21 of 22", 21, false}, {"22 of 22", 22, true}, {"30", 30, true}};
  Start();
  EventTickets(5);
  Event().nowHeroId = kHero;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty roster, or the hero owned in the case before would still
    // count. With -1 nothing is added back, so the target stays unowned.
    models->heroModel->heros.clear();
    if (c.fragments >= 0) OwnWithFragments(kHero, c.fragments);
    sent.clear();
    UiObject screen = OpenEvent();
    ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
    RunFrames(3);
    if (c.asks) {
      ASSERT_NE(Question(), nullptr);
      EXPECT_EQ(Question()->request.desc, "此伙伴已抽满22个，已可满星，是否继续抽取？");
      EXPECT_EQ(Question()->request.strTitle, "提示");
      // The tap alone must not send while the question is open; the request leaves only after the
      // OK press below.
      EXPECT_TRUE(EventSends().empty());
      ui->PressConfirmOK();
      RunFrames(2);
    }
    // Both routes end here. Whether or not the question came first, exactly one request goes out,
    // so a draw sent before and again after the OK would fail.
    EXPECT_EQ(EventSends(), Sends{kDraw1});
    Close();
  }
}

// No tickets are given here, unlike in the other draw tests, so the cost label reads "1/0": one
// ticket needed, none held.
TEST_F(XianDingZhaoMuPanelTest, WithoutATicketTheItemSourceOpensAndNothingIsSent) {
  Start();
  Event().nowHeroId = kHero;
  UiObject screen = OpenEvent();
  ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
  RunFrames(5);
  EXPECT_TRUE(IsOpen(PANEL_ID::ItemGetMethodPanel));
  EXPECT_TRUE(EventSends().empty());
  // No request went out, so there is no answer to wait for and the hit area must stay usable.
  EXPECT_TRUE(EventPanel()->drawEnabled());
  // The size is asserted first because the next two lines index cell 0.
  ASSERT_EQ(EventPanel()->needResource->commonNeedResourceCells.size(), 1u);
  EXPECT_EQ(EventPanel()->needResource->commonNeedResourceCells[0]->dropVo.itemId, kTicket);
  EXPECT_EQ(EventPanel()->needResource->commonNeedResourceCells[0]->txtCost->text, "1/0");
}

// Each case draws once on a new screen, then applies one outcome and looks at whether the hit area
// came back.
TEST_F(XianDingZhaoMuPanelTest, TheDrawHitAreaStaysOffUntilAnAnswerErrorDisconnectOrTenSeconds) {
  struct Case {
    const char* name;
    std::function<void()> release;
    bool released;
  };
  Start();
  EventTickets(5);
  Event().nowHeroId = kHero;
  // At 60 frames a second the first case waits five seconds, short of the time-out, and the last
  // waits ten seconds plus ten frames to pass it. The two error notices differ only in d: 61 names
  // the draw and releases it, 6 names another request and must not.
  const Case cases[] = {
      {"no answer yet", [&] { RunFrames(60 * 5); }, false},
      {"an error notice for the draw", [&] { Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":61})"); }, true},
      {"an error notice for another request", [&] { Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":6})"); }, false},
      {"a lost connection", [&] { EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload()); },
       true},
      {"ten seconds", [&] { RunFrames(60 * 10 + 10); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    UiObject screen = OpenEvent();
    ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
    EXPECT_FALSE(screen.Find("btnZhaoMu").Click()) << "a quick second tap finds the hit area off";
    // Calling the handler directly goes round the hit area, so this checks that BtnClick itself
    // refuses a second draw while the first one waits.
    EventPanel()->BtnClick(EventPanel()->btnZhaoMu.Get());  // and a tap that still got through
    RunFrames(2);
    EXPECT_EQ(EventSends(), Sends{kDraw1}) << "two taps, one request";
    EXPECT_FALSE(EventPanel()->drawEnabled());
    c.release();
    RunFrames(2);
    EXPECT_EQ(EventPanel()->drawEnabled(), c.released);
    EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuResultPanel));
    // Two cases end with the hit area still off. The next round asserts that its first tap works,
    // so a reopened screen must not inherit the wait of the closed one.
    Close();
  }
}

// The hero scene is switched off, not destroyed, while the result is open, which is why the same
// scene can be found active again at the end.
TEST_F(XianDingZhaoMuPanelTest, TheDrawAnswerOpensTheResultAndHidesTheSceneUntilItCloses) {
  Start();
  EventTickets(5);
  Event().nowHeroId = kHero;
  UiObject screen = OpenEvent();
  // The scene has to be loaded before the draw, since the checks below dereference HeroScene().
  ASSERT_TRUE(RunUntil([&] { return HeroScene() != nullptr; }));
  ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
  RunFrames(2);
  // Answers that are no draw result of this screen's kind change nothing.
  for (const std::string& other : {DrawAnswer("8|301|1", 1219, 2), DrawAnswer("8|301|1", 6, 1)}) {
    // The first answer has this event's code 1219 but a 2 as the third argument, the second has a
    // 1 there but code 6. Neither a fitting code nor a fitting kind is enough alone.
    Respond(other);
    RunFrames(3);
    EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuResultPanel)) << other;
  }
  // In "8|301|1" the middle number is the id: it comes back below as itemId 301, the target hero.
  Respond(DrawAnswer("8|301|1"));
  ASSERT_TRUE(RunUntil([&] { return ResultPanel() != nullptr; }));
  // The answer ends the wait, so the hit area is on again already while the result is showing.
  EXPECT_TRUE(EventPanel()->drawEnabled());
  EXPECT_EQ(ResultPanel()->targetHeroId, kHero);
  ASSERT_EQ(ResultPanel()->dropVo.size(), 1u);
  EXPECT_EQ(ResultPanel()->dropVo[0].itemId, kHero);
  EXPECT_FALSE(HeroScene()->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return ResultPanel()->closeable; }));
  // The target was drawn, so the hero-obtained screen was opened as well. Both screens have to go
  // before the scene is shown again.
  ui->Destroy(PANEL_ID::HeroGetPanel);
  ui->Destroy(PANEL_ID::XianDingZhaoMuResultPanel);
  RunFrames(60);
  EXPECT_TRUE(HeroScene()->gameObject()->activeSelf());
}

// The second event uses state code 1220 and request 62, the first 1219 and 61. Both models are
// filled, so a mix-up between them would show in the rate, the hero or the request.
TEST_F(XianDingZhaoMuPanelTest, EachEventSendsItsOwnCodeAndListensOnlyToItsOwnState) {
  Start();
  EventTickets(5);
  Event(1).nowHeroId = kHero;
  Event(2).nowHeroId = kHero;
  UiObject screen = OpenEvent(2);
  // nowModel is static and belongs to no single screen. It points at the model of the event that
  // was opened, here the second.
  EXPECT_EQ(XianDingZhaoMuPanel::nowModel.Get(), &Event(2));
  EXPECT_FALSE(screen.Find("objXianDingZhaoMu").Active());
  EXPECT_TRUE(screen.Find("objXianDingZhaoMu2").Active());
  Respond(State(1220, kHero, 40));
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtRate").Text(), "40%");
  // This packet differs in both hero and rate, so taking any part of it would change the label
  // from 40% or the hero from 301.
  Respond(State(1219, kOtherHero, 80));
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtRate").Text(), "40%") << "the other event's state";
  EXPECT_EQ(EventPanel()->heroId, kHero);
  ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
  RunFrames(2);
  EXPECT_EQ(EventSends(), Sends{kDraw2});
  // The draw answer of either event's code is taken.
  Respond(DrawAnswer("5|9999|1", 1220));
  // The reward here is an item and not a hero; the result screen opens for it all the same.
  EXPECT_TRUE(RunUntil([&] { return ResultPanel() != nullptr; }));
  Close();
  EXPECT_EQ(XianDingZhaoMuPanel::nowModel.Get(), &Event(2)) << "kept after the screen closed";
}

// The marker is stored under a key built from the event's end time. It is put away for good only
// if the dungeon button is pressed while the marker is still showing.
TEST_F(XianDingZhaoMuPanelTest, TheGuideMarkerShowsPerEndTimeUntilTheDungeonIsTheFirstButton) {
  Start();
  Event().nowHeroId = kHero;
  Event().endTime = 1893456000001;
  const std::string key = "XianDingZhaoMuTip_1893456000001";
  // The key is written before the screen opens, so a mark left by an earlier run cannot decide
  // what the marker does.
  localStorage::setItem(key, "");
  UiObject screen = OpenEvent();
  EXPECT_TRUE(screen.Find("objGuide").Active());
  // Pressing the task button first hides the marker for this opening but stores nothing. The
  // dungeon button then finds no marker to put away, so the next opening shows it again.
  ASSERT_TRUE(screen.Find("btnTask").Click());
  EXPECT_FALSE(screen.Find("objGuide").Active());
  RunFrames(10);
  ASSERT_TRUE(screen.Find("btnFuBen").Click());
  EXPECT_EQ(localStorage::getItem(key), "") << "the marker was already gone";
  Close();
  screen = OpenEvent();
  EXPECT_TRUE(screen.Find("objGuide").Active());
  // This time the dungeon is the first button pressed, so "false" is stored and later openings
  // with the same end time stay without the marker.
  ASSERT_TRUE(screen.Find("btnFuBen").Click());
  EXPECT_EQ(localStorage::getItem(key), "false");
  Close();
  screen = OpenEvent();
  EXPECT_FALSE(screen.Find("objGuide").Active());
  Close();
  // One unit more in the end time gives another key, so the "false" stored for the old period has
  // no effect on this one.
  Event().endTime = 1893456000002;  // a new period
  localStorage::setItem("XianDingZhaoMuTip_1893456000002", "");
  screen = OpenEvent();
  EXPECT_TRUE(screen.Find("objGuide").Active());
}

// Tickets and a target are in place in both cases, so the spoiled table is the one thing that can
// keep the draw from going out.
TEST_F(XianDingZhaoMuPanelTest, AMissingEventRowOrHeroOpensEmptyWithTheDrawOff) {
  struct Case {
    const char* name;
    std::function<void(std::vector<StaticXianDingZhaoMuVo>&)> spoil;
    const char* logged;
  };
  const Case cases[] = {
      {"no event row", [](std::vector<StaticXianDingZhaoMuVo>& rows) { rows.clear(); }, "has no row"},
      {"featured hero missing", [](std::vector<StaticXianDingZhaoMuVo>& rows) { rows[0].heroId = 777; }, "no hero row"},
  };
  Start();
  EventTickets(5);
  Event().nowHeroId = kHero;
  // A copy of the sound rows is taken once and put back before each case, so the second case
  // spoils a full table and not the one the first case emptied.
  const std::vector<StaticXianDingZhaoMuVo> good = tables->staticXianDingZhaoMuPool->datapool;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables->staticXianDingZhaoMuPool->datapool = good;
    c.spoil(tables->staticXianDingZhaoMuPool->datapool);
    sent.clear();
    log->Clear();
    UiObject screen = OpenEvent();
    ASSERT_TRUE(screen);
    // The log was cleared just before opening, so the count of 1 also shows that the fault is
    // reported once and not repeated by later refreshes.
    EXPECT_EQ(log->Count(c.logged), 1u);
    EXPECT_FALSE(EventPanel()->drawEnabled());
    EXPECT_FALSE(screen.Find("btnZhaoMu").Click());
    // ChouJiang() is called directly because the tap above was already refused; the draw has to be
    // stopped inside the method too.
    EventPanel()->ChouJiang();
    RunFrames(2);
    EXPECT_TRUE(EventSends().empty());
    EXPECT_EQ(screen.Find("txtName").Text(), "");
    Close();
    EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuPanel)) << "the screen closes as usual";
  }
}

// The parts of a state are taken separately: a hero that cannot be used is ignored, while the rate
// in the same packet is still shown.
TEST_F(XianDingZhaoMuPanelTest, AStateNamingAnUnknownHeroKeepsTheShownTarget) {
  Start();
  Event().nowHeroId = kHero;
  UiObject screen = OpenEvent();
  ASSERT_TRUE(RunUntil([&] { return EventPanel()->heroId == kHero; }));
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄301");
  log->Clear();
  // Hero 888 has no row in the hero table. It is logged and 301 stays, but the rate moves to 60%.
  Respond(State(1219, 888, 60));
  RunFrames(2);
  EXPECT_TRUE(log->Contains("888"));
  EXPECT_EQ(EventPanel()->heroId, kHero);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄301");
  EXPECT_EQ(screen.Find("txtRate").Text(), "60%");
  // A field of the wrong type keeps the model's value.
  Respond(R"({"pd":1219,"b":"x","c":80})");
  // Here b is text where the hero's number belongs, so the hero stays 301, while c is a good
  // number and moves the rate to 80%.
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtRate").Text(), "80%");
  EXPECT_EQ(EventPanel()->heroId, kHero);
}

TEST_F(XianDingZhaoMuPanelTest, ADrawAnsweredByTheLogicServerShowsItsResult) {
  // The logic server refuses the first draw and answers the second with the target hero.
  auto draws = std::make_shared<std::atomic<int>>(0);
  // The counter is held through a shared pointer, copied into the script, and is atomic, so the
  // server's callback and the test's polling can use it from different threads.
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [draws](int, const std::string& text) {
    // With exceptions switched off, text that is no JSON parses to a discarded value. That is no
    // object, so it gets an empty reply, as does every packet other than 61.
    Json packet = Json::parse(text, nullptr, false);
    if (!packet.is_object() || packet.value("pktId", 0) != 61) return ScriptedLogicServer::Reply{};
    if ((*draws)++ == 0) return ScriptedLogicServer::Reply{{R"({"pd":1004,"a":2,"b":7,"c":"","d":61})"}};
    // The state goes ahead of the draw answer in one reply, which is why the rate is expected at
    // 40% once the result is open.
    return ScriptedLogicServer::Reply{{State(1219, 301, 40), DrawAnswer("8|301|1")}};
  });
  StartAssets(true);
  CreateManager();
  CreateSceneManager();
  LinkTo(server);
  EventTickets(5);
  Event().nowHeroId = kHero;
  UiObject screen = OpenEvent();
  ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
  // The counter alone would be satisfied as soon as the server has the request. Waiting for the
  // hit area as well makes sure the refusal has come back and been handled before the second tap.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return draws->load() == 1 && EventPanel()->drawEnabled(); }));
  EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuResultPanel));
  ASSERT_TRUE(screen.Find("btnZhaoMu").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ResultPanel() != nullptr; }));
  EXPECT_EQ(screen.Find("txtRate").Text(), "40%");
  EXPECT_TRUE(EventPanel()->drawEnabled());
}

TEST_F(XianDingZhaoMuPanelTest, TheHubHidesItsHeroWhileTheScreenIsOpen) {
  std::vector<bool> hidden;
  // The flags are collected in the order they arrive, so the test can check both the values and
  // that each came just once.
  const auto listener = CallBackFunctionWithObject::Named(nullptr, "test.OnHomecityHide", [&](const Payload& p) {
    if (const bool* on = p.As<bool>()) hidden.push_back(*on);
  });
  // The listener has to be in place before the screen opens, because the first event is raised by
  // the opening itself.
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  Start();
  Event().nowHeroId = kHero;
  OpenEvent();
  EXPECT_EQ(hidden, std::vector<bool>{true});
  ASSERT_TRUE(RunUntil([&] { return HeroScene() != nullptr; }));
  Close();
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
  EXPECT_EQ(HeroScene(), nullptr) << "scene 19 goes with the screen";
  // The listener writes into a local vector and the event centre is shared, so it is taken out
  // before this function returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
}

TEST_F(XianDingZhaoMuPanelTest, TheRulesScreenOpensByItsPanelId) {
  UsePrefab(PathOf(PANEL_ID::XianDingZhaoMuRulePanel));
  Start();
  EXPECT_TRUE(Open(PANEL_ID::XianDingZhaoMuRulePanel));
}

}  // namespace
}  // namespace Veyrun::Testing
