// The limited forging screen: the rate bar, the full-star question, the ticket check, the forge
// button's busy state and its releases, the forge answer, the redraws of 1223, the change tip,
// and the screen before a target is known.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/collections/forging/limited/LimitedForgingFixture.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;
// The one request a forge sends: operation 1 with 0 as its second number. Comparing the whole list
// with it also proves that no second request went out.
const Sends kForge{{1, 0}};

// Opens the forging screen on a prepared event, feeds it server messages through Respond and reads
// back the widgets and the recorded requests. Tests set the target and the tickets on the model
// before opening, and what the screen shows afterwards comes from redraws. Closing and opening
// again gives a case a new screen, while the event and the static pendingChange outlive it.
class XianShiDaZaoPanelTest : public LimitedForgingTest {
 protected:
  // The base fixture is set up first, then the icon textures are listed under the names that the
  // screen will ask for. Set 7 gives icon701 to icon704. The short set gets four names as well, so
  // icons that fail to change for it are not explained by a missing texture.
  void SetUp() override {
    LimitedForgingTest::SetUp();
    for (int32_t set : {kFeatured, kEarlier, kShort})
      for (int32_t k = 1; k <= 4; ++k)
        textures.push_back("PicRes/ChenLiePin/icon" + std::to_string(100 * set + k) + ".tex");
  }
  // Adds up the active flags of the five segments. It tells how many are lit, not which ones.
  int SegmentsShown(const UiObject& screen) const {
    int n = 0;
    for (int k = 0; k < 5; ++k) n += screen.Find("progressList/segment" + std::to_string(k)).Active();
    return n;
  }
  // Reads the texture names from the open forging screen, so that screen must exist when this is
  // called.
  std::vector<std::string> Icons() const {
    std::vector<std::string> out;
    for (const auto& icon : Forging()->itemList) out.push_back(icon->mainTexture);
    return out;
  }
  static std::vector<std::string> IconsOf(int32_t set) {
    std::vector<std::string> out;
    for (int32_t k = 1; k <= 4; ++k) out.push_back("PicRes/ChenLiePin/icon" + std::to_string(100 * set + k));
    return out;
  }
  // The extra frames let the destroyed screen go before a test opens it again.
  void Close() {
    ui->Destroy(PANEL_ID::XianShiDaZaoPanel);
    RunFrames(60);
  }
};

// The number of segments is the rate divided by 20, rounded down: 19 lights none, 59 lights two
// and 99 lights four. The values sit on both sides of the steps to catch rounding up.
TEST_F(XianShiDaZaoPanelTest, TheRateValueLightsOneSegmentPerFullTwentyAndTheShownRateStaysTheModels) {
  struct Case {
    int32_t rate;
    int segments;
  };
  const Case cases[] = {{0, 0}, {19, 0}, {20, 1}, {59, 2}, {60, 3}, {99, 4}, {100, 5}};
  Start();
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  for (const Case& c : cases) {
    // The same screen stays open for the whole table, so each answer must also put out or light
    // segments left by the case before.
    Respond(State(kFeatured, c.rate));
    RunFrames(2);
    EXPECT_EQ(SegmentsShown(screen), c.segments) << c.rate;
    EXPECT_EQ(screen.Find("txtRate").Text(), "10%") << "the shown rate is the model's, not the server's value";
  }
}

