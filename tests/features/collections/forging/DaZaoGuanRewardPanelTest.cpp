// The forging hall's result screens: the ten-card chain that stops at each new exhibit until its
// show closes, skip, the end group, draw-again, short answers; and the single result screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/forging/ForgingFixture.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Testing {
namespace {

// Checks the ten-card result screen by running it frame by frame. A test builds its drops with
// TenWith, opens the screen through OpenTen, and lets RunUntilShowOrEnd advance until a
// first-reward show opens or blClose turns true. While a show is open the chain stands still, and
// CloseShow lets it go on. Flips counts the flip sound among the voices the base fixture records,
// which tells an ordinary flip from a skipped one.
class DaZaoGuanTenRewardPanelTest : public ForgingHallTest {
 protected:
  void SetUp() override {
    ForgingHallTest::SetUp();
    // TenWith numbers its exhibits from 501 upwards, so a test can place up to three exhibits that
    // are both in the tables and owned.
    for (int32_t id : {501, 502, 503}) Own(id, 1);
    // Any other screen, closing while the chain waits.
    AddScreen(PANEL_ID::DaZaoInfoPanel,
              ScreenBuilder<BasePanel>({.name = "DaZaoInfoPanel", .intPanelId = PANEL_ID::DaZaoInfoPanel,
                                        .useDestroyTween = false}));
  }
  // Counts over the whole test, because voices is not emptied on the way; a test interested in one
  // stretch compares with an earlier count.
  size_t Flips() const {
    size_t n = 0;
    for (const std::string& v : voices) n += v == "UI/25-ck-fp";
    return n;
  }
};

TEST_F(DaZaoGuanTenRewardPanelTest, NewExhibitsAtThreeAndEightStopTheChainUntilTheirShowCloses) {
  Start();
  UiObject screen = OpenTen(TenWith({3, 8}));
  ASSERT_TRUE(screen);
  // nowIndex is the zero-based position in the drops: it rests at 3, then at 8, and reads 10 once
  // all the cards are through.
  for (int32_t stop : {3, 8}) {
    SCOPED_TRACE(stop);
    RunUntilShowOrEnd();
    ASSERT_TRUE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));
    EXPECT_EQ(Ten()->nowIndex, stop);
    EXPECT_FALSE(Ten()->blClose);
    // Another panel closing meanwhile does not move the chain.
    Open(PANEL_ID::DaZaoInfoPanel);
    ui->Destroy(PANEL_ID::DaZaoInfoPanel);
    // Gives the chain 120 frames in which it could wrongly move on, with the show still open.
    RunFrames(120);
    EXPECT_EQ(Ten()->nowIndex, stop);
    CloseShow();
  }
  // Both shows are closed by now, so this wait can only finish through blClose.
  RunUntilShowOrEnd();
  EXPECT_TRUE(Ten()->blClose);
  EXPECT_EQ(Ten()->nowIndex, 10);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));
  EXPECT_EQ(Flips(), 10u);
  // A golden recorded from this code: it only detects change. The values above are the pinned ones.
  ExpectDump(screen.Find("cards"), "features/collections/DaZaoGuanTenRewardPanel-after-last-flip.txt");
}

TEST_F(DaZaoGuanTenRewardPanelTest, SkipBeforeTheEndFlipsTheRestQuietlyAndShowsTheEndGroupAtOnce) {
  Start();
  UiObject screen = OpenTen(TenWith({}));
  RunFrames(2);
  // Some cards may already have flipped aloud in the first two frames, so the silent skip is
  // measured against this count and not against zero.
  const size_t before = Flips();
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(1);
  EXPECT_FALSE(Ten()->blClose) << "the background stays unclosable until the tenth card finished";
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(1);
  ASSERT_TRUE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel)) << "the background does not close it yet";
  EXPECT_TRUE(screen.Find("tc").Active());
  // The first tween of the end group; a factor of 1 means it already stands at its end position
  // instead of playing towards it.
  const Ui::Tweener* endTween = Ten()->tc->tws.front().Get();
  EXPECT_FLOAT_EQ(endTween->tweenFactor(), 1.0f) << "the end group is shown at once";
  // Skipped cards still play their tween, only cut to 0.01, so the end is reached some frames
  // after the click and not within it.
  for (const auto& card : Ten()->items) EXPECT_FLOAT_EQ(card->tc->tws.front()->duration, 0.01f);
  RunUntil([&] { return Ten()->blClose; }, 120);
  EXPECT_TRUE(Ten()->blClose);
  EXPECT_EQ(Flips(), before) << "skipped flips are silent";
  // The same button has a second role: once blClose is true, a click closes the screen.
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel)) << "skip after the end closes";
}

