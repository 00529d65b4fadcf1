// The three top bars on a battle controller whose centre holds a boss record: the countdown,
// the boss tubes by battle type, the coin box, names and guessing marks, and their layouts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/view/BattleFxCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/UiInstall.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/IRaceTrialLevel.h"

namespace Veyrun::Testing {
namespace {

using T = BattleTypeDefine;

// Holds one battle controller that all bars of a test share, with the view beside it on the same
// scene object. Tests set the battle type, the boss record and the frames left on that controller,
// then let a frame or an event carry them into the bars.
class BattleStateBarsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    uiLayer = UiLayer::Install();
    main->dataPool->Init();
    models = main->dataPool->models.get();
    scene = Engine::GameObject::Create("BattleScene");
    view = scene->AddComponent<BattleFxCenter>();
    control = scene->AddComponent<BattleControl>();
    control->battleModel = std::make_shared<BattleModel>();
    control->battleCenter = std::make_shared<BattleCenter>();
    // Clears hooks left in the registry before filling the one this fixture needs. The hook notes
    // the url of each coin model asked for, which is how the coin test counts them. It captures
    // this, so TearDown has to clear the registry again.
    HotFix::Registry::Instance().ClearAll();
    VEYRUN_HOTFIX_SLOT_(&BattleFxCenter::AddRandomWuXianBiToMainTrs).Fill([this](BattleFxCenter*, const std::string& url) {
      coinModels.push_back(url);
    });
  }
  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    // The floor test points the seam at a local object; clearing it here as well keeps that
    // address from outliving a test.
    RaceTrialLevelSeam::Set(nullptr);
    // Bars go before the scene, because they were created with its controller, and the two layers
    // end in the reverse order of their install.
    for (Engine::GameObject* bar : bars) Engine::Object::DestroyImmediate(bar);
    Engine::Object::DestroyImmediate(scene);
    uiLayer.End();
    modelLayer.End();
    ScreenTest::TearDown();
  }

  // Sets the battle type on the shared controller before the bar exists, so building a second bar
  // also changes the type the first one sees on its next Create. The object is kept in bars for
  // TearDown, and one frame runs before the component is handed back.
  template <class B>
  B* Build(const Prefab::Node& description, int32_t type) {
    control->battleModel->battleType = type;
    Engine::GameObject* go = Prefab::Build::Tree(description.name(), description, nullptr);
    bars.push_back(go);
    RunFrames(1);
    return go->GetComponent<B>();
  }
  // Makes the record and puts it in the controller as the boss, replacing the one before, so a bar
  // has to be started after this call. The template id 77 is the number the tests look for in the
  // log.
  std::shared_ptr<BattleRoleVo> Boss(int64_t tube, int64_t initHp, int64_t hp) {
    auto boss = std::make_shared<BattleRoleVo>();
    boss->templateId = 77;
    boss->heroName = "狼王";
    boss->bossShowHp = tube;
    boss->initHp = initHp;
    boss->hp = hp;
    boss->nuqiMax = 100;
    control->onlyBossRoleVo = boss;
    return boss;
  }
  // The boss bar of battle `type`, started on its boss.
  // Earlier boss bars stop listening, so each case draws on its own bar.
  BattleStateBoss* StartBoss(int32_t type) {
    for (Engine::GameObject* go : bars)
      if (auto* earlier = go->GetComponent<BattleStateBoss>()) earlier->CloseBOSSUI();
    auto* bar = Build<BattleStateBoss>(BattleStateBoss::Describe(), type);
    bar->Create(nullptr, nullptr, control);
    // Create leaves the boss group hidden; this event is what shows and draws it.
    EventCenter::instance().CallEvent(GameEventTypeDefine::BossCreateHpUI);
    return bar;
  }
  // The loss is added before hp is overwritten: 3500 to 3200 adds 300, and 3200 to 2900 makes it
  // 600. Passing the current hp adds nothing and just redraws the bar. Tweens run out first, so
  // tests read final fills.
  void Hit(BattleRoleVo& boss, int64_t hp) {
    boss.allloseHp += boss.hp - hp;
    boss.hp = hp;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BossUpdateHpUI);
    RunUntilTweensEnd();
  }
  static std::string Text(Engine::GameObject* bar, const std::string& path) { return UiObject(bar).Find(path).Text(); }
  // A missing sprite gives -1, a value no real fill has, so the comparison fails instead of
  // crashing.
  static float Fill(const Engine::Ref<Ui::Sprite>& sprite) { return sprite ? sprite->fillAmount : -1; }

  InstallScope modelLayer;
  InstallScope uiLayer;
  // Borrowed from the main object's data pool, which owns the models.
  ModelSet* models = nullptr;
  Engine::GameObject* scene = nullptr;
  BattleFxCenter* view = nullptr;
  BattleControl* control = nullptr;
  std::vector<Engine::GameObject*> bars;
  std::vector<std::string> coinModels;
};

