/*
 * Checks how a hero icon turns a hero, a template row or an enemy entry into a portrait, name,
 * frame, stars and rank badge. The fixture fills small in-memory tables, registers two portrait
 * textures and builds the icon's node tree in code, so each expected value can be traced to a row
 * set up here. Tests feed one icon through Create, CreateStatic or CreateEnemy and read its
 * widgets back. Portraits arrive some frames after the call, so frames are run before mainTexture
 * is checked. Because the same icon is filled repeatedly, several tests look at what a second call
 * keeps or replaces.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/tools/text/AITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

class HeroIconTest : public ScreenTest {
 protected:
  // Tables, sprite size and textures are in place before the icon is built, since the tests fill
  // it right after SetUp.
  void SetUp() override {
    ScreenTest::SetUp();
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    // Hero 10 has grade 3 and a portrait. Hero 11 has grade 0, and no texture is registered for
    // its "h11", which the late-load test depends on.
    for (auto [id, icon, name, color] : std::vector<std::tuple<int32_t, std::string, std::string, int32_t>>{
             {10, "h10", "阿十", 3}, {11, "h11", "十一", 0}}) {
      StaticHeroVo row;
      row.id = id, row.icon = icon, row.shotName = name, row.color = color;
      heroes->datapool.push_back(row);
    }
    tables->staticHeroPool = heroes;
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    StaticHeroShengXingVo star;
    // A hero with xing 5 finds this row and shows lLevel, so the label reads "2" and not "5".
    star.level = 5, star.lLevel = 2;
    stars->datapool.push_back(star);
    tables->staticHeroShengXingPool = stars;
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    StaticHeroWeiJieVo rank;
    // A hero of level 7 finds this row: lLevel 2 chooses the badge sprite and sLevel 3 is the
    // number written on it. The three values differ, so a mixed-up field would show.
    rank.level = 7, rank.lLevel = 2, rank.sLevel = 3;
    ranks->datapool.push_back(rank);
    tables->staticHeroWeiJiePool = ranks;
    auto enemies = std::make_shared<StaticEnemyShuXingPool>();
    StaticEnemyShuXingVo enemy;
    enemy.id = 500, enemy.icon2 = "e500", enemy.shotName = "敌人", enemy.color = 2;
    enemies->datapool.push_back(enemy);
    tables->staticEnemyShuXingPool = enemies;
    // The 40 by 44 size differs from the 10 by 10 given to the badge node below, so a badge that
    // was never resized is noticed.
    Ui::Atlases::DeclareSpriteSize("HeroIconTestAtlas", AITool::GetWeiJieIcon(2), 40, 44);

    for (const char* path : {"PicRes/heroIcon/h10_tx", "PicRes/heroIcon/e500_tx"})
      AddAsset(std::string(path) + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();

    using namespace Prefab;
    // The member pointer passed with each component binds it to that field of HeroIcon. The frame
    // starts as "TY_kuang_bai", which is what grade 0 is later expected to keep.
    Node tree = Node("HeroIcon")
                    .Add(Prefab::Widget().Size(100, 100), &HeroIcon::widget)
                    .Add(Script<HeroIcon>([](HeroIcon&) {}))
                    .Children({
                        Node("Frame").Add(Prefab::Sprite("HeroIconTestAtlas", "TY_kuang_bai"), &HeroIcon::imgColorBg),
                        Node("Icon").Add(Prefab::Texture(), &HeroIcon::imgIcon),
                        Node("Name").Add(Prefab::Label(), &HeroIcon::txtName),
                        Node("Star").Add(Prefab::Label(), &HeroIcon::txtStar),
                        Node("WeiJie")
                            .Add(Prefab::Sprite("HeroIconTestAtlas", "none").Size(10, 10), &HeroIcon::imgWeiJie)
                            .Children({Node("Level").Add(Prefab::Label(), &HeroIcon::txtWeiJie)}),
                    });
    Ui::Atlases::Declare("HeroIconTestAtlas");
    icon = Prefab::Build::Tree("HeroIcon", tree, nullptr)->GetComponent<HeroIcon>();
    RunFrames(1);
  }
  // The atlas was declared through static calls, not held by the fixture, so it is withdrawn by
  // name here.
  void TearDown() override {
    Ui::Atlases::Forget("HeroIconTestAtlas");
    tables.reset();
    ScreenTest::TearDown();
  }

  // The caller owns the hero. Create takes a raw pointer, so the tests hold the result in a local
  // variable until they end.
  std::unique_ptr<HeroVo> Hero(int32_t templateId, int32_t xing, int32_t level) {
    auto hero = std::make_unique<HeroVo>();
    hero->templateId = templateId, hero->xing = xing, hero->level = level;
    return hero;
  }
  bool Shown(const Engine::Ref<Ui::Label>& l) const { return l.Get()->gameObject()->activeSelf(); }

  std::unique_ptr<StaticDataPool> tables;
  // Points into the built tree and is not owned here; it is set anew by each SetUp.
  HeroIcon* icon = nullptr;
};

// A null hero hides the icon, and the next Create with a real one must switch it on again.
TEST_F(HeroIconTest, OwnedHeroShowsPortraitStarsRankAndGrade) {
  icon->Create(nullptr);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
  auto hero = Hero(10, 5, 7);
  icon->Create(hero.get());
  RunFrames(10);
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->imgIcon.Get()->mainTexture, "PicRes/heroIcon/h10_tx");
  EXPECT_EQ(icon->txtName.Get()->text, "阿十");
  EXPECT_EQ(icon->txtName.Get()->color, AITool::GetRareColor(3));
  EXPECT_EQ(icon->imgColorBg.Get()->spriteName, "TY_kuang_cheng");
  EXPECT_TRUE(Shown(icon->txtStar));
  EXPECT_EQ(icon->txtStar.Get()->text, "2");
  Ui::Sprite* badge = icon->imgWeiJie.Get();
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  EXPECT_EQ(badge->spriteName, AITool::GetWeiJieIcon(2));
  EXPECT_EQ(badge->width, 40) << "the badge takes its sprite's natural size";
  EXPECT_EQ(badge->height, 44);
  EXPECT_EQ(icon->txtWeiJie.Get()->text, "3");
}

// Hero 11 has a template row, but xing 9 and level 99 match no star or rank row, so only those two
// parts disappear.
TEST_F(HeroIconTest, MissingStarOrRankRowsHideTheirParts) {
  auto hero = Hero(11, 9, 99);  // grade 0, no star row, no rank row
  icon->Create(hero.get());
  EXPECT_FALSE(Shown(icon->txtStar));
  EXPECT_FALSE(icon->imgWeiJie.Get()->gameObject()->activeSelf());
  EXPECT_EQ(icon->imgColorBg.Get()->spriteName, "TY_kuang_bai") << "grade 0 keeps the frame";

  log->Clear();
  // Id 77 has no template at all. The log names the id, and the name left by hero 11 is cleared.
  auto orphan = Hero(77, 5, 7);
  icon->Create(orphan.get());
  EXPECT_TRUE(log->Contains("hero 77"));
  EXPECT_EQ(icon->txtName.Get()->text, "");
}

// A template row carries no star count or rank of an owned hero, so both parts are hidden while
// name and portrait still come from the row.
TEST_F(HeroIconTest, TemplateHidesStarsAndBadge) {
  icon->CreateStatic(&tables->staticHeroPool->datapool[0]);
  RunFrames(10);
  EXPECT_FALSE(Shown(icon->txtStar));
  EXPECT_FALSE(icon->imgWeiJie.Get()->gameObject()->activeSelf());
  EXPECT_EQ(icon->txtName.Get()->text, "阿十");
  EXPECT_EQ(icon->imgIcon.Get()->mainTexture, "PicRes/heroIcon/h10_tx");
}

// Enemy 500 fills the icon from its own table, with colour 2 giving the "TY_kuang_zi" frame.
TEST_F(HeroIconTest, UnknownEnemyLeavesTheIconAsItWas) {
  EnemyBuZhenVo enemy;
  enemy.enemyHeroId = 500, enemy.weijie = 7;
  icon->CreateEnemy(&enemy);
  RunFrames(10);
  EXPECT_EQ(icon->txtStar.Get()->text, "0");
  EXPECT_EQ(icon->txtName.Get()->text, "敌人");
  EXPECT_EQ(icon->imgColorBg.Get()->spriteName, "TY_kuang_zi");
  EXPECT_EQ(icon->imgIcon.Get()->mainTexture, "PicRes/heroIcon/e500_tx");

  // There is no row 501, so the second call must leave the name, frame and portrait of enemy 500
  // in place, even after the frames in which a load could land.
  enemy.enemyHeroId = 501;
  icon->CreateEnemy(&enemy);
  RunFrames(10);
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->txtName.Get()->text, "敌人");
  EXPECT_EQ(icon->imgColorBg.Get()->spriteName, "TY_kuang_zi");
  EXPECT_EQ(icon->imgIcon.Get()->mainTexture, "PicRes/heroIcon/e500_tx");
}

// Grey is set before the hero, so Create must not reset the tint. Grey is a black colour on both
// portrait and frame, and switching it off restores white.
TEST_F(HeroIconTest, GreySurvivesALaterCreate) {
  const Engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  icon->SetGray(true);
  auto hero = Hero(10, 5, 7);
  icon->Create(hero.get());
  EXPECT_EQ(icon->imgIcon.Get()->color, black);
  EXPECT_EQ(icon->imgColorBg.Get()->color, black);
  icon->SetGray(false);
  EXPECT_EQ(icon->imgIcon.Get()->color, white);
  EXPECT_EQ(icon->imgColorBg.Get()->color, white);
}

// An inactive name label gets no text but still gets its colour. With lightColor set, grade 3 is
// looked up in the light palette.
TEST_F(HeroIconTest, SwitchedOffNameStillTakesTheGradeColour) {
  icon->txtName.Get()->gameObject()->SetActive(false);
  icon->lightColor = true;
  auto hero = Hero(10, 5, 7);
  icon->Create(hero.get());
  EXPECT_EQ(icon->txtName.Get()->text, "");
  EXPECT_EQ(icon->txtName.Get()->color, AITool::GetRareColorLight(3));
}

// No frame runs between the two calls, so the load of "h10" is still out when hero 11 takes over.
// Hero 11 has no texture of its own, so the portrait must stay empty; any "h10" here would come
// from the outdated load.
TEST_F(HeroIconTest, AnEarlierPortraitArrivingLateIsIgnored) {
  auto hero = Hero(10, 5, 7);
  icon->Create(hero.get());
  icon->CreateStatic(&tables->staticHeroPool->datapool[1]);  // "h11" has no texture
  RunFrames(10);
  EXPECT_EQ(icon->imgIcon.Get()->mainTexture, "");
}

}  // namespace
}  // namespace Veyrun::Testing