TEST_F(DaZaoGuanTenRewardPanelTest, TappingAnExhibitCardAfterTheEndOpensItsShowWithoutMovingTheChain) {
  Start();
  UiObject screen = OpenTen(TenWith({2}));
  RunUntilShowOrEnd();
  ASSERT_TRUE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));
  CloseShow();
  // CloseShow has run 60 frames, so this makes sure the chain is still going; otherwise the next
  // tap would not test the time before the end.
  ASSERT_FALSE(Ten()->blClose);
  ASSERT_TRUE(UiObject(Ten()->items[2]->gameObject()).Find("btnInfo").Click());
  RunFrames(2);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel)) << "before the end a tap does nothing";
  RunUntilShowOrEnd();
  ASSERT_TRUE(Ten()->blClose);
  // TenWith({2}) puts an exhibit at position 2 only, so card 5 is a fragment.
  ASSERT_TRUE(UiObject(Ten()->items[5]->gameObject()).Find("btnInfo").Click());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel)) << "fragment cards open nothing";
  ASSERT_TRUE(UiObject(Ten()->items[2]->gameObject()).Find("btnInfo").Click());
  RunFrames(3);
  ASSERT_TRUE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));
  CloseShow();
  // Closing a show is also what moves a waiting chain on, so the index must still be 10 after this
  // one closes.
  EXPECT_EQ(Ten()->nowIndex, 10);
  EXPECT_TRUE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel));
}

TEST_F(DaZaoGuanTenRewardPanelTest, DuringGuideStepSixteenTheEndGroupStaysHidden) {
  GuideSeam::standIn().nowGuideStep.stepId = 16;
  Start();
  UiObject screen = OpenTen(TenWith({}));
  RunUntilShowOrEnd();
  EXPECT_TRUE(Ten()->blClose);
  EXPECT_FALSE(screen.Find("tc").Active());
}

TEST_F(DaZaoGuanTenRewardPanelTest, AShortOrLongAnswerShowsTheCardsItCanAndStillEnds) {
  struct Case {
    size_t results;
    size_t shown;
  };
  // Seven results light seven of the ten cards; of twelve results the last two have no card. Both
  // lengths differ from ten, so both must log the message.
  const Case cases[] = {{7, 7}, {12, 10}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    // Emptied for each case, so that the message of the first cannot satisfy the check of the
    // second.
    log->Clear();
    UiObject screen = OpenTen(TenWith({}, c.results));
    RunUntilShowOrEnd();
    EXPECT_TRUE(Ten()->blClose);
    size_t active = 0;
    for (const auto& card : Ten()->items) active += card->gameObject()->activeSelf();
    EXPECT_EQ(active, c.shown);
    EXPECT_TRUE(log->Contains("results for 10 cards"));
    EXPECT_TRUE(screen.Find("tc").Active());
    // Closes the screen through its own button, so the next case starts from a newly opened one.
    ASSERT_TRUE(screen.Find("btnSkip").Click());
    RunFrames(60);
    EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel));
  }
}

TEST_F(DaZaoGuanTenRewardPanelTest, AnExhibitWithoutARowIsAnEmptyCardAndOpensNoShow) {
  Start();
  std::vector<DropVo> drops = TenWith({});
  // The fixture adds rows for 501 to 504 only, so 999 finds none. It replaces the fragment at
  // position 1.
  drops[1] = DropVo(ResourceType::DROP_CHENLIEPIN, 999, 1);
  log->Clear();
  UiObject screen = OpenTen(drops);
  RunUntilShowOrEnd();
  // The wait also returns when a show opens, so blClose is what proves that the chain ran through
  // without stopping.
  EXPECT_TRUE(Ten()->blClose);
  EXPECT_TRUE(log->Contains("exhibit 999 has no table row"));
  EXPECT_EQ(UiObject(Ten()->items[1]->gameObject()).Find("txtName").Text(), "");
}

