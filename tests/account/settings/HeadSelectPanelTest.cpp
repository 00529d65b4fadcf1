// The avatar picker over a small hero table and the login's heroes: rows of five with the main
// character first, colour for what can be picked, and the pick reaching the logic-server
// stand-in as request 245.

#include <memory>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/settings/HeadSelectPanel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Sets up thirteen heroes that can be listed, the main character and twelve of the codex, plus one
// that must stay out. The picker is read at two levels: Rows looks at the data of the list, while
// Bar and Cell reach the objects on screen, which may come some frames later.
class HeadSelectPanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    // The real picker in place of the recording one the settings tests open.
    ASSERT_TRUE(Prefab::Register(HeadSelectPanel::kPrefabPath, HeadSelectPanel::Describe()));
    UsePrefab(HeadIconBar::kPrefabPath);
    // The fixture and the tables share this pool, so a test can still change a hero before it
    // opens the picker.
    heroes = std::make_shared<StaticHeroPool>();
    tables->staticHeroPool = heroes;
    AddHero(1, "zhujue", false);
    // Hero 105 has no icon name at all, which is a different case from an icon whose texture is
    // missing.
    for (int32_t id = 101; id <= 112; ++id) AddHero(id, id == 105 ? "" : "h" + std::to_string(id), true);
    AddHero(200, "h200", false);  // not in the codex hall
    // Only these four have a texture in the package. The others with an icon name, such as 104,
    // find nothing to load.
    for (int32_t id : {1, 101, 102, 103})
      AddAsset("PicRes/heroIcon/" + (id == 1 ? std::string("zhujue") : "h" + std::to_string(id)) + "_tx.tex",
               Assets::AssetKind::Texture, "4 2\nPIXELS");
    // The two owned heroes differ in their portrait: 102 has one, 105 does not.
    Own(102);
    Own(105);
    Start();
  }
  void AddHero(int32_t id, const std::string& icon, bool codex) {
    StaticHeroVo hero;
    hero.id = id;
    hero.icon = icon;
    hero.ifTuJianGuan = codex;
    heroes->datapool.push_back(hero);
  }
  void Own(int32_t templateId) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId;
    models().heroModel->heros.push_back(hero);
  }
  HeadSelectPanel* Picker() {
    picker = OpenScreen<HeadSelectPanel>(PANEL_ID::HeadSelectPanel);
    return picker;
  }
  // Each row's template ids as the list holds them.
  std::vector<std::vector<int32_t>> Rows() const {
    std::vector<std::vector<int32_t>> rows;
    for (const auto& record : picker->myscroller->datas) {
      std::vector<int32_t> ids;
      // A record of another kind gives an empty row and a null hero gives -1, so either shows up
      // in the comparison.
      if (const auto* group = record->data.As<HeadIconGroup>())
        for (const StaticHeroVo* vo : *group) ids.push_back(vo ? vo->id : -1);
      rows.push_back(ids);
    }
    return rows;
  }
  HeadIconBar* Bar(int index) {
    HeadIconBar* bar = nullptr;
    // Waits for the list to create the bar; still null if it never does.
    RunUntil([&] { return (bar = dynamic_cast<HeadIconBar*>(picker->myscroller->GetBar(index))) != nullptr; });
    RunFrames(1);  // its cells' first frame
    return bar;
  }
  HeadIconCell* Cell(int row, int column) {
    HeadIconBar* bar = Bar(row);
    // The column is not checked and has to be below kPerRow.
    return bar ? bar->cells[column].Get() : nullptr;
  }

  std::shared_ptr<StaticHeroPool> heroes;
  HeadSelectPanel* picker = nullptr;
};

// The main character and twelve codex heroes make 13, so the rows hold 5, 5 and 3. The last bar
// still has five cells, and the two without a hero must be hidden.
TEST_F(HeadSelectPanelTest, RowsOfFiveStartWithTheMainCharacterAndHideTheRest) {
  ASSERT_NE(Picker(), nullptr);
  EXPECT_EQ(Rows(),
            (std::vector<std::vector<int32_t>>{{1, 101, 102, 103, 104}, {105, 106, 107, 108, 109}, {110, 111, 112}}));
  HeadIconBar* last = Bar(2);
  ASSERT_NE(last, nullptr);
  for (int column = 0; column < HeadSelectPanel::kPerRow; ++column)
    EXPECT_EQ(last->cells[column]->gameObject()->activeSelf(), column < 3) << column;
}

TEST_F(HeadSelectPanelTest, OwnedHeroesAndTheMainCharacterShowInColour) {
  ASSERT_NE(Picker(), nullptr);
  struct Case {
    int row, column;
    int32_t id;
    bool active;
    std::string texture;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, true, "PicRes/heroIcon/zhujue_tx"},
      {0, 1, 101, false, "PicRes/heroIcon/h101_tx"},
      {0, 2, 102, true, "PicRes/heroIcon/h102_tx"},
      {1, 0, 105, true, ""},   // owned, without an icon
      {0, 4, 104, false, ""},  // its portrait is missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HeadIconCell* cell = Cell(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->staticHeroVo, nullptr);
    EXPECT_EQ(cell->staticHeroVo->id, c.id);
    EXPECT_EQ(cell->active, c.active);
    // White shows the portrait as it is; black turns it into a silhouette.
    const Engine::Color tint = c.active ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    EXPECT_TRUE(cell->imgIcon->color == tint);
    // The portrait loads over some frames. The result of the wait is not used, because the
    // comparison below reports a texture that did not arrive.
    if (!c.texture.empty()) RunUntil([&] { return cell->imgIcon->mainTexture == c.texture; }, 30);
    EXPECT_EQ(cell->imgIcon->mainTexture, c.texture);
  }
}

// Clicks a hero that is not owned and then one that is, on the same open picker, so the single
// request at the end also shows that the first click sent nothing.
TEST_F(HeadSelectPanelTest, ASilhouetteSendsNothingAndAnOwnedPortraitSendsItAndCloses) {
  // Without a connection the pick would have no server to reach.
  Connect();
  ASSERT_NE(Picker(), nullptr);
  HeadIconCell* silhouette = Cell(0, 1);
  ASSERT_NE(silhouette, nullptr);
  ASSERT_TRUE(UiObject(silhouette->gameObject()).Click());
  RunFrames(5);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::HeadSelectPanel));

  HeadIconCell* owned = Cell(0, 2);
  ASSERT_NE(owned, nullptr);
  ASSERT_TRUE(UiObject(owned->gameObject()).Click());
  // The picker is already closed within the click, before the server has received anything.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HeadSelectPanel));
  ASSERT_TRUE(AwaitReceived(245, 1));
  const std::vector<Json> sent = Received(245);
  // Exactly one: a request from the silhouette would make it two.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value("templateId", -1), 102);
}

TEST_F(HeadSelectPanelTest, TheMainCharacterAsACodexHeroIsListedTwice) {
  // SetUp adds the main character first, so index 0 is hero 1.
  heroes->datapool[0].ifTuJianGuan = true;
  ASSERT_NE(Picker(), nullptr);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The main character is placed first whatever its codex flag, and the flag lists it again in
  // table order. That makes 14 entries in rows of 5, 5 and 4, with the rest moved on by one.
  EXPECT_EQ(rows[0], (std::vector<int32_t>{1, 1, 101, 102, 103}));
  EXPECT_EQ(rows[2], (std::vector<int32_t>{109, 110, 111, 112}));
}

}  // namespace
}  // namespace Veyrun::Testing
