/*
 * Checks the list of saved formations on the opened formation screen: where the add button stands,
 * how the selected entry is drawn, and what a tap does normally and in two background modes. A
 * test puts formations into the model, opens the screen and redraws the list, since the helpers
 * read just the rows built at that moment. Places() turns those rows into a short string, while
 * Tap() and TapAdd() press the cells' own buttons. Results are then read from the model, the tips
 * and the recorded requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Request type expected when a formation is copied into number 160; edits of ordinary formations
// are looked up under the fixture's kRequestBuZhen.
constexpr int32_t kRequestMultiBuZhen = 34;

class BuZhenSaveListTest : public BuZhenFixture {
 protected:
  void TearDown() override {
    // The two background tests set these mode fields, so they go back to false and -1 before the
    // fixture's own teardown runs.
    formations().nowBZForHouTai = false;
    formations().battleType = -1;
    Store::PlayerPrefs::DeleteAll();
    BuZhenFixture::TearDown();
  }
  // Saved formations of those indexes, each with hero `index` at (index mod 5, 0), the last
  // reply's count set to how many are normal ones.
  void Saved(const std::vector<int32_t>& indexes) {
    // Indexes above 100 are stored but left out of the count: {1, 150, 2, 700} gives a total of 2.
    int32_t normal = 0;
    for (int32_t index : indexes) {
      StoreFormation(index, {{index, index % 5, 0}});
      if (index <= 100) ++normal;
    }
    formations().totalNormalNum = normal;
  }
  BuZhenSaveList* List() const { return panel.Get() ? panel.Get()->buZhenSaveList.Get() : nullptr; }
  void Redraw() {
    // List() is used unchecked, so the screen must be open. The extra frames let the rows be built
    // before Cells() looks for them.
    List()->ShowView(Payload());
    RunFrames(3);
  }
  // The places of the rows built, in row order.
  std::vector<BuZhenSaveCell*> Cells() const {
    std::vector<std::pair<int, BuZhenSaveListBar*>> bars;
    // Bars that are inactive or of another class are skipped, and a closed screen gives an empty
    // result.
    if (EndlessScrollView* view = List() ? List()->scrollView.Get() : nullptr)
      for (const auto& ref : view->bars)
        if (auto* bar = dynamic_cast<BuZhenSaveListBar*>(ref.Get()))
          if (bar->gameObject()->activeInHierarchy()) bars.emplace_back(bar->index, bar);
    // The view's own bar order is not relied on; sorting by row index makes place n the cell n % 2
    // of the n / 2-th bar.
    std::sort(bars.begin(), bars.end());
    std::vector<BuZhenSaveCell*> out;
    for (auto& [i, bar] : bars) out.insert(out.end(), {bar->cell0.Get(), bar->cell1.Get()});
    return out;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() && object.Get()->activeInHierarchy();
  }
  // Each built place: "-" hidden, "+" the add button, "." empty, else the formation index.
  std::string Places() const {
    std::string out;
    // The tests run in order of precedence: a hidden cell is "-" whatever its children say, and
    // the add button wins over a name. Each place ends with a space, so two saved formations read
    // "1 2 + . ".
    for (BuZhenSaveCell* cell : Cells()) {
      if (!cell || !cell->gameObject()->activeInHierarchy())
        out += "-";
      else if (Shown(cell->btnAdd))
        out += "+";
      else if (Shown(cell->btnName) && cell->buzhenVo)
        out += std::to_string(cell->buzhenVo->index);
      else
        out += ".";
      out += " ";
    }
    return out;
  }
  // Finds formations in built rows only and returns false for one further down the list. It
  // returns right after the click, so the cells gathered earlier are not used again once the tap
  // has taken effect.
  bool Tap(int32_t index) {
    for (BuZhenSaveCell* cell : Cells())
      if (cell && cell->buzhenVo && cell->buzhenVo->index == index) {
        const bool clicked = UiObject(cell->btnName.Get()).Click();
        RunFrames(2);
        return clicked;
      }
    return false;
  }
  bool TapAdd() {
    for (BuZhenSaveCell* cell : Cells())
      if (cell && Shown(cell->btnAdd)) {
        const bool clicked = UiObject(cell->btnAdd.Get()).Click();
        RunFrames(3);
        return clicked;
      }
    return false;
  }
};

// Below twenty, the add button takes one place after the formations and rows hold two places: 2
// formations need 3 places, hence 2 rows with one left empty. Twenty fill exactly 10 rows.
TEST_F(BuZhenSaveListTest, TheRowsPutTheAddButtonAfterTheLastFormationUntilTwentyAreSaved) {
  struct Case {
    int32_t count;
    size_t rows;
    const char* places;
  };
  for (const Case& c : {Case{0, 1, "+ . "}, Case{1, 1, "1 + "}, Case{2, 2, "1 2 + . "}, Case{3, 2, "1 2 3 + "},
                        Case{20, 10, "1 2 3 4 5 6 7 8 "}}) {
    std::vector<int32_t> indexes;
    for (int32_t i = 1; i <= c.count; ++i) indexes.push_back(i);
    // The model carries over between cases, so the previous formations must go before the next set
    // is stored.
    formations().buzhenVos.clear();
    Saved(indexes);
    // The screen is opened for the first case only; later cases reuse it and depend on Redraw() to
    // pick up the changed model.
    if (!panel) {
      ASSERT_NE(OpenFormation(), nullptr);
    }
    Redraw();
    EXPECT_EQ(List()->rows.size(), c.rows) << c.count;
    // The list shows the first rows only; twenty hold no add button anywhere.
    EXPECT_EQ(Places().substr(0, std::string(c.places).size()), c.places) << c.count;
    // Row r covers places 2r and 2r + 1, and the add button sits at place `total`. With 3 saved,
    // row 1 matches as 2 * 1 + 1; with 20, row 10 would be needed but the rows end at 9.
    const bool anyAdd = std::any_of(List()->rows.begin(), List()->rows.end(), [](const BuZhenSaveRow& r) {
      return 2 * r.row == r.total || 2 * r.row + 1 == r.total;
    });
    EXPECT_EQ(anyAdd, c.count < 20) << c.count;
  }
}

TEST_F(BuZhenSaveListTest, FormationsOfSingleModesNeverShowAndTheSelectedOneIsDrawnLit) {
  Heroes(3);
  Saved({1, 150, 2, 700});
  formations().defaultMainIndex = 1;
  // Replaces the formation that Saved() stored under 2, adding a hero whose cell the small picture
  // cannot show; drawing must cope with it.
  StoreFormation(2, {{2, 2, 0}, {3, 4, 5}});  // (4, 5) lies outside the picture
  ASSERT_NE(OpenFormation(), nullptr);
  // Selects formation 2 through the event rather than a tap, so the list has to follow changes
  // made elsewhere.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(2));
  RunFrames(3);
  EXPECT_EQ(List()->nowSelectIndex, 2);
  EXPECT_EQ(Places(), "1 2 + . ");
  std::vector<BuZhenSaveCell*> cells = Cells();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->imgBg.Get()->spriteName, "ZRXZ_4");
  // The picture for (x, 0) is imgPoses[x]. Formation 1 has its hero at x = 1, so [1] is the filled
  // sprite and [2] the empty one; the selected formation 2 has them the other way round, in its
  // own pair of sprites.
  EXPECT_EQ(cells[0]->imgPoses[1].Get()->spriteName, "ZRXZ_7");
  EXPECT_EQ(cells[0]->imgPoses[2].Get()->spriteName, "ZRXZ_6");
  EXPECT_EQ(cells[1]->imgBg.Get()->spriteName, "ZRXZ_5");
  EXPECT_EQ(cells[1]->imgPoses[2].Get()->spriteName, "ZRXZ_10");
  EXPECT_EQ(cells[1]->imgPoses[1].Get()->spriteName, "ZRXZ_8");
  EXPECT_EQ(cells[1]->txtName.Get()->text, "阵容2");
  // Detects change only: recorded from the list's own output.
  ExpectDump(UiObject(List()->gameObject()), "BuZhenSaveList-two-saved-second-selected.txt");
}

// A formation's name is the player's own text: the list and the screen print it as typed.
TEST_F(BuZhenSaveListTest, FormationNamesPrintAsTyped) {
  Heroes(2);
  Saved({1, 2});
  formations().defaultMainIndex = 1;
  // Both names hold bracketed text that could be taken for colour markup, one as a complete pair
  // and one as a lone short tag. They are set before opening because the screen prints the current
  // name at once.
  formations().GetSavedBuZhenVo(1)->name = "[ff0000]进攻[-]";
  formations().GetSavedBuZhenVo(2)->name = "[00]守";
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_EQ(panel.Get()->txtSaveName.Get()->printedText(), "[ff0000]进攻[-]");
  Redraw();
  const std::vector<BuZhenSaveCell*> cells = Cells();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->txtName.Get()->printedText(), "[ff0000]进攻[-]");
  EXPECT_EQ(cells[1]->txtName.Get()->printedText(), "[00]守");
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(panel.Get()->txtSaveName.Get()->printedText(), "[00]守");
}

TEST_F(BuZhenSaveListTest, AddingTakesTheSmallestFreeIndexAndSendsItOnceNamed) {
  Heroes(4);
  Saved({1, 2, 4});
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  Redraw();
  EXPECT_EQ(Places(), "1 2 4 + ");
  ASSERT_TRUE(TapAdd());
  ASSERT_EQ(FormationOpenedScreens().size(), 1u);
  // Kept as a copy, so the naming callback can still be called twice below.
  const FormationOpened opened = FormationOpenedScreens()[0];
  EXPECT_EQ(opened.panelId, PANEL_ID::BuZhenNameEditPanel);
  ASSERT_NE(opened.buZhenVo, nullptr);
  EXPECT_EQ(opened.buZhenVo->index, 3);
  EXPECT_TRUE(opened.buZhenVo->poses.empty());
  EXPECT_EQ(opened.buZhenVo->skills, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(Requests(kRequestBuZhen).empty()) << "nothing is sent before the name";

  opened.onName("进攻");
  opened.onName("进攻");  // a second answer creates nothing more
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  // The wait above ends at the first request; these frames give a second one time to show up
  // before the count is checked.
  RunFrames(3);
  const std::vector<Json> sent = Requests(kRequestBuZhen);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value("operate", -1), 3);
  EXPECT_EQ(sent[0].value("sysId", -1), 3);
  EXPECT_EQ(sent[0].value("pos", -1), 0);
  EXPECT_EQ(sent[0].value("heroIndex", -1), 0);
  ASSERT_NE(formations().GetSavedBuZhenVo(3), nullptr);
  EXPECT_EQ(formations().GetSavedBuZhenVo(3)->name, "进攻");
  EXPECT_EQ(formations().defaultMainIndex, 3);
  EXPECT_EQ(List()->nowSelectIndex, 3);
  EXPECT_EQ(formations().nowTempBuZhenVo->index, 3) << "the screen edits the new formation";
}

TEST_F(BuZhenSaveListTest, ATwentyFirstFormationIsRefusedBeforeAnythingOpensOrIsSent) {
  std::vector<int32_t> indexes;
  for (int32_t i = 1; i <= 20; ++i) indexes.push_back(i);
  Saved(indexes);
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  // A stale count could still offer the button (at the bottom of the list): what it does.
  BuZhenSaveCell::AddFormation();
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"最多可以保存20个阵容。"}));
  EXPECT_TRUE(FormationOpenedScreens().empty());
  RunFrames(3);
  EXPECT_TRUE(Requests(kRequestBuZhen).empty());
}

TEST_F(BuZhenSaveListTest, TheTowerBackgroundRunOnlyCopiesADifferentFormationIntoItsOwn) {
  Heroes(3);
  Saved({1, 2});
  StoreFormation(2, {{2, 1, 1}, {3, 3, 0}}, {kMainSkill, 0, 0});
  StoreFormation(160, {{1, 1, 0}});  // equal to formation 1
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  formations().battleType = BuZhenSaveList::kWuJin;
  formations().nowBZForHouTai = true;
  Redraw();
  EXPECT_TRUE(Shown(List()->labelHouTai));
  EXPECT_EQ(Places(), "1 2 ") << "no add row";

  ASSERT_TRUE(Tap(1));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"所选阵容和当前布阵一致"}));
  RunFrames(3);
  EXPECT_TRUE(Requests(kRequestMultiBuZhen).empty());

  ASSERT_TRUE(Tap(2));
  ASSERT_TRUE(RunUntilRequests(kRequestMultiBuZhen, 1));
  const Json sent = Requests(kRequestMultiBuZhen)[0];
  EXPECT_EQ(sent.value("sysId", -1), 160);
  // The request holds 20 cells, numbered x + 5 * y, with 0 for an empty one: hero 2 at (1, 1) goes
  // to 6 and hero 3 at (3, 0) to 3.
  std::vector<int32_t> heros(20, 0);
  heros[1 + 5 * 1] = 2;
  heros[3] = 3;
  EXPECT_EQ(sent.value("heros", std::vector<int32_t>{}), heros);
  EXPECT_EQ(sent.value("skills", std::vector<int32_t>{}), (std::vector<int32_t>{kMainSkill, 0, 0}));
  EXPECT_EQ(formations().GetSavedBuZhenVo(160)->poses.size(), 2u);
  // The tapped formation becomes the default, while the list keeps 160 as its selection.
  EXPECT_EQ(formations().defaultMainIndex, 2);
  EXPECT_EQ(List()->nowSelectIndex, 160);
  EXPECT_TRUE(Requests(kRequestBuZhen).empty());
}

TEST_F(BuZhenSaveListTest, TheAdvanceTrialsBackgroundSetUpHidesTheAddButtonButSwitchesAsUsual) {
  Saved({1, 2, 3});
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  formations().battleType = 30;
  formations().nowBZForHouTai = true;
  Redraw();
  EXPECT_TRUE(Shown(List()->labelHouTai));
  // Three formations leave one place in the second row. The row must stay for formation 3, so just
  // the cell that would hold the add button is hidden.
  EXPECT_EQ(Places(), "1 2 3 - ") << "the free place hides";
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(formations().defaultMainIndex, 2);
  EXPECT_EQ(List()->nowSelectIndex, 2);
  EXPECT_TRUE(Tips().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
