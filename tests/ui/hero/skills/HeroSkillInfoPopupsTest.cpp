// The skill info popup (1006) with its level rows, and the single skill bubble (1005): levels
// reached or locked, sprites by kind, frame heights, kind sprites by owner, the level line and
// the close on any other panel's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tools/UITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/hero/skills/HeroSkillEffectBar.h"
#include "ui/hero/skills/HeroSkillInfoPanel.h"
#include "ui/hero/skills/HeroSkillsFixture.h"

namespace Veyrun::Testing {
namespace {

// Background tints of a level row: white once the level is reached, black while it is locked. The
// sprite stays the same either way, so the tint carries the difference.
const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kBlack{0, 0, 0, 1};

// Each test opens its panel through Info or Single, which keep the handle in a member. The tests
// can then dump the panel or ask whether its object still exists.
class HeroSkillInfoPopupsTest : public HeroSkillsTest {
 protected:
  // Opens the popup and fills it by hand. The static row passed is the level 1 row whatever the
  // record says, so the level shown can only come from the record. The result is null if the panel
  // did not open, so callers assert on it before use.
  HeroSkillInfoPanel* Info(const std::shared_ptr<HeroVo>& hero, std::optional<SkillLevelVo> record, int32_t skillId,
                           int32_t kind, size_t rows) {
    info = Open(PANEL_ID::HeroSkillInfoPanel);
    auto* panel = info ? info.get()->GetComponent<HeroSkillInfoPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->Create(hero.get(), record, tables->staticSkillPool->GetStaticDataVo(skillId, 1), kind);
    // Callers index the bars straight after this call, so it waits until the expected number
    // exists: 5 for skill 102, 3 for skill 101, one for each level in the skill table.
    EXPECT_TRUE(RunUntil([panel, rows] { return panel->bars.size() == rows; }));
    return panel;
  }
  // Opens the bubble and runs one frame, but does not fill it. The caller chooses between Create
  // and CreateEnemy, because the owner is what the tests vary.
  HeroSingleSkillInfoPanel* Single() {
    single = Open(PANEL_ID::HeroSingleSkillInfoPanel);
    RunFrames(1);
    return single ? single.get()->GetComponent<HeroSingleSkillInfoPanel>() : nullptr;
  }
  const StaticSkillVo* Row(int32_t id, int32_t level) const {
    return tables->staticSkillPool->GetStaticDataVo(id, level);
  }
  void SetUp() override {
    HeroSkillsTest::SetUp();
    // The battle screens register it; the hero screens alone do not.
    AddScreen(PANEL_ID::HeroSingleSkillInfoPanel, HeroSingleSkillInfoPanel::Describe());
  }
  UiObject info, single;
};

TEST_F(HeroSkillInfoPopupsTest, APassiveOpenAtLevelTwoShowsTwoReachedAndThreeLockedRows) {
  Start();
  auto hero = Hero(1, kA, {Rec(102, 2)});
  HeroSkillInfoPanel* panel = Info(hero, Rec(102, 2), 102, 1, 5);
  ASSERT_NE(panel, nullptr);
  // The level is the record's (2), while the name below comes from the level 1 row and so ends in
  // "-1".
  EXPECT_EQ(panel->txtLevel.Get()->text, "等级2");
  EXPECT_EQ(panel->txtName.Get()->text, "技102-1");
  // Running height of the bars above the current one. Bar i must sit at minus this sum, and the
  // final sum gives the heights of both containers.
  int sum = 0;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    HeroSkillEffectBar* bar = panel->bars[i].Get();
    // The index is zero-based, so i = 0 and 1 are levels 1 and 2, the two that the record has
    // reached.
    const bool reached = i < 2;
    EXPECT_EQ(bar->txtLevel.Get()->text, "等级" + std::to_string(i + 1));
    EXPECT_EQ(bar->imgBg.Get()->spriteName, "JINENG_24");
    EXPECT_EQ(bar->imgBg.Get()->color, reached ? kWhite : kBlack);
    EXPECT_EQ(bar->txtTitle.Get()->color, reached ? bar->beidongColor : bar->colorGrey);
    EXPECT_EQ(bar->txtUnlock.Get()->gameObject()->activeSelf(), !reached);
    // A locked row uses grey for both the sentence and the number, so the two colour tags are
    // equal there.
    const std::string c1 = UITool::ColorHex(reached ? bar->beidongColor : bar->colorGrey);
    const std::string c2 = UITool::ColorHex(reached ? bar->colorGreen : bar->colorGrey);
    const std::string value = std::to_string(10 * (i + 1));
    // The first row uses desc, with # replaced by the third part of descParam ("0|0|10" gives 10).
    // Later rows use nextDesc, whose empty [] receives the number's colour: level 3 reads 提升至,
    // then 30. Both forms are wrapped in the row's own colour.
    EXPECT_EQ(bar->txtDesc.Get()->text, i == 0 ? "[" + c1 + "]造成[" + c2 + "]" + value + "[-]点伤害[-]"
                                               : "[" + c1 + "]提升至[" + c2 + "]" + value + "[-][-]");
    if (!reached) {
      // Level L asks for star level 3(L−1): L−1 stars.
      EXPECT_EQ(bar->txtUnlock.Get()->text, "(伙伴" + std::to_string(i) + "星解锁)");
      const float descY = bar->txtDesc.Get()->transform()->localPosition().y;
      // The unlock line hangs 3 units under the description, whose height depends on its text, so
      // the position is derived and not fixed.
      EXPECT_FLOAT_EQ(bar->txtUnlock.Get()->transform()->localPosition().y,
                      descY - static_cast<float>(bar->txtDesc.Get()->height) - 3);
    }
    // A locked row is taller by its unlock line and the same gap of 3. A reached row must not
    // reserve that space, or the bars below would sit too low.
    const int text = bar->txtDesc.Get()->height + (reached ? 0 : bar->txtUnlock.Get()->height + 3);
    EXPECT_EQ(bar->uiWidget.Get()->height, text + bar->baseHeight);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, static_cast<float>(-sum));
    sum += bar->uiWidget.Get()->height;
  }
  // Both frames grow with the rows: the effect area adds a fixed 20 to their sum and the whole
  // window a fixed 232. A change to the bar layout moves both by the same amount.
  EXPECT_EQ(panel->tsSkillEffect.Get()->height, sum + 20);
  EXPECT_EQ(panel->widgetContainer.Get()->height, sum + 232);
  EXPECT_FALSE(panel->ifSart) << "never marked as started";
  // Recorded from the popup's own output: it only detects change; the values are pinned above.
  ExpectDump(info, "hero/HeroSkillInfoPanel-passive-level2.txt");
}

