// The equipment page: when each part opens, the grade texts and badges, the top mark, the
// centring without an accessory, the tap into the equipment panel, and which replies redraw what.

#include <string>
#include <vector>

#include "ui/hero/equip/EquipScreensFixture.h"

namespace Veyrun::Testing {
namespace {

class HeroEquipPageTest : public EquipScreensTest {
 protected:
  // A test that destroys its page early must also set pageObject to null, or the page would be
  // destroyed a second time here.
  void TearDown() override {
    if (pageObject) Engine::Object::Destroy(pageObject);
    EquipScreensTest::TearDown();
  }
  // The page on its own, created for `hero` after its first frame.
  HeroEquipComponent* Page(HeroVo* hero) {
    // Each call overwrites pageObject, so a test that builds several pages has to destroy the
    // previous one first. The page gets a raw hero pointer, and the caller keeps the hero alive
    // for as long as the page is used.
    pageObject = Prefab::Build::Tree("HeroEquipComponent", HeroEquipComponent::Describe(), nullptr);
    auto* page = pageObject ? pageObject->GetComponent<HeroEquipComponent>() : nullptr;
    RunFrames(1);
    if (page) page->Create(hero);
    RunFrames(2);
    return page;
  }
  // The index counts from 0 and is not checked, while CheckOpen and the red dots number the parts
  // from 1: cell 0 is part 1.
  static HeroEquipBodyCell* Cell(HeroEquipComponent* page, int i) { return page->equipBodyCells[static_cast<size_t>(i)].Get(); }
  static bool CellOpen(HeroEquipBodyCell* cell) { return cell->objKaiFang.Get()->activeSelf(); }

