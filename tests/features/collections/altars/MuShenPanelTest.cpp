// The MuShen altar: the offerable exhibits and their selection, the projected level, progress
// and attributes, the offering request in selection order, the top-level tip, the level-up
// popup, and levels the table does not know.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/Opcodes.h"
#include "features/collections/altars/AltarsFixture.h"
#include "features/collections/altars/MuShenPanel.h"
#include "features/collections/altars/MuShenResultPanel.h"
#include "models/events/MuShenModel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Drives the offering altar through its open screen, with no server behind it. Opening the screen
// selects the exhibits that have spare fragments; their summed exp gives the projected level,
// progress and gains, and a click on a cell takes it out or puts it back and redraws. The offer
// button turns the selection into one captured request, and Respond plays the answer that moves
// the real level and can open the popup. The selection lives in a static list of MuShenPanel,
// shared by whatever runs in the process. Tables and models are filled before Start.
constexpr int32_t kTen = 9001;   // worth 10 exp a piece
constexpr int32_t kOne = 9002;   // worth 1 exp a piece
constexpr int32_t kNone = 9003;  // not in the exp table

// The colours authored on the screen: current values and gains.
const std::string kNow = "[FFF1CC]";
// Ends in the plus sign, so a gain is written as kGain + "15[-]"; a value without a gain has only
// the kNow part.
const std::string kGain = "[49EA49]+";

class MuShenPanelTest : public AltarsTest {
 protected:
  void SetUp() override {
    AltarsTest::SetUp();
    // The list outlives the screen, so what one test selected would otherwise still be selected in
    // the next.
    MuShenPanel::selectChenLiePins.clear();
  }
  void AddLevel(int32_t level, int32_t exp, std::vector<AttributeVo> atts) {
    StaticMuShenVo row;
    row.level = level, row.exp = exp, row.atts = std::move(atts);
    tables->staticMuShenPool->datapool.push_back(row);
  }
  // Levels 0 to 3; 3 is the top, with exp 0. Physical defence stays 5 up to level 2.
  void Levels() {
    // exp is what it takes to leave the level. 12, 14, 18 and 10 feed attack, physical defence,
    // magic defence and health. The half in 35.5 brings out how a gain is rounded, and the
    // repeated 5 gives an attribute without a gain.
    AddLevel(0, 100, {AttributeVo(12, 10), AttributeVo(14, 5), AttributeVo(18, 5), AttributeVo(10, 100)});
    AddLevel(1, 200, {AttributeVo(12, 20), AttributeVo(14, 5), AttributeVo(18, 8), AttributeVo(10, 150)});
    AddLevel(2, 300, {AttributeVo(12, 35.5), AttributeVo(14, 5), AttributeVo(18, 12), AttributeVo(10, 200)});
    AddLevel(3, 0, {AttributeVo(12, 50), AttributeVo(14, 9), AttributeVo(18, 15), AttributeVo(10, 300)});
    for (const auto& [item, exp] : {std::pair{kTen, 10}, std::pair{kOne, 1}}) {
      StaticMuShenExpVo row;
      row.itemId = item, row.exp = exp;
      tables->staticMuShenExpPool->datapool.push_back(row);
    }
  }
  void SetAltar(int32_t level, int32_t exp) {
    models->mushenModel->level = level;
    models->mushenModel->exp = exp;
  }
  static std::string Altar(int32_t level, int32_t exp) {
    return Json{{"pd", Opcodes::RESPONSE_MUSHENJITAN}, {"a", level}, {"b", exp}}.dump();
  }

  UiObject OpenAltar() {
    UiObject screen = Open(PANEL_ID::MuShenPanel);
    RunFrames(3);
    return screen;
  }
  MuShenPanel* Panel() const { return ui->GetPanelComponentById<MuShenPanel>(PANEL_ID::MuShenPanel); }
  std::vector<MuShenItemCell*> Cells() const {
    std::vector<MuShenItemCell*> out;
    // Padding cells of a half-filled row are returned too, with no chenLiePinVo, so callers have
    // to check it.
    MuShenPanel* panel = Panel();
    if (!panel || !panel->scrollView) return out;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<MuShenItemBar*>(ref.Get()))
        for (MuShenItemCell* cell :
             {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get()})
          out.push_back(cell);
    return out;
  }
  // The cell of that exhibit.
  UiObject Cell(int32_t exhibit) const {
    for (MuShenItemCell* cell : Cells())
      if (cell && cell->chenLiePinVo && cell->chenLiePinVo->id == exhibit) return UiObject(cell->gameObject());
    return {};
  }
  float Fill(const UiObject& screen, const char* path) const {
    return screen.Find(path).get()->GetComponent<Ui::Sprite>()->fillAmount;
  }
  std::vector<Json> Offerings() const { return Sent(Opcodes::REQUEST_MUSHENJITAN); }
};

