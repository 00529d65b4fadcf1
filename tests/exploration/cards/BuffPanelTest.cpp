// The buff panel (120) and the total panel (121) as the exploration layer registers them: which
// buffs each side lists, the bars' look, the no-buff note, the kept scroll place and the sections
// of the total panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsFixture.h"

#include "exploration/ui/cards/TanSuoBuffPanel.h"
#include "exploration/ui/cards/TanSuoBuffTotalPanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Show opens the buff panel and feeds it map buffs as rows and battle buffs as ids, then waits
// until the scroll list has made its first bar. The cases compare the list's records or the
// finished bars with the fixture's table. For the total panel, Total clicks a button on the buff
// panel, so Show has to run first. It then waits for the two camp sections to hold their bars,
// because heights and positions are final only after that.
constexpr int32_t kPanel = PANEL_ID::TanSuoBuffPanel;
constexpr int32_t kTotal = PANEL_ID::TanSuoBuffTotalPanel;

class BuffPanelTest : public CardsTest {
 public:
  void SetUp() override {
    CardsTest::SetUp();
    StartWorld();
  }

  // The buff panel opened and created; frames until its rows have objects.
  TanSuoBuffPanel* Show(std::vector<int32_t> mapIds, std::vector<int32_t> battleIds, int32_t camp) {
    UiObject screen = Open(kPanel);
    // Without a screen or component the helper returns null instead of going on, so each case
    // asserts the pointer before it uses the panel.
    auto* panel = screen ? screen.get()->GetComponent<TanSuoBuffPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->Create(Rows(std::move(mapIds)), battleIds, camp);
    EndlessScrollView* list = panel->scrollView.Get();
    // Bars appear some frames after the records. A list without records never gets a bar, so it
    // counts as ready at once; otherwise the empty side would wait until the run gives up.
    EXPECT_TRUE(RunUntil([&] { return list->datas.empty() || list->GetBar(0) != nullptr; }));
    return panel;
  }

  // The ids and row templates of the list's records, in order.
  static std::vector<int32_t> Listed(const TanSuoBuffPanel& panel, std::vector<std::string>* paths = nullptr) {
    std::vector<int32_t> ids;
    for (const auto& record : panel.scrollView->datas) {
      const auto* row = record->data.As<StaticBattleBuffVo>();
      // A record that holds something other than a buff row is listed as -1, so the comparison
      // fails with a visible value instead of a null access.
      ids.push_back(row ? row->id : -1);
      if (paths) paths->push_back(record->path);
    }
    return ids;
  }

  static std::vector<std::string> BarNames(const TanSuoBuffMenuBar& section) {
    std::vector<std::string> names;
    for (TanSuoBuffBar* bar : section.container->gameObject()->GetComponentsInChildren<TanSuoBuffBar>(true))
      names.push_back(bar->txtName->text);
    return names;
  }

  // The total panel opened from the buff panel's `button`, its two sections laid out.
  TanSuoBuffTotalPanel* Total(const char* button) {
    EXPECT_TRUE(UiObject(ui->GetPanelById(kPanel)).Find(button).Click());
    UiObject shown = Shown(kTotal);
    auto* total = shown ? shown.get()->GetComponent<TanSuoBuffTotalPanel>() : nullptr;
    if (!total) return nullptr;
    // A section is ready when its container has one child per buff. Empty sections are skipped
    // because they have no bars to wait for: with two buffs and none, only the first section is
    // waited on.
    EXPECT_TRUE(RunUntil([&] {
      if (total->sections.size() != 2) return false;
      for (const auto& section : total->sections)
        if (!section->staticBattleBuffVos.empty() &&
            section->container->transform()->childCount() != static_cast<int>(section->staticBattleBuffVos.size()))
          return false;
      return true;
    }));
    RunFrames(2);
    return total;
  }
};

TEST_F(BuffPanelTest, EachSideListsItsMapBuffsThenItsShownBattleBuffs) {
  struct Case {
    int32_t camp;
    std::vector<int32_t> ids;
    const char* path;
  };
  // The input holds more than either side may list. Row 6 has camp 3 and fits neither side, row 4
  // is a battle buff with ifShowInUI false, and 999 has no row. Row 2 also has ifShowInUI false
  // but is still listed for camp 2, because the flag filters battle buffs and not map buffs.
  const Case cases[] = {
      {1, {kSelfMap, kSelfBattle}, TanSuoBuffBar::kSelfBarPath},
      {2, {kEnemyMap, kEnemyBattle}, TanSuoBuffBar::kEnemyBarPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camp);
    TanSuoBuffPanel* panel =
        Show({kSelfMap, kEnemyMap, kOtherCamp}, {kHiddenBattle, kSelfBattle, kNoRow, kEnemyBattle}, c.camp);
    ASSERT_TRUE(panel);
    std::vector<std::string> paths;
    EXPECT_EQ(Listed(*panel, &paths), c.ids);
    EXPECT_EQ(paths, (std::vector<std::string>{c.path, c.path}));
    UiObject screen(panel->gameObject());
    EXPECT_EQ(screen.Find("groupSelf").Active(), c.camp == 1);
    EXPECT_EQ(screen.Find("groupEnemy").Active(), c.camp == 2);
    EXPECT_FALSE(screen.Find("objNoBuff").Active());
  }
  EXPECT_TRUE(log->Contains("battle buff 999 has no row"));
}