TEST_F(HeroSkillInfoPopupsTest, TheLevelLineAndLocksFollowTheRecord) {
  struct Case {
    const char* name;
    // With no record the popup reads level 1 and every row counts as reached. A closed record
    // reads level 0 and locks every row, even though it carries level 3.
    std::optional<SkillLevelVo> record;
    std::string level;
    bool allReached;
  };
  const Case cases[] = {
      {"no record", std::nullopt, "等级1", true},
      {"closed record", Rec(101, 3, false), "等级0", false},
  };
  Start();
  // The hero owns no skill records here, so the state on screen can only come from the record
  // handed to the popup.
  auto hero = Hero(1, kA, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroSkillInfoPanel* panel = Info(hero, c.record, 101, 0, 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtLevel.Get()->text, c.level);
    for (const auto& ref : panel->bars) {
      HeroSkillEffectBar* bar = ref.Get();
      EXPECT_EQ(bar->txtUnlock.Get()->gameObject()->activeSelf(), !c.allReached);
      EXPECT_EQ(bar->txtTitle.Get()->color, c.allReached ? bar->zhudongColor : bar->colorGrey);
      EXPECT_EQ(bar->imgBg.Get()->spriteName, "JINENG_23");
    }
    // The popup is destroyed and given 60 frames to go before the next case. A leftover popup
    // would already have its three bars, and the wait in Info would be met by the old rows.
    ui->DestroyInt(PANEL_ID::HeroSkillInfoPanel);
    RunFrames(60);
  }
}

TEST_F(HeroSkillInfoPopupsTest, SpritesFollowTheKind) {
  struct Case {
    int32_t kind;
    std::string bg, type;
  };
  // Kinds 0 and 3 share a background but differ in the type sprite; kinds 1 and 2 look the same.
  // Skill 101 is used throughout, so a difference can only come from the kind argument.
  const Case cases[] = {
      {0, "JINENG_21", "JINENG_5"},
      {3, "JINENG_21", "JINENG_33"},
      {1, "JINENG_22", "JINENG_6"},
      {2, "JINENG_22", "JINENG_6"},
  };
  Start();
  auto hero = Hero(1, kA, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    HeroSkillInfoPanel* panel = Info(hero, std::nullopt, 101, c.kind, 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->imgBg.Get()->spriteName, c.bg);
    EXPECT_EQ(panel->imgType.Get()->spriteName, c.type);
    ui->DestroyInt(PANEL_ID::HeroSkillInfoPanel);
    RunFrames(60);
  }
}