TEST_F(BattleStateBarsTest, CountdownReadsTheFramesLeftOnEveryBar) {
  struct Case {
    int64_t surplus;
    const char* seconds;
    const char* minutes;
    float scale;
  };
  // 30 frames a second, at most the battle's 1800.
  const std::vector<Case> cases = {
      {1800, "60", "01:00", 1.f}, {2400, "60", "01:00", 1.f}, {29, "0", "00:00", 29.f / 1800},
      {1799, "59", "00:59", 1799.f / 1800}, {0, "0", "00:00", 0.f},
  };
  auto* pve = Build<BattleStatePVE>(BattleStatePVE::Describe(), T::FUBEN);
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::FUBEN);
  pve->Create(std::make_shared<BuZhenVo>(), std::make_shared<StaticBattleEnemyVo>(), control);
  pvp->Create(std::make_shared<BuZhenVo>(), std::make_shared<PVPRoleVo>(), control);
  Boss(1000, 3000, 3000);
  auto* boss = StartBoss(T::FUBEN);
  // Seconds are cut, not rounded: 1799 / 30 reads 59 although the strip still shows 1799 / 1800 of
  // its width. The list ends at 0 frames, and the checks after the loop rely on that.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surplus);
    control->battleCenter->surplusFrame = c.surplus;
    RunFrames(1);
    EXPECT_EQ(pve->txtDaoJishi->text, c.seconds);
    EXPECT_EQ(pvp->txtDaoJishi->text, c.seconds);
    EXPECT_EQ(boss->txtDaoJishi->text, c.minutes);
    EXPECT_FLOAT_EQ(pve->imgTime->transform()->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(pvp->imgTime->transform()->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(boss->imgTime->transform()->localScale().x, c.scale);
  }
  // Without models shown, or once closed, the countdown stands.
  view->ifUseModel = false;
  // 900 frames would read 30, so a label that still says 0 proves that the bar did not update.
  control->battleCenter->surplusFrame = 900;
  RunFrames(1);
  EXPECT_EQ(pve->txtDaoJishi->text, "0");
  // Models are shown again, so from here on it is the closing alone that holds the labels.
  view->ifUseModel = true;
  pve->ClosePVEUI();
  pvp->ClosePVPUI();
  boss->CloseBOSSUI();
  RunFrames(1);
  EXPECT_EQ(pve->txtDaoJishi->text, "0");
  EXPECT_EQ(pvp->txtDaoJishi->text, "0");
  EXPECT_EQ(boss->txtDaoJishi->text, "00:00");
}

