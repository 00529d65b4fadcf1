// The four-tab codex page: which tab it opens on, the attribute preview's choice groups and
// blocks by colour and the levels its choices give, the skill cards, and choices naming rows that
// do not exist.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianPanelOld.h"
#include "features/collections/codex/HuoBanTuJianProgress.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/reader/TableReport.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Checks a page that is built directly under the UI centre from its own description and not opened
// by a panel id. A test loads tables with Rows and Hero, calls Start, gets the page from Page,
// fills it with Create and then switches tabs through OnSelect or a press. Tab 1 is
// jianjieComponent, 2 shuxingComponent, 3 skillComponent and 4 collectionComponent. The choices on
// tab 2 write their levels into previewVo, where most of the checks read them.
class HuoBanTuJianPanelOldTest : public CodexTest {
 protected:
  static constexpr int32_t kHero = 1201;

  // Loads the smallest tables in which choice 1 has a clear answer: two ranks of tier 1, where the
  // later row 6 must win over 4, and two star levels, where 3 must win over 0.
  void Rows() {
    StaticHeroWeiJieVo rank;
    rank.level = 4, rank.lLevel = 1;
    tables->staticHeroWeiJiePool->datapool.push_back(rank);
    rank.level = 6, rank.lLevel = 1;
    tables->staticHeroWeiJiePool->datapool.push_back(rank);
    AddStarLevel(0, 0);
    AddStarLevel(3, 0);
    // Equipment 11, 12 and 13 with levels 1 and 20 + id, read as the table file is.
    std::string equips = "header\r\n";
    // Each equipment gets its own top level, 20 + id: 31, 32 and 33. A slot that reads another
    // slot's equipment then gives a visibly wrong number.
    for (int32_t id : {11, 12, 13})
      for (int32_t level : {1, 20 + id})
        equips += std::to_string(id) + "," + std::to_string(level) + ",1,1,12|10,2|0|100,e,d,w,0,0\r\n";
    Tables::TableReport report("Config/HeroEquip");
    tables->staticEquipPool->AddData(StaticDataPool::LoadData(equips, &report));
    // A row the reader objects to fails here, and not later as an unexplained wrong maximum.
    EXPECT_TRUE(report.empty());
  }
  // Ties the hero to the three pieces of equipment that Rows loads; without these ids the
  // equipment choices would have no levels to find.
  StaticHeroVo& Hero(int32_t id, int32_t color) {
    StaticHeroVo& hero = AddHero(id, color);
    hero.wuqiId = 11, hero.yifuId = 12, hero.shipinId = 13;
    return hero;
  }
  // Opens the list panel first and then builds the page under the UI centre. The result is null if
  // the tree could not be built, so callers check it before Create.
  HuoBanTuJianPanelOld* Page() {
    Open(PANEL_ID::HuoBanTuJianListPanel);
    RunFrames(2);
    Engine::GameObject* go = Prefab::Build::Tree("HuoBanTuJianPanelOld", HuoBanTuJianPanelOld::Describe(), ui->center.Get());
    RunFrames(1);
    return go ? go->GetComponent<HuoBanTuJianPanelOld>() : nullptr;
  }
  // Looks the hero up in the table by id and passes no close action. The frames afterwards let the
  // page settle before its tabs are read.
  void Create(HuoBanTuJianPanelOld& page, int32_t heroId, bool jumpTip) {
    page.Create(tables->staticHeroPool->GetStaticDataVo(heroId), nullptr, jumpTip);
    RunFrames(3);
  }
  // A missing widget counts as inactive, so the expectations of true also prove that the block
  // exists.
  static bool Active(Ui::Widget* w) { return w && w->gameObject()->activeSelf(); }
};

TEST_P(HuoBanTuJianPanelOldTest, JumpTipOpensTheCollectionOnlyWithATrueFlag) {
  Rows();
  Hero(kHero, 3);
  AddStarRow(kHero, 5, {});
  Own(kHero, 5);
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  struct Case {
    bool flag, jumpTip;
    int32_t tab;
  };
  // The tab needs both the flag and the request: true with true opens 4, and either one alone
  // opens 1. ptProgress follows the flag alone, so it is on in the first two cases.
  for (const Case& c : {Case{true, true, 4}, Case{true, false, 1}, Case{false, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.flag) + std::to_string(c.jumpTip));
    models->tuJianModel->tipDic[kHero] = c.flag;
    // The same page is created again for each case, so the second one also shows that Create
    // leaves tab 4 when it is not asked for.
    Create(*page, kHero, c.jumpTip);
    EXPECT_EQ(page->nowSelect, c.tab);
    EXPECT_EQ(page->collectionComponent->gameObject()->activeSelf(), c.tab == 4);
    EXPECT_EQ(page->jianjieComponent->gameObject()->activeSelf(), c.tab == 1);
    EXPECT_EQ(page->ptProgress->activeSelf(), c.flag);
  }
}

