// The exhibit detail: which growth button a step shows, progress inside the star, the cost check
// and its item-source panel, the star sprites, the break-through guard and its release, the daily
// diamonds after a response, and the table gaps the screen survives.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Opens the exhibit detail on a record and checks what it shows, what its buttons send and how it
// takes answers. A test lays down the exhibit and its star rows, holds fragments if the step has a
// cost, makes the record with Own, then calls Start and OpenDetail. The record's level picks a
// star row, and that row settles the buttons, costs and progress. Later steps swap the exhibit
// with Detail()->Create or feed in an answer with Respond, and StarUps lists the requests sent so
// far, so its size keeps growing through a test.
constexpr int32_t kId = 501;
// The item a ladder step costs is numbered 9000 plus the exhibit's id: 9501 for this exhibit, 9502
// for exhibit 502.
constexpr int32_t kFragment = 9000 + kId;

class ChenLiePinPanelTest : public ExhibitsTest {
 protected:
  // Joins the five sprite names from star0 to star4, so one comparison covers both the number of
  // stars and their order.
  std::string StarSprites(const UiObject& screen) const {
    std::string out;
    for (int i = 0; i < 5; ++i) out += (i ? "," : "") + screen.Find("stars/star" + std::to_string(i)).SpriteName();
    return out;
  }
  // Adds one for each active cell; a cell that exists but is hidden counts as zero.
  int ShownCosts(const UiObject& screen) const {
    int n = 0;
    for (int i = 0; i < ChenLiePinPanel::kCostCells; ++i) n += screen.Find("needResources/cost" + std::to_string(i) + "/cell").Active();
    return n;
  }
  Engine::Color ButtonColor(const UiObject& screen, const char* path) const {
    return screen.Find(path).get()->GetComponent<Ui::Sprite>()->color;
  }
};

