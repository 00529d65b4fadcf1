// The hymn screen: its slots, skill rows, one-key advance, power popup and bag-driven dots.

#include "features/collections/hymns/HymnsFixture.h"

#include "base/EventCenter.h"
#include "platform/engine/Debug.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun::Testing {
namespace {

TEST_F(ZanGePanelTest, SlotsSkillRowsAndRefusalsFollowTheHymn) {
  Bag(kStone, 5);
  Bag(kGem, 5);
  // Only hero 103 has an entry. The other two read as level 0 and add nothing to the progress.
  Hymns({{kTop, 3}});  // progress 3 of 9
  UiObject screen = OpenHymn();
  ASSERT_TRUE(screen);

  struct Slot {
    const char* path;
    bool active;
    const char* level;
    bool dot;
  };
  // The screen has five slots and the hymn three heroes, so the last two must be switched off.
  const Slot slots[] = {
      {"fitWidget/heroIcon0", true, "0阶", true},   // ten stars, in stock, below the top
      {"fitWidget/heroIcon1", true, "0阶", false},  // not owned: star id 0
      {"fitWidget/heroIcon2", true, "3阶", false},  // at the top level
      {"fitWidget/heroIcon3", false, "", false},   {"fitWidget/heroIcon4", false, "", false},
  };
  for (const Slot& s : slots) {
    UiObject slot = screen.Find(s.path);
    EXPECT_EQ(slot.Active(), s.active) << s.path;
    // A hidden slot has no level or dot worth checking.
    if (!s.active) continue;
    EXPECT_EQ(slot.Find("txtLevel").Text(), s.level) << s.path;
    EXPECT_EQ(slot.Find("objTip").Active(), s.dot) << s.path;
  }
  // Three slots of 130 centred in the row.
  EXPECT_FLOAT_EQ(screen.Find("fitWidget/heroIcon0").get()->transform()->localPosition().x, -130);
  // Slot i stands at (i - 1) * 130, that is -130, 0 and 130. Counting the two hidden slots would
  // shift the row.
  EXPECT_FLOAT_EQ(screen.Find("fitWidget/heroIcon2").get()->transform()->localPosition().x, 130);
  // The row dot is on because slot 0 has its dot.
  EXPECT_TRUE(screen.Find("ptShengJie").Active());
  EXPECT_EQ(screen.Find("txtProgress").Text(), "3/9");
  EXPECT_EQ(screen.Find("txtName").Text(), "星之歌");

  auto bars = Bars<ZanGeSkillBar>(screen);
  ASSERT_EQ(bars.size(), 2u);
  UiObject open(bars[0]->gameObject()), top(bars[1]->gameObject());
  // The text names the need of the next level, 4, while progress is 3. The button stays visible
  // all the same, and the refusal comes only on the tap.
  EXPECT_EQ(open.Find("txtUp").Text(), "赞歌进度达到4可升阶");
  EXPECT_TRUE(open.Find("btnLevelUp").Active());
  EXPECT_EQ(open.Find("fitName/txtLevel").Text(), "0阶");
  EXPECT_FALSE(top.Find("txtUp").Active()) << "a skill at its top level";
  EXPECT_FALSE(top.Find("btnLevelUp").Active());

  // Whole-team attributes of the current hero levels: hero 103 at level 3.
  auto* panel = screen.get()->GetComponent<ZanGePanel>();
  ASSERT_EQ(panel->shuxingComponents.size(), 6u);
  EXPECT_EQ(panel->shuxingComponents[0]->attType, kAttack);
  // The base four fill displays 0 to 3 even where the total lacks them, so crit from the level-3
  // row lands in display 4.
  EXPECT_EQ(panel->shuxingComponents[4]->attType, kCrit);
  EXPECT_FALSE(panel->shuxingComponents[5]->gameObject()->activeSelf()) << "five merged attributes, six displays";

  // The two refusals have different causes: hero 102 fails on stars and hero 103 is at the top
  // level. The tips are kept in the order they were shown.
  ASSERT_TRUE(screen.Find("fitWidget/heroIcon1").Click());
  RunFrames(2);
  ASSERT_TRUE(screen.Find("fitWidget/heroIcon2").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"伙伴10星才可以升级", "已满级"}));
  open.Find("btnLevelUp").Click();
  RunFrames(2);
  EXPECT_EQ(Tips().back(), "赞歌进度未达标");
  // Waits long enough for a wrongly opened confirm to show up, since the check below expects none.
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZanGeSkillJinJieConfirmPanel));

  // Hero 101 has ten stars and is below the top, so the tap gets past both refusals.
  ASSERT_TRUE(screen.Find("fitWidget/heroIcon0").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ZanGeJinJieConfirmPanel));
}