TEST_F(BattleStateBarsTest, BossTubesByBattleType) {
  struct Case {
    const char* name;
    int32_t type;
    int64_t tube, initHp, hp;
    // The values are applied in order, and the expectations below describe the bar after the last
    // one.
    std::vector<int64_t> hits;  // boss hp after each hit
    const char* layers;         // layer label at the end
    int32_t pair;               // colour pair in use
    float fill;                 // tube fill
    bool under;                 // under-tube of the pair shown
    const char* damage;         // damage label ("" when hidden)
    // Null skips the check of the label before the first hit; an empty string demands an empty
    // label.
    const char* startLayers = nullptr;
  };
  // In the plain cases the label counts the whole tubes beneath the one being drained, and the
  // fill is the rest: 1500 with tubes of 1000 gives "×1" and 0.5, while 400 gives no label, a fill
  // of 0.4 and no under-tube. The colour pair moves on once for a hit that empties tubes, however
  // many they are.
  const std::vector<Case> cases = {
      // 3000 = three tubes of 1000: "×3" over an empty tube.
      {"three tubes", T::FUBEN, 1000, 3000, 3000, {}, "×3", 0, 0.f, true, ""},
      // 3500 → 1500 empties two tubes; the colour moves one pair; 1500 = one tube + half.
      {"two tubes in one hit", T::FUBEN, 1000, 3500, 3500, {1500}, "×1", 1, 0.5f, true, ""},
      // Three pairs: the third lost tube wraps to the first colour.
      {"last tube", T::BOSS, 1000, 3500, 3500, {2500, 1200, 400}, "", 0, 0.4f, false, ""},
      // Type 17 counts lost tubes: none at 3200 (3 - 3), one at 2900 (3 - 2).
      {"abyss before a lost tube", T::SHENYUAN, 1000, 3500, 3500, {3200}, "", 0, 0.2f, true, "当前伤害:300", ""},
      {"abyss first lost tube", T::SHENYUAN, 1000, 3500, 3500, {3200, 2900}, "×1", 1, 0.9f, true, "当前伤害:600", ""},
      // Type 8 keeps its damage label as started.
      {"boss event", T::BOSSHUODONG, 1000, 3000, 3000, {1500, 700}, "", 2, 0.7f, false, "当前伤害:0"},
      // Type 19 keeps its first drawing: 3000 mod 1000 = an empty tube, label "".
      {"race trial", T::SHENGE_SHILIAN, 1000, 3000, 3000, {1500, 700}, "", 0, 0.f, true, "当前伤害:0"},
      // Bad rows: tube 0 draws one full tube; negative hp is drawn as 0.
      {"tube size 0", T::FUBEN, 0, 5000, 5000, {4000}, "", 0, 1.f, false, ""},
      {"negative hp", T::FUBEN, 1000, 3000, 3000, {-50}, "", 1, 0.f, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<BattleRoleVo> boss = Boss(c.tube, c.initHp, c.hp);
    BattleStateBoss* bar = StartBoss(c.type);
    if (c.startLayers) {
      EXPECT_EQ(bar->txtHpCeng->text, c.startLayers);
    }
    for (int64_t hp : c.hits) Hit(*boss, hp);
    EXPECT_EQ(bar->txtHpCeng->text, c.layers);
    EXPECT_EQ(bar->nowUseIndex, c.pair);
    EXPECT_FLOAT_EQ(Fill(bar->imgHp), c.fill);
    // Exactly one colour pair may show. Its under-tube shows under the same index or not at all,
    // so a pair left on by an earlier hit is caught.
    for (size_t i = 0; i < bar->imgHps.size(); ++i) {
      EXPECT_EQ(bar->imgHps[i]->gameObject()->activeSelf(), static_cast<int32_t>(i) == c.pair) << i;
      EXPECT_EQ(bar->imgDiHps[i]->gameObject()->activeSelf(), c.under && static_cast<int32_t>(i) == c.pair) << i;
    }
    // Checks that the trailing strip is bound, since Fill gives -1 without a sprite; its exact
    // value is left open.
    EXPECT_GE(Fill(bar->sprite_hpGenSui), 0.f);
    // The marker rides the tube's edge.
    EXPECT_FLOAT_EQ(bar->xueTiaoBo->transform()->localPosition().x, c.fill * 437 - 219);
    // A hidden label counts as empty whatever text it still holds.
    EXPECT_EQ(bar->txtHadDmg->gameObject()->activeSelf() ? bar->txtHadDmg->text : "", c.damage);
    // A tube size of 0 is logged once even though the bar is drawn at the start and again after
    // the hit. The log is cleared after each case, so the counts do not add up.
    EXPECT_EQ(log->Count("enemy row 77"), c.tube <= 0 ? 1u : 0u);
    log->Clear();
  }
}

TEST_F(BattleStateBarsTest, UltimateBossCoinsCountStagesAboveThoseTakenBefore) {
  // 20 percent taken earlier makes two stages of 10 percent, which earn no coins again.
  models->zJWXBossModel->dmgToBossPfb = 20;
  auto row = std::make_shared<StaticZJWXBossVo>();
  row->zjwxBiRew = 7;
  models->zJWXBossModel->staticZJWXBossVo = row;
  std::shared_ptr<BattleRoleVo> boss = Boss(1000, 10000, 8000);
  BattleStateBoss* bar = StartBoss(T::ZHONGJIWUXIANBOSS);
  // The boss starts at 8000 of 10000, yet the label begins at 0%: the share is first worked out on
  // a hit.
  EXPECT_EQ(bar->txtHadDmg->text, "对首领造成总生命值伤害:0%");
  EXPECT_EQ(bar->txtHadGetWuXianBi->text, "0");
  EXPECT_TRUE(bar->groupWuXianBi->activeSelf());
  struct Step {
    int64_t hp;
    const char* damage;
    const char* coins;
    size_t models;
  };
  // p = 10000 - hp × 10000 / 10000; stage p / 1000 over the 2 taken before, 7 coins each.
  const std::vector<Step> steps = {
      {7001, "29.99", "0", 0}, {7000, "30", "7", 1}, {6990, "30.1", "7", 1},
      {5500, "45", "14", 2},   {5400, "46", "14", 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hp);
    Hit(*boss, s.hp);
    EXPECT_EQ(bar->txtHadDmg->text, std::string("对首领造成总生命值伤害:") + s.damage + "%");
    EXPECT_EQ(bar->txtHadGetWuXianBi->text, s.coins);
    EXPECT_EQ(coinModels.size(), s.models);
  }
  EXPECT_EQ(coinModels.back(), "Model/TanSuo2/Item/ditu_wuxianbi");
}

TEST_F(BattleStateBarsTest, UltimateBossWithoutInitialHpShowsNoShareAndHugeHpDoesNotOverflow) {
  // An initial hp of 0 would be the divisor of the share. The bar has to show 0% and no coins
  // instead, and name the row in the log once over both drawings.
  std::shared_ptr<BattleRoleVo> boss = Boss(1000, 0, 500);
  BattleStateBoss* bar = StartBoss(T::ZHONGJIWUXIANBOSS);
  Hit(*boss, 400);
  EXPECT_EQ(bar->txtHadDmg->text, "对首领造成总生命值伤害:0%");
  EXPECT_EQ(bar->txtHadGetWuXianBi->text, "0");
  EXPECT_EQ(log->Count("enemy row 77"), 1u);
  // 4 × 10^15 × 10000 passes 64 bits; a quarter taken reads 25 %.
  const int64_t big = 4'000'000'000'000'000;
  boss = Boss(big / 10, big, big);
  bar = StartBoss(T::ZHONGJIWUXIANBOSS);
  Hit(*boss, big / 4 * 3);
  EXPECT_EQ(bar->txtHadDmg->text, "对首领造成总生命值伤害:25%");
}

TEST_F(BattleStateBarsTest, DeificationBossDrawsOneTubeOfItsWholeHpAndMarksANewRecordOnce) {
  std::shared_ptr<BattleRoleVo> boss = Boss(1000, 4000, 4000);
  BattleStateBoss* bar = Build<BattleStateBoss>(BattleStateBoss::Describe(), T::SHENHUASHILIAN);
  // The old record has to be in place before the bar is drawn, so this test builds the bar itself
  // instead of calling StartBoss.
  bar->shenhuaShiLianOldDmg = 500;
  bar->Create(nullptr, nullptr, control);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BossCreateHpUI);
  EXPECT_EQ(bar->txtHadDmg->text, "当前伤害:0");
  EXPECT_FLOAT_EQ(Fill(bar->imgHp), 1.f);
  // A loss of 400 stays below the record of 500, so no mark appears. The fill is 3600 / 4000 =
  // 0.9; the tube size of 1000 plays no part for this battle type.
  Hit(*boss, 3600);
  EXPECT_FALSE(bar->shenHuaFxHadOpen);
  EXPECT_FLOAT_EQ(Fill(bar->imgHp), 0.9f);
  // Here the label and the colour pair follow this count rather than the hp. The next hit brings
  // the loss to 1000, which passes the record of 500 and sets the mark.
  boss->hadLoseBossGuan = 1;
  Hit(*boss, 3000);
  EXPECT_TRUE(bar->shenHuaFxHadOpen);
  EXPECT_EQ(bar->txtHpCeng->text, "×1");
  EXPECT_EQ(bar->nowUseIndex, 1);
  EXPECT_EQ(bar->txtHadDmg->text, "当前伤害:1000");
  EXPECT_FLOAT_EQ(Fill(bar->imgHp), 0.75f);
}