// A level, and what the screen must show for it. Exactly one of the three flags is true in each
// case, as the two buttons and the complete mark replace one another.
struct StepCase {
  const char* name;
  int32_t level;
  bool tiSheng, shengXing, yuanMan;
  int costs;
  std::string progress;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ChenLiePinPanelSteps : public ChenLiePinPanelTest, public testing::WithParamInterface<StepCase> {};

// Progress is the step inside the star divided by the star's rows less one. Level 1 is step 1 of
// three rows, 1 / 2 = 50%; level 4 is step 1 of two rows, 1 / 1 = 100%. The last step of a star
// swaps the star-up button for the break-through one.
TEST_P(ChenLiePinPanelSteps, TheStepDecidesTheButtonCostsAndProgress) {
  const StepCase& c = GetParam();
  AddExhibit(kId, 2, 1);
  AddLadder(kId);
  // Enough fragments are held for the costs, so the outcome depends on the step alone.
  Hold(kFragment, 10);
  auto vo = Own(kId, c.level);
  Start();
  UiObject screen = OpenDetail(vo);
  EXPECT_EQ(screen.Find("btnTiSheng").Active(), c.tiSheng);
  EXPECT_EQ(screen.Find("btnShengXing").Active(), c.shengXing);
  EXPECT_EQ(screen.Find("objYuanMan").Active(), c.yuanMan);
  EXPECT_EQ(ShownCosts(screen), c.costs);
  EXPECT_EQ(screen.Find("txtProgress").Text(), c.progress);
  EXPECT_EQ(screen.Find("txtName").Text(), "陈列品501");
}

// Ladder: star 0 has levels 0..2 (steps 0..2), star 1 levels 3..4, star 2 is level 5 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChenLiePinPanelSteps,
    testing::Values(StepCase{"FirstStepOfAStar", 0, true, false, false, 1, "0%"},
                    StepCase{"MiddleStep", 1, true, false, false, 1, "50%"},
                    StepCase{"LastStepBreaksThrough", 2, false, true, false, 1, "100%"},
                    StepCase{"LastStepOfTheSecondStar", 4, false, true, false, 1, "100%"},
                    // The top star has one row: measured against star 1's two rows, at step 0.
                    StepCase{"TopStarIsComplete", 5, false, false, true, 0, "0%"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(ChenLiePinPanelTest, TheLastStepOfAStarMatchesItsGolden) {
  AddExhibit(kId, 3, 1);
  AddLadder(kId);
  Hold(kFragment, 10);
  auto vo = Own(kId, 2);
  Start();
  UiObject screen = OpenDetail(vo);
  // Hand-worked: level 2 is step 2 of star 0's three rows, so 2 / 2 = 100%, break-through only;
  // attack 3 → 5 and HP 30 → 50 at the next level.
  EXPECT_EQ(screen.Find("txtProgress").Text(), "100%");
  // Reaching 100% does not add a star yet: level 2 still belongs to star 0, so five plain sprites
  // remain until the break-through.
  EXPECT_EQ(StarSprites(screen), "TY_xinghui,TY_xinghui,TY_xinghui,TY_xinghui,TY_xinghui");
  ASSERT_TRUE(screen.Find("deltaAtts/att0/CommonShuXingDeltaComponent").Active());
  // The ladder gives two attributes, so the third cell must hide its contents.
  EXPECT_FALSE(screen.Find("deltaAtts/att2/CommonShuXingDeltaComponent").Active());
  EXPECT_EQ(screen.Find("deltaAtts/att0/CommonShuXingDeltaComponent/txtNow").Text(), "3");
  EXPECT_EQ(screen.Find("deltaAtts/att0/CommonShuXingDeltaComponent/txtNext").Text(), "(5)");
  EXPECT_EQ(screen.Find("deltaAtts/att1/CommonShuXingDeltaComponent/txtNext").Text(), "(50)");
  // Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
  // values above are pinned by hand.
  ExpectDump(screen, "features/collections/ChenLiePinPanel-last-step.txt");
}

TEST_F(ChenLiePinPanelTest, AnEmptyCostIsAffordableAndAMissingOneOpensTheItemSource) {
  AddExhibit(kId, 1, 1);
  AddExhibit(502, 1, 1);
  // 501 costs nothing at level 0; 502 costs two fragments, of which none are held.
  AddStars(kId, {{0, 0, 0, 1, 0}, {1, 0, 1, 2, 0}, {2, 1, 0, 3, 0}});
  // The second number of a row is its star, the third the step within it and the last its cost.
  // Level 0 has another row after it in star 0, so both exhibits show the star-up button and
  // differ only in price.
  AddStars(502, {{0, 0, 0, 1, 2}, {1, 0, 1, 2, 2}, {2, 1, 0, 3, 0}});
  auto free = Own(kId, 0);
  auto dear = Own(502, 0);
  Start();
  UiObject screen = OpenDetail(free);
  EXPECT_TRUE(screen.Find("redPoint").Active());
  EXPECT_EQ(ButtonColor(screen, "btnTiSheng"), (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(ShownCosts(screen), 0);
  // Reuses the open screen, so the dot and the white button left by the free exhibit have to be
  // undone and not merely left unset.
  Detail()->Create(dear);
  RunFrames(1);
  EXPECT_FALSE(screen.Find("redPoint").Active());
  EXPECT_EQ(ButtonColor(screen, "btnTiSheng"), (Engine::Color{0, 0, 0, 1})) << "greyed";
  ASSERT_TRUE(screen.Find("btnTiSheng").Click()) << "a greyed button still reacts";
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ItemGetMethodPanel); }, 60));
  // The missing cost stops the tap before anything is sent, and the flag that a sent request
  // raises stays down.
  EXPECT_TRUE(StarUps().empty());
  EXPECT_FALSE(ChenLiePinTaoZhuangPanel::showAtts);
}

struct StarCase {
  int32_t lLevel;
  std::string sprites;
};
class ChenLiePinPanelStars : public ChenLiePinPanelTest, public testing::WithParamInterface<StarCase> {};

// A single row at level 0 sets the star count directly. Up to five, each star has its own sprite.
// Beyond that, the excess turns sprites to TY_xinghong from the left: 7 - 5 = 2 of those, then
// three TY_xingjin.
TEST_P(ChenLiePinPanelStars, FiveSpritesShowTheStarCount) {
  AddExhibit(kId, 1, 1);
  AddStars(kId, {{0, GetParam().lLevel, 0, 1, 0}});
  auto vo = Own(kId, 0);
  Start();
  UiObject screen = OpenDetail(vo);
  EXPECT_EQ(StarSprites(screen), GetParam().sprites);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChenLiePinPanelStars,
    testing::Values(StarCase{0, "TY_xinghui,TY_xinghui,TY_xinghui,TY_xinghui,TY_xinghui"},
                    StarCase{5, "TY_xingjin,TY_xingjin,TY_xingjin,TY_xingjin,TY_xingjin"},
                    StarCase{6, "TY_xinghong,TY_xingjin,TY_xingjin,TY_xingjin,TY_xingjin"},
                    StarCase{7, "TY_xinghong,TY_xinghong,TY_xingjin,TY_xingjin,TY_xingjin"},
                    StarCase{10, "TY_xinghong,TY_xinghong,TY_xinghong,TY_xinghong,TY_xinghong"}));

TEST_F(ChenLiePinPanelTest, TwoBreakThroughTapsSendOneRequestAndTwoStarUpTapsTwo) {
  AddExhibit(kId, 1, 1);
  AddExhibit(502, 1, 1);
  AddLadder(kId);
  AddLadder(502);
  Hold(kFragment, 10);
  Hold(9502, 10);
  // Level 2 ends star 0 and offers the break-through; level 1 lies in the middle of a star and
  // offers the plain star-up. Both have fragments to spare, so a missing request can only come
  // from the guard.
  auto last = Own(kId, 2);
  auto middle = Own(502, 1);
  Start();
  UiObject screen = OpenDetail(last);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  RunFrames(1);
  // The second tap fell while the first request was unanswered, and the guard swallowed it.
  ASSERT_EQ(StarUps().size(), 1u);
  EXPECT_EQ(StarUps()[0].value("id", 0), kId);
  EXPECT_EQ(StarUps()[0].value("max", true), false);
  EXPECT_TRUE(ChenLiePinTaoZhuangPanel::showAtts);
  // No answer has arrived, so the break-through guard is still held here. The next two taps both
  // get through, which shows that it does not cover the star-up button.
  Detail()->Create(middle);
  RunFrames(1);
  ASSERT_TRUE(screen.Find("btnTiSheng").Click());
  ASSERT_TRUE(screen.Find("btnTiSheng").Click());
  RunFrames(1);
  // One break-through plus two star-ups; index 2 is the second star-up tap.
  ASSERT_EQ(StarUps().size(), 3u);
  EXPECT_EQ(StarUps()[2].value("id", 0), 502);
}

TEST_F(ChenLiePinPanelTest, TheBreakThroughGuardIsReleasedByARefusalALostLinkOrAfterTenSeconds) {
  AddExhibit(kId, 1, 1);
  AddLadder(kId);
  Hold(kFragment, 10);
  auto vo = Own(kId, 2);
  Start();
  UiObject screen = OpenDetail(vo);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  // A notice for another request leaves the guard; one refusing the star-up releases it.
  Respond(Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 2}, {"b", 0}, {"c", ""}, {"d", 1}}.dump());
  RunFrames(2);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  EXPECT_EQ(StarUps().size(), 1u);
  Respond(Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 2}, {"b", 0}, {"c", ""},
               {"d", Opcodes::REQUEST_CHENLIEPIN_STAR}}
              .dump());
  RunFrames(2);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  EXPECT_EQ(StarUps().size(), 2u);
  // Unanswered: still guarded at 9 s, free again after 10 s.
  RunFrames(9 * 60);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  EXPECT_EQ(StarUps().size(), 2u);
  // 540 + 70 = 610 frames, just past ten seconds. The tap swallowed at nine seconds must not have
  // restarted the wait, or the guard would still hold here.
  RunFrames(70);
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  EXPECT_EQ(StarUps().size(), 3u);
  // The link is found dead: the request gets no answer, so the guard goes at once.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  EXPECT_EQ(StarUps().size(), 4u);
}

