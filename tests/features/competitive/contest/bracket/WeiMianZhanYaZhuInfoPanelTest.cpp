// The match lineup: nothing until the match's answer, one team of both players at a time, heroes
// by formation cell, main skills with their own pictures, the tabs, and the hero view on a tap.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/info/HeroChaKanPanel.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanYaZhuInfoPanel;

// Seeds a match into the bracket model, opens the lineup on it, answers its request and reads back
// what the cells, skill slots and labels show. OpenLineup does the first two steps; the panel
// draws only when the test sends the match a second time as the answer. Cells and Pictures flatten
// the widgets into plain lists so that a whole row is compared at once, with a placeholder keeping
// the position of an empty slot. OpenLineup also sets the panel pointer that ClickTab and the
// checks use, so it has to run first.
class WeiMianZhanYaZhuInfoPanelTest : public WeiMianZhanSupportTest {
 protected:
  // The match goes into the model before the panel opens, because MatchVo looks it up there by the
  // index taken from the Json. This first response only fills the model; it does not count as the
  // panel's answer.
  P* OpenLineup(Json match) {
    const int32_t index = match["j"];
    RespondBracket({match});
    auto vo = MatchVo(index);
    panel = OpenWith<P>(PANEL_ID::WeiMianZhanYaZhuInfoPanel, [vo](P& p) { p.Create(vo); });
    return panel;
  }
  // The hero index each cell icon shows, 0 for none, up to `count` cells.
  static std::vector<int32_t> Cells(const std::vector<Engine::Ref<HeroIcon>>& icons, size_t count) {
    std::vector<int32_t> out;
    // Stops at the shorter of count and the icon list, so a result shorter than count means that
    // icons are missing, while a 0 means an icon without a hero.
    for (size_t i = 0; i < count && i < icons.size(); ++i)
      out.push_back(icons[i].Get() && icons[i]->heroVo.Get() ? icons[i]->heroVo->index : 0);
    return out;
  }
  static std::vector<std::string> Pictures(const std::vector<Engine::Ref<Ui::Texture>>& slots) {
    std::vector<std::string> out;
    // A hidden slot reads as "-" whatever texture it still holds, so a leftover picture under an
    // inactive object is not taken for a shown one.
    for (const auto& slot : slots) out.push_back(slot->gameObject()->activeSelf() ? slot->mainTexture : "-");
    return out;
  }
  // Teams count from 1 and the tab buttons from 0: team 3 is selects[2].
  bool ClickTab(int32_t team) { return UiObject(panel->selectGroup->selects[team - 1]->gameObject()).Click(); }
  P* panel = nullptr;
};