TEST_F(HeroSkillInfoPopupsTest, TheSingleBubbleNamesTheKindByItsOwner) {
  StaticEnemyShuXingVo enemy;
  // Skill 101 is also hero A's active, so its row is the same for both owners and the kind must be
  // found by matching the id against the owner's own fields.
  enemy.pugongSkillId = 200, enemy.dazhaoSkillId = 101, enemy.xiaozhaoSkillId1 = 202;
  enemy.xiaozhaoSkillId2 = 203, enemy.shenqiSkillId = 204;
  struct Case {
    const char* name;
    bool hero, isEnemy;
    int32_t skillId;
    std::string badge, kind;  // "" keeps the asset's
  };
  // The badge is coarser than the kind sprite: the active and the normal attack share BUZHEN_XQTC2
  // and differ only in the second sprite. Skill 900 matches none of hero A's ids, so neither
  // sprite is set.
  const Case cases[] = {
      {"hero active", true, false, 101, "BUZHEN_XQTC2", "JINENG_5"},
      {"hero passive", true, false, 102, "BUZHEN_XQTC5", "JINENG_6"},
      {"hero artifact", true, false, 104, "BUZHEN_XQTC7", "JINENG_13"},
      {"hero attack", true, false, 100, "BUZHEN_XQTC2", "JINENG_33"},
      {"enemy big move", false, true, 101, "BUZHEN_XQTC2", "JINENG_5"},
      {"enemy second passive", false, true, 203, "BUZHEN_XQTC5", "JINENG_6"},
      {"not the hero's", true, false, 900, "", ""},
  };
  Start();
  const StaticHeroVo* heroRow = tables->staticHeroPool->GetStaticDataVo(kA);
  // A null hero row would send Create down the path for a skill of no hero, which the next test
  // covers with the opposite visibility.
  ASSERT_NE(heroRow, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroSingleSkillInfoPanel* panel = Single();
    ASSERT_NE(panel, nullptr);
    if (c.isEnemy)
      panel->CreateEnemy(Row(c.skillId, 1), &enemy);
    else
      panel->Create(Row(c.skillId, 1), c.hero ? heroRow : nullptr);
    EXPECT_EQ(panel->imgType1.Get()->spriteName, c.badge);
    EXPECT_EQ(panel->imgSkillType.Get()->spriteName, c.kind);
    // With an owner given, the ordinary kind image shows and the main-skill one is hidden, even
    // for skill 900, which the owner does not have.
    EXPECT_TRUE(panel->imgSkillType.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->imgSkillTypeMain.Get()->gameObject()->activeSelf());
    ui->DestroyInt(PANEL_ID::HeroSingleSkillInfoPanel);
    RunFrames(5);
  }
}

TEST_F(HeroSkillInfoPopupsTest, TheSingleBubbleLevelLineCostAndTypeOfASkillOfNoHero) {
  struct Case {
    int32_t skillId, level;
    std::string levelText, nuQi;
  };
  // The level line depends on a cost row for that exact id and level. Skill 900 has one at level 2
  // only, so level 3 falls back to "Lv.3". The cost line is filled for skill 101, whose rage is
  // 50, and stays empty for 900, whose rage is 0.
  const Case cases[] = {
      {900, 2, "黄金级+2", ""},   // a main-skill cost row (3, 2)
      {900, 3, "Lv.3", ""},      // no cost row at that level
      {101, 1, "Lv.1", "消耗:50"},
  };
  Start();
  for (const Case& c : cases) {
    // Id and level packed into one number for the trace: 900 at level 2 prints 9002.
    SCOPED_TRACE(c.skillId * 10 + c.level);
    HeroSingleSkillInfoPanel* panel = Single();
    ASSERT_NE(panel, nullptr);
    panel->Create(Row(c.skillId, c.level), nullptr);
    EXPECT_EQ(panel->txtLevel.Get()->text, c.levelText);
    EXPECT_EQ(panel->txtNuQi.Get()->text, c.nuQi);
    EXPECT_EQ(panel->imgType1.Get()->spriteName, "BUZHEN_XQTC2");
    EXPECT_FALSE(panel->imgSkillType.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->imgSkillTypeMain.Get()->gameObject()->activeSelf());
    EXPECT_EQ(panel->txtName.Get()->text, Row(c.skillId, c.level)->name);
    ui->DestroyInt(PANEL_ID::HeroSingleSkillInfoPanel);
    RunFrames(5);
  }
}

TEST_F(HeroSkillInfoPopupsTest, AnyOtherPanelClosingClosesTheBubble) {
  Start();
  HeroSingleSkillInfoPanel* panel = Single();
  ASSERT_NE(panel, nullptr);
  panel->Create(Row(101, 1), nullptr);
  UiObject other = Open(PANEL_ID::HeroSkillPreviewPanel);
  // The other panel must really be open, since the test turns on its closing.
  ASSERT_TRUE(other);
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroSingleSkillInfoPanel)) << "opening does not close it";
  ui->DestroyInt(PANEL_ID::HeroSkillPreviewPanel);
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroSingleSkillInfoPanel));
  // The handle turns false once the object is gone, so this checks that the bubble was destroyed
  // and not just dropped from the list of open panels.
  EXPECT_FALSE(single);
}

}  // namespace
}  // namespace Veyrun::Testing