TEST_P(HuoBanTuJianPanelOldTest, ColourTwoShowsOneRankGroupAndFourBlocksColourFourAllSeven) {
  Rows();
  Hero(kHero, 2);
  Hero(1202, 4);
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  // Both heroes use one page, colour 2 first. The three blocks hidden for it must come back for
  // colour 4, and the two rank groups must change places.
  for (const auto& [hero, high] : {std::pair{kHero, false}, std::pair{1202, true}}) {
    SCOPED_TRACE(hero);
    Create(*page, hero, false);
    page->OnSelect(2);
    RunFrames(2);
    HuoBanTuJianShuXing& tab = *page->shuxingComponent;
    EXPECT_EQ(tab.selectGroupWeiJie1->gameObject()->activeSelf(), !high);
    EXPECT_EQ(tab.selectGroupWeiJie2->gameObject()->activeSelf(), high);
    for (Ui::Widget* block : {tab.widgetZhuangBei.Get(), tab.widgetXingJi.Get(), tab.widgetWeiJie.Get(), tab.widgetTip.Get()})
      EXPECT_TRUE(Active(block));
    for (Ui::Widget* block : {tab.widgetShouHuXing.Get(), tab.widgetShenHua.Get(), tab.widgetShenQi.Get()})
      EXPECT_EQ(Active(block), high);
    // Stacked from the bottom: equipment lowest, the tip on top.
    EXPECT_LT(tab.widgetZhuangBei->gameObject()->transform()->localPosition().y,
              tab.widgetTip->gameObject()->transform()->localPosition().y);
    // Rank choice 1: the last rank row of tier 1; star choice 1: the last star row of tier 0.
    EXPECT_EQ(tab.previewVo->level, 6);
    // The result is the same for both heroes: choice 1 does not depend on which of the two rank
    // groups is on screen.
    EXPECT_EQ(tab.previewVo->xing, 3);
  }
}

TEST_P(HuoBanTuJianPanelOldTest, EquipmentChoiceOneIsLevelZeroChoiceTwoTheMaxima) {
  Rows();
  Hero(kHero, 3);
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  Create(*page, kHero, false);
  page->OnSelect(2);
  RunFrames(2);
  HuoBanTuJianShuXing& tab = *page->shuxingComponent;
  // Choice 1 is already in force after the tab opens, without a press, and stands for no equipment
  // level at all.
  EXPECT_EQ(tab.previewVo->wuqiLevel, 0);
  EXPECT_EQ(tab.previewVo->shipinLevel, 0);
  ASSERT_TRUE(UiObject(tab.selectGroupZhuangBei->gameObject()).Find("choice2").Click());
  EXPECT_EQ(tab.nowSelectZhuangBei, 2);
  // The values are 20 + 11, 20 + 12 and 20 + 13, taken from the second row of each equipment.
  EXPECT_EQ(tab.previewVo->wuqiLevel, 31);
  EXPECT_EQ(tab.previewVo->yifuLevel, 32);
  EXPECT_EQ(tab.previewVo->shipinLevel, 33);
}

TEST_P(HuoBanTuJianPanelOldTest, ArtifactDeificationAndGuardianChoiceTwoAreTheirMaxima) {
  Rows();
  Hero(kHero, 3);
  // One row in each table, with the levels 8, 9 and 7 all different, so a group that reads the
  // wrong table is noticed. Colour 3 is enough for these three groups to be pressed.
  tables->staticHeroShenQiUpPool->datapool.push_back(StaticHeroShenQiUpVo{.level = 8});
  tables->staticShenHuaPool->datapool.push_back(StaticShenHuaVo{.level = 9});
  tables->staticHeroShouHuXingLevelPool->datapool.push_back(StaticHeroShouHuXingLevelVo{.level = 7});
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  Create(*page, kHero, false);
  page->OnSelect(2);
  RunFrames(2);
  HuoBanTuJianShuXing& tab = *page->shuxingComponent;
  // The starting value is 0, so the 8 below can come from nothing but the press.
  EXPECT_EQ(tab.previewVo->shenqi, 0);
  for (SelectGroup* group : {tab.selectGroupShenQi.Get(), tab.selectGroupShenHua.Get(), tab.selectGroupShouHuXing.Get()})
    ASSERT_TRUE(UiObject(group->gameObject()).Find("choice2").Click());
  EXPECT_EQ(tab.previewVo->shenqi, 8);
  EXPECT_EQ(tab.previewVo->shenhua, 9);
  EXPECT_EQ(tab.previewVo->shouhuxing, 7);
}