TEST_F(ChenLiePinPanelTest, AResponseWhileDiamondsAreClaimableOpensTheDailyPanelOnce) {
  AddExhibit(kId, 1, 1);
  AddLadder(kId);
  auto vo = Own(kId, 0);
  Start();
  UiObject screen = OpenDetail(vo);
  // Claimable equal to claimed: nothing to open.
  Respond(Exhibits({{kId, 1}}, 30, 30));
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DailyRewardPanel));
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50%") << "the record was raised in place";
  Respond(Exhibits({{kId, 1}}, 50, 30));
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DailyRewardPanel));
  // The object is remembered so that the repeated answer can be told apart from one that closes
  // the panel and opens a new one.
  Engine::GameObject* first = ui->GetPanelById(PANEL_ID::DailyRewardPanel);
  Respond(Exhibits({{kId, 1}}, 50, 30));
  RunFrames(3);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::DailyRewardPanel), first) << "no second daily panel";
}

TEST_F(ChenLiePinPanelTest, AResponseNamingUnknownExhibitsChangesNothingShown) {
  AddExhibit(kId, 1, 1);
  AddLadder(kId);
  auto vo = Own(kId, 1);
  Start();
  UiObject screen = OpenDetail(vo);
  // 777 has no exhibit row in the tables. The answer must pass without disturbing the exhibit on
  // show, which stays at level 1 and 50%.
  Respond(Exhibits({{777, 3}}));
  RunFrames(3);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50%");
  EXPECT_TRUE(screen.Find("btnTiSheng").Active());
}