  Engine::GameObject* pageObject = nullptr;
};

TEST_F(HeroEquipPageTest, EachPartOpensAtItsRankLevel) {
  Start(false);
  struct Case {
    int32_t rank;
    bool open[3];
  };
  // The ranks sit on both sides of each threshold: 10 and 11 for the first part, 19 and 20 for the
  // second, 29 and 30 for the third.
  for (const Case& c : {Case{10, {false, false, false}}, Case{11, {true, false, false}}, Case{19, {true, false, false}},
                        Case{20, {true, true, false}}, Case{29, {true, true, false}}, Case{30, {true, true, true}}}) {
    SCOPED_TRACE(c.rank);
    // The arguments are the rank level, then the levels of weapon, clothes and accessory. With the
    // part levels at 0, only the rank decides what is open.
    auto hero = Hero(c.rank, 0, 0, 0);
    HeroEquipComponent* page = Page(hero.get());
    ASSERT_NE(page, nullptr);
    const char* names[3] = {"名11", "名20", "名30"};
    for (int i = 0; i < 3; ++i) {
      HeroEquipBodyCell* cell = Cell(page, i);
      EXPECT_EQ(CellOpen(cell), c.open[i]) << "part " << i + 1;
      EXPECT_EQ(cell->objWeiKaiFang.Get()->activeSelf(), !c.open[i]);
      if (!c.open[i]) {
        EXPECT_EQ(cell->txtOpen.Get()->text, std::string("伙伴") + names[i] + "解锁");
      }
      // For a locked part the result is the name of the rank row that opens it: at rank 19, part 2
      // gives 名20, the same name that the cell's text carries.
      EXPECT_EQ(HeroEquipBodyCell::CheckOpen(i + 1, c.rank), c.open[i] ? "" : names[i]);
    }
    // The page goes at once and the hero list is emptied, so the next rank starts with neither an
    // old page nor an old hero.
    Engine::Object::DestroyImmediate(pageObject);
    pageObject = nullptr;
    models->heroModel->heros.clear();
  }
  EXPECT_EQ(HeroEquipBodyCell::CheckOpen(4, 1), "") << "other parts are always open";
  EXPECT_EQ(HeroEquipBodyCell::CheckOpen(0, 1), "");
}

TEST_F(HeroEquipPageTest, AMissingRankRowNameKeepsThePartLocked) {
  Start(false);
  tables->staticHeroWeiJiePool->datapool[10].name.clear();  // rank row 11
  log->Clear();
  // With the name gone, the result falls back to the rank level as text, so the part still counts
  // as locked, and the log names the incomplete row.
  EXPECT_EQ(HeroEquipBodyCell::CheckOpen(1, 3), "11");
  EXPECT_TRUE(log->Contains("no rank row name for level 11"));
}

TEST_F(HeroEquipPageTest, AnOpenCellShowsItsGradeStepAndTopMark) {
  Start(false);
  // Levels count from 0 with four steps to a grade. In these cases the grade is level / 4 + 1 and
  // the step is level % 4 + 1: level 6 gives grade 2, step 3, and level 8 gives grade 3, step 1.
  struct Case {
    int32_t level;
    std::string jie, xing, badge;
    bool top;
  };
  // Grade 1 step 4, grade 2 step 1, grade 2 step 4, grade 3 step 1 (the top).
  for (const Case& c : {Case{3, "青铜+4", "4", "HUOBAN_qingtong", false}, Case{4, "白银+1", "1", "HUOBAN_baiyin", false},
                        Case{6, "白银+3", "3", "HUOBAN_baiyin", false},
                        Case{7, "白银+4", "4", "HUOBAN_baiyin", false}, Case{8, "黄金+1", "1", "HUOBAN_huangjin", true}}) {
    SCOPED_TRACE(c.level);
    // Rank 30 opens all three parts, so no lock text gets in the way of the grade text.
    auto hero = Hero(30, c.level, 0, 0);
    HeroEquipBodyCell* cell = Cell(Page(hero.get()), 0);
    EXPECT_EQ(cell->txtJie.Get()->text, c.jie);
    EXPECT_EQ(cell->txtXing.Get()->text, c.xing);
    EXPECT_EQ(cell->imgWeiJie.Get()->spriteName, c.badge);
    EXPECT_EQ(cell->objWanMei.Get()->activeSelf(), c.top);
    EXPECT_EQ(cell->imgIcon1.Get()->mainTexture, "PicRes/equipIcon/e1001");
    EXPECT_EQ(cell->imgIcon2.Get()->width, 64) << "sized to the picture";
    EXPECT_EQ(cell->imgIcon2.Get()->height, 48);
    Engine::Object::DestroyImmediate(pageObject);
    pageObject = nullptr;
    models->heroModel->heros.clear();
  }
  // Grades 1 to 6 have a badge each; the two last pairs check that a grade just outside that
  // range, 0 or 7, falls back to the badge of grade 1.
  const std::pair<int32_t, const char*> badges[] = {{1, "HUOBAN_qingtong"}, {2, "HUOBAN_baiyin"},  {3, "HUOBAN_huangjin"},
                                                    {4, "HUOBAN_shishi"},   {5, "HUOBAN_chuanshuo"}, {6, "HUOBAN_banshen"},
                                                    {0, "HUOBAN_qingtong"}, {7, "HUOBAN_qingtong"}};
  for (const auto& [grade, sprite] : badges) EXPECT_EQ(HeroEquipBodyCell::GetWeiJieIcon(grade), sprite) << grade;
}

TEST_F(HeroEquipPageTest, WithoutAnAccessoryTwoCellsAreCentred) {
  Start(false);
  for (int32_t templ : {kTemplate, kTwoParts}) {
    SCOPED_TRACE(templ);
    auto hero = Hero(30, 1, 1, 1, templ);
    HeroEquipComponent* page = Page(hero.get());
    const bool three = templ == kTemplate;
    EXPECT_EQ(Cell(page, 2)->gameObject()->activeSelf(), three);
    // Cells are 200 wide, centred with no space.
    const float first = three ? -200.0f : -100.0f;
    // Three cells take 600, so their centres are at -200, 0 and 200; two take 400, with centres at
    // -100 and 100. The hidden third cell must therefore not count in the layout.
    EXPECT_FLOAT_EQ(Cell(page, 0)->transform()->localPosition().x, first);
    EXPECT_FLOAT_EQ(Cell(page, 1)->transform()->localPosition().x, first + 200);
    Engine::Object::DestroyImmediate(pageObject);
    pageObject = nullptr;
    models->heroModel->heros.clear();
  }
}

TEST_F(HeroEquipPageTest, APartLevelMissingFromTheTableHidesTheCell) {
  Start(false);
  // Only the second part has a level without a table row; the hero still has that part, unlike the
  // two-part hero of the test before.
  auto hero = Hero(30, 1, 99, 1);
  log->Clear();
  HeroEquipComponent* page = Page(hero.get());
  EXPECT_FALSE(Cell(page, 1)->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("no equipment row for 1002 level 99"));
  EXPECT_TRUE(Cell(page, 0)->gameObject()->activeSelf());
  EXPECT_TRUE(Cell(page, 2)->gameObject()->activeSelf());
  // If the hidden cell were left out of the centring, the first one would move to -100.
  EXPECT_FLOAT_EQ(Cell(page, 0)->transform()->localPosition().x, -200.0f) << "the first two keep their places";
}

TEST_F(HeroEquipPageTest, ATapOnALockedCellStillOpensTheEquipmentPanel) {
  Start(false);
  // Rank 10 is one below the first threshold, so all three cells are locked.
  auto hero = Hero(10, 0, 0, 0);
  HeroEquipComponent* page = Page(hero.get());
  ASSERT_FALSE(CellOpen(Cell(page, 0)));
  EXPECT_TRUE(UiObject(Cell(page, 0)->gameObject()).Click());
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::EquipPanel); }));
  auto* panel = UIManager::Instance()->GetPanelComponentById<EquipPanel>(PANEL_ID::EquipPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->heroVo, hero.get());
}