TEST_F(ZanGePanelTest, ProgressExactlyAtTheSkillsNeedOpensItsConfirm) {
  // 3 + 1 is exactly the 4 needed, so the comparison must accept equality. The bag is empty, yet
  // the confirm opens without a tip.
  Hymns({{kTop, 3}, {kOwned, 1}});  // progress 4, skill 501's next level needs 4
  UiObject screen = OpenHymn();
  auto bars = Bars<ZanGeSkillBar>(screen);
  ASSERT_EQ(bars.size(), 2u);
  ASSERT_TRUE(UiObject(bars[0]->gameObject()).Find("btnLevelUp").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ZanGeSkillJinJieConfirmPanel));
  EXPECT_TRUE(Tips().empty());
}

TEST_F(ZanGePanelTest, OneKeyAdvanceNeedsAVisibleDot) {
  // With an empty bag hero 101 cannot pay, 102 is not owned and 103 cannot pay either, so no slot
  // has a dot.
  Hymns({});
  UiObject screen = OpenHymn();
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"没有可以升级的赞歌"}));
  EXPECT_TRUE(Sent(Opcodes::REQUEST_QunXingZanGeHero).empty());

  Bag(kStone, 5);
  Bag(kGem, 5);
  // No hymn update has come in between, so the button has to go by the slot dots, which the bag
  // changes, and not by the row dot, which waits for a redraw.
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(2);
  auto sentNow = Sent(Opcodes::REQUEST_QunXingZanGeHero);
  ASSERT_EQ(sentNow.size(), 1u);
  EXPECT_EQ(sentNow[0]["heroId"], kOwned) << "named by the hymn's first hero";
  // 1 marks the one-key advance, and heroId then only tells the server which hymn is meant.
  EXPECT_EQ(sentNow[0]["operate"], 1);
}

TEST_F(ZanGePanelTest, BagChangesSlotDotsAndTheRowDotWaitsForARedraw) {
  Hymns({});
  UiObject screen = OpenHymn();
  UiObject dot = screen.Find("fitWidget/heroIcon0/objTip");
  EXPECT_FALSE(dot.Active());
  Bag(kStone, 5);
  EXPECT_FALSE(dot.Active()) << "the second price item is still short";
  Bag(kGem, 5);
  EXPECT_TRUE(dot.Active()) << "the bag alone turns the slot's dot on";
  EXPECT_FALSE(screen.Find("ptShengJie").Active()) << "the row dot follows only a full redraw";
  // The update carries no entries and changes no level, but it still redraws the whole screen and
  // so brings the row dot up to date.
  Hymns({});
  EXPECT_TRUE(screen.Find("ptShengJie").Active());
  // Emptying one of the two items is enough to take the slot's dot away.
  Bag(kGem, 0);
  EXPECT_FALSE(dot.Active());
}

TEST_F(ZanGePanelTest, PowerPopupOpensOnlyOnARiseAfterTheBaseline) {
  // Set before the screen opens, so 500 is the baseline it starts from.
  models->heroModel->totalZhanLi = 500;
  Hymns({});
  OpenHymn();
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HeroZhanLiUpPanel)) << "opening only sets the baseline";
  // Writes the total into the model before raising the event. The payload is empty, so the screen
  // has to read the new value from the model.
  const auto heroInfo = [&](int64_t total) {
    models->heroModel->totalZhanLi = total;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, Payload());
    RunFrames(5);
  };
  heroInfo(500);
  // A fall opens nothing but still moves the baseline, which is why the rise to 700 is reported as
  // 400 to 700 and not as 500 to 700.
  heroInfo(400);
  EXPECT_TRUE(Rises().empty());
  heroInfo(700);
  EXPECT_EQ(Rises(), (std::vector<std::pair<int32_t, int32_t>>{{400, 700}}));
  // The same total again is no rise, because the baseline is already 700.
  heroInfo(700);
  EXPECT_EQ(Rises().size(), 1u) << "the baseline moved";
}