TEST_F(ChenLiePinPanelTest, AColourOutsideOneToFourUsesColourOnesBackdropAndLogsOnce) {
  AddExhibit(kId, 7, 1);
  AddLadder(kId);
  auto vo = Own(kId, 1);
  Start();
  UiObject screen = OpenDetail(vo);
  // The answer causes a second refresh with the same colour, so the count of one proves that the
  // message is not repeated.
  Respond(Exhibits({{kId, 1}}));
  RunFrames(3);
  EXPECT_EQ(log->Count("exhibit 501 has colour 7"), 1u);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50%") << "the refresh completes";
  EXPECT_TRUE(screen.Find("btnTiSheng").Active());
  EXPECT_EQ(screen.Find("txtName").Text(), "陈列品501");
}

TEST_F(ChenLiePinPanelTest, ALevelWithoutAStarRowShowsPictureAndNameOnly) {
  AddExhibit(kId, 1, 1);
  AddLadder(kId);
  // The ladder ends at level 5, so level 40 finds no row. Buttons and costs, which depend on that
  // row, must be hidden, while the name comes from the exhibit itself.
  auto vo = Own(kId, 40);
  Start();
  UiObject screen = OpenDetail(vo);
  EXPECT_EQ(screen.Find("txtName").Text(), "陈列品501");
  EXPECT_FALSE(screen.Find("btnTiSheng").Active());
  EXPECT_FALSE(screen.Find("btnShengXing").Active());
  EXPECT_EQ(ShownCosts(screen), 0);
  EXPECT_TRUE(log->Contains("no star row for level 40"));
}