TEST_F(BattleStateBarsTest, BossAngerFillsByItsMaximumAndStaysEmptyWithoutOne) {
  struct Case {
    int32_t max, nuqi;
    float fill;
  };
  // The fill is anger over maximum, held between 0 and 1: -10 draws 0 and 250 of 100 draws 1. A
  // maximum of 0 draws an empty strip instead of dividing by it.
  for (const Case c : {Case{100, 40, 0.4f}, Case{0, 50, 0.f}, Case{100, -10, 0.f}, Case{100, 250, 1.f}}) {
    SCOPED_TRACE(c.max * 1000 + c.nuqi);
    std::shared_ptr<BattleRoleVo> boss = Boss(1000, 3000, 3000);
    boss->nuqiMax = c.max;
    BattleStateBoss* bar = StartBoss(T::FUBEN);
    boss->nuqi = c.nuqi;
    // The hp is unchanged, so this is a plain redraw that picks up the anger set after the start.
    Hit(*boss, 3000);
    EXPECT_FLOAT_EQ(Fill(bar->imgBossNuQi), c.fill);
  }
}

TEST_F(BattleStateBarsTest, BossBarListensOnceAndNotAfterClosing) {
  std::shared_ptr<BattleRoleVo> boss = Boss(1000, 3000, 3000);
  auto* bar = Build<BattleStateBoss>(BattleStateBoss::Describe(), T::FUBEN);
  bar->Create(nullptr, nullptr, control);
  // The second Create is deliberate: had it added a second listener, one could survive the closing
  // below, and the event would show the group again.
  bar->Create(nullptr, nullptr, control);
  EXPECT_FALSE(bar->groupBoss->activeSelf());
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  bar->CloseBOSSUI();
  EventCenter::instance().CallEvent(GameEventTypeDefine::BossCreateHpUI);
  EXPECT_FALSE(bar->groupBoss->activeSelf());
  EXPECT_FALSE(bar->ifWorking);
}

