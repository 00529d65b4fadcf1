/*
 * Builds the formation screen's detail card under a bare host screen and checks what it draws for
 * an own hero or an enemy slot, and what its buttons and skill icons open. Small hand-made tables
 * supply rows whose numbers can be worked out by hand. Tests hand an object to the card through
 * Tap or Create, then read its labels, sprites and icon positions. Screens opened by the card are
 * mostly recording panels that append their arguments to one static list, which has to be cleared
 * between uses. A derived fixture swaps in the real artifact skill panel by setting a flag before
 * SetUp reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Payload.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreens.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/artifact/ArtifactScreens.h"
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// What the hero screens the card opens were configured with.
struct Opened {
  int32_t panelId = 0;
  HeroVo* hero = nullptr;
  int32_t skillId = 0;
  int32_t skillLevel = 0;
  int32_t rowLevel = 0;
  // The two types default to -1 because 0 is a real value for both: the active skill is expected
  // with skillType 0.
  int32_t skillType = -1;
  int32_t battleType = -1;
};
// The list is a function static and survives from test to test, so SetUp clears it, and tests
// clear it again before they wait for the next screen.
std::vector<Opened>& OpenedScreens() {
  static std::vector<Opened> opened;
  return opened;
}

class RecordingSkillPanel final : public HeroSkillInfoPanelBase {
 public:
  // The level of the hero's record and the level of the table row are kept apart, so a test
  // notices when the card pairs a record with the wrong row.
  void Create(HeroVo* hero, const SkillLevelVo& record, const StaticSkillVo& row, int32_t skillType) override {
    OpenedScreens().push_back({PANEL_ID::HeroSkillInfoPanel, hero, record.templateId, record.level, row.level, skillType});
  }
};
class RecordingShenQiPanel final : public HeroShenQiSkillInfoPanelBase {
 public:
  void Create(HeroVo* hero) override { OpenedScreens().push_back({.panelId = PANEL_ID::HeroShenQiSkillInfoPanel, .hero = hero}); }
};
class RecordingShuXingPanel final : public HeroShuXingPanelBase {
 public:
  void Create(HeroVo* hero, int32_t battleType) override {
    OpenedScreens().push_back({.panelId = PANEL_ID::HeroShuXingPanel, .hero = hero, .battleType = battleType});
  }
};

// The name carries id and level, as in "技能201-4", so one label is enough to tell which row was
// picked. An openLevel of 0 leaves the skill without a requirement.
StaticSkillVo Skill(int32_t id, int32_t level, std::string icon, int32_t openLevel = 0) {
  StaticSkillVo row;
  row.id = id, row.level = level, row.icon = std::move(icon), row.openLevel = openLevel;
  row.name = "技能" + std::to_string(id) + "-" + std::to_string(level);
  return row;
}

class BuZhenHeroInfoTest : public ScreenTest {
 protected:
  static constexpr int32_t kHost = 62;

  // Models and tables are in place before the card is built, and the screens and assets are
  // registered before the asset system and the manager start. The host only serves as a parent for
  // the card.
  void SetUp() override {
    ScreenTest::SetUp();
    OpenedScreens().clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    BattleScreens::Install(screens);
    MakeTables();
    AddScreen(kHost, ScreenBuilder({.name = "BuZhenPanel", .intPanelId = kHost}));
    AddScreen(PANEL_ID::HeroSkillInfoPanel,
              ScreenBuilder<RecordingSkillPanel>({.name = "HeroSkillInfoPanel", .intPanelId = PANEL_ID::HeroSkillInfoPanel}));
    // Only one of the two panels is registered under the artifact skill id, either the real one
    // with its prefabs or the recorder.
    if (realArtifactSkillPanel) {
      ArtifactScreens::Install(screens);
      UsePrefab(PathOf(PANEL_ID::HeroShenQiSkillInfoPanel));
      UsePrefab(HeroShenQiSkillInfoBar::kPrefabPath);
    } else {
      AddScreen(PANEL_ID::HeroShenQiSkillInfoPanel,
                ScreenBuilder<RecordingShenQiPanel>(
                    {.name = "HeroShenQiSkillInfoPanel", .intPanelId = PANEL_ID::HeroShenQiSkillInfoPanel}));
    }
    AddScreen(PANEL_ID::HeroShuXingPanel,
              ScreenBuilder<RecordingShuXingPanel>({.name = "HeroShuXingPanel", .intPanelId = PANEL_ID::HeroShuXingPanel}));
    UsePrefab(HeroSingleSkillInfoPanel::kPrefabPath);
    for (const char* path : {"PicRes/heroIcon/h10_tx", "PicRes/skillIcon/s100", "PicRes/skillIcon/s101",
                             "PicRes/skillIcon/s102", "PicRes/skillIcon/s104", "PicRes/skillIcon/s200"})
      AddAsset(std::string(path) + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
    UiObject host = Open(kHost);
    Engine::GameObject* built = Prefab::Build::Tree("BuZhenHeroInfo", BuZhenHeroInfo::Describe(), host.get()->transform());
    card = built ? built->GetComponent<BuZhenHeroInfo>() : nullptr;
    ASSERT_NE(card, nullptr);
    RunFrames(1);
    hero = Hero();
  }
  // `card` points into the screen tree that the base TearDown destroys, so it is cleared first.
  // The tables go after the screens that read them, and the two install scopes end in the reverse
  // order of their installation.
  void TearDown() override {
    card = nullptr;
    ScreenTest::TearDown();
    tables.reset();
    screens.End();
    modelLayer.End();
  }

  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo row;
    row.id = 10, row.icon = "h10", row.name = "阿十", row.color = 3, row.duty = 2, row.zhongzu = 1;
    // The five ids fill icons 0 to 4 in this order: normal attack, active, passive 1, passive 2,
    // artifact skill. Skill 103 has a table row but no record on the hero, which is what hides
    // icon 3.
    row.skillIdPuGong = 100, row.skillIdZhuDong = 101, row.skillIdBeiDong1 = 102, row.skillIdBeiDong2 = 103;
    row.skillIdShenQi = 104;
    heroes->datapool.push_back(row);
    // `row` is reused, so template 11 equals template 10 except for its normal attack.
    row.id = 11, row.skillIdPuGong = 199;  // a normal attack without a row
    heroes->datapool.push_back(row);
    tables->staticHeroPool = heroes;

    auto skills = std::make_shared<StaticSkillPool>();
    StaticSkillVo normal = Skill(100, 1, "s100");
    // The two counts add up to 45, which gives an interval of 45 × 100 ÷ 30 = 150, or 1.5, at
    // attack speed 0.
    normal.qianYaoTime = 30, normal.houYaoFrame = 15;
    skills->datapool.push_back(normal);
    skills->datapool.push_back(Skill(101, 3, "s101"));
    skills->datapool.push_back(Skill(102, 2, "s102", 6));  // opens at six stars
    skills->datapool.push_back(Skill(103, 1, "s103"));
    skills->datapool.push_back(Skill(104, 2, "s104", 3));  // opens at artifact level 3
    StaticSkillVo enemyFirst = Skill(200, 1, "s200");
    // A CD of 0 makes the card fall back on the two frame counts, 21 + 10 = 31.
    enemyFirst.CD = 0, enemyFirst.qianYaoTime = 21, enemyFirst.houYaoFrame = 10;
    skills->datapool.push_back(enemyFirst);
    // Level 4 equals the slot's jiNengLv, and it is the only row of skill 201.
    skills->datapool.push_back(Skill(201, 4, "s201"));
    // The artifact skill needs both levels: 1 is shown in black for a slot without an artifact
    // level, 2 for a slot whose shenQiLv is 2.
    skills->datapool.push_back(Skill(204, 1, "s204"));
    skills->datapool.push_back(Skill(204, 2, "s204"));
    tables->staticSkillPool = skills;

    auto stars = std::make_shared<StaticHeroShengXingPool>();
    // Each pair maps a hero's xing to the lLevel that the star row is drawn from. The values do
    // not rise with xing, so a card that used xing itself would fail. Level 4 is left out to give
    // a case without a row.
    for (auto [level, lLevel] : std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {5, 7}, {6, 5}, {8, 10}, {9, 0}}) {
      StaticHeroShengXingVo star;
      star.level = level, star.lLevel = lLevel;
      stars->datapool.push_back(star);
    }
    tables->staticHeroShengXingPool = stars;
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    StaticHeroWeiJieVo rank;
    // Rank 7 belongs to the own hero and rank 4 to the enemy slot. lLevel selects the icon, sLevel
    // is the number shown beside it, and the name goes in brackets.
    rank.level = 7, rank.lLevel = 2, rank.sLevel = 3, rank.name = "精英";
    ranks->datapool.push_back(rank);
    rank.level = 4, rank.lLevel = 1, rank.sLevel = 2, rank.name = "勇士";
    ranks->datapool.push_back(rank);
    tables->staticHeroWeiJiePool = ranks;

    auto enemies = std::make_shared<StaticEnemyShuXingPool>();
    StaticEnemyShuXingVo enemy;
    enemy.id = 500, enemy.name = "敌人", enemy.color = 2, enemy.duty = 4, enemy.ZhongZu = 3;
    // The odd values 101, 33 and 7 produce halves at factor 1.5, which shows that the card cuts
    // instead of rounding.
    enemy.initHp = 1000, enemy.gongJi = 101, enemy.wuFang = 33, enemy.faFang = 7, enemy.ChuShiNuQi = 40;
    // The zeros are empty places: icons 1 and 3 stay hidden while the positions of the other ids
    // still decide their icons.
    enemy.skillIds = {200, 0, 201, 0, 204};
    enemy.pugongSkillId = 200, enemy.shenqiSkillId = 204;
    enemies->datapool.push_back(enemy);
    tables->staticEnemyShuXingPool = enemies;
  }

  // An own hero of template 10: five stars (star rank 7), rank 7, artifact level 2; its skill
  // records hold the active, passive 1 and artifact skills, passive 2 has none.
  std::unique_ptr<HeroVo> Hero(int32_t templateId = 10) {
    auto h = std::make_unique<HeroVo>();
    h->templateId = templateId, h->index = 1, h->xing = 5, h->level = 7, h->shenqi = 2, h->zhanli = 8888;
    // Codes 10, 12, 14 and 18 feed the four attributes that the bonus scales, 31 the rage, 20 the
    // critical rate and 49 the attack speed. Code 49 must stay last, because the interval test
    // replaces atts.back().
    h->atts = {{10, 1234}, {12, 500}, {14, 333}, {18, 100}, {31, 50}, {20, 12.5}, {49, 20}};
    // The normal attack 100 has no record here and is shown all the same, at level 1.
    for (auto [id, level] : std::vector<std::pair<int32_t, int32_t>>{{101, 3}, {102, 2}, {104, 2}}) {
      SkillLevelVo record;
      record.templateId = id, record.level = level, record.open = true;
      h->skills.push_back(record);
    }
    return h;
  }
  // `factor` multiplies the enemy row's attributes. Callers keep the returned slot in a variable,
  // since the card tells slots apart by address.
  EnemyBuZhenVo Slot(float factor = 1.5f, int32_t shenQiLv = 0) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = 500, slot.QiangHuaXiShu = factor, slot.jiNengLv = 4, slot.weijie = 4, slot.shenQiLv = shenQiLv;
    slot.zhanli = 4321;
    return slot;
  }
  // What the formation screen does with a tapped hero or slot.
  template <class T>
  void Tap(T* object) {
    // CheckOpen is asked before anything changes: it answers false only for the object already
    // shown on an open card, and then the card slides shut without being drawn again. Otherwise it
    // opens and draws. Only heroes come with a battle type, which decides on the exhibit bonus.
    if (!card->CheckOpen(object)) {
      card->PlayTween(false);
      return;
    }
    card->PlayTween(true);
    if constexpr (std::is_same_v<T, HeroVo>)
      card->Create(object, BattleTypeDefine::WUJIN);
    else
      card->Create(object);
  }
  // Replaces the whole list of bonuses, so exactly one is in force afterwards.
  void GiveExhibitBonus(int32_t code, double value) {
    DataPool::instance->models->chenLiePinModel->attributeVos = {AttributeVo(code, value)};
  }
  static std::string Text(const Engine::Ref<Ui::Label>& label) { return label.Get()->text; }
  static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->activeSelf(); }
  bool IconShown(int i) const { return card->imgSkill[static_cast<size_t>(i)].Get()->gameObject()->activeSelf(); }
  Ui::Texture* Icon(int i) const { return card->imgSkill[static_cast<size_t>(i)].Get(); }
  // Reads "hidden" for a star that is switched off, which keeps the enemy view distinct from a
  // hero whose stars are all unlit.
  std::vector<std::string> Stars() const {
    std::vector<std::string> names;
    for (const auto& star : card->imgStars)
      names.push_back(star.Get()->gameObject()->activeSelf() ? star.Get()->spriteName : "hidden");
    return names;
  }

  // Set in a constructor: the artifact skill opens the hero screens' own panel (1010).
  bool realArtifactSkillPanel = false;
  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  // Not owned: the card lives in the host's object tree.
  BuZhenHeroInfo* card = nullptr;
  std::unique_ptr<HeroVo> hero;
};

class BuZhenHeroInfoArtifactPanelTest : public BuZhenHeroInfoTest {
 protected:
  // The flag is set in the constructor because gtest calls SetUp after it, and SetUp chooses the
  // panel to register.
  BuZhenHeroInfoArtifactPanelTest() { realArtifactSkillPanel = true; }
};

const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kBlack{0, 0, 0, 1};

TEST_F(BuZhenHeroInfoTest, ASecondTapOnTheSameObjectClosesTheCardAndAnotherKeepsItOpen) {
  EXPECT_FALSE(card->blOpen);
  EXPECT_TRUE(card->CheckOpen(hero.get()));
  Tap(hero.get());
  EXPECT_TRUE(card->blOpen);
  EXPECT_FALSE(card->CheckOpen(hero.get()));
  Tap(hero.get());
  EXPECT_FALSE(card->blOpen);
  EXPECT_FALSE(Active(card->btnXiaZhen));
  EXPECT_TRUE(card->CheckOpen(hero.get())) << "closed: the next tap opens again";

  Tap(hero.get());
  EnemyBuZhenVo slot = Slot();
  EXPECT_TRUE(card->CheckOpen(&slot));
  // Create alone redraws without touching the slide or blOpen. It also drops the hero, which is
  // why the hero counts as another object again below.
  card->Create(&slot);  // the formation screen switches to the slot while open
  EXPECT_TRUE(card->blOpen);
  EXPECT_EQ(card->heroVo.Get(), nullptr);
  EXPECT_TRUE(card->CheckOpen(hero.get()));
  EnemyBuZhenVo equal = slot;  // same values, another slot
  EXPECT_TRUE(card->CheckOpen(&equal)) << "slots compare by identity";
  // Asking about `equal` changed nothing: the card still holds the first slot, so a tap on that
  // one would close it.
  EXPECT_FALSE(card->CheckOpen(&slot));

  // The slide runs forward when opening and back when closing.
  card->PlayTween(false);
  ASSERT_TRUE(RunUntilTweensEnd());
  const float closedX = card->transform()->localPosition().x;
  card->PlayTween(true);
  ASSERT_TRUE(RunUntilTweensEnd());
  // The slide covers 400 units, from -560 when closed to -160 when open.
  EXPECT_FLOAT_EQ(closedX, -560);
  EXPECT_FLOAT_EQ(card->transform()->localPosition().x, -160);
}

TEST_F(BuZhenHeroInfoTest, StarsTurnRedFromTheFrontAboveRankFive) {
  struct Case {
    int32_t xing;  // row: lLevel
    std::vector<std::string> stars;
  };
  // With L as the row's lLevel, up to 5 the first L stars are `y` and the rest `g`; above 5 the
  // first L - 5 are `r` and the rest `y`. L = 7 gives two `r` and three `y`, L = 10 five `r`. A
  // missing row is drawn like L = 0.
  const std::string g = "TY_xinghui", y = "TY_xingjin", r = "TY_xinghong";
  const std::vector<Case> cases = {
      {5, {r, r, y, y, y}},  // L 7
      {3, {y, y, y, g, g}},  // L 3
      {6, {y, y, y, y, y}},  // L 5
      {8, {r, r, r, r, r}},  // L 10
      {9, {g, g, g, g, g}},  // L 0
      {4, {g, g, g, g, g}},  // no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xing);
    auto h = Hero();
    h->xing = c.xing;
    card->Create(h.get(), 0);
    EXPECT_EQ(Stars(), c.stars);
  }
}

TEST_F(BuZhenHeroInfoTest, TheHeroViewShowsWorkedAttributesScaledByTheExhibitBonus) {
  // Tap passes the battle type WUJIN, the one for which bonus 105 counts.
  GiveExhibitBonus(105, 12);  // the endless tower's bonus: ×1.12
  Tap(hero.get());
  EXPECT_EQ(Text(card->txtShengMing), "1382");  // 1234 × 1.12 = 1382.08
  EXPECT_EQ(Text(card->txtGongJi), "560");
  EXPECT_EQ(Text(card->txtWuFang), "372");  // 372.96
  EXPECT_EQ(Text(card->txtFaFang), "112");
  EXPECT_EQ(Text(card->txtNuQi), "50") << "rage is not scaled";
  EXPECT_EQ(Text(card->txtBaoJi), "12.5%");
  // The hero has no attribute for this label, and the card shows a zero instead of leaving it
  // empty.
  EXPECT_EQ(Text(card->txtKangBao), "0%");
  EXPECT_EQ(Text(card->txtGongSu), "1.25");  // (30 + 15) × 100 ÷ (20 × 3 ÷ 10 + 30) = 125
  EXPECT_EQ(Text(card->txtZhanLi), "8888");
  EXPECT_EQ(Text(card->txtWeiJie), "(精英)");
  // Rank 7's row has lLevel 2 and sLevel 3; the icon comes from the former, the number below from
  // the latter.
  EXPECT_EQ(card->imgWeiJie.Get()->spriteName, AITool::GetWeiJieIcon(2));
  EXPECT_EQ(Text(card->txtWeiJieLevel), "3");
  EXPECT_EQ(card->imgColorBg.Get()->spriteName, AITool::GetRareIcon(3));
  EXPECT_TRUE(Active(card->groupBaoJi));
  EXPECT_TRUE(Active(card->btnXiaZhen));
  HeroStaticInfoComponent* header = card->heroStaticInfoComponent.Get();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->txtName.Get()->text, "阿十");
  EXPECT_EQ(header->imgZhiYe.Get()->spriteName, "TY_zhanshi 1");
  EXPECT_EQ(header->imgZhenYing.Get()->spriteName, "TY_shouzu");
  // The portrait's texture is loaded over several frames, unlike the labels, which are set within
  // Create.
  RunFrames(10);
  EXPECT_EQ(card->imgIcon.Get()->mainTexture, "PicRes/heroIcon/h10_tx");

  // Another battle type has no bonus.
  auto other = Hero();
  // The bonus is still in the model; only the battle type differs, so the plain 1234 and 333 come
  // back.
  card->Create(other.get(), BattleTypeDefine::FUBEN);
  EXPECT_EQ(Text(card->txtShengMing), "1234");
  EXPECT_EQ(Text(card->txtWuFang), "333");
}

TEST_F(BuZhenHeroInfoTest, AttackIntervalsOfHeroesAndEnemies) {
  // Heroes: (30 + 15) × 100 ÷ (s × 3 ÷ 10 + 30), cut, in hundredths.
  for (auto [speed, shown] : std::vector<std::pair<double, std::string>>{{20, "1.25"}, {0, "1.5"}, {100, "0.75"}, {7, "1.4"}}) {
    SCOPED_TRACE(speed);
    auto h = Hero();
    // Replaces the last attribute, code 49. Speed 100 gives 4500 ÷ (30 + 30) = 75, shown as
    // "0.75"; speed 0 gives 150, shown as "1.5" without the trailing zero.
    h->atts.back() = AttributeVo(49, speed);
    card->Create(h.get(), 0);
    EXPECT_EQ(Text(card->txtGongSu), shown);  // 7: 4500 / 32.1 = 140.19, cut to 140
  }
  // Enemies: the first skill's CD, or its two frame counts below a CD of 1; × 10 ÷ 3, cut.
  StaticSkillVo* first = nullptr;
  // Finds the row inside the pool itself, so that changing its CD below alters what the card
  // reads.
  for (StaticSkillVo& row : tables->staticSkillPool->datapool)
    if (row.id == 200) first = &row;
  ASSERT_NE(first, nullptr);
  // One slot per case, all created up front, so each has its own address and none moves while the
  // card refers to it.
  std::vector<EnemyBuZhenVo> slots(3, Slot());
  // CD 0 uses 31 frames: 310 ÷ 3 = 103. CD 45 gives 450 ÷ 3 = 150. CD 1 is the smallest that
  // counts by itself, 10 ÷ 3 cut to 3, hence "0.03".
  const std::vector<std::pair<int32_t, std::string>> cases = {{0, "1.03"}, {45, "1.5"}, {1, "0.03"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    first->CD = cases[i].first;
    card->Create(&slots[i]);
    EXPECT_EQ(Text(card->txtGongSu), cases[i].second);
  }
}

TEST_F(BuZhenHeroInfoTest, HeroSkillsShowOwnRecordsTintThoseNotYetReachedAndCloseTheGap) {
  card->Create(hero.get(), 0);
  RunFrames(10);
  // Passive 2 has no record: hidden, the four others centred with a space of 25.
  EXPECT_EQ(std::vector<bool>({IconShown(0), IconShown(1), IconShown(2), IconShown(3), IconShown(4)}),
            std::vector<bool>({true, true, true, false, true}));
  // The showed lists are packed and hold only visible skills, while icons keep their fixed
  // numbers. Index 3 in these lists is therefore the artifact skill on icon 4.
  ASSERT_EQ(card->showedSkillIcon.size(), 4u);
  ASSERT_EQ(card->showedSkillVo.size(), 4u);
  EXPECT_EQ(card->showedSkillVo[0].id, 100);
  EXPECT_EQ(card->showedSkillVo[1].level, 3) << "an open record shows its own level";
  EXPECT_EQ(Icon(0)->color, kWhite);
  EXPECT_EQ(Icon(1)->color, kWhite);
  EXPECT_EQ(Icon(2)->color, kBlack) << "five stars, the passive opens at six";
  EXPECT_EQ(Icon(4)->color, kBlack) << "artifact level 2, the skill opens at 3";
  EXPECT_EQ(Icon(1)->mainTexture, "PicRes/skillIcon/s101");
  // Four icons at a step of 105 centred on 0 stand at -157.5, -52.5, 52.5 and 157.5; the hidden
  // icon 3 takes up no place.
  const float x0 = Icon(0)->transform()->localPosition().x, x1 = Icon(1)->transform()->localPosition().x;
  const float x2 = Icon(2)->transform()->localPosition().x, x4 = Icon(4)->transform()->localPosition().x;
  EXPECT_FLOAT_EQ(x1 - x0, 105);  // 80 wide + 25
  EXPECT_FLOAT_EQ(x2 - x1, 105);
  EXPECT_FLOAT_EQ(x4 - x2, 105);
  EXPECT_FLOAT_EQ(x0 + x4, 0) << "centred";

  hero->shenqi = 3;
  hero->xing = 6;
  auto again = Hero();
  // Both values now equal the opening levels 3 and 6 exactly, which shows that reaching the level
  // is enough.
  again->shenqi = 3, again->xing = 6;
  card->Create(again.get(), 0);
  EXPECT_EQ(Icon(2)->color, kWhite);
  EXPECT_EQ(Icon(4)->color, kWhite);
}

TEST_F(BuZhenHeroInfoTest, TheEnemyViewScalesTheRowHidesHeroPartsAndClosesSkillGaps) {
  EnemyBuZhenVo slot = Slot();
  Tap(&slot);
  EXPECT_EQ(Text(card->txtShengMing), "1500");
  EXPECT_EQ(Text(card->txtGongJi), "151");  // 101 × 1.5 = 151.5
  EXPECT_EQ(Text(card->txtWuFang), "49");   // 49.5
  EXPECT_EQ(Text(card->txtFaFang), "10");   // 10.5
  // The rage stays at 40; the slot's factor of 1.5 is not applied to it.
  EXPECT_EQ(Text(card->txtNuQi), "40");
  EXPECT_EQ(Text(card->txtGongSu), "1.03");  // CD 0: (21 + 10) × 10 ÷ 3 = 103
  EXPECT_EQ(Text(card->txtZhanLi), "4321");
  EXPECT_EQ(Text(card->txtWeiJie), "(勇士)");
  EXPECT_EQ(card->heroStaticInfoComponent.Get()->txtName.Get()->text, "敌人");
  EXPECT_FALSE(Active(card->groupBaoJi));
  EXPECT_FALSE(Active(card->groupKangBao));
  EXPECT_FALSE(Active(card->btnXiaZhen));
  // An enemy has its stars switched off altogether, whereas a hero without a star row keeps five
  // unlit ones.
  EXPECT_EQ(Stars(), std::vector<std::string>(5, "hidden"));

  // Ids 0 leave icons 1 and 3 out; the three others close up around the centre.
  EXPECT_EQ(std::vector<bool>({IconShown(0), IconShown(1), IconShown(2), IconShown(3), IconShown(4)}),
            std::vector<bool>({true, false, true, false, true}));
  // Three icons at a step of 105 stand at -105, 0 and 105, so the middle one, icon 2, lands
  // exactly on the centre.
  EXPECT_FLOAT_EQ(Icon(2)->transform()->localPosition().x, 0);
  EXPECT_FLOAT_EQ(Icon(4)->transform()->localPosition().x - Icon(2)->transform()->localPosition().x, 105);
  EXPECT_FLOAT_EQ(Icon(0)->transform()->localPosition().x, -105);
  ASSERT_EQ(card->showedSkillLevelVo.size(), 3u);
  // Index 1 is the second visible skill, 201 on icon 2, and not icon 1, which is hidden.
  EXPECT_EQ(card->showedSkillLevelVo[1].level, 4) << "other skills at the slot's skill level";
  EXPECT_EQ(Icon(0)->color, kWhite);
  EXPECT_EQ(Icon(2)->color, kWhite);
  EXPECT_EQ(Icon(4)->color, kBlack) << "no artifact level: shown at level 1, black";
  EXPECT_EQ(card->showedSkillVo[2].level, 1);

  // An artifact level of 2 selects the level 2 row of skill 204 and takes away the black tint.
  EnemyBuZhenVo armed = Slot(1.5f, 2);
  card->Create(&armed);
  EXPECT_EQ(Icon(4)->color, kWhite);
  EXPECT_EQ(card->showedSkillVo[2].level, 2);

  // Reopening on the slot keeps the remove button away.
  Tap(&armed);
  // The card was already open on `armed`, so the tap before closed it and this one opens it again.
  // Opening must not bring back the button that only own heroes have.
  Tap(&armed);
  EXPECT_TRUE(card->blOpen);
  EXPECT_FALSE(Active(card->btnXiaZhen));
}

TEST_F(BuZhenHeroInfoTest, TheRemoveButtonRaisesTheCellClickWithTheHeroAndClosesTheCard) {
  std::vector<HeroVo*> removed;
  // The event must carry an Engine::Ref to the hero. Any other payload is passed over, and the
  // count checked below would then be 0.
  auto listener = CallBackFunctionWithObject::Named(nullptr, "removed", [&removed](const Payload& p) {
    if (const auto* ref = p.As<Engine::Ref<HeroVo>>()) removed.push_back(ref->Get());
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenHeroCellClick, listener);
  Tap(hero.get());
  ASSERT_TRUE(UiObject(card->btnXiaZhen.Get()).Click());
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenHeroCellClick, listener);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], hero.get());
  // The button closes the card by itself; nothing in the test calls PlayTween after the click.
  EXPECT_FALSE(card->blOpen);
  EXPECT_FALSE(Active(card->btnXiaZhen));

  auto assist = Hero();
  // Camp 1 marks the hero as an assist: the card opens as usual but without the remove button.
  assist->camp = 1;
  Tap(assist.get());
  EXPECT_TRUE(card->blOpen);
  EXPECT_FALSE(Active(card->btnXiaZhen)) << "an assist cannot be taken off";
}

TEST_F(BuZhenHeroInfoTest, SkillTapsOpenTheirDetailWithTheRightArguments) {
  Tap(hero.get());
  RunFrames(2);
  struct Case {
    int icon;
    Opened expected;
  };
  // The expected values are panel, hero, skill id, record level, row level and skill type: 3 for
  // the normal attack, 0 for the active skill, 1 for the passive. Icon 3 is missing because it is
  // hidden. The artifact panel receives only the hero, so its other fields keep their defaults.
  const std::vector<Case> cases = {
      {0, {PANEL_ID::HeroSkillInfoPanel, hero.get(), 100, 1, 1, 3}},
      {1, {PANEL_ID::HeroSkillInfoPanel, hero.get(), 101, 3, 3, 0}},
      {2, {PANEL_ID::HeroSkillInfoPanel, hero.get(), 102, 2, 2, 1}},
      {4, {.panelId = PANEL_ID::HeroShenQiSkillInfoPanel, .hero = hero.get()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // The wait below ends as soon as the list is not empty, so an entry left from the previous
    // case would end it too early.
    OpenedScreens().clear();
    ASSERT_TRUE(UiObject(Icon(c.icon)->gameObject()).Click());
    ASSERT_TRUE(RunUntil([] { return !OpenedScreens().empty(); }));
    const Opened& o = OpenedScreens()[0];
    EXPECT_EQ(o.panelId, c.expected.panelId);
    EXPECT_EQ(o.hero, c.expected.hero);
    EXPECT_EQ(o.skillId, c.expected.skillId);
    EXPECT_EQ(o.skillLevel, c.expected.skillLevel);
    EXPECT_EQ(o.rowLevel, c.expected.rowLevel);
    EXPECT_EQ(o.skillType, c.expected.skillType);
    // The next case may use the same panel id, so the panel is removed first and the next click
    // has to open it anew.
    ui->DestroyInt(c.expected.panelId);
    RunFrames(2);
  }

  OpenedScreens().clear();
  ASSERT_TRUE(UiObject(card->btnShuXing.Get()).Click());
  ASSERT_TRUE(RunUntil([] { return !OpenedScreens().empty(); }));
  EXPECT_EQ(OpenedScreens()[0].panelId, PANEL_ID::HeroShuXingPanel);
  EXPECT_EQ(OpenedScreens()[0].hero, hero.get());
  EXPECT_EQ(OpenedScreens()[0].battleType, 0);
}

TEST_F(BuZhenHeroInfoArtifactPanelTest, TheArtifactSkillOpensTheHeroScreensArtifactSkillPanelOnTheHero) {
  Tap(hero.get());
  RunFrames(2);
  ASSERT_TRUE(UiObject(Icon(4)->gameObject()).Click());
  HeroShenQiSkillInfoPanel* shown = nullptr;
  // The panel exists before it has started. Waiting for ifSart as well makes sure that its fields
  // are filled when they are read.
  ASSERT_TRUE(RunUntil([&] {
    shown = ui->GetPanelComponentById<HeroShenQiSkillInfoPanel>(PANEL_ID::HeroShenQiSkillInfoPanel);
    return shown && shown->ifSart;
  }));
  EXPECT_EQ(shown->heroVo, hero.get()) << "configured by the card, not opened bare";
  ASSERT_NE(shown->staticSkillVo, nullptr);
  // 104 is the skillIdShenQi of the hero's table row.
  EXPECT_EQ(shown->staticSkillVo->id, 104);
}

TEST_F(BuZhenHeroInfoTest, AnEnemySkillTapOpensTheSkillDescriptionBesideTheIcon) {
  EnemyBuZhenVo slot = Slot();
  Tap(&slot);
  RunFrames(2);
  ASSERT_TRUE(UiObject(Icon(2)->gameObject()).Click());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::HeroSingleSkillInfoPanel); }));
  RunFrames(2);
  auto* panel = ui->GetPanelComponentById<HeroSingleSkillInfoPanel>(PANEL_ID::HeroSingleSkillInfoPanel);
  ASSERT_NE(panel, nullptr);
  // The name proves both parts of the choice: skill 201 from icon 2, at the slot's skill level 4.
  EXPECT_EQ(panel->txtName.Get()->text, "技能201-4");
  const Engine::Vector3 icon = Icon(2)->transform()->position();
  ASSERT_NE(panel->setPosObj.Get(), nullptr);
  const Engine::Vector3 at = panel->setPosObj.Get()->position();
  // The description follows the icon in height and depth only; across the screen it stays at 0.
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, icon.y);
  EXPECT_FLOAT_EQ(at.z, icon.z);
  // Enemy skills go to the description panel alone and to none of the recording hero panels.
  EXPECT_TRUE(OpenedScreens().empty());

  ui->DestroyInt(PANEL_ID::HeroSingleSkillInfoPanel);
  RunFrames(2);
  // Called directly, because a hidden icon cannot be tapped. The card has to ignore an icon that
  // is not in its packed list.
  card->SkillClick(Icon(1)->gameObject());  // hidden: not among the shown icons
  // Gives a panel enough frames to appear, so that its absence below means something.
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HeroSingleSkillInfoPanel));
}

TEST_F(BuZhenHeroInfoTest, ANormalAttackWithoutARowLeavesStarsAndSkillsAsTheyWere) {
  card->Create(hero.get(), 0);
  const std::vector<std::string> stars = Stars();
  auto broken = Hero(11);
  // Three stars would be drawn differently from the five-star hero before, so an unchanged row
  // shows that Create stopped before the stars.
  broken->xing = 3;
  log->Clear();
  card->Create(broken.get(), 0);
  EXPECT_TRUE(log->Contains("no normal attack row 199"));
  EXPECT_EQ(Stars(), stars);
  // The four icons are still those of the hero shown before.
  EXPECT_EQ(card->showedSkillIcon.size(), 4u);
  EXPECT_EQ(Text(card->txtShengMing), "1234") << "the attributes before the interval are drawn";

  log->Clear();
  auto orphan = Hero(77);
  card->Create(orphan.get(), 0);
  EXPECT_TRUE(log->Contains("hero 77 has no hero row"));
  // Without a hero row the card refuses the object before taking it over, so it keeps the previous
  // hero. The one without a normal attack row was taken over, as this check also shows.
  EXPECT_EQ(card->heroVo.Get(), broken.get());
}

// Recorded from the card's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
// worked values of this view are pinned by TheHeroViewShowsWorkedAttributesScaledByTheExhibitBonus.
TEST_F(BuZhenHeroInfoTest, LayoutOfTheHeroView) {
  GiveExhibitBonus(105, 12);
  Tap(hero.get());
  // The dump contains positions and textures, so the slide must have ended and the icons must have
  // loaded before it is compared.
  ASSERT_TRUE(RunUntilTweensEnd());
  RunFrames(10);
  EXPECT_EQ(Text(card->txtShengMing), "1382");
  ExpectDump(UiObject(card->gameObject()), "BuZhenHeroInfo-hero.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
