// A star rise seen by the star page: the result screen with its gains, its skip-then-close tap,
// the unlock popup after it, one result for two quick hero lists; and the page's answer to a won
// guardian-star battle.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/ui/Tween.h"
#include "ui/hero/star/HeroStarFixture.h"
#include "ui/hero/unlock/HeroSystemOpenCards.h"

namespace Veyrun::Testing {
namespace {

// Adds unlock rows to the star page's fixture, so that a rise to star level 3 has something to
// announce and a rise to any other level has nothing.
class HeroStarResultTest : public HeroStarTest {
 protected:
  void SetUp() override {
    HeroStarTest::SetUp();
    // Star row 3 (two stars) of a colour-3 hero at rank 30 unlocks two features.
    auto opens = std::make_shared<StaticHeroSystemOpenPool>();
    // Two rows match the same star level, so the unlock popup has one to show and one left
    // waiting.
    for (int32_t id : {0, 12}) {
      StaticHeroSystemOpenVo row;
      row.level = -1, row.id = id, row.xing = 3, row.color = 3, row.name = "功能" + std::to_string(id);
      row.icon = "icon" + std::to_string(id);
      opens->datapool.push_back(row);
    }
    // Replaces the whole pool during SetUp, before the tests call Start.
    tables->staticHeroSystemOpenPool = opens;
  }
  // Null until the result screen is there, so the tests use it both as the condition to wait on
  // and to reach the panel.
  HeroShengXingResultPanel* Result() const {
    return UIManager::Instance()->GetPanelComponentById<HeroShengXingResultPanel>(PANEL_ID::HeroShengXingResultPanel);
  }
};

TEST_F(HeroStarResultTest, ARiseOpensTheResultWithTheGainsSinceTheLastRise) {
  Afford(true);
  Start();
  auto hero = Own(1, kTemplate, 100, 30, 1);
  StarReply(*hero, 1);
  ASSERT_NE(OpenPage(hero.get()), nullptr);
  // Star level 2 adds no full star, so no screen opens. Its gains are not lost: they are counted
  // in the next result.
  StarReply(*hero, 2);  // an evolution: no result
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShengXingResultPanel));
  StarReply(*hero, 3);  // two stars
  ASSERT_TRUE(RunUntil([this] { return Result() != nullptr; }));
  HeroShengXingResultPanel* result = Result();
  Engine::Transform* rows = result->attContainer.Get();
  // The attribute rows appear some frames after the panel, and the lines below index them.
  ASSERT_TRUE(RunUntil([rows] { return rows->childCount() == 2; }));
  RunFrames(1);
  // HP and attack rose over both steps; defence did not, crit (20) is not a shown attribute.
  auto* hp = rows->GetChild(0)->gameObject()->GetComponent<HeroJinJieResultShuXingBar>();
  auto* atk = rows->GetChild(1)->gameObject()->GetComponent<HeroJinJieResultShuXingBar>();
  // The final value comes first and the gain after it: 1300 with +200 means health stood at 1100
  // at the last rise.
  EXPECT_EQ(hp->txtAtt.Get()->text, "生命: 1300[6aff9b](+200)[-]");
  EXPECT_EQ(atk->txtAtt.Get()->text, AITool::GetAttributeDesc(12) + ": 230[6aff9b](+20)[-]");
  // The second row sits one row height below the first, measured on the first row's container.
  EXPECT_FLOAT_EQ(atk->transform()->localPosition().y, -static_cast<float>(hp->container.Get()->height));
  // Two stars light indices 0 and 1, so index 1 is gold and index 2 is still grey.
  EXPECT_EQ(result->imgStars[1].Get()->spriteName, "TY_xingjin");
  EXPECT_EQ(result->imgStars[2].Get()->spriteName, "TY_xinghui");
  EXPECT_TRUE(result->showStar);
  EXPECT_FALSE(result->ifSart) << "the result screen is never marked as started";
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "UI/20-jstp@1"), sounds.end());
  // Recorded from the screens' own output: it only detects change; the values are pinned above.
  ExpectDump(page, "HeroXingJieComponent-two-stars.txt");
  ExpectDump(UiObject(result->gameObject()), "HeroShengXingResultPanel-two-stars.txt");
}