TEST_P(HuoBanTuJianPanelOldTest, AChoiceWithoutRowsIsLoggedAndTheOthersDraw) {
  Rows();
  Hero(kHero, 3);
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  Create(*page, kHero, false);
  page->OnSelect(2);
  HuoBanTuJianShuXing& tab = *page->shuxingComponent;
  // Rows has ranks of tier 1 alone, so the third choice finds nothing.
  ASSERT_TRUE(UiObject(tab.selectGroupWeiJie2->gameObject()).Find("choice3").Click());  // no tier 3
  // The rank falls to 0 and does not keep the 6 of choice 1. The star level keeps its 3, which
  // shows that one failed choice leaves the others standing.
  EXPECT_EQ(tab.previewVo->level, 0);
  EXPECT_EQ(tab.previewVo->xing, 3);
  EXPECT_TRUE(log->Contains("no rank row of tier 3"));
}

TEST_P(HuoBanTuJianPanelOldTest, NoArtifactSkillListsFourCardsAndReselectingKeepsThem) {
  Rows();
  StaticHeroVo& hero = Hero(kHero, 3);
  // Four skill ids are filled and no others, hence exactly four cards.
  hero.skillIdPuGong = 81, hero.skillIdZhuDong = 82, hero.skillIdBeiDong1 = 83, hero.skillIdBeiDong2 = 84;
  for (int32_t id : {81, 82, 83, 84}) {
    StaticSkillVo row;
    row.id = id, row.level = 1, row.name = "技能" + std::to_string(id);
    tables->staticSkillPool->datapool.push_back(row);
  }
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  Create(*page, kHero, false);
  page->OnSelect(3);
  Engine::Transform* cards = page->skillComponent->cardParent.Get();
  // The cards appear over several frames, so the test waits for the count before it records
  // positions and objects.
  ASSERT_TRUE(RunUntil([&] { return cards->childCount() == 4; }));
  std::vector<float> ys;
  std::vector<Engine::GameObject*> before;
  for (int i = 0; i < cards->childCount(); ++i) {
    ys.push_back(cards->GetChild(i)->localPosition().y);
    before.push_back(cards->GetChild(i)->gameObject());
  }
  // Each card hangs 200 below the one before, starting at 0.
  EXPECT_EQ(ys, (std::vector<float>{0, -200, -400, -600}));
  page->OnSelect(1);
  page->OnSelect(3);
  RunFrames(3);
  ASSERT_EQ(cards->childCount(), 4);
  // Comparing object addresses shows that the cards were kept. Equal counts and positions would
  // also result from destroying them and building them again.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cards->GetChild(i)->gameObject(), before[static_cast<size_t>(i)]);
}

TEST_P(HuoBanTuJianPanelOldTest, SelectingTheCollectionUnfoldsDottedCategoriesOnePressFoldsThem) {
  Rows();
  Hero(kHero, 3);
  // Two star rows without rewards; the hero stands at star 5, so row 5 can be claimed and row 10
  // can't yet.
  for (int32_t level : {5, 10}) AddStarRow(kHero, level, {});
  Own(kHero, 5);
  Start();
  HuoBanTuJianPanelOld* page = Page();
  ASSERT_NE(page, nullptr);
  Create(*page, kHero, false);
  UiObject tabs(page->selectGroup->gameObject());
  // Tab 4 is selected three times. If selecting it toggled the category, or added it again,
  // nowTypes would not hold exactly one 3 at the end.
  for (const char* tab : {"tab4", "tab1", "tab4", "tab2", "tab4"}) ASSERT_TRUE(tabs.Find(tab).Click());
  RunFrames(3);
  HuoBanTuJianProgress& collection = *page->collectionComponent;
  EXPECT_EQ(collection.nowTypes, std::vector<int32_t>{3});
  HuoBanTuJianProgressMenuBar* header = nullptr;
  size_t rows = 0;
  for (const auto& ref : collection.scrollView->bars) {
    if (auto* menu = dynamic_cast<HuoBanTuJianProgressMenuBar*>(ref.Get())) header = menu;
    if (dynamic_cast<HuoBanTuJianProgressBaseBar*>(ref.Get())) ++rows;
  }
  ASSERT_NE(header, nullptr);
  // Both star rows are listed under the header, the unreached row 10 included.
  EXPECT_EQ(rows, 2u);
  ASSERT_TRUE(UiObject(header->gameObject()).Click());
  RunFrames(3);
  EXPECT_TRUE(collection.nowTypes.empty());
  // Just the header is left of the three rows, so the fold removes the star rows from the data as
  // well.
  EXPECT_EQ(collection.rowDatas.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianPanelOldTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