TEST_F(ChenLiePinPanelTest, ATopStarOverAOneRowStarReadsFull) {
  AddExhibit(kId, 1, 1);
  // Both stars have one row: the divisor would be 0.
  AddStars(kId, {{0, 0, 0, 1, 1}, {1, 1, 0, 2, 0}});
  // Level 1 is the top star with one row, so it is measured against star 0, whose rows less one
  // give 1 - 1 = 0. Such a star counts as full, unlike the top of the usual ladder, which reads 0%
  // because star 1 has two rows.
  auto vo = Own(kId, 1);
  Start();
  UiObject screen = OpenDetail(vo);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "100%");
  EXPECT_FLOAT_EQ(screen.Find("imgProgress").get()->GetComponent<Ui::Sprite>()->fillAmount, 1.0f);
  EXPECT_TRUE(screen.Find("objYuanMan").Active());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(ChenLiePinPanelTest, ThePreviewButtonOpensThePreviewOnTheExhibitsRow) {
  AddExhibit(kId, 1, 1);
  AddLadder(kId);
  auto vo = Own(kId, 0);
  Start();
  UiObject screen = OpenDetail(vo);
  ASSERT_TRUE(screen.Find("btnYuLan").Click());
  // The preview opens over later frames, so the test waits for its record, at most 60 frames, and
  // then checks that it was given this exhibit's id and that the tap sent no star-up.
  ASSERT_TRUE(RunUntil([] { return !Popups().previews.empty(); }, 60));
  EXPECT_EQ(Popups().previews, std::vector<int32_t>{kId});
  EXPECT_TRUE(StarUps().empty());
}

// The two-cell row, which no screen lists yet: one or two cells centred with no spacing.
TEST_F(ChenLiePinPanelTest, TheTwoCellRowCentresOneOrTwoCells) {
  AddExhibit(kId, 4, 1);
  AddExhibit(502, 2, 1);
  AddLadder(kId);
  // The dot comes with this record; exhibit 502 stays unowned, so the two cells cover both
  // conditions as well as colours 4 and 2.
  Own(kId, 3, true);
  Start();
  // Built by hand from its own description and placed under the UI root, since the test has no
  // list to create it.
  Engine::GameObject* built =
      Prefab::Build::Tree("ChenLiePinBar", ChenLiePinBar::Describe(), ui->gameObject()->transform());
  ASSERT_NE(built, nullptr);
  auto* bar = built->GetComponent<ChenLiePinBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->cells.size(), 2u);
  // Hold turns the table's row pointer into the held reference that the row data takes.
  const auto row = [&](int32_t id) {
    return tables->staticChenLiePinPool->Hold(tables->staticChenLiePinPool->GetStaticDataVo(id));
  };
  bar->Create(Payload::Of(ChenLiePinBarData{row(kId), row(502)}));
  RunFrames(1);
  EXPECT_TRUE(bar->cells[0]->gameObject()->activeSelf());
  EXPECT_TRUE(bar->cells[1]->gameObject()->activeSelf());
  // Each cell is 150 wide and no spacing is added: 2 × 150 = 300 for the pair, and 150 once the
  // second exhibit is null. The container must shrink with the count, or a lone cell would sit off
  // centre.
  EXPECT_EQ(bar->widgetContainer->width, 300);
  EXPECT_EQ(bar->cells[0]->imgColor->spriteName, "CHENLIEPINXUANZE_92");
  EXPECT_EQ(bar->cells[1]->imgColor->spriteName, "CHENLIEGUAN_17");
  EXPECT_TRUE(bar->cells[0]->objRedpoint->activeSelf());
  bar->Create(Payload::Of(ChenLiePinBarData{row(502), nullptr}));
  RunFrames(1);
  EXPECT_FALSE(bar->cells[1]->gameObject()->activeSelf());
  EXPECT_EQ(bar->widgetContainer->width, 150);
  // A payload of the wrong type must hide the cell left over from the previous row and log it, not
  // keep showing the old exhibit.
  bar->Create(Payload::Of(42));
  EXPECT_FALSE(bar->cells[0]->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("ChenLiePinBar: row data that is no pair of exhibits"));
}

}  // namespace
}  // namespace Veyrun::Testing