TEST_F(MuShenPanelTest, EveryExhibitWithSpareFragmentsIsListedAndSelected) {
  Levels();
  // Fragments 9101 to 9106 have no exp row and are still listed and selected: having some to spare
  // is what counts, not their worth. A single spare fragment is enough.
  for (int32_t i = 0; i < 6; ++i) AddExhibit(501 + i, 9101 + i, i + 1);
  AddExhibit(601, 9201, 0);  // nothing spare: not offered
  SetAltar(1, 50);
  Start();
  OpenAltar();
  std::vector<std::pair<int32_t, int64_t>> shown;  // (fragment id, count) of the cells with an exhibit
  int empty = 0;
  for (MuShenItemCell* cell : Cells()) {
    ASSERT_NE(cell, nullptr);
    if (!cell->chenLiePinVo) {
      ++empty;
      EXPECT_FALSE(cell->dropItem->gameObject()->activeSelf());
      EXPECT_FALSE(cell->objSelect->activeSelf());
      continue;
    }
    ASSERT_TRUE(cell->dropItem->dropVo.has_value());
    EXPECT_EQ(cell->dropItem->dropVo->itemType, 5);
    shown.emplace_back(cell->dropItem->dropVo->itemId, cell->dropItem->dropVo->itemNum);
    EXPECT_TRUE(cell->objSelect->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int64_t>>{
                       {9101, 1}, {9102, 2}, {9103, 3}, {9104, 4}, {9105, 5}, {9106, 6}}));
  EXPECT_EQ(empty, 4) << "two rows, the second padded";
  EXPECT_EQ(MuShenPanel::selectChenLiePins.size(), 6u);
}

TEST_F(MuShenPanelTest, WithNoSpareFragmentsTheListIsEmptyAndTheOfferSendsNothing) {
  Levels();
  AddExhibit(501, kTen, 0);
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50/200");
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "");
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), 0.25f);
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), 0.25f);
  EXPECT_EQ(screen.Find("txtGongJi").Text(), kNow + "20[-]");
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  RunFrames(2);
  EXPECT_TRUE(Offerings().empty());
  // An empty offer is ignored silently; the tip belongs to the top level.
  EXPECT_TRUE(Tips().empty());
}

struct ProjectionCase {
  const char* name;
  int32_t tens, ones;  // spare fragments worth 10 and 1 exp
  std::string progress, delta;
  float addFill;
  std::string attack, physical, magic, hp;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class MuShenProjections : public MuShenPanelTest, public testing::WithParamInterface<ProjectionCase> {};

TEST_P(MuShenProjections, TheSelectionPreviewsTheLevelAndGains) {
  const ProjectionCase& c = GetParam();
  Levels();
  AddExhibit(501, kTen, c.tens);
  AddExhibit(502, kOne, c.ones);
  AddExhibit(503, kNone, 40);  // selected, worth nothing
  // Level 1 with 50 of its 200: 150 missing.
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("txtLevel").Text(), "1阶");
  EXPECT_EQ(screen.Find("txtProgress").Text(), c.progress);
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), c.delta);
  // The plain bar stays at the stored 50 / 200 whatever is selected; imgAddProgress and the labels
  // move with the selection. The text keeps the current level's 200 as its second number even when
  // the sum goes past it.
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), 0.25f);
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), c.addFill);
  EXPECT_EQ(screen.Find("txtGongJi").Text(), c.attack);
  EXPECT_EQ(screen.Find("txtWuFang").Text(), c.physical);
  EXPECT_EQ(screen.Find("txtFaFang").Text(), c.magic);
  EXPECT_EQ(screen.Find("txtShengMing").Text(), c.hp);
}