TEST_F(BuffPanelTest, ABarShowsNameDescriptionAndTheListLookOfTheIcon) {
  TanSuoBuffPanel* panel = Show({kSelfMap}, {}, 1);
  ASSERT_TRUE(panel);
  auto* bar = dynamic_cast<TanSuoBuffBar*>(panel->scrollView->GetBar(0));
  ASSERT_TRUE(bar);
  ASSERT_TRUE(RunUntil([&] { return !bar->imgIcon->mainTexture.empty(); }));
  // The row's icon is "atk"; the list adds the suffix "2" to it.
  EXPECT_EQ(bar->imgIcon->mainTexture, "PicRes/TanSuoBuff/atk2");
  EXPECT_EQ(bar->txtName->text, "攻击强化");
  EXPECT_EQ(bar->txtDesc->text, "攻击提升10%");
  // Recorded from the panel's own output: it detects change only; the values above are the pins.
  ExpectDump(UiObject(panel->gameObject()), "TanSuoBuffPanel-self.txt");
}

TEST_F(BuffPanelTest, ASideWithoutBuffsShowsOnlyTheNote) {
  // Rows 1, 3 and 4 all belong to camp 1, so camp 2 is left with nothing. Its group still shows,
  // with the note inside the view.
  TanSuoBuffPanel* panel = Show({kSelfMap}, {kSelfBattle, kHiddenBattle}, 2);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Listed(*panel).empty());
  UiObject screen(panel->gameObject());
  EXPECT_TRUE(screen.Find("objNoBuff").Active());
  EXPECT_TRUE(screen.Find("groupEnemy").Active());
}

TEST_F(BuffPanelTest, CreatingAgainRefreshesTheListAndKeepsItsScrollPlace) {
  std::vector<int32_t> many;
  // Twelve rows make the list longer than its view; a short list could not scroll and the case
  // would prove nothing.
  for (int i = 0; i < kMany; ++i) many.push_back(kManyFirst + i);
  TanSuoBuffPanel* panel = Show(many, {}, 1);
  ASSERT_TRUE(panel);
  EndlessScrollView* list = panel->scrollView.Get();
  list->MoveToOffset({0, -330});
  RunFrames(3);
  // The place is read back after the frames and not taken to be -330, so the later comparison uses
  // what the list really settled on.
  const Engine::Vector2 before = list->panel->clipOffset();
  ASSERT_NE(before.y, 0) << "the list must have scrolled for the case to mean anything";
  // One more row takes the list from 12 to 13. The new size proves that the second Create
  // refreshed the records, and the unchanged offset proves that it did not jump back to the top.
  many.push_back(kSelfMap);
  panel->Create(Rows(many), {}, 1);
  RunFrames(3);
  EXPECT_EQ(Listed(*panel).size(), many.size());
  EXPECT_EQ(list->panel->clipOffset().y, before.y);
}

TEST_F(BuffPanelTest, BothTotalButtonsOpenBothSidesEachInItsOwnSection) {
  for (const char* button : {"btnTotalSelf", "btnTotalEnemy"}) {
    SCOPED_TRACE(button);
    // The buff panel shows camp 1 in both passes, so the enemy's section cannot come from what
    // that panel lists at the moment.
    ASSERT_TRUE(Show({kSelfMap, kEnemyMap, kOtherCamp}, {kSelfBattle, kEnemyBattle}, 1));
    TanSuoBuffTotalPanel* total = Total(button);
    ASSERT_TRUE(total);
    ASSERT_EQ(total->sections.size(), 2u);
    const TanSuoBuffMenuBar& first = *total->sections[0];
    const TanSuoBuffMenuBar& second = *total->sections[1];
    EXPECT_EQ(first.camp, 1);
    EXPECT_EQ(BarNames(first), (std::vector<std::string>{"攻击强化", "战意"}));
    EXPECT_EQ(second.camp, 2);
    EXPECT_EQ(BarNames(second), (std::vector<std::string>{"敌方护甲", "狂暴"}));
    EXPECT_TRUE(first.objCamp1->activeSelf());
    EXPECT_FALSE(first.objCamp2->activeSelf());
    EXPECT_TRUE(second.objCamp2->activeSelf());
    EXPECT_FALSE(second.objCamp1->activeSelf());
    // Both panels go before the next pass, so the second button is tried on newly opened panels
    // and not on sections left by the first.
    ui->Destroy(kTotal);
    ui->Destroy(kPanel);
    RunFrames(3);
  }
}

TEST_F(BuffPanelTest, AnEmptySectionIsItsBaseAndNoteHighAndTheSectionsStackTopDown) {
  ASSERT_TRUE(Show({kSelfMap}, {kSelfBattle}, 1));
  TanSuoBuffTotalPanel* total = Total("btnTotalSelf");
  ASSERT_TRUE(total);
  const TanSuoBuffMenuBar& first = *total->sections[0];
  const TanSuoBuffMenuBar& second = *total->sections[1];
  // Base 70, note 60, bars 110 high: two bars make 70 + 220.
  EXPECT_EQ(first.outsideWidget->height, 290);
  // No bars, so base and note alone: 70 + 60 = 130.
  EXPECT_EQ(second.outsideWidget->height, 130);
  EXPECT_TRUE(second.objNoBuff->activeSelf());
  EXPECT_FALSE(second.container->gameObject()->activeSelf());
  EXPECT_FALSE(first.objNoBuff->activeSelf());
  EXPECT_EQ(first.transform()->localPosition().y, 0);
  // The second section starts where the first ends, 290 down, and the container is as high as both
  // together: 290 + 130 = 420.
  EXPECT_EQ(second.transform()->localPosition().y, -290);
  EXPECT_EQ(total->container->height, 420);
}

}  // namespace
}  // namespace Veyrun::Testing