// Either condition is enough by itself: star 25 with no copies asks, and so does star 20 with 1680
// copies. Star 24 and 1679 copies are the nearest values that do not ask.
TEST_F(XianShiDaZaoPanelTest, AMemberAtFullStarOrWith1680CopiesAsksBeforeEveryForge) {
  struct Case {
    const char* name;
    int32_t star;
    int32_t copies;
    bool asks;
  };
  const Case cases[] = {{"not owned", -1, 0, false},
                        {"star 24", 24, 0, false},
                        {"star 25", 25, 0, true},
                        {"1679 copies", 20, 1679, false},
                        {"1680 copies below star 25", 20, 1680, true}};
  Start();
  Tickets(5);
  Event().nowTaoZhuangId = kFeatured;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->chenLiePinModel->chenliepin.clear();
    // Only the third member is owned, which shows that one member of the set is enough to bring up
    // the question.
    if (c.star >= 0) Own(703, c.star)->hadGetNum = c.copies;
    UiObject screen = OpenForging();
    // The second attempt proves that confirming once does not silence the question for later
    // forges.
    for (int attempt = 0; attempt < 2; ++attempt) {
      sent.clear();
      ASSERT_TRUE(screen.Find("btnDaZao").Click());
      RunFrames(3);
      if (c.asks) {
        ASSERT_NE(Question(), nullptr) << "attempt " << attempt;
        EXPECT_EQ(Question()->request.desc, "此陈列品已抽满22套，已可满星，是否继续抽取？");
        EXPECT_EQ(Question()->request.strTitle, "提示");
        EXPECT_EQ(Question()->request.strOK, "确认");
        EXPECT_EQ(Question()->request.strCancel, "取消");
        EXPECT_TRUE(Question()->request.exceptGuide);
        // Nothing may go out while the question is open; the request follows the confirmation.
        EXPECT_TRUE(EventSends().empty());
        ui->PressConfirmOK();
        RunFrames(2);
      }
      EXPECT_EQ(EventSends(), kForge);
      // The answer frees the button. Without it the second attempt would find the tap area still
      // off.
      Respond(Answer("5|9999|1"));
      RunFrames(3);
      // The answer has opened the result screen, which is removed before the next tap on the forge
      // button.
      ui->Destroy(PANEL_ID::XianShiDaZaoResultPanel);
      RunFrames(60);
    }
    Close();
  }
}

// Cancelling must leave the button usable, because the busy state belongs to a request that was
// sent and here there is none.
TEST_F(XianShiDaZaoPanelTest, CancellingTheFullStarQuestionSendsNothing) {
  Start();
  Tickets(5);
  Own(701, 25);
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  RunFrames(3);
  ASSERT_NE(Question(), nullptr);
  ui->PressConfirmCancel();
  RunFrames(3);
  EXPECT_TRUE(EventSends().empty());
  EXPECT_TRUE(Forging()->forgeEnabled());
}

// No tickets are handed out in this test, so the forge stops at the ticket check before the
// request and before the busy state.
TEST_F(XianShiDaZaoPanelTest, WithoutATicketTheWhereToGetScreenOpensAndNothingIsSent) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  RunFrames(5);
  EXPECT_TRUE(IsOpen(PANEL_ID::ItemGetMethodPanel));
  EXPECT_TRUE(EventSends().empty());
  EXPECT_TRUE(Forging()->forgeEnabled());
  // The price is shown as one cell, which holds the ticket.
  ASSERT_EQ(Forging()->needResource->commonNeedResourceCells.size(), 1u);
  EXPECT_EQ(Forging()->needResource->commonNeedResourceCells[0]->dropVo.itemId, kTicket);
}

// Each case forges once on a new screen, applies one event and checks whether the button is free
// again. Answers and refusals count only when they belong to the forge, so a claim's answer or a
// refused change leaves it dead.
TEST_F(XianShiDaZaoPanelTest, TheForgeButtonStaysDeadUntilTheAnswerARefusalADisconnectOrTenSeconds) {
  struct Case {
    const char* name;
    std::function<void()> release;
    bool released;
  };
  Start();
  Tickets(5);
  Event().nowTaoZhuangId = kFeatured;
  // The actions run later, inside the loop, and reach the fixture through the reference capture.
  // Waiting is counted at 60 frames a second: 300 frames stay below the ten-second limit, and 610
  // go just past it.
  const Case cases[] = {
      {"no answer yet", [&] { RunFrames(60 * 5); }, false},
      {"a claim's answer", [&] { Respond(Answer("5|9999|1", 3)); }, false},
      {"a refusal of another request", [&] { Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":6})"); }, false},
      {"the forge's answer", [&] { Respond(Answer("5|9999|1")); }, true},
      {"a refusal of the forge", [&] { Respond(Refusal()); }, true},
      {"a lost connection", [&] { EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload()); },
       true},
      {"ten seconds", [&] { RunFrames(60 * 10 + 10); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    UiObject screen = OpenForging();
    ASSERT_TRUE(screen.Find("btnDaZao").Click());
    EXPECT_FALSE(screen.Find("btnDaZao").Click()) << "a quick second tap finds the tap area off";
    // Calls the handler directly, past the switched-off tap area, to prove that the handler itself
    // also refuses a tap while it is busy.
    Forging()->BtnClick(Forging()->btnDaZao.Get());  // and a tap that still got through
    RunFrames(2);
    EXPECT_EQ(EventSends(), kForge) << "two taps, one request";
    // Checked before the event is applied, so a button that was never busy cannot pass as
    // released.
    EXPECT_FALSE(Forging()->forgeEnabled());
    c.release();
    RunFrames(2);
    EXPECT_EQ(Forging()->forgeEnabled(), c.released);
    ui->Destroy(PANEL_ID::XianShiDaZaoResultPanel);
    // The first three cases end with a dead button, and a newly opened screen gives the next case
    // a live one.
    Close();
  }
}