// Two hero lists before the screen has loaded: the rise is noted when the screen is asked for,
// so one rise is one result (and a later rise still opens one).
TEST_F(HeroStarResultTest, TwoQuickHeroListsOpenOneResult) {
  Afford(true);
  Start(true);
  auto hero = Own(1, kTemplate, 100, 30, 2);
  HeroXingJieComponent* star = OpenPage(hero.get());
  ASSERT_NE(star, nullptr);
  int created = 0;
  // Fills the hot-fix slot of CreateXing with a counter for the length of this test. Clearing it
  // in the destructor matters because a failed ASSERT returns early, and a slot left filled would
  // affect the tests that run afterwards.
  struct Counting {
    explicit Counting(int& n) {
      HotFix::MethodSlot<&HeroShengXingResultPanel::CreateXing>().Fill(
          [&n](HeroShengXingResultPanel*, HeroVo*, const std::vector<AttributeVo>&, const std::vector<AttributeVo>&) {
            ++n;
          });
    }
    ~Counting() { HotFix::MethodSlot<&HeroShengXingResultPanel::CreateXing>().Clear(); }
  } counting(created);
  StarReply(*hero, 3);
  StarReply(*hero, 3);
  // lastXing counts full stars, not star levels: star level 3 is two stars. It must be updated
  // when the screen is requested; if that waited for the screen to load, the second list would
  // still look like a rise and ask for another result.
  EXPECT_EQ(star->lastXing, 2) << "two stars, noted at once";
  ASSERT_TRUE(RunUntil([this] { return Result() != nullptr; }));
  // Gives a second result time to arrive before the count is read.
  RunFrames(10);
  EXPECT_EQ(created, 1);
}

// A hidden page ignores hero lists, and showing it again configures it afresh: a rise while
// another page was shown opens no result.
TEST_F(HeroStarResultTest, ARiseWhileThePageIsHiddenOpensNoResult) {
  Afford(true);
  Start();
  auto hero = Own(1, kTemplate, 100, 30, 2);
  ASSERT_NE(OpenPage(hero.get()), nullptr);
  HeroPanel* panel = detail.get()->GetComponent<HeroPanel>();
  // Page 0 hides the star page and page 2 shows it again. The reply falls between the two, so the
  // page sees the new stars only when it is configured again.
  panel->ChangePage(0);
  RunFrames(2);
  StarReply(*hero, 3);
  panel->ChangePage(2);
  RunFrames(20);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShengXingResultPanel));
  // The stars are up to date although no result was announced, so the rise was taken in and not
  // missed.
  EXPECT_EQ(page.get()->GetComponent<HeroXingJieComponent>()->imgStars[1].Get()->spriteName, "TY_xingjin");
}

TEST_F(HeroStarResultTest, TheFirstTapBeforeTheDelayFinishesTheTweensTheNextCloses) {
  auto hero = Own(1, kTemplate, 100, 30, 3);
  Start();
  UiObject screen = Open(PANEL_ID::HeroShengXingResultPanel);
  auto* result = screen.get()->GetComponent<HeroShengXingResultPanel>();
  ASSERT_NE(result, nullptr);
  // Empty attribute lists are enough here, since only the star animation and the taps matter.
  result->CreateXing(hero.get(), {}, {});
  // The scale tween sits on the parent of the star image, not on the image itself.
  auto* grow = result->imgStars[0].Get()->transform()->parent()->gameObject()->GetComponent<Ui::TweenScale>();
  ASSERT_NE(grow, nullptr);
  EXPECT_TRUE(grow->enabled());
  screen.Find("btnSkip").Click();
  // blSkip decides what a tap does. While it is false, a tap ends the tweens and sets it; once it
  // is true, a tap closes the screen.
  EXPECT_TRUE(result->blSkip);
  EXPECT_FALSE(grow->enabled()) << "the tween was brought to its end";
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShengXingResultPanel));
  screen.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShengXingResultPanel); }));
  // Waited out, the first tap closes.
  UiObject again = Open(PANEL_ID::HeroShengXingResultPanel);
  ASSERT_TRUE(again);
  again.get()->GetComponent<HeroShengXingResultPanel>()->CreateXing(hero.get(), {}, {});
  RunFrames(140);  // 2.33 s
  // After 140 frames the delay has not yet run out. The wait below then sees blSkip turn true by
  // itself, with no tap.
  EXPECT_FALSE(again.get()->GetComponent<HeroShengXingResultPanel>()->blSkip);
  ASSERT_TRUE(RunUntil([&again] { return again.get()->GetComponent<HeroShengXingResultPanel>()->blSkip; }, 20));
  again.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShengXingResultPanel); }));
}

TEST_F(HeroStarResultTest, ClosingAStarRiseWithUnlockRowsOpensThePopupOnce) {
  Start();
  struct Case {
    int32_t xing;
    bool opens;
  };
  // Only star level 3 has unlock rows in this fixture, so a rise to 4 closes without a popup.
  const Case cases[] = {{3, true}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xing);
    // The star level doubles as the hero index, which gives each case its own hero.
    auto hero = Own(c.xing, kTemplate, 100, 30, c.xing);
    UiObject screen = Open(PANEL_ID::HeroShengXingResultPanel);
    auto* result = screen.get()->GetComponent<HeroShengXingResultPanel>();
    ASSERT_NE(result, nullptr);
    result->CreateXing(hero.get(), {}, {});
    // Set by hand so that the single click below closes the screen at once and does not merely end
    // the tweens.
    result->blSkip = true;
    screen.Find("btnSkip").Click();
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShengXingResultPanel); }));
    RunFrames(10);
    EXPECT_EQ(IsOpen(PANEL_ID::HeroSystemOpenPanel), c.opens);
    if (!c.opens) continue;
    auto* popup = ui->GetPanelComponentById<HeroSystemOpenPanel>(PANEL_ID::HeroSystemOpenPanel);
    // The popup shows the first matching row and keeps the rest in its list: of ids 0 and 12, 0 is
    // on screen and one remains.
    EXPECT_EQ(popup->staticHeroSystemOpenVo->id, 0);
    EXPECT_EQ(popup->list.size(), 1u);
    // Must be gone before the next case, which expects the popup not to be open.
    ui->Destroy(PANEL_ID::HeroSystemOpenPanel);
    RunFrames(40);
  }
}

