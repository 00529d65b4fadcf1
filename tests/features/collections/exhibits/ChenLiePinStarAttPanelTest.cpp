// The tier list of a set: the row template by the members' state, the requirement as an owned
// count or as stars (gold up to five, red beyond, never more than the row's sprites), and the
// bonus accumulated up to each tier; its start leaves the started mark unset.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/exhibits/ExhibitSetScreensFixture.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

class ChenLiePinStarAttPanelTest : public ExhibitSetScreensTest {
 protected:
  UiObject OpenList(int32_t set) {
    UiObject screen = Open(PANEL_ID::ChenLiePinStarAttPanel);
    if (auto* panel = List()) panel->Create(UpdatedSet(set));
    RunFrames(3);
    return screen;
  }
  ChenLiePinStarAttPanel* List() const { return Screen<ChenLiePinStarAttPanel>(PANEL_ID::ChenLiePinStarAttPanel); }
  std::vector<std::string> Templates() const {
    std::vector<std::string> out;
    for (const auto& record : List()->scrollView->datas) out.push_back(record->path);
    return out;
  }
  ChenLiePinStarAttBar* Row(int index) const {
    return dynamic_cast<ChenLiePinStarAttBar*>(List()->scrollView->GetBar(index));
  }
  static std::vector<std::string> Sprites(const ChenLiePinStarAttBar& row) {
    std::vector<std::string> out;
    for (const auto& s : row.imgStar) out.push_back(s->spriteName);
    return out;
  }
};

constexpr const char* kNow = ChenLiePinStarAttBar::kNowPath;
constexpr const char* kPassed = ChenLiePinStarAttBar::kActivePath;
constexpr const char* kAhead = ChenLiePinStarAttBar::kInactivePath;