// The answer does not name the target itself; the screen has to hand its current set to the result
// along with the drops.
TEST_F(XianShiDaZaoPanelTest, TheForgeAnswerOpensTheResultWithTheTargetSet) {
  Start();
  Tickets(5);
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  RunFrames(2);
  Respond(Answer(WonSet(kFeatured)));
  // The result screen is not there at once after the answer, so the test waits for it before using
  // the pointer.
  ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }));
  RunFrames(3);
  ASSERT_NE(Result()->nowUseTaoZhuang, nullptr);
  EXPECT_EQ(Result()->nowUseTaoZhuang->taozhuangId, kFeatured);
  EXPECT_TRUE(Result()->groupSucess->activeSelf());
}

// Compares two updates: one that names another set and one that repeats the current set. The first
// must replace everything, the second only the parts that can change under one target.
TEST_F(XianShiDaZaoPanelTest, ATargetChangeReplacesNameAndIconsAndTheSameTargetOnlyTheRateBarAndDot) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  Event().nowRate = 20;
  UiObject screen = OpenForging();
  ASSERT_TRUE(RunUntil([&] { return Icons() == IconsOf(kFeatured); }));
  EXPECT_EQ(screen.Find("txtName").Text(), "套装7");

  Respond(State(kEarlier, 40));
  // Icons arrive some frames after the update, so their names are awaited while the text is read
  // directly.
  ASSERT_TRUE(RunUntil([&] { return Icons() == IconsOf(kEarlier); }));
  EXPECT_EQ(screen.Find("txtName").Text(), "套装8");
  EXPECT_EQ(SegmentsShown(screen), 2);

  // The same target again: the name and icons are left alone.
  Forging()->txtName->text = "marked";
  // These marks are not names a redraw would produce. If the name or an icon were written again,
  // its mark would be gone.
  for (const auto& icon : Forging()->itemList) icon->mainTexture = "marked";
  // The flag is raised before the message, so the dot can only be seen if the redraw for an
  // unchanged target still looks at it.
  RedPointManager::Instance().blXianShiDaZao = true;
  Respond(State(kEarlier, 100));
  RunFrames(5);
  EXPECT_EQ(screen.Find("txtName").Text(), "marked");
  EXPECT_EQ(Icons(), std::vector<std::string>(4, "marked"));
  EXPECT_EQ(SegmentsShown(screen), 5);
  EXPECT_TRUE(screen.Find("ptTask").Active());
}

// Icons are drawn for a set of four members. With three, the name changes to the new set while the
// icons of set 7 stay in place.
TEST_F(XianShiDaZaoPanelTest, ASetOfThreeMembersShowsItsNameAndNoIcons) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  // The icons of set 7 must have arrived first, or the comparison at the end would say nothing
  // about what was kept.
  ASSERT_TRUE(RunUntil([&] { return Icons() == IconsOf(kFeatured); }));
  Respond(State(kShort, 0));
  RunFrames(10);
  EXPECT_EQ(screen.Find("txtName").Text(), "套装9");
  EXPECT_EQ(Icons(), IconsOf(kFeatured)) << "the icons shown stay";
}