TEST_F(HeroEquipPageTest, RepliesRedrawTheShownPageAndOnlyTheDotsOnCurrencyChanges) {
  Start(false);
  auto hero = Hero(30, 1, 1, 1);
  HeroEquipComponent* page = Page(hero.get());
  auto& dots = HeroEquipRedPointSeam::standIn();
  dots.on = {2};
  // The model changes behind the page's back: level 1 was drawn as +2 and level 2 would be +3. The
  // old text therefore proves that a reply did not redraw the cells.
  hero->wuqiLevel = 2;
  for (int32_t code : {Opcodes::RESPONSE_ROLE_INFO, Opcodes::RESPONSE_PACKAGE}) {
    SCOPED_TRACE(code);
    // Emptied for each code, so the list holds just the parts asked about by that one reply.
    dots.asked.clear();
    Raise(code);
    EXPECT_EQ(dots.asked, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Cell(page, 0)->txtJie.Get()->text, "青铜+2") << "the cells are not redrawn";
    EXPECT_FALSE(Cell(page, 0)->redpoint.Get()->activeSelf());
    EXPECT_TRUE(Cell(page, 1)->redpoint.Get()->activeSelf());
  }
  pageObject->SetActive(false);  // another page is shown
  // The hidden page is tried first, while its text is still out of date; after a redraw there
  // would be no difference left to see. The same reply then works once the page is visible.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Cell(page, 0)->txtJie.Get()->text, "青铜+2") << "a hidden page is left alone";
  pageObject->SetActive(true);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Cell(page, 0)->txtJie.Get()->text, "青铜+3");
}

// The detail screen with the real page 1 in place of its fixture page.
class HeroEquipDetailTest : public HeroEquipPageTest {
 protected:
  void AddPages() override {
    using namespace Prefab;
    // The loop runs over the screen's own list of paths, so each page path has a prefab
    // registered: the real one for page 1, a fixture page for the others.
    for (size_t i = 0; i < HeroPanel::kPagePaths.size(); ++i) {
      if (i == 1) {
        UsePrefab(HeroPanel::kPagePaths[1]);
        continue;
      }
      AddPrefab(HeroPanel::kPagePaths[i], Node("Page" + std::to_string(i)).Add(Script<FixturePage<0>>()));
    }
  }
};

// This test takes the page from the detail screen and leaves pageObject null, so the inherited
// TearDown has no page of its own to destroy.
TEST_F(HeroEquipDetailTest, TheDetailScreenCreatesPageOneAndItsDumpHolds) {
  Start();
  auto hero = Hero(20, 3, 0, 0);
  Formation({1});
  UiObject screen = Open(PANEL_ID::HeroPanel);
  auto* detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
  ASSERT_NE(detail, nullptr);
  detail->Create(hero.get());
  // The hero scene and the page both appear some frames after they are asked for, so each is
  // waited for before the test goes on.
  ASSERT_TRUE(RunUntil([&] { return detail->heroScene.Get() != nullptr; }));
  detail->ChangePage(1);
  ASSERT_TRUE(RunUntil([&] { return detail->pages[1].Get() != nullptr; }));
  RunFrames(3);
  auto* page = detail->pages[1].Get()->GetComponent<HeroEquipComponent>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->heroVo, hero.get());
  // Weapon 青铜+4, clothes 青铜+1, accessory locked until rank 30.
  EXPECT_EQ(page->equipBodyCells[0].Get()->txtJie.Get()->text, "青铜+4");
  EXPECT_EQ(page->equipBodyCells[1].Get()->txtJie.Get()->text, "青铜+1");
  // Rank 20 is enough for the first two parts, which open at 11 and 20, but not for the third.
  EXPECT_EQ(page->equipBodyCells[2].Get()->txtOpen.Get()->text, "伙伴名30解锁");
  // Recorded from this code's own output: it only shows that the page changed.
  ExpectDump(UiObject(detail->pages[1].Get()), "HeroEquipComponent-rank20.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
