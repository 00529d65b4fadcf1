// The feature-unlock popup: which rows a growth event matches, one card per row in table order,
// the card for each kind, the equipment picture at its own size, the skill views with their gaps,
// and a second event on the open popup.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/unlock/HeroSystemOpenCards.h"
#include "ui/hero/unlock/HeroSystemOpenPanel.h"

namespace Veyrun::Testing {
namespace {

// Name and description are built from the id, so a card's text tells which row it shows: id 12
// reads "功能12". Mind the argument order, with the id between rank and colour.
StaticHeroSystemOpenVo Row(int32_t level, int32_t id, int32_t color, int32_t xing, std::string icon = "") {
  StaticHeroSystemOpenVo row;
  row.level = level, row.id = id, row.color = color, row.xing = xing;
  row.name = "功能" + std::to_string(id), row.desc = "说明" + std::to_string(id), row.icon = std::move(icon);
  return row;
}

// Fixture for the popup: it gives each hero template four skills, fills a small skill table,
// provides one equipment picture and leaves the unlock table empty. Tests pass their rows straight
// to the popup through OpenWith, which keeps them alive and sets the screen that the other helpers
// search; only the lookup test fills the table itself.
class HeroSystemOpenTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kTemplate = 131;  // colour 3
  void SetUp() override {
    HeroScreensTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::HeroSystemOpenPanel));
    // The asset's text starts with the picture's width and height, 64 and 32, which the size test
    // expects to find on the widget.
    AddAsset("PicRes/equipIcon/wuqi01.tex", Assets::AssetKind::Texture, "64 32\nPIXELS");
    for (StaticHeroVo& row : tables->staticHeroPool->datapool)
      row.skillIdZhuDong = 501, row.skillIdBeiDong1 = 502, row.skillIdBeiDong2 = 503, row.skillIdShenQi = 504;
    auto skills = std::make_shared<StaticSkillPool>();
    // Four skills with three levels each, 12 rows in all. The name carries both keys, so "技能502-2"
    // on a card proves that skill 502 was looked up at level 2.
    for (int32_t id = 501; id <= 504; ++id)
      for (int32_t level = 1; level <= 3; ++level) {
        StaticSkillVo row;
        row.id = id, row.level = level, row.name = "技能" + std::to_string(id) + "-" + std::to_string(level);
        skills->datapool.push_back(row);
      }
    tables->staticSkillPool = skills;
    // The fixture and the tables share this pool, so rows a test puts into it later are seen by
    // both.
    opens = std::make_shared<StaticHeroSystemOpenPool>();
    tables->staticHeroSystemOpenPool = opens;
  }
  // The popup as its callers open it, configured in the completion callback.
  HeroSystemOpenPanel* OpenWith(HeroVo* hero, std::vector<StaticHeroSystemOpenVo> rows) {
    // The popup gets pointers to these rows and reads them again at later OK taps, so they must
    // outlive this call. Each set sits in its own shared vector, so when held grows the rows
    // themselves do not move.
    held.push_back(std::make_shared<std::vector<StaticHeroSystemOpenVo>>(std::move(rows)));
    std::vector<const StaticHeroSystemOpenVo*> list;
    for (const StaticHeroSystemOpenVo& row : *held.back()) list.push_back(&row);
    HeroSystemOpenPanel* popup = nullptr;
    // The callback writes to a local by reference, which works because the wait below keeps this
    // function running until it has been called. The pointer list is captured by value.
    ui->CreateAsync(PANEL_ID::HeroSystemOpenPanel, [&popup, hero, list](Engine::GameObject* go) {
      popup = go ? go->GetComponent<HeroSystemOpenPanel>() : nullptr;
      if (popup) popup->Create(hero, list);
    });
    // If no popup arrives, the check fails but the function goes on and returns null with an empty
    // screen, so callers assert on the result before using it.
    EXPECT_TRUE(RunUntil([&popup] { return popup != nullptr; }));
    RunFrames(1);
    screen = popup ? UiObject(popup->gameObject()) : UiObject();
    return popup;
  }
  bool IsOpen() const { return UIManager::Instance()->HadOpenPanel(PANEL_ID::HeroSystemOpenPanel); }
  // The names of the active cards.
  std::vector<std::string> ActiveCards() const {
    std::vector<std::string> names;
    // The names come in this fixed order, whatever order the rows have. Comparing with a single
    // name therefore also proves that the other three cards are hidden.
    for (const char* card : {"heroSystemOpenComponent", "heroSystemOpenEquipComponent",
                             "heroSystemOpenSkillOpenComponent", "heroSystemOpenSkillUpgradeComponent"})
      if (screen.Find(card).Active()) names.push_back(card);
    return names;
  }

  std::shared_ptr<StaticHeroSystemOpenPool> opens;
  std::vector<std::shared_ptr<std::vector<StaticHeroSystemOpenVo>>> held;
  UiObject screen;
};