// The event keeps no target here. Tickets are given so that the missing request comes from the
// unknown target and not from the ticket check.
TEST_F(XianShiDaZaoPanelTest, BeforeATargetIsKnownNoSetShowsAndForgeAndDetailsDoNothing) {
  Start();
  Tickets(5);
  UiObject screen = OpenForging();
  EXPECT_EQ(screen.Find("txtName").Text(), "");
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  ASSERT_TRUE(screen.Find("btnXiangXi").Click());
  RunFrames(5);
  EXPECT_TRUE(EventSends().empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::XianShiDaZaoCLPShowSXPanel));
}

// Taps the four buttons in turn and waits for the screen of each. The details are also checked for
// their content, because they need the current target handed to them.
TEST_F(XianShiDaZaoPanelTest, TheButtonsOpenTheirScreensAndTheDetailsGetTheTarget) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  UiObject screen = OpenForging();
  const std::pair<const char*, int32_t> buttons[] = {{"btnTask", PANEL_ID::XianShiDaZaoTaskPanel},
                                                     {"btnShop", PANEL_ID::ChongZhiXianShiDaZaoPanel},
                                                     {"btnChange", PANEL_ID::XianShiDaZaoChangePanel},
                                                     {"btnXiangXi", PANEL_ID::XianShiDaZaoCLPShowSXPanel}};
  for (const auto& [name, id] : buttons) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(screen.Find(name).Click());
    // The id is copied into a capture of its own, as a structured binding cannot be captured
    // directly before C++20.
    ASSERT_TRUE(RunUntil([&, id = id] { return IsOpen(id); }));
    if (id == PANEL_ID::XianShiDaZaoCLPShowSXPanel) {
      auto* details = ui->GetPanelComponentById<XianShiDaZaoCLPShowSXPanel>(id);
      ASSERT_NE(details->staticTaozhuangVo, nullptr);
      EXPECT_EQ(details->staticTaozhuangVo->taozhuangId, kFeatured);
    }
    ui->Destroy(id);
    RunFrames(60);
  }
  EXPECT_EQ(XianShiDaZaoPanel::nowModel.Get(), &Event()) << "the screen publishes the event";
}

// The tip depends on two things agreeing: the pending set and the target named by an update. An
// update for set 7 while 8 is pending stays silent, and the next one for 8 gives the tip.
TEST_F(XianShiDaZaoPanelTest, TheChangeTipWaitsForTheUpdateNamingTheNewTarget) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  OpenForging();
  // Set by hand in place of the change screen, which leaves the same value after its request.
  XianShiDaZaoPanel::pendingChange = kEarlier;
  Respond(State(kFeatured, 0));
  RunFrames(2);
  EXPECT_TRUE(Tips().empty()) << "an update still naming the old target";
  Respond(State(kEarlier, 0));
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"更换成功"});

  // The refusal must drop the pending set. If it stayed, the following update for set 7 would
  // match it and add a second tip.
  XianShiDaZaoPanel::pendingChange = kFeatured;
  Respond(Refusal());
  Respond(State(kFeatured, 0));
  RunFrames(2);
  EXPECT_EQ(Tips().size(), 1u) << "a refused change shows only the server's notice";
}


TEST_F(XianShiDaZaoPanelTest, AnUpdateWithoutTheRateKeepsTheRateAndRedrawsTheRest) {
  Start();
  Event().nowTaoZhuangId = kFeatured;
  Event().nowRate = 60;
  // An end time of 0 has long passed, so the countdown shows zeros and not a negative time.
  Event().endTime = 0;
  UiObject screen = OpenForging();
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00");
  // The message has no c field, and its b names set 8. The rate therefore stays at 60, which is
  // three segments, while the name still moves on to the new set.
  Respond(R"({"pd":1223,"a":[],"b":8,"d":1,"e":0,"f":0,"g":[]})");
  RunFrames(3);
  EXPECT_EQ(Event().nowRate, 60);
  EXPECT_EQ(SegmentsShown(screen), 3);
  EXPECT_EQ(screen.Find("txtName").Text(), "套装8");
}

}  // namespace
}  // namespace Veyrun::Testing