TEST_F(BattleStateBarsTest, OpponentNamesPastTwentyUnitsAreReplaced) {
  struct Case {
    std::string name;
    const char* shown;
  };
  std::string twenty, emoji10;
  for (int i = 0; i < 20; ++i) twenty += "名";
  for (int i = 0; i < 10; ++i) emoji10 += "😀";  // two UTF-16 units each
  // The limit counts UTF-16 units. Twenty "名" are 20 units and ten emoji are 20 as well, so both
  // names stay, and one more letter makes 21. Counting bytes would replace both, and counting
  // characters would let the ten emoji and the x through. A null in shown means the name itself is
  // expected.
  const std::vector<Case> cases = {
      {twenty, nullptr}, {twenty + "x", "无名Dravik"}, {emoji10, nullptr}, {emoji10 + "x", "无名Dravik"}, {"", nullptr}};
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::JJC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto opponent = std::make_shared<PVPRoleVo>();
    opponent->roleName = c.name;
    opponent->zhanli = 123456789;
    // The same bar is filled again for each case, so a replacement name must not linger into the
    // next one.
    pvp->Create(std::make_shared<BuZhenVo>(), opponent, control);
    EXPECT_EQ(pvp->txtNameEnemy->text, c.shown ? c.shown : c.name);
    // The power is cut to whole units of 100 million: 123456789 reads 1.
    EXPECT_EQ(pvp->txtZhanLiEnemy->text, "1亿");
  }
}