// In a rank event (1) the row's rank must match and its star be equal or -1; in a star event (2)
// the star must match and the rank be equal or -1. Either way the hero's colour must be at least
// the row's. For a star event at rank 21, star 5, row 2 matches on both, row 3 by its open rank,
// and row 4 fails because it wants rank 30.
TEST_F(HeroSystemOpenTest, TheLookupMatchesByEventRankStarAndColour) {
  opens->datapool = {
      Row(21, 1, 3, -1),  // rank 21, any star, colour 3 up
      Row(21, 2, 1, 5),   // rank 21 at star 5 only
      Row(-1, 3, 1, 5),   // star 5 at any rank
      Row(30, 4, 1, 5),   // star 5 at rank 30 only
      Row(21, 5, 1, 6),   // star 6: a star event at star 5 ignores it even at rank 21
  };
  struct Case {
    int32_t type, level, xing, color;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {1, 21, 2, 2, {}},         // colour 2: the colour-3 row stays hidden
      {1, 21, 2, 3, {1}},        // shown from colour 3
      {1, 21, 2, 4, {1}},
      {1, 21, 5, 3, {1, 2}},     // in table order
      {2, 21, 5, 1, {2, 3}},     // a star event also takes a star row of its rank
      {2, 30, 5, 1, {3, 4}},
      {2, 21, 6, 1, {5}},
      {3, 21, 5, 9, {}},         // other events match nothing
  };
  for (const Case& c : cases) {
    std::vector<int32_t> ids;
    for (const StaticHeroSystemOpenVo* row : opens->GetStaticDataVo(c.type, c.level, c.xing, c.color)) ids.push_back(row->id);
    EXPECT_EQ(ids, c.ids) << c.type << " " << c.level << " " << c.xing << " " << c.color;
  }
}

// Ids 0 and 12 use the same card, so the handle found once serves both rows: the first OK refills
// the card in place and leaves the popup open.
TEST_F(HeroSystemOpenTest, TwoRowsShowTwoCardsInOrderAndTheSecondOKCloses) {
  auto hero = Own(1, kTemplate);
  Start();
  HeroSystemOpenPanel* popup = OpenWith(hero.get(), {Row(21, 0, 1, -1, "sys_a"), Row(21, 12, 1, -1, "sys_b")});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ActiveCards(), std::vector<std::string>{"heroSystemOpenComponent"});
  UiObject card = screen.Find("heroSystemOpenComponent");
  EXPECT_EQ(card.Find("txtOpen").Text(), "功能0");
  EXPECT_EQ(card.Find("txtDesc").Text(), "说明0");
  EXPECT_EQ(card.Find("imgSystem").SpriteName(), "sys_a");
  EXPECT_TRUE(card.Find("btnOK").Click());
  // Read directly after the tap, with no frame run, so the next row has to be filled in during the
  // tap itself.
  EXPECT_EQ(card.Find("txtOpen").Text(), "功能12");
  EXPECT_EQ(card.Find("imgSystem").SpriteName(), "sys_b");
  EXPECT_TRUE(IsOpen());
  card.Find("btnOK").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(); }));
}