TEST_F(WeiMianZhanYaZhuInfoPanelTest, NothingIsShownUntilTheMatchArrives) {
  Start();
  // Drops what Start sent, so that the single request counted below can only come from the
  // opening.
  sent.clear();
  ASSERT_NE(OpenLineup(Match(40, 16)), nullptr);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanBiWuPacket::GETONEDATA);
  EXPECT_EQ(asked[0].value("index", 0), 40);
  EXPECT_EQ(asked[0].value("rank", 0), 16);
  EXPECT_FALSE(UiObject(panel->objView.Get()).Active());
  RespondBracket({Match(40, 16)});
  EXPECT_TRUE(UiObject(panel->objView.Get()).Active());
  EXPECT_EQ(panel->nowTeam, 1);
  EXPECT_EQ(panel->txtName1->text, "甲");
  EXPECT_EQ(panel->txtZhanLi1->text, "1000");
  EXPECT_EQ(Cells(panel->heroIconBuZhen1, 3), (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(WeiMianZhanYaZhuInfoPanelTest, CellsKeepTheirPlacesAndShortListsLeaveTheRestEmpty) {
  Start();
  // Cell 1 names a hero the card does not hold; the list is shorter than the icons.
  Json first = Card("p1", "甲", {1, 2}, {{{1, 99, 0, 2}, {}, 10}});
  ASSERT_NE(OpenLineup(Match(40, 16, 0, 0, 0, 0, first)), nullptr);
  RespondBracket({Match(40, 16, 0, 0, 0, 0, first)});
  // Traced from {1, 99, 0, 2}: 1 is held, 99 is not among the card's heroes {1, 2} and reads 0, 0
  // is an empty cell, and 2 stays in the fourth place instead of moving up. Cells five and six are
  // beyond the list and read 0.
  EXPECT_EQ(Cells(panel->heroIconBuZhen1, 6), (std::vector<int32_t>{1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(Cells(panel->heroIconBuZhen1, P::kCells).size(), static_cast<size_t>(P::kCells));
}

TEST_F(WeiMianZhanYaZhuInfoPanelTest, SkillIconsFollowTheTeamsSkillsAndRows) {
  struct Case {
    std::vector<int32_t> skills;
    std::vector<std::string> shown;
  };
  Start();
  // The second case shows that a skill without a picture leaves its own slot empty and the next
  // skill keeps the second slot. The third clears all three.
  for (const Case& c : {Case{{60001, 60002}, {"PicRes/skillIcon/s60001", "PicRes/skillIcon/s60002", "-"}},
                        Case{{77777, 60003}, {"-", "PicRes/skillIcon/s60003", "-"}},
                        Case{{}, {"-", "-", "-"}}}) {
    SCOPED_TRACE(c.skills.size());
    Json first = Card("p1", "甲", {1}, {{{1}, c.skills, 10}});
    ASSERT_NE(OpenLineup(Match(40, 16, 0, 0, 0, 0, first)), nullptr);
    RespondBracket({Match(40, 16, 0, 0, 0, 0, first)});
    // Polls up to a bound because the pictures load over several frames, and prints the slots as
    // they stood when it gives up.
    ASSERT_TRUE(RunUntil([&] { return Pictures(panel->imgSkills1) == c.shown; }, 120)) << ::testing::PrintToString(Pictures(panel->imgSkills1));
    ui->DestroyInt(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
    RunFrames(30);
  }
}

TEST_F(WeiMianZhanYaZhuInfoPanelTest, ATabRedrawsBothPlayersAndLateLoadsNeverLandInTheWrongTeam) {
  Start();
  ASSERT_NE(OpenLineup(Match(40, 16)), nullptr);
  Respond(Bracket({Match(40, 16)}));
  RunFrames(1);
  // Team 1's pictures are still loading when team 3 is chosen.
  ASSERT_TRUE(ClickTab(3));
  // No frame runs between the tap and these checks, so the team number, powers and cells must
  // change within the click itself. Only the skill pictures need the 60 frames that follow.
  EXPECT_EQ(panel->nowTeam, 3);
  EXPECT_EQ(panel->txtZhanLi1->text, "3000");
  EXPECT_EQ(panel->txtZhanLi2->text, "3000");
  EXPECT_EQ(Cells(panel->heroIconBuZhen1, 2), (std::vector<int32_t>{5, 6}));
  // The second player's heroes are numbered ten above the first's, so a redraw that filled both
  // sides from one card would show here.
  EXPECT_EQ(Cells(panel->heroIconBuZhen2, 2), (std::vector<int32_t>{15, 16}));
  RunFrames(60);
  EXPECT_EQ(Pictures(panel->imgSkills1), (std::vector<std::string>{"PicRes/skillIcon/s60003", "-", "-"}));
  EXPECT_EQ(Pictures(panel->imgSkills2), (std::vector<std::string>{"PicRes/skillIcon/s60003", "-", "-"}));
  ASSERT_TRUE(ClickTab(2));
  EXPECT_EQ(Cells(panel->heroIconBuZhen1, 2), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(Cells(panel->heroIconBuZhen2, 2), (std::vector<int32_t>{13, 14}));
  RunFrames(60);
  EXPECT_EQ(Pictures(panel->imgSkills2), (std::vector<std::string>{"PicRes/skillIcon/s60002", "-", "-"}));
}

TEST_F(WeiMianZhanYaZhuInfoPanelTest, AHeroTapOpensTheReadOnlyHeroView) {
  Start();
  ASSERT_NE(OpenLineup(Match(40, 16)), nullptr);
  RespondBracket({Match(40, 16)});
  RunFrames(15);
  // Position 1 is the second cell of the second player's first team, which holds hero 12. The
  // first player has hero 2 there, so a mixed-up side would fail the index check.
  ASSERT_TRUE(Ui::Events::Click(panel->heroIconBuZhen2[1]->gameObject()));
  ASSERT_TRUE(WeiMianZhanScreensTest::Shown(PANEL_ID::HeroChaKanPanel));
  auto* view = ui->GetPanelComponentById<HeroChaKanPanel>(PANEL_ID::HeroChaKanPanel);
  ASSERT_NE(view->heroVo.Get(), nullptr);
  EXPECT_EQ(view->heroVo->index, 12);
}

}  // namespace
}  // namespace Veyrun::Testing