TEST_F(BattleStateBarsTest, OwnPowerAndPlayerName) {
  models->heroModel->heros.clear();
  auto formation = std::make_shared<BuZhenVo>();
  for (int32_t k = 1; k <= 2; ++k) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = k;
    hero->zhanli = 40000 * k;
    models->heroModel->heros.push_back(hero);
    formation->poses.emplace_back(k, k, 0);
  }
  formation->poses.emplace_back(9, 3, 0);  // no such hero: adds nothing
  auto ally = std::make_shared<StaticBattleEnemyVo>();
  ally->zhanli = 30000;
  auto enemy = std::make_shared<StaticBattleEnemyVo>();
  enemy->zhanli = 99999;
  // A role name equal to the role id counts as no name chosen: the label holds the default text
  // and is hidden. Once the name differs, the label shows it.
  models->roleVo->roleId = "r1";
  models->roleVo->roleName = "r1";
  auto* pve = Build<BattleStatePVE>(BattleStatePVE::Describe(), T::FUBEN);
  pve->Create(formation, enemy, control);
  EXPECT_EQ(pve->txtZhanLi->text, "12万");  // 40000 + 80000
  // 99999 is still printed in full, while the 120000 above is shortened to units of ten thousand.
  EXPECT_EQ(pve->txtEnemyZhanLi->text, "99999");
  EXPECT_EQ(pve->txtName->text, "Dravik");
  EXPECT_FALSE(pve->txtName->gameObject()->activeSelf());
  models->buZhenModel->allyVo = ally;
  models->roleVo->roleName = "勇者";
  pve->Create(formation, enemy, control);
  EXPECT_EQ(pve->txtZhanLi->text, "15万");  // + the ally's 30000
  EXPECT_EQ(pve->txtName->text, "勇者");
  EXPECT_TRUE(pve->txtName->gameObject()->activeSelf());
  // The PVP bar counts no ally.
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::JJC);
  // The ally is still set in the model, so 12 instead of 15 shows that this bar leaves it out.
  pvp->Create(formation, std::make_shared<PVPRoleVo>(), control);
  EXPECT_EQ(pvp->txtZhanLi->text, "12万");
  EXPECT_EQ(pvp->txtName->text, "勇者");
}