// From 1 to 6 the odd ids use the upgrade card and the even ones the skill-open card, 7 to 9 use
// the equipment card, and the other ids tried here, including -1 and 0, fall to the plain card.
// All 13 rows go through one popup, one OK for each.
TEST_F(HeroSystemOpenTest, EachKindHasItsCard) {
  const std::pair<int32_t, const char*> kinds[] = {
      {-1, "heroSystemOpenComponent"},          {0, "heroSystemOpenComponent"},
      {1, "heroSystemOpenSkillUpgradeComponent"}, {2, "heroSystemOpenSkillOpenComponent"},
      {3, "heroSystemOpenSkillUpgradeComponent"}, {4, "heroSystemOpenSkillOpenComponent"},
      {5, "heroSystemOpenSkillUpgradeComponent"}, {6, "heroSystemOpenSkillOpenComponent"},
      {7, "heroSystemOpenEquipComponent"},        {8, "heroSystemOpenEquipComponent"},
      {9, "heroSystemOpenEquipComponent"},        {10, "heroSystemOpenComponent"},
      {12, "heroSystemOpenComponent"},
  };
  auto hero = Own(1, kTemplate);
  // The hero has an entry for each of the four skills, so no skill card in the run lacks its
  // skill.
  hero->skills = {{501, 2, true}, {502, 2, true}, {503, 2, true}, {504, 1, true}};
  Start();
  std::vector<StaticHeroSystemOpenVo> rows;
  // Each row carries the name of the picture added in SetUp, so the three equipment kinds have
  // something to load.
  for (const auto& [id, card] : kinds) rows.push_back(Row(21, id, 1, -1, "wuqi01"));
  ASSERT_NE(OpenWith(hero.get(), rows), nullptr);
  for (const auto& [id, card] : kinds) {
    EXPECT_EQ(ActiveCards(), std::vector<std::string>{card}) << id;
    // Each card has its own btnOK, so the path starts at the card that should be showing. The tap
    // on the last row closes the popup.
    screen.Find(std::string(card) + "/btnOK").Click();
    RunFrames(1);  // a card shown anew takes taps from its first frame
  }
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(); }));
}

TEST_F(HeroSystemOpenTest, TheEquipmentPictureTakesItsOwnPixelSize) {
  auto hero = Own(1, kTemplate);
  Start();
  HeroSystemOpenPanel* popup = OpenWith(hero.get(), {Row(21, 8, 1, -1, "wuqi01")});
  ASSERT_NE(popup, nullptr);
  Ui::Texture* img = popup->heroSystemOpenEquipComponent.Get()->imgEquip.Get();
  // The picture is loaded after the card is shown, so its path and size are read only once the
  // texture name is set.
  ASSERT_TRUE(RunUntil([img] { return !img->mainTexture.empty(); }));
  EXPECT_EQ(img->mainTexture, "PicRes/equipIcon/wuqi01");
  EXPECT_EQ(img->width, 64);
  EXPECT_EQ(img->height, 32);
  // One picture was loaded, so the card holds exactly one asset handle.
  EXPECT_EQ(popup->heroSystemOpenEquipComponent.Get()->assetHandles.size(), 1u);
  EXPECT_EQ(screen.Find("heroSystemOpenEquipComponent/txtOpen").Text(), "功能8");
}

