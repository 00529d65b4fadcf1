/*
 * Checks the hero header and the attribute rows by building each widget from its own description,
 * filling it through Create and reading back labels and sprites. Most tests reuse one widget for
 * several records, so a value left over from the record before would show up as a failure. Tapping
 * a row opens a description screen through the manager; a recording panel takes that screen's
 * place and writes the attribute code to a static list, which is emptied before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun::Testing {
namespace {

// The list is static because the manager creates the panel and the test holds no pointer to it. It
// outlives a single test, so SetUp must clear it.
std::vector<int32_t>& DescribedAttributes() {
  static std::vector<int32_t> shown;
  return shown;
}

class RecordingDescPanel final : public BasePanel, public IAttributeDescTarget {
 public:
  void Create(int32_t attLogic) override { DescribedAttributes().push_back(attLogic); }
};

class HeroHeaderAndRowsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    DescribedAttributes().clear();
    // The recording panel is registered under the id that the attribute row opens, so a tap
    // reaches it through the normal path.
    AddScreen(CommonShuXingComponent::kShuXingDescPanel,
              ScreenBuilder<RecordingDescPanel>(
                  {.name = "HeroShuXingDescPanel", .intPanelId = CommonShuXingComponent::kShuXingDescPanel}));
    AddAsset("PicRes/huobanmingcheng/h7.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets(false);
    CreateManager();
  }

  template <class C>
  C* Build(const Prefab::Node& description) {
    // The tree is built without a parent. A failed build, or a root without the requested
    // component, gives null, which the tests assert on before using the widget.
    Engine::GameObject* built = Prefab::Build::Tree(description.name(), description, nullptr);
    return built ? built->GetComponent<C>() : nullptr;
  }
};

// The first three fields are the input codes; the rest is what the header must show for them.
struct HeaderRow {
  int32_t color, duty, race;
  std::string frame, plate, classIcon, className, raceIcon, raceName;
};

TEST_F(HeroHeaderAndRowsTest, HeaderLooksUpRarityClassAndRace) {
  auto* header = Build<HeroStaticInfoComponent>(HeroStaticInfoComponent::Describe());
  ASSERT_NE(header, nullptr);
  // Colors 3 and 4 share a frame but not a plate, so the two lookups are separate. The last two
  // rows use codes just outside the ranges: sprites and class name must become empty and the race
  // must read as unknown, even though the same header showed valid values a row earlier.
  const std::vector<HeaderRow> rows = {
      {1, 1, 0, "HUOBAN_lan", "HB_lanse", "TY_TANKE", "坦克", "TY_renzu", "人族盟约"},
      {2, 2, 1, "HUOBAN_zi", "HBzise", "TY_zhanshi 1", "战士", "TY_shouzu", "兽族帝国"},
      {3, 3, 2, "HUOBAN_CHENG", "HB_chengse", "TY_cike", "突袭", "TY_wangling", "遗忘国度"},
      {4, 4, 3, "HUOBAN_CHENG", "VEYM_74", "TY_fashi", "法师", "TY_shenyuan", "费伦子嗣"},
      {4, 5, 3, "HUOBAN_CHENG", "VEYM_74", "TY_SHESHOU", "射手", "TY_shenyuan", "费伦子嗣"},
      {4, 6, 3, "HUOBAN_CHENG", "VEYM_74", "TY_FUZHU", "辅助", "TY_shenyuan", "费伦子嗣"},
      {4, 7, 3, "HUOBAN_CHENG", "VEYM_74", "TY_ZHILIAO", "治疗", "TY_shenyuan", "费伦子嗣"},
      {0, 0, 4, "", "", "", "", "", "未知"},
      {5, 8, -1, "", "", "", "", "", "未知"},
  };
  for (const HeaderRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.color << "/" << r.duty << "/" << r.race);
    StaticHeroVo hero;
    hero.name = "英雄", hero.icon = "h7", hero.desc = "前排承伤", hero.color = r.color, hero.duty = r.duty,
    hero.zhongzu = r.race;
    header->Create(&hero);
    EXPECT_EQ(header->txtName.Get()->text, "英雄");
    EXPECT_EQ(header->imgColor.Get()->spriteName, r.frame);
    EXPECT_EQ(header->imgColor2.Get()->spriteName, r.plate);
    EXPECT_EQ(header->imgZhiYe.Get()->spriteName, r.classIcon);
    EXPECT_EQ(header->txtZhiYe.Get()->text, r.className);
    EXPECT_EQ(header->imgZhenYing.Get()->spriteName, r.raceIcon);
    EXPECT_EQ(header->txtZhenYing.Get()->text, r.raceName);
    EXPECT_EQ(header->txtDingWei.Get()->text, "前排承伤");
    // The static lookups must agree with what the header shows, since they can be called without a
    // header.
    EXPECT_EQ(HeroStaticInfoComponent::GetColorIcon(r.color), r.frame);
    EXPECT_EQ(HeroStaticInfoComponent::GetZhiYeName(r.duty), r.className);
  }
  // The picture path is the folder plus the record's `icon`. No frame is run before this check, so
  // the texture is already set when Create returns.
  EXPECT_EQ(header->imgName.Get()->mainTexture, "PicRes/huobanmingcheng/h7");
}

TEST_F(HeroHeaderAndRowsTest, EnemyHeaderKeepsTheDescriptionAndAMissingPictureKeepsTheLastOne) {
  auto* header = Build<HeroStaticInfoComponent>(HeroStaticInfoComponent::Describe());
  ASSERT_NE(header, nullptr);
  StaticHeroVo hero;
  hero.name = "英雄", hero.icon = "h7", hero.desc = "前排承伤", hero.color = 2, hero.duty = 1;
  header->Create(&hero);
  // An enemy record takes its picture name from `icon2`. No texture named "missing" is registered,
  // so this load fails.
  StaticEnemyShuXingVo enemy;
  enemy.name = "敌人", enemy.icon2 = "missing", enemy.color = 4, enemy.duty = 2, enemy.ZhongZu = 1;
  header->Create(&enemy);
  EXPECT_EQ(header->txtName.Get()->text, "敌人");
  EXPECT_EQ(header->imgColor2.Get()->spriteName, "VEYM_74");
  EXPECT_EQ(header->imgZhiYe.Get()->spriteName, "TY_zhanshi 1");
  EXPECT_EQ(header->txtZhenYing.Get()->text, "兽族帝国");
  EXPECT_EQ(header->txtDingWei.Get()->text, "前排承伤") << "an enemy record leaves the description alone";
  EXPECT_EQ(header->imgName.Get()->mainTexture, "PicRes/huobanmingcheng/h7") << "a failed load keeps the picture";
  // The cast picks the hero overload, as a bare nullptr would fit both. A null record changes
  // nothing, so the enemy's name stays.
  header->Create(static_cast<const StaticHeroVo*>(nullptr));
  EXPECT_EQ(header->txtName.Get()->text, "敌人");
}

struct RowCase {
  double value;
  std::string valueBegin, shown;
};

TEST_F(HeroHeaderAndRowsTest, AttributeRowWritesNamePrefixesAndGeneralValue) {
  auto* row = Build<CommonShuXingComponent>(CommonShuXingComponent::Describe());
  ASSERT_NE(row, nullptr);
  // 0.1 + 0.2 is slightly more than 0.3 in binary and must still be shown as 0.3. Whole numbers
  // get no decimal point, and seven digits are written out in full.
  const std::vector<RowCase> cases = {
      {12.5, "+", "+12.5"}, {100, "", "100"}, {0.1 + 0.2, "", "0.3"}, {-3.25, "", "-3.25"}, {1234567, "", "1234567"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.shown);
    // Code 12 gives the name in the middle; the last argument goes in front of it and ":" behind
    // it. `valueBegin` goes to the value label instead.
    row->Create(12, c.value, ":", c.valueBegin, "全体");
    EXPECT_EQ(row->txtAtt.Get()->text, "全体攻击:");
    EXPECT_EQ(row->txtValue.Get()->text, c.shown);
  }
  // The value starts `space` after the end of the name.
  Ui::Label* name = row->txtAtt.Get();
  EXPECT_FLOAT_EQ(row->txtValue.Get()->transform()->localPosition().x,
                  name->transform()->localPosition().x + static_cast<float>(name->width + row->space));
  EXPECT_EQ(row->attType, 12);
}

TEST_F(HeroHeaderAndRowsTest, TappingAnAttributeRowExplainsItsAttribute) {
  auto* row = Build<CommonShuXingComponent>(CommonShuXingComponent::Describe());
  ASSERT_NE(row, nullptr);
  RunFrames(1);
  row->Create(14, 20, "", "", "");
  ASSERT_TRUE(UiObject(row->gameObject()).Click());
  // The description screen opens over several frames, so the test waits for the record and then
  // checks that exactly one entry, code 14, was written.
  ASSERT_TRUE(RunUntil([] { return !DescribedAttributes().empty(); }));
  EXPECT_EQ(DescribedAttributes(), std::vector<int32_t>{14});
}

struct DeltaCase {
  std::string name;
  double now, delta;
  bool max;
  std::string prefix, nowText, nextText;
  bool nextShown;
};

TEST_F(HeroHeaderAndRowsTest, DeltaRowShowsNowAndNext) {
  auto* row = Build<CommonShuXingDeltaComponent>(CommonShuXingDeltaComponent::Describe());
  ASSERT_NE(row, nullptr);
  // The next value is now plus delta: 100 + 12.5 gives (112.5), and with a prefix 3 + 2 gives
  // (+5). A zero delta still writes its text but hides the label and its companion object. At the
  // top the text is replaced and shown, although the delta is 0 there too.
  const std::vector<DeltaCase> cases = {
      {"rises", 100, 12.5, false, "", "100", "(112.5)", true},
      {"zero delta", 100, 0, false, "", "100", "(100)", false},
      {"main-skill prefix", 3, 2, false, "+", "+3", "(+5)", true},
      {"at the top", 100, 0, true, "", "100", "(已升满)", true},
  };
  for (const DeltaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The first entry of a code counts; another code's entry is ignored.
    row->Create({AttributeVo(10, 1), AttributeVo(12, c.now), AttributeVo(12, 999)}, AttributeVo(12, c.delta), c.max,
                c.prefix);
    EXPECT_EQ(row->txtAtt.Get()->text, "攻击:");
    EXPECT_EQ(row->imgAtt.Get()->spriteName, "SXXQ_H9");
    EXPECT_EQ(row->txtNow.Get()->text, c.nowText);
    EXPECT_EQ(row->txtNext.Get()->text, c.nextText);
    EXPECT_EQ(row->txtNext.Get()->gameObject()->activeSelf(), c.nextShown);
    EXPECT_EQ(row->objNext.Get()->activeSelf(), c.nextShown);
  }
}

TEST_F(HeroHeaderAndRowsTest, DeltaRowReadsTheHeroAndKeepsItsPrefix) {
  auto* row = Build<CommonShuXingDeltaComponent>(CommonShuXingDeltaComponent::Describe());
  ASSERT_NE(row, nullptr);
  // This overload takes no prefix, so the one stored on the row must be used, and it must survive
  // both calls.
  row->replaceString = "+";
  HeroVo hero;
  hero.atts = {AttributeVo(14, 40)};
  row->Create(&hero, AttributeVo(14, 5), false);
  EXPECT_EQ(row->txtNow.Get()->text, "+40");
  EXPECT_EQ(row->txtNext.Get()->text, "(+45)");
  row->Create(&hero, AttributeVo(12, 5), false);  // no such attribute on the hero: from 0
  EXPECT_EQ(row->txtNow.Get()->text, "+0");
  EXPECT_EQ(row->txtNext.Get()->text, "(+5)");
}

}  // namespace
}  // namespace Veyrun::Testing