// Gains compare the projected level's row with the current one. Exactly 150 more exp reaches level
// 2: magic defence 12 - 8 = 4, health 200 - 150 = 50. With 1000 offered, 50 + 1000 = 1050 pays 200
// and 300, the remaining 550 cannot go beyond level 3, and the gains span both levels: attack 50 -
// 20 = 30. The second bar is held at 1 although 1050 / 200 is 5.25. An attribute that gains
// nothing has no gain part.
INSTANTIATE_TEST_SUITE_P(
    Cases, MuShenProjections,
    testing::Values(
        // 140 + 9 = 149: one short of level 2.
        ProjectionCase{"OneShort", 14, 9, "199/200", "", 0.995f, kNow + "20[-]", kNow + "5[-]", kNow + "8[-]",
                       kNow + "150[-]"},
        // A single exp offered is counted.
        ProjectionCase{"OneExp", 0, 1, "51/200", "", 0.255f, kNow + "20[-]", kNow + "5[-]", kNow + "8[-]",
                       kNow + "150[-]"},
        // 150 exactly completes level 1; 35.5 − 20 is cut to 15; defence 5 stays 5.
        ProjectionCase{"ExactlyTheMissingExp", 15, 0, "200/200", "+1", 1.0f, kNow + "20[-]" + kGain + "15[-]",
                       kNow + "5[-]", kNow + "8[-]" + kGain + "4[-]", kNow + "150[-]" + kGain + "50[-]"},
        // 1000 passes levels 2 and 3 (150 + 300) and stops at the table's last level.
        ProjectionCase{"MoreThanEveryLevel", 100, 0, "1050/200", "+2", 1.0f, kNow + "20[-]" + kGain + "30[-]",
                       kNow + "5[-]" + kGain + "4[-]", kNow + "8[-]" + kGain + "7[-]",
                       kNow + "150[-]" + kGain + "150[-]"}),
    [](const testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

TEST_F(MuShenPanelTest, DeselectingAllShowsThePlainValuesAndReselectingAppendsToTheOffering) {
  Levels();
  AddExhibit(501, kTen, 15);
  AddExhibit(502, kOne, 3);
  AddExhibit(503, kNone, 40);
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "+1");
  // A click on a selected cell takes it out, so three clicks empty the list and the screen falls
  // back to the stored values.
  for (int32_t exhibit : {501, 502, 503}) ASSERT_TRUE(Cell(exhibit).Click());
  EXPECT_TRUE(MuShenPanel::selectChenLiePins.empty());
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50/200");
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "");
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), 0.25f);
  EXPECT_EQ(screen.Find("txtGongJi").Text(), kNow + "20[-]");
  for (int32_t exhibit : {501, 502, 503}) EXPECT_FALSE(Cell(exhibit).Find("objSelect").Active());

  // 503 goes in first although 501 was added before it; the request has to keep this order.
  ASSERT_TRUE(Cell(503).Click());
  // A tap on the fragment itself chooses too, and opens no item detail.
  ASSERT_TRUE(Cell(501).Find("dropItem").Click());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(DropItem::kItemInfoPanel));
  EXPECT_TRUE(Cell(503).Find("objSelect").Active());
  EXPECT_FALSE(Cell(502).Find("objSelect").Active());
  // The 40 fragments of 9003 add nothing, so 50 + 15 * 10 = 200 just fills the level, yet they are
  // sent all the same.
  EXPECT_EQ(screen.Find("txtProgress").Text(), "200/200");
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  const std::vector<Json> sentOfferings = Offerings();
  ASSERT_EQ(sentOfferings.size(), 1u);
  EXPECT_EQ(sentOfferings[0]["itemIds"], Json::parse("[9003, 9001]"));
  EXPECT_EQ(sentOfferings[0]["nums"], Json::parse("[40, 15]"));
}

TEST_F(MuShenPanelTest, AnAnswerWithAnotherLevelOpensTheLevelUpPopupAndSelectsAllAgain) {
  Levels();
  AddExhibit(501, kTen, 15);
  AddExhibit(502, kOne, 3);
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  // Leaves one of two exhibits selected, so the full selection at the end has to come from a
  // redraw.
  ASSERT_TRUE(Cell(502).Click());
  // An answer before any offering opens nothing.
  Respond(Altar(1, 60));
  // The level is still 1 and no offer was made, so the answer only updates the exp.
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MuShenResultPanel));
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  ASSERT_EQ(Offerings().size(), 1u);

  // Level 2 against the 1 before the offer is what opens the popup, with both rows side by side:
  // group1 from the old level, group2 from the new. Here 35.5 appears uncut, unlike the projected
  // gain.
  Respond(Altar(2, 10));
  UiObject popup = Shown(PANEL_ID::MuShenResultPanel);
  RunFrames(2);
  const struct {
    const char* path;
    const char* text;
  } labels[] = {
      {"group1/txtLevel1", "1阶"},      {"group1/txtGongJi1", "+20"},     {"group1/txtWuFang1", "+5"},
      {"group1/txtFaFang1", "+8"},      {"group1/txtShengMing1", "+150"}, {"group2/txtLevel2", "2阶"},
      {"group2/txtGongJi2", "+35.5"},   {"group2/txtWuFang2", "+5"},      {"group2/txtFaFang2", "+12"},
      {"group2/txtShengMing2", "+200"},
  };
  for (const auto& l : labels) EXPECT_EQ(popup.Find(l.path).Text(), l.text) << l.path;
  EXPECT_EQ(screen.Find("txtLevel").Text(), "2阶");
  EXPECT_EQ(MuShenPanel::selectChenLiePins.size(), 2u) << "the redraw selects every offerable exhibit again";
}