TEST_F(ChenLiePinStarAttPanelTest, EachTierTakesTheTemplateOfItsState) {
  struct Case {
    const char* name;
    std::vector<int32_t> levels;  // star levels of 601.. owned, in order
    std::vector<std::string> templates;
  };
  // The tiers are at levels 0, 3 and 6.
  const std::vector<Case> cases = {
      {"one member missing", {6, 6, 6}, {kAhead, kAhead, kAhead}},
      {"every member exactly at level 3", {3, 3, 3, 3}, {kPassed, kNow, kAhead}},
      {"the lowest member decides", {6, 5, 6, 6}, {kPassed, kPassed, kAhead}},
      {"every member at level 0", {0, 0, 0, 0}, {kNow, kAhead, kAhead}},
      {"every member at the top", {6, 6, 6, 6}, {kPassed, kPassed, kNow}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->chenLiePinModel->chenliepin.clear();
    for (size_t i = 0; i < c.levels.size(); ++i) Own(601 + static_cast<int32_t>(i), c.levels[i]);
    OpenList(kSet4);
    EXPECT_EQ(Templates(), c.templates);
    ui->Destroy(PANEL_ID::ChenLiePinStarAttPanel);
    RunFrames(60);
  }
}

TEST_F(ChenLiePinStarAttPanelTest, RowsShowTheRequirementAndTheBonusUpToTheirTier) {
  for (int32_t id : {601, 602, 603}) Own(id, 3);
  Start();
  UiObject screen = OpenList(kSet4);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(List()->ifSart) << "the start hook skips the base start";
  ASSERT_TRUE(Row(0) && Row(1) && Row(2));
  // The collection tier: the owned count.
  EXPECT_TRUE(Row(0)->groupJiHuo->activeSelf());
  EXPECT_FALSE(Row(0)->groupXing->activeSelf());
  EXPECT_EQ(Row(0)->txtOwnNum->text, "3/4");
  EXPECT_EQ(Row(0)->txtAtt->text, AITool::GetAttribute(kAttack, 5, "+"));
  // Level 3 is star 1: one gold sprite; attack 5 + 10 merged.
  EXPECT_FALSE(Row(1)->groupJiHuo->activeSelf());
  EXPECT_EQ(Sprites(*Row(1)),
            (std::vector<std::string>{"TY_xingjin", "TY_xinghui", "TY_xinghui", "TY_xinghui", "TY_xinghui"}));
  EXPECT_EQ(Row(1)->txtAtt->text, AITool::GetAttribute(kAttack, 15, "+") + "，" + AITool::GetAttribute(kHp, 50, "+"));
  // Level 6 is star 7: sprites 1 and 2 red, 3 to 5 gold; every tier's bonus summed.
  EXPECT_EQ(Sprites(*Row(2)),
            (std::vector<std::string>{"TY_xinghong", "TY_xinghong", "TY_xingjin", "TY_xingjin", "TY_xingjin"}));
  EXPECT_EQ(Row(2)->txtAtt->text, AITool::GetAttribute(kAttack, 15, "+") + "，" + AITool::GetAttribute(kHp, 150, "+"));
  // Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
  // templates, sprites and texts above are pinned by hand.
  ExpectDump(screen.Find("scrollView"), "features/collections/ChenLiePinStarAttPanel-three-owned.txt");
}

TEST_F(ChenLiePinStarAttPanelTest, ATierAtLevelOneIsAStarTier) {
  std::vector<int32_t> eight;
  for (int32_t id = 701; id <= 708; ++id) eight.push_back(id);
  AddTier(kSet8, eight, 1, 0, {AttributeVo(kHp, 10)});
  for (int32_t id : eight) Own(id, 0);
  Start();
  OpenList(kSet8);
  ASSERT_TRUE(Row(0) && Row(1));
  EXPECT_TRUE(Row(0)->groupJiHuo->activeSelf());
  EXPECT_FALSE(Row(1)->groupJiHuo->activeSelf());
  EXPECT_TRUE(Row(1)->groupXing->activeSelf());
}

TEST_F(ChenLiePinStarAttPanelTest, StarsBeyondTheRowsSpritesAreNotDrawn) {
  // A row authored with three sprites, given the star-7 tier.
  Prefab::Node narrow = ChenLiePinStarAttBar::Describe("narrow", "", 3);
  Start();
  Engine::GameObject* made = Prefab::Build::Tree("narrow", narrow, ui->gameObject()->transform());
  ASSERT_TRUE(made);
  auto* row = made->GetComponent<ChenLiePinStarAttBar>();
  for (int32_t id : {601, 602, 603, 604}) Own(id, 6);
  ChenLiePinStarAttRow data{UpdatedSet(kSet4), ChenLiePinSetTiers(kSet4)};
  row->InitIndex(2);
  row->Create(Payload::Of(data));
  EXPECT_EQ(Sprites(*row), (std::vector<std::string>{"TY_xinghong", "TY_xinghong", "TY_xingjin"}));
  EXPECT_EQ(row->txtAtt->text, AITool::GetAttribute(kAttack, 15, "+") + "，" + AITool::GetAttribute(kHp, 150, "+"));
}

TEST_F(ChenLiePinStarAttPanelTest, ARowWithoutItsTierIsLoggedAndLeftAsItWas) {
  Start();
  Engine::GameObject* made =
      Prefab::Build::Tree("row", ChenLiePinStarAttBar::Describe("row", ""), ui->gameObject()->transform());
  auto* row = made->GetComponent<ChenLiePinStarAttBar>();
  ChenLiePinStarAttRow data{UpdatedSet(kSet4), ChenLiePinSetTiers(kSet4)};
  row->InitIndex(7);
  row->Create(Payload::Of(data));
  row->InitIndex(0);
  row->Create(Payload::Of(std::string("no row")));
  EXPECT_EQ(log->Count("has no set or no tier of its own"), 2u);
  EXPECT_EQ(row->txtAtt->text, "");
}

}  // namespace
}  // namespace Veyrun::Testing