TEST_F(HeroStarResultTest, StartingClosesTheGainPopups) {
  auto hero = Own(1, kTemplate, 100, 30, 3);
  Start();
  Open(PANEL_ID::HeroZhanLiUpPanel);
  Open(PANEL_ID::HeroShuXingUpPanel);
  // The screen is opened but never filled, so closing the two gain popups cannot depend on
  // CreateXing.
  Open(PANEL_ID::HeroShengXingResultPanel);
  EXPECT_TRUE(RunUntil([this] {
    return !IsOpen(PANEL_ID::HeroZhanLiUpPanel) && !IsOpen(PANEL_ID::HeroShuXingUpPanel);
  }));
}

// ---- A won battle.

std::shared_ptr<const BattleEndReport> Report(int32_t result, int32_t battle, int32_t count) {
  auto report = std::make_shared<BattleEndReport>();
  report->jieJuType = result;
  report->batOnlyIndex = battle;
  report->count = count;
  // Two lists of equal length, which come back as fList and sList when the request carries the
  // replay.
  report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{120, 340});
  report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 5});
  report->seed = 4242;
  return report;
}

TEST_F(HeroStarResultTest, OnlyTheAnnouncedGuardianStarBattleIsAnswered) {
  struct Case {
    const char* what;
    int32_t announced;  // -1: none
    int32_t result, battle, count;
    bool sends, replay;
  };
  // Result 1 is a win, 2 a loss and 0 a draw. A request goes out only when the announced index
  // equals the report's battle and the result is a win. The count decides what it carries: 12
  // sends the replay lists and the seed, 9 sends the same request with empty lists and seed 0.
  const Case cases[] = {
      {"a win elsewhere", -1, 1, 7, 12, false, false},
      {"another battle", 8, 1, 7, 12, false, false},
      {"the announced win", 7, 1, 7, 12, true, true},
      {"a win of nine items", 7, 1, 7, 9, true, false},
      {"the announced loss", 7, 2, 7, 12, false, false},
      {"a draw", 7, 0, 7, 12, false, false},
  };
  Start();
  // The index 21 returns below as targetIndex, which shows that the request names the page's hero.
  auto hero = Own(21, kTemplate, 100, 30, 1);
  HeroXingJieComponent* star = OpenPage(hero.get());
  ASSERT_NE(star, nullptr);
  // Shown or not, the page answers: another page is chosen.
  detail.get()->GetComponent<HeroPanel>()->ChangePage(0);
  RunFrames(2);
  // Starts after the page has opened, so requests made while opening are not counted.
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    star->ExpectShouHuXingBattle(c.announced);
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload::Of(Report(c.result, c.battle, c.count)));
    const auto requests = Requests(103);
    // An ASSERT, because the lines below read the first request and would run past the end of an
    // empty list.
    ASSERT_EQ(requests.size(), c.sends ? 1u : 0u);
    if (!c.sends) continue;
    EXPECT_EQ(requests[0].value("targetIndex", 0), 21);
    EXPECT_EQ(requests[0].value("upTime", 0), 1);
    EXPECT_EQ(requests[0]["fList"], c.replay ? Json::parse("[120,340]") : Json::array());
    EXPECT_EQ(requests[0]["sList"], c.replay ? Json::parse("[2,5]") : Json::array());
    // The fallback of -1 differs from both expected values, so a request without a seed fails here
    // and does not pass as 0.
    EXPECT_EQ(requests[0].value("seed", -1), c.replay ? 4242 : 0);
    // Answered once: the same report again sends nothing.
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload::Of(Report(c.result, c.battle, c.count)));
    // The captured requests are not cleared between the two events, so a count of 1 means the
    // second report added nothing.
    EXPECT_EQ(Requests(103).size(), 1u);
  }
  // Cleared first, so that the message can only come from the next event, whose payload is a plain
  // number where a report is expected. The page logs this and carries on.
  log->Clear();
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload(1));
  EXPECT_TRUE(log->Contains("without an end report"));
}

}  // namespace
}  // namespace Veyrun::Testing
