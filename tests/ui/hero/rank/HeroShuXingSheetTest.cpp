/*
 * Checks how a hero's attribute codes and template row turn into label texts on the attribute
 * sheet, and how the panel, the explaining bubble and a tapped cell pass their data on. SetUp
 * publishes a small hero table and skill table through StaticDataPool::instance before the screens
 * are installed, so what is built later looks its rows up there. The sheet tests build the
 * component from its description, call Create with a hero and a template, and compare the labels.
 * The panel, bubble and tap tests go through the UI manager, which needs the prefabs registered in
 * SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/HeroScreens.h"
#include "ui/hero/rank/HeroShuXingListComponent.h"
#include "ui/hero/rank/HeroShuXingPanel.h"

namespace Veyrun::Testing {
namespace {

// Expected for codes 39 and 40. The bubble test compares the whole string, so one changed
// punctuation mark in the panel's text fails it.
constexpr const char* kPhysicalDesc =
    "造成物理伤害时，伤害系数会根据攻击者的“物理破韧”与被攻击者的“物理坚韧”的差值发生改变。差值为正数则增加物理伤害，"
    "差值为负则减少物理伤害，至多增加或减少80%物理伤害系数。";
// Expected for codes 41 and 42. It differs from the physical text only in 法术 standing where that
// one has 物理.
constexpr const char* kMagicDesc =
    "造成法术伤害时，伤害系数会根据攻击者的“法术破韧”与被攻击者的“法术坚韧”的差值发生改变。差值为正数则增加法术伤害，"
    "差值为负则减少法术伤害，至多增加或减少80%法术伤害系数。";

// The hero screens' install over a hero table (template 10: normal attack 100, rage 30, speed 88;
// template 11: a normal attack without a row) and a skill table (skill 100 level 1: range 120,
// 20 wind-up and 25 recovery frames).
class HeroShuXingSheetTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo row;
    row.id = 10, row.skillIdPuGong = 100, row.nuqi = 30, row.sudu = 88;
    heroes->datapool.push_back(row);
    // The row object is reused, so template 11 keeps rage 30 and speed 88 and differs from
    // template 10 only in id and normal attack.
    row.id = 11, row.skillIdPuGong = 199;
    heroes->datapool.push_back(row);
    tables->staticHeroPool = heroes;
    auto skills = std::make_shared<StaticSkillPool>();
    // The level-2 row comes first on purpose: a lookup by id alone would stop here and show range
    // 999 instead of 120.
    StaticSkillVo wrongLevel;
    wrongLevel.id = 100, wrongLevel.level = 2, wrongLevel.skilDis = 999, wrongLevel.qianYaoTime = 1;
    skills->datapool.push_back(wrongLevel);
    StaticSkillVo normal;
    normal.id = 100, normal.level = 1, normal.skilDis = 120, normal.qianYaoTime = 20, normal.houYaoFrame = 25;
    skills->datapool.push_back(normal);
    tables->staticSkillPool = skills;
    // The global holds a raw pointer while the fixture keeps ownership, so it has to be cleared
    // before the tables are freed.
    StaticDataPool::instance = tables.get();

    HeroScreens::Install(screens);
    UsePrefab(PathOf(PANEL_ID::HeroShuXingPanel));
    UsePrefab(PathOf(PANEL_ID::HeroShuXingDescPanel));
    StartAssets(false);
    CreateManager();
  }
  // The order matters: the screens end while the tables still exist, then the global pointer is
  // cleared, and only then are the tables freed, so the pointer never refers to freed memory.
  void TearDown() override {
    ScreenTest::TearDown();
    screens.End();
    StaticDataPool::instance = nullptr;
    tables.reset();
  }

  // The flag picks the layout with or without the toughness labels. The result is null when the
  // tree was not built or lacks the component, so callers assert on it first.
  HeroShuXingListComponent* BuildSheet(bool toughness) {
    Engine::GameObject* built =
        Prefab::Build::Tree("HeroShuXingListComponent", HeroShuXingListComponent::Describe(toughness), nullptr);
    return built ? built->GetComponent<HeroShuXingListComponent>() : nullptr;
  }
  // The panel test compares this address with the sheet's staticHeroVo, so repeated lookups of one
  // id must give the same row.
  const StaticHeroVo* Template(int32_t id) { return tables->staticHeroPool->GetStaticDataVo(id); }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope screens;
};

// Each attribute is a code and its value. The strings are the expected labels in the order of the
// fields; labels that stay the same in all cases are checked in the loop instead.
struct SheetCase {
  const char* name;
  std::vector<AttributeVo> atts;
  std::string hp, attack, baoJi, baoShangDiKang, interval, rage, wuLiPoRen;
};

// One sheet serves all cases, so a label that Create failed to rewrite would still show the
// previous case's text: hp must fall from 12345 to 0 in the second case. Without code 49 the
// interval is 45 frames (20 + 25) × 100 / 30 = 150, shown as 1.5.
TEST_F(HeroShuXingSheetTest, SheetWritesEachValueInItsOwnForm) {
  HeroShuXingListComponent* sheet = BuildSheet(true);
  ASSERT_NE(sheet, nullptr);
  const std::vector<SheetCase> cases = {
      // HP cut toward zero; crit in single precision; missing codes 38 and 49: 0% and base speed.
      {"plain", {{10, 12345.9}, {12, 800}, {20, 12.5}, {40, 30}}, "12345", "800", "12.5%", "0%", "1.5", "30", "30"},
      // 45 frames × 100 / (100 × 3 / 10 + 30) = 75 → 0.75; rage 20 + template 30.
      {"speed 100", {{49, 100}, {31, 20}}, "0", "0", "0%", "0%", "0.75", "50", "0"},
      // Speed 50: 4500 / 45 = 100 → 1; speed 10: 4500 / 33 = 136.36 → 1.36.
      {"speed 50", {{49, 50}}, "0", "0", "0%", "0%", "1", "30", "0"},
      {"speed 10", {{49, 10}}, "0", "0", "0%", "0%", "1.36", "30", "0"},
      // The first entry of a code counts; single precision keeps seven digits.
      {"first entry", {{10, 7}, {10, 9}, {20, 33.333333333}, {38, 12345678}, {40, 0.1}}, "7", "0", "33.33333%",
       "1.234568E+07%", "1.5", "30", "0.1"},
      // Seven integer digits stay in full; a rounding carry to eight turns to exponent form.
      {"seven digits", {{20, 1234567}, {38, 9999999.6}, {40, -0.0}}, "0", "0", "1234567%", "1E+07%", "1.5", "30",
       "0"},
      {"negative hp", {{10, -5.9}}, "-5", "0", "0%", "0%", "1.5", "30", "0"},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeroVo hero;
    hero.templateId = 10;
    hero.atts = c.atts;
    sheet->Create(&hero, Template(10), 0);
    EXPECT_EQ(sheet->txtShengMing.Get()->text, c.hp);
    EXPECT_EQ(sheet->txtGongJi.Get()->text, c.attack);
    EXPECT_EQ(sheet->txtBaoJi.Get()->text, c.baoJi);
    EXPECT_EQ(sheet->txtBaoShangDiKang.Get()->text, c.baoShangDiKang);
    EXPECT_EQ(sheet->txtGongJiSuDu.Get()->text, c.interval);
    EXPECT_EQ(sheet->txtChuShiNuQi.Get()->text, c.rage);
    EXPECT_EQ(sheet->txtWuLiPoRen.Get()->text, c.wuLiPoRen);
    EXPECT_EQ(sheet->txtGongJiJuLi.Get()->text, "120") << "the level-1 row of the normal attack";
    EXPECT_EQ(sheet->txtXianShouSuDu.Get()->text, "88");
    EXPECT_EQ(sheet->txtYiDongSuDu.Get()->text, "200码/秒");
  }
}

TEST_F(HeroShuXingSheetTest, EachLabelShowsItsOwnCode) {
  HeroShuXingListComponent* sheet = BuildSheet(true);
  ASSERT_NE(sheet, nullptr);
  HeroVo hero;
  hero.templateId = 10;
  // The value is derived from the code, so it is unique per label and a swapped pair fails: code
  // 20 gives 2001 and code 21 gives 2101. Codes 20, 21, 22 and 38 also carry a percent sign.
  for (int32_t code : {10, 12, 14, 18, 20, 21, 22, 38, 39, 40, 41, 42}) hero.atts.emplace_back(code, code * 100 + 1);
  sheet->Create(&hero, Template(10), 0);
  const std::vector<std::pair<Engine::Ref<Ui::Label>*, std::string>> shown = {
      {&sheet->txtShengMing, "1001"},     {&sheet->txtGongJi, "1201"},          {&sheet->txtWuFang, "1401"},
      {&sheet->txtFaFang, "1801"},        {&sheet->txtBaoJi, "2001%"},          {&sheet->txtBaoShang, "2101%"},
      {&sheet->txtKangBao, "2201%"},      {&sheet->txtBaoShangDiKang, "3801%"}, {&sheet->txtWuLiJianRen, "3901"},
      {&sheet->txtWuLiPoRen, "4001"},     {&sheet->txtMoFaJianRen, "4101"},     {&sheet->txtMoFaPoRen, "4201"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(label->Get()->text, text);
}

// At −100 the divisor −100 × 3 / 10 + 30 is 0, and at −250 it is −45, which would give a negative
// interval. Both fall back to the base 1.5.
TEST_F(HeroShuXingSheetTest, AttackSpeedOfMinusHundredOrLessShowsBaseSpeedAndLogs) {
  HeroShuXingListComponent* sheet = BuildSheet(true);
  ASSERT_NE(sheet, nullptr);
  for (double speed : {-100.0, -250.0}) {
    SCOPED_TRACE(speed);
    // Cleared for each speed, so the second one has to log its own message.
    log->Clear();
    HeroVo hero;
    hero.templateId = 10;
    hero.atts = {{49, speed}};
    sheet->Create(&hero, Template(10), 0);
    EXPECT_EQ(sheet->txtGongJiSuDu.Get()->text, "1.5");
    EXPECT_TRUE(log->Contains("out of range; the interval is shown at base speed"));
  }
}

TEST_F(HeroShuXingSheetTest, LayoutWithoutToughnessLabelsShowsTheRest) {
  HeroShuXingListComponent* sheet = BuildSheet(false);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->txtWuLiPoRen.Get(), nullptr);
  HeroVo hero;
  hero.templateId = 10;
  // Code 40 has a value here but no label to go to, so Create must skip the missing reference and
  // still fill the labels after it.
  hero.atts = {{10, 500}, {40, 30}};
  sheet->Create(&hero, Template(10), 0);
  EXPECT_EQ(sheet->txtShengMing.Get()->text, "500");
  EXPECT_EQ(sheet->txtGongJiSuDu.Get()->text, "1.5");
  EXPECT_EQ(sheet->txtYiDongSuDu.Get()->text, "200码/秒");
}

TEST_F(HeroShuXingSheetTest, MissingSkillRowOrTemplateKeepsThoseLabelsAndLogs) {
  HeroShuXingListComponent* sheet = BuildSheet(true);
  ASSERT_NE(sheet, nullptr);
  HeroVo hero;
  hero.templateId = 10;
  // A first complete draw gives the labels known texts, so the later draws can show which ones are
  // left untouched.
  sheet->Create(&hero, Template(10), 0);
  hero.templateId = 11;
  hero.atts = {{10, 42}};
  // Range and interval need the skill row, so they keep 120 and 1.5 from the first draw, while the
  // life from the hero's own attributes still changes to 42.
  sheet->Create(&hero, Template(11), 0);
  EXPECT_TRUE(log->Contains("no level-1 row of normal attack 199"));
  EXPECT_EQ(sheet->txtGongJiJuLi.Get()->text, "120");
  EXPECT_EQ(sheet->txtGongJiSuDu.Get()->text, "1.5");
  EXPECT_EQ(sheet->txtShengMing.Get()->text, "42");
  EXPECT_EQ(sheet->txtXianShouSuDu.Get()->text, "88");

  hero.atts = {{10, 43}};
  // Without a template the rage label keeps its 30, and the hero's attributes are still written.
  sheet->Create(&hero, nullptr, 0);
  EXPECT_TRUE(log->Contains("has no template"));
  EXPECT_EQ(sheet->txtShengMing.Get()->text, "43");
  EXPECT_EQ(sheet->txtChuShiNuQi.Get()->text, "30");
}

TEST_F(HeroShuXingSheetTest, PanelFillsItsSheetFromTheHerosTemplate) {
  UiObject panel = Open(PANEL_ID::HeroShuXingPanel);
  ASSERT_TRUE(panel.get());
  auto* screen = panel.get()->GetComponent<HeroShuXingPanel>();
  ASSERT_NE(screen, nullptr);
  HeroVo hero;
  hero.templateId = 10;
  hero.atts = {{10, 12345.9}, {49, 100}, {41, 7}};
  // The panel gets no template: it finds the row through the hero's templateId and hands hero, row
  // and battle type on to its sheet.
  screen->Create(&hero, 0);
  HeroShuXingListComponent* sheet = screen->heroShuXingListComponent.Get();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->heroVo, &hero);
  EXPECT_EQ(sheet->staticHeroVo, Template(10));
  EXPECT_EQ(sheet->battleType, 0);
  EXPECT_EQ(panel.Find("HeroShuXingListComponent/txtShengMing").Text(), "12345");
  EXPECT_EQ(panel.Find("HeroShuXingListComponent/txtGongJiSuDu").Text(), "0.75");
  EXPECT_EQ(panel.Find("HeroShuXingListComponent/txtMoFaJianRen").Text(), "7");
  EXPECT_EQ(panel.Find("HeroShuXingListComponent/txtChuShiNuQi").Text(), "30");
}

TEST_F(HeroShuXingSheetTest, BubbleExplainsToughnessCodesAndKeepsItsTextForOthers) {
  UiObject bubble = Open(PANEL_ID::HeroShuXingDescPanel);
  ASSERT_TRUE(bubble.get());
  auto* desc = bubble.get()->GetComponent<HeroShuXingDescPanel>();
  ASSERT_NE(desc, nullptr);
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {10, "布局文字"}, {39, kPhysicalDesc}, {40, kPhysicalDesc}, {41, kMagicDesc}, {42, kMagicDesc}, {43, "布局文字"},
  };
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    // The bubble is shared by all cases, so the text is put back each time. Otherwise code 43
    // would still show the text of code 42 and hide a missing or wrong write.
    desc->txtDesc.Get()->text = "布局文字";
    desc->Create(code);
    EXPECT_EQ(desc->attType, code);
    EXPECT_EQ(bubble.Find("txtDesc").Text(), text);
  }
}

TEST_F(HeroShuXingSheetTest, AttributeCellTapOpensTheBubbleWithItsCode) {
  for (int32_t code : {12, 42}) {
    SCOPED_TRACE(code);
    Engine::GameObject* built = Prefab::Build::Tree("CommonShuXingComponent", CommonShuXingComponent::Describe(), nullptr);
    ASSERT_NE(built, nullptr);
    auto* row = built->GetComponent<CommonShuXingComponent>();
    row->Create(code, 5, "", "", "");
    row->BtnClick(built);
    HeroShuXingDescPanel* desc = nullptr;
    // The bubble may still be open from the previous code, so being open is not enough: the wait
    // ends when it carries the code just tapped. The panel is looked up anew at each step because
    // the object behind the id may change.
    ASSERT_TRUE(RunUntil([&] {
      UiObject shown(ui ? ui->GetPanelById(PANEL_ID::HeroShuXingDescPanel) : nullptr);
      desc = shown.get() ? shown.get()->GetComponent<HeroShuXingDescPanel>() : nullptr;
      return desc && desc->attType == code;
    }));
    EXPECT_EQ(desc->txtDesc.Get()->text, code == 42 ? std::string(kMagicDesc) : std::string());
    Engine::GameObject::Destroy(built);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