// The row's id picks the skill, and the hero's own entry gives its level. The upgrade card shows
// the level before and the present one, so skill 501 at level 3 reads 501-2 and 501-3. A view with
// nothing to show is hidden, while the card and its texts stay.
TEST_F(HeroSystemOpenTest, SkillCardsShowTheSkillAndHideWhatTheHeroLacks) {
  struct Case {
    int32_t id;
    std::vector<SkillLevelVo> skills;
    std::string info1, info2;  // "" hidden; the skill-open card has only the second
  };
  const Case cases[] = {
      {2, {{502, 2, true}}, "", "技能502-2"},
      {6, {{504, 1, true}}, "", "技能504-1"},
      {4, {{502, 2, true}}, "", ""},                   // no entry of the second passive
      {1, {{501, 3, true}}, "技能501-2", "技能501-3"},
      {5, {{503, 1, true}}, "", "技能503-1"},           // level 1 has no level before it
      {3, {}, "", ""},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto hero = Own(c.id + 10, kTemplate);
    hero->skills = c.skills;
    log->Clear();
    HeroSystemOpenPanel* popup = OpenWith(hero.get(), {Row(21, c.id, 1, -1)});
    ASSERT_NE(popup, nullptr);
    // Telling the cards apart by odd and even holds only for ids 1 to 6, which are the ones used
    // here.
    const bool upgrade = c.id % 2 == 1;
    const std::string card = upgrade ? "heroSystemOpenSkillUpgradeComponent" : "heroSystemOpenSkillOpenComponent";
    EXPECT_EQ(screen.Find(card + "/txtOpen").Text(), "功能" + std::to_string(c.id)) << "the texts always show";
    // A hidden view gives an empty string, the same value the case table uses for it, so one
    // comparison covers both visibility and text.
    auto shown = [this, &card](const std::string& view) {
      UiObject info = screen.Find(card + "/" + view + "/HeroSingleSkillInfoPanel");
      return info.Active() ? info.Find("content/txtName").Text() : std::string();
    };
    if (upgrade) {
      EXPECT_EQ(shown("skillInfo1"), c.info1);
    }
    EXPECT_EQ(shown(upgrade ? "skillInfo2" : "skillInfo"), c.info2);
    if (c.skills.empty()) {
      EXPECT_TRUE(log->Contains("has no skill"));
    }
    ui->Destroy(PANEL_ID::HeroSystemOpenPanel);
    // The popup must be gone before the next round, because a request while it is still open gets
    // the same popup back instead of a new one. The wait also ends before this round's hero is
    // released.
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(); }));
  }
}

// The first event leaves rows 10 and 11 waiting behind row 0. The second event drops them and
// shows row 12 at once, so a single OK is enough to close the popup.
TEST_F(HeroSystemOpenTest, ASecondEventReplacesTheHeroAndTheRowsLeft) {
  auto first = Own(1, kTemplate);
  auto second = Own(2, kTemplate);
  Start();
  HeroSystemOpenPanel* popup = OpenWith(first.get(), {Row(21, 0, 1, -1), Row(21, 10, 1, -1), Row(21, 11, 1, -1)});
  ASSERT_NE(popup, nullptr);
  HeroSystemOpenPanel* again = OpenWith(second.get(), {Row(22, 12, 1, -1)});
  EXPECT_EQ(again, popup) << "the open popup is handed back";
  EXPECT_EQ(popup->heroVo, second.get());
  // The list holds only the rows still to come; the one on screen has already been taken out, so
  // one new row leaves it empty.
  EXPECT_TRUE(popup->list.empty());
  EXPECT_EQ(screen.Find("heroSystemOpenComponent/txtOpen").Text(), "功能12");
  screen.Find("heroSystemOpenComponent/btnOK").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(); }));
}

TEST_F(HeroSystemOpenTest, CardsDump) {
  auto hero = Own(1, kTemplate);
  // At level 2 the skill also has a level before it, so both views of the upgrade card are filled
  // in the dump.
  hero->skills = {{501, 2, true}};
  Start();
  ASSERT_NE(OpenWith(hero.get(), {Row(21, 1, 1, -1), Row(21, 7, 1, -1, "wuqi01")}), nullptr);
  // Recorded from the popup's own output: it only detects change; the texts are pinned above.
  ExpectDump(screen, "HeroSystemOpenPanel-skill-upgrade.txt");
  screen.Find("heroSystemOpenSkillUpgradeComponent/btnOK").Click();
  Ui::Texture* img = screen.Find("heroSystemOpenEquipComponent/imgEquip").get()->GetComponent<Ui::Texture>();
  // The dump must wait for the picture, or its content would depend on how far loading had got.
  ASSERT_TRUE(RunUntil([img] { return !img->mainTexture.empty(); }));
  ExpectDump(screen, "HeroSystemOpenPanel-equipment.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