// Side names are player-written: every name label prints them as typed, never as markup.
TEST_F(BattleStateBarsTest, SideNamesPrintAsTyped) {
  // The id differs from all the names below, so the player's own name is printed and not the
  // default.
  models->roleVo->roleId = "r1";
  auto* pve = Build<BattleStatePVE>(BattleStatePVE::Describe(), T::FUBEN);
  // Built last, this bar leaves its battle type on the controller, so all four fillings below run
  // under it, those of the other bar included.
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::JJC);
  for (const std::string name : {"[abcdef]甲方", "[ff0000]红[-]", "[00]淡", "[-]"}) {
    SCOPED_TRACE(name);
    models->roleVo->roleName = name;
    // The power is above zero because a video whose second side has none leaves the PVP bar
    // unfilled.
    auto side = [&](int64_t zhanli) {
      auto vo = std::make_shared<BatVideoRoleVo>();
      vo->roleName = name;
      vo->zhanli = zhanli;
      return vo;
    };
    auto opponent = std::make_shared<PVPRoleVo>();
    opponent->roleName = name;
    pve->Create(std::make_shared<BuZhenVo>(), std::make_shared<StaticBattleEnemyVo>(), control);
    // Reads the printed text rather than the stored one, because markup taken out by the label
    // would show up there alone.
    EXPECT_EQ(pve->txtName->printedText(), name);
    pve->CreateManHuangVideo(side(1), side(2), control);
    EXPECT_EQ(pve->txtName->printedText(), name);
    pvp->Create(std::make_shared<BuZhenVo>(), opponent, control);
    EXPECT_EQ(pvp->txtName->printedText(), name);
    EXPECT_EQ(pvp->txtNameEnemy->printedText(), name);
    pvp->CreateBattleVideoPVP(side(1), side(2), control);
    EXPECT_EQ(pvp->txtName->printedText(), name);
    EXPECT_EQ(pvp->txtNameEnemy->printedText(), name);
  }
}

TEST_F(BattleStateBarsTest, FloorGroupAndLevelNameByBattleType) {
  models->wujinModel->nowLevel = 12;
  auto* pve = Build<BattleStatePVE>(BattleStatePVE::Describe(), T::WUJIN);
  // The formation and the enemy may both be null; the floor comes from the models and the battle
  // type.
  pve->Create(nullptr, nullptr, control);
  EXPECT_TRUE(pve->groupGuanKaLv->activeSelf());
  EXPECT_EQ(pve->txtGuanKaLv->text, "第12层");
  EXPECT_EQ(pve->txtGuanLeiXing->text, "蛮荒试炼");
  // The race trial's level comes through its seam; without one the floor is hidden, logged.
  control->battleModel->battleType = T::SHENGE_SHILIAN;
  pve->Create(nullptr, nullptr, control);
  EXPECT_FALSE(pve->groupGuanKaLv->activeSelf());
  EXPECT_TRUE(log->Contains("no race trial level"));
  auto trial = std::make_shared<StaticShenGeShiLianVo>();
  trial->level = 4;
  StandIns::RaceTrialLevel level;
  level.nowBattle = trial;
  // The seam keeps the address of a local object, so it is set back to null below, before this
  // test ends.
  RaceTrialLevelSeam::Set(&level);
  pve->Create(nullptr, nullptr, control);
  EXPECT_TRUE(pve->groupGuanKaLv->activeSelf());
  EXPECT_EQ(pve->txtGuanKaLv->text, "第4层");
  EXPECT_EQ(pve->txtGuanLeiXing->text, "神格试炼");
  RaceTrialLevelSeam::Set(nullptr);
  control->battleModel->battleType = T::FUBEN;
  // The floor was shown just before, so this proves that another battle type hides it again.
  pve->Create(nullptr, nullptr, control);
  EXPECT_FALSE(pve->groupGuanKaLv->activeSelf());

  struct Case {
    int32_t type;
    const char* shown;
  };
  for (const Case c : {Case{T::FUBEN, "第一关"}, Case{T::WUJIN, ""}, Case{T::ZHONGJIWUXIANBOSS, ""}, Case{T::JJC, "旧"}}) {
    SCOPED_TRACE(c.type);
    control->battleModel->battleType = c.type;
    // The old text tells a label that was blanked from one left alone: the second and third types
    // clear it, while the last keeps it.
    pve->txtGuanKaName->text = "旧";
    pve->ShowTxtGuanKaName("第一关");
    EXPECT_EQ(pve->txtGuanKaName->text, c.shown);
  }
}