TEST_F(DaZaoGuanTenRewardPanelTest, CardsShowTheirNamesCountsAndColourFrames) {
  Start();
  // Card 0 becomes exhibit 501 and the others fragment 9501 with a count of 2, which is where x2
  // comes from.
  UiObject screen = OpenTen(TenWith({0}));
  RunFrames(2);
  const DaZaoGuanTenRewardCell& exhibit = *Ten()->items[0];
  const DaZaoGuanTenRewardCell& fragment = *Ten()->items[1];
  EXPECT_EQ(UiObject(exhibit.gameObject()).Find("txtName").Text(), "陈列品501");
  EXPECT_FALSE(UiObject(exhibit.gameObject()).Find("txtNum").Active());
  EXPECT_EQ(exhibit.imgColor->spriteName, "DZSL_05");
  EXPECT_EQ(exhibit.imgColor2->spriteName, "dazao_01");
  EXPECT_EQ(UiObject(fragment.gameObject()).Find("txtName").Text(), "碎片501");
  EXPECT_EQ(UiObject(fragment.gameObject()).Find("txtNum").Text(), "x2");
  EXPECT_EQ(fragment.imgColor->spriteName, "DZSL_06");
}

TEST_F(DaZaoGuanTenRewardPanelTest, DrawAgainUsesTheFirstHallRowsSendsTheGivenIdsAndCloses) {
  Start();
  // Ten draws need 10 x 10 = 100 stones and 35 are held, so 65 are missing. Stones are bought in
  // lots of 10, hence 7 lots: 70 stones for 7 x 45 = 315 diamonds, the numbers in the question.
  Stones(35);
  Diamonds(10000);
  UiObject screen = Open(PANEL_ID::DaZaoGuanTenRewardPanel);
  // Called directly because OpenTen passes 3 and 4; here the ten-draw id is 6, and that is the one
  // that must be sent.
  Ten()->Create(TenWith({}), 5, 6);
  RunUntilShowOrEnd();
  EXPECT_EQ(screen.Find("tc/txtTen").Text(), "100");
  // Drops the packets sent so far, leaving Draws with nothing but the repeated draw.
  sent.clear();
  ASSERT_TRUE(screen.Find("tc/btnTen").Click());
  RunFrames(3);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->request.desc, "陈列品原石不足，是否立即消耗315钻石购买70颗陈列品原石并打造");
  ui->PressConfirmOK();
  RunFrames(60);
  EXPECT_EQ(Draws(), std::vector<int32_t>{6});
  EXPECT_TRUE(DaZaoGuanPanel::ifClick);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel));
}

class DaZaoGuanRewardPanelTest : public ForgingHallTest {};

// Covers both ways out of the single result screen: fragments wait for a click on the button,
// while an exhibit hides the button and leaves by itself once its show has closed.
TEST_F(DaZaoGuanRewardPanelTest, FragmentsShowTheConfirmButtonANewExhibitClosesAfterItsShow) {
  Own(501, 1);
  Start();
  UiObject fragments = Open(PANEL_ID::DaZaoGuanRewardPanel);
  ui->GetPanelComponentById<DaZaoGuanRewardPanel>(PANEL_ID::DaZaoGuanRewardPanel)
      ->Create(DropVo(ResourceType::DROP_COMMONITEM, 9501, 3));
  RunFrames(2);
  // Compares the whole list, so a second sound or a different one fails as well.
  EXPECT_EQ(voices, std::vector<std::string>{"UI/34-sdgm"});
  ASSERT_TRUE(fragments.Find("btnPlay").Active());
  ASSERT_TRUE(fragments.Find("btnPlay").Click());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));

  UiObject exhibit = Open(PANEL_ID::DaZaoGuanRewardPanel);
  ui->GetPanelComponentById<DaZaoGuanRewardPanel>(PANEL_ID::DaZaoGuanRewardPanel)
      ->Create(DropVo(ResourceType::DROP_CHENLIEPIN, 501, 1));
  // The test opens the show itself, after Create, so that the result screen has one to wait for.
  Forging::OpenShow(models->chenLiePinModel->GetChenLiePin(501));
  RunFrames(3);
  EXPECT_FALSE(exhibit.Find("btnPlay").Active());
  RunFrames(200);
  EXPECT_TRUE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel)) << "waits for the show";
  CloseShow();  // one second
  EXPECT_TRUE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel)) << "the card flies for deleteTime";
  // With the 60 frames inside CloseShow this makes 170 frames since the show closed, by which time
  // the card's flight must be over.
  RunFrames(110);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