TEST_F(ZanGePanelTest, AHymnWithoutLevelsFillsNothingAndMissingRowsAddNothing) {
  // A hero entry at a level without a row: it adds nothing and the slot shows its level.
  Hymns({{kOwned, 7}});
  QunXingZanGeVo* hymn = Hymn();
  ASSERT_NE(hymn, nullptr);
  // Set after the update and before the opening, so the screen meets a total of 0. The fill must
  // then come out as 0 instead of a division by zero, while the text shows 7/0 as it is.
  hymn->totalLevel = 0;
  UiObject screen = OpenHymn();
  EXPECT_EQ(screen.Find("fitWidget/heroIcon0/txtLevel").Text(), "7阶");
  EXPECT_FALSE(screen.Find("fitWidget/heroIcon0/objTip").Active());
  auto* panel = screen.get()->GetComponent<ZanGePanel>();
  EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount, 0.0f);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "7/0");
  // Level 7 has no row, so there is no crit to add and display 4 stays off.
  EXPECT_FALSE(panel->shuxingComponents[4]->gameObject()->activeSelf()) << "only the four base attributes";
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// The goldens were recorded from the screens' own output: they only detect change. The values
// that matter are pinned by hand in the tests above.
TEST_F(ZanGePanelTest, HymnScreenAndMenuDumpsAreUnchanged) {
  Bag(kStone, 5);
  Bag(kGem, 5);
  Hymns({{kTop, 3}}, {{501, 1}});
  // The menu is dumped before the hymn screen opens, so its golden holds the menu as it stands
  // alone.
  UiObject menu = Open(PANEL_ID::ZanGeMenuPanel);
  RunFrames(3);
  ExpectDump(menu, "features/collections/hymns/ZanGeMenuPanel-one-hymn.txt");
  UiObject screen = OpenHymn();
  ExpectDump(screen, "features/collections/hymns/ZanGePanel-three-heroes.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Adds a log sink to the fixture, for config that the screens must survive and report.
class ZanGeBadInputTest : public ZanGePanelTest {
 protected:
  void SetUp() override {
    ZanGePanelTest::SetUp();
    // Added after the base SetUp, so only lines logged from the test body on are kept, and of
    // those only lines that mention ZanGe.
    sink = Engine::Debug::AddSink([this](Engine::LogType, std::string_view text) {
      if (text.find("ZanGe") != std::string_view::npos) logged.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the base tears down and the members
    // go.
    Engine::Debug::RemoveSink(sink);
    ZanGePanelTest::TearDown();
  }
  int Count(std::string_view part) const {
    return static_cast<int>(std::count_if(logged.begin(), logged.end(),
                                          [&](const std::string& t) { return t.find(part) != std::string::npos; }));
  }
  int sink = 0;
  std::vector<std::string> logged;
};

TEST_F(ZanGeBadInputTest, MoreHeroesThanSlotsAreLeftOutAndLogged) {
  // Changed before the update that creates the hymn. Five slots take the first five ids, and 106
  // is the one left out.
  tables->staticQunXingZanGePool->datapool[0].heroId = {kOwned, kStranger, kTop, 104, 105, 106};
  Hymns({});
  UiObject screen = OpenHymn();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(screen.Find("fitWidget/heroIcon" + std::to_string(i)).Active()) << i;
  // At least once, as a redraw may log the same line again.
  EXPECT_GE(Count("6 heroes for 5 slots"), 1);
}

TEST_F(ZanGeBadInputTest, AHeroWithoutAStarRowReadsStarLevelZeroLoggedOnce) {
  // Only the row for star id 20 is left. Hero 102 is not owned and reads star id 0, which now has
  // no row and must count as star level 0.
  tables->staticHeroShengXingPool->datapool.erase(tables->staticHeroShengXingPool->datapool.begin());  // star id 0
  Bag(kStone, 5);
  Bag(kGem, 5);
  Hymns({});
  UiObject screen = OpenHymn();
  UiObject stranger = screen.Find("fitWidget/heroIcon1");
  EXPECT_FALSE(stranger.Find("objTip").Active());
  // This update and the bag change after it make the screen look at the stars again, which shows
  // that the line is not logged a second time.
  Hymns({});
  Bag(kStone, 6);
  EXPECT_EQ(Count("no Config/HeroStar row for star id 0 of hero 102"), 1) << "once per template";
  // Star level 0 is below ten, so the tap gets the usual refusal even without the row.
  ASSERT_TRUE(stranger.Click());
  RunFrames(2);
  EXPECT_EQ(Tips().back(), "伙伴10星才可以升级");
}

}  // namespace
}  // namespace Veyrun::Testing