TEST_F(BattleStateBarsTest, GuessingMarksFollowTheBetAndKeepTheirStateWithoutOne) {
  struct Case {
    int32_t type, yaCamp;
    bool left, right;
  };
  // Before each case the left mark is shown and the right one hidden.
  const std::vector<Case> cases = {
      {T::CAICAIKANZHANDOU, 0, true, false},
      {T::CAICAIKANZHANDOU, 2, false, true},
      {T::CAICAIKANZHANDOU, 1, true, false},
      {T::XUEZHAN, 1, false, false},
  };
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::CAICAIKANZHANDOU);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.yaCamp);
    control->battleModel->battleType = c.type;
    models->dravikCCCModel->yaCamp = c.yaCamp;
    // Set before each filling, so that the case without a bet has a known state to keep and no
    // case inherits marks from the one before.
    pvp->groupYouSelLeft->SetActive(true);
    pvp->groupYouSelRight->SetActive(false);
    auto a = std::make_shared<BatVideoRoleVo>();
    a->roleName = "甲";
    a->zhanli = 1000;
    auto b = std::make_shared<BatVideoRoleVo>();
    b->roleName = "乙";
    b->zhanli = 2000;
    pvp->CreateBattleVideoPVP(a, b, control);
    EXPECT_EQ(pvp->groupYouSelLeft->activeSelf(), c.left);
    EXPECT_EQ(pvp->groupYouSelRight->activeSelf(), c.right);
    EXPECT_EQ(pvp->txtNameEnemy->text, "乙");
    // The guessing battle leaves the left side's power blank; the other type prints it.
    EXPECT_EQ(pvp->txtZhanLi->text, c.type == T::CAICAIKANZHANDOU ? "" : "1000");
  }
  // A side B without power leaves the bar as it is.
  pvp->ClosePVPUI();
  // The bar was closed just above, so a filling that wrongly went through would turn ifWorking on
  // again.
  auto b = std::make_shared<BatVideoRoleVo>();
  pvp->CreateBattleVideoPVP(std::make_shared<BatVideoRoleVo>(), b, control);
  EXPECT_FALSE(pvp->ifWorking);
}

// The goldens below are recorded from the bars' own output: they only detect change. The values
// that matter are pinned by hand in the tests above.
TEST_F(BattleStateBarsTest, Layouts) {
  models->roleVo->roleId = "r1";
  models->roleVo->roleName = "勇者";
  auto enemy = std::make_shared<StaticBattleEnemyVo>();
  enemy->zhanli = 5000;
  // A fixed count keeps the dumps repeatable: 1234 / 30 reads 41 seconds.
  control->battleCenter->surplusFrame = 1234;
  auto* pve = Build<BattleStatePVE>(BattleStatePVE::Describe(), T::FUBEN);
  pve->Create(std::make_shared<BuZhenVo>(), enemy, control);
  // The countdown is written on a frame, so one has to pass before the dump.
  RunFrames(1);
  ExpectDump(UiObject(pve->gameObject()), "BattleStatePVE.txt");

  auto opponent = std::make_shared<PVPRoleVo>();
  opponent->roleName = "对手";
  opponent->zhanli = 70000;
  auto* pvp = Build<BattleStatePVP>(BattleStatePVP::Describe(), T::JJC);
  pvp->Create(std::make_shared<BuZhenVo>(), opponent, control);
  RunFrames(1);
  ExpectDump(UiObject(pvp->gameObject()), "BattleStatePVP.txt");

  std::shared_ptr<BattleRoleVo> boss = Boss(1000, 3500, 3500);
  BattleStateBoss* bar = StartBoss(T::FUBEN);
  // 2250 leaves two whole tubes and a quarter of the next. Hit waits for the tweens, so the dump
  // shows the settled bar.
  Hit(*boss, 2250);
  ExpectDump(UiObject(bar->gameObject()), "BattleStateBoss.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