TEST_F(MuShenPanelTest, AtTheTopLevelTheOfferShowsTheTipEvenWithASelection) {
  Levels();
  AddExhibit(501, kTen, 15);
  // Level 3 has no next level, so the 20 + 150 = 170 exp appear in the text but give no projected
  // level.
  SetAltar(3, 20);
  Start();
  UiObject screen = OpenAltar();
  // The top row's exp is 0: a full bar, never a division by zero.
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), 1.0f);
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), 1.0f);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "170/0");
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "");
  ASSERT_EQ(MuShenPanel::selectChenLiePins.size(), 1u);
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  RunFrames(3);
  // Being at the top outweighs the selection: one exhibit is selected, yet the click gives only
  // the tip and sends nothing.
  EXPECT_EQ(Tips(), std::vector<std::string>{"母神祭坛已满级"});
  EXPECT_TRUE(Offerings().empty());
}

TEST_F(MuShenPanelTest, ALevelWithoutARowShowsTheLevelWithEmptyBarsAndOffersNothing) {
  Levels();
  AddExhibit(501, kTen, 15);
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  // Level 7 arrives while the screen is open, and the table ends at 3.
  Respond(Altar(7, 30));
  RunFrames(3);
  EXPECT_EQ(screen.Find("txtLevel").Text(), "7阶");
  // Without a row there is no need to measure against, so the text is the stored exp alone, with
  // neither the slash nor the 150 selected.
  EXPECT_EQ(screen.Find("txtProgress").Text(), "30");
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "");
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), 0.0f);
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), 0.0f);
  EXPECT_EQ(screen.Find("txtGongJi").Text(), kNow + "0[-]");
  EXPECT_TRUE(log->Contains("Config/MuShenJiTan has no row for level 7"));
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  RunFrames(2);
  EXPECT_TRUE(Offerings().empty());
  // An unknown level is not taken for the top one: no request, but no tip either.
  EXPECT_TRUE(Tips().empty());
}

TEST_F(MuShenPanelTest, BeforeTheFirstAnswerLevelZeroWithoutItsRowOffersNothing) {
  // Level 1 alone is in the table and SetAltar is not called, so the model still has its starting
  // level 0 and exp 0.
  AddLevel(1, 200, {AttributeVo(12, 20)});
  AddExhibit(501, kTen, 15);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("txtLevel").Text(), "0阶");
  EXPECT_EQ(screen.Find("txtProgress").Text(), "0");
  EXPECT_FLOAT_EQ(Fill(screen, "imgAddProgress"), 0.0f);
  EXPECT_TRUE(log->Contains("Config/MuShenJiTan has no row for level 0"));
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  RunFrames(2);
  EXPECT_TRUE(Offerings().empty());
}

TEST_F(MuShenPanelTest, AnAnswerMissingItsExpKeepsTheExpAndRedrawsTheLevel) {
  Levels();
  SetAltar(1, 50);
  Start();
  UiObject screen = OpenAltar();
  // Without b the level moves and the exp stays, so 50 is now shown against level 2's need of 300.
  // No exhibit was added, so nothing is projected on top.
  Respond(Json{{"pd", Opcodes::RESPONSE_MUSHENJITAN}, {"a", 2}}.dump());
  RunFrames(3);
  EXPECT_EQ(models->mushenModel->exp, 50);
  EXPECT_EQ(screen.Find("txtLevel").Text(), "2阶");
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50/300");
  // A message that is no object is refused whole.
  EXPECT_FALSE(models->mushenModel->Update(Json("level 3")));
  // A bare JSON string has no fields to take, so both values remain as the previous answer left
  // them.
  EXPECT_EQ(models->mushenModel->level, 2);
  EXPECT_EQ(models->mushenModel->exp, 50);
}

TEST_F(MuShenPanelTest, TheRulesButtonOpensTheRulesPage) {
  Levels();
  SetAltar(1, 0);
  Start();
  UiObject screen = OpenAltar();
  ASSERT_TRUE(screen.Find("btnRule").Click());
  Shown(PANEL_ID::MuShenRulePanel);
  EXPECT_TRUE(Offerings().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
