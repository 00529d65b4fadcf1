/*
 * Checks the RedPointTool predicates for hero growth, equipment, gems, codex, skills, formation,
 * hymns and ranks against models and small static tables built in memory. The fixture installs the
 * model layer, creates the two data pools and fills the tables that several tests share. A test
 * then adds its own tables, sets model fields directly or sends a JSON response through the
 * dispatch, and reads the predicate's answer. Log lines that carry the RedPointTool prefix are
 * gathered in one list, so a test can tell a quiet false from one reported as absent table data.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/TaskVo.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/collections/TuJianModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/QingYiModel.h"
#include "models/hero/ShenQiModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/TableTestSupport.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/CodexTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/main/reddot/RedPointTool.h"

// Fixture rows name only the fields a test sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Veyrun {
namespace {

constexpr int32_t kGold = 1001;  // colour 3
constexpr int32_t kBlue = 1002;  // colour 2
constexpr int32_t kFragment = 700;
constexpr int32_t kStone = 701;  // the one cost item of the growth rows below
constexpr int32_t kWeapon = 900;
constexpr int32_t kClothes = 901;
constexpr int32_t kNoRowsEquip = 999;  // an equipment id the equipment table lacks

// Assigning this list to a row copies it, so SetUp can clear the cost of star 3 without touching
// the other rows or this constant.
const std::vector<DropVo> kCost{DropVo(ResourceType::DROP_COMMONITEM, kStone, 1)};

// Growth rows at levels 0..last, each costing one stone.
template <class Row>
std::vector<Row> Levels(int32_t last) {
  // The last level is included: Levels(5) gives six rows, 0 to 5. A row's position equals its
  // level, and tests rely on that when they edit datapool[3], datapool[20] or datapool[1]. Having
  // no row after `last` is what makes that level the cap.
  std::vector<Row> rows;
  for (int32_t lv = 0; lv <= last; ++lv) {
    Row row{};
    row.level = lv;
    row.needResources = kCost;
    rows.push_back(row);
  }
  return rows;
}

class RedPointGrowthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model layer is installed before the pools are built, and TearDown ends it after both are
    // gone. Keep the two orders mirrored when adding to the fixture.
    modelLayer = Models::Install();
    root = std::make_unique<DataPool>();
    store = std::make_unique<StaticDataPool>();
    models = root->models.get();
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
    // nothing dereferences a null model set through role().
    ASSERT_NE(models, nullptr);

    auto heroes = std::make_shared<StaticHeroPool>();
    // Both heroes share everything except id and colour, so when a predicate answers differently
    // for them under equal conditions the colour gate is the cause. No accessory id is set, which
    // the slot 3 case of the equipment test depends on.
    for (auto [id, colour] : {std::pair{kGold, 3}, std::pair{kBlue, 2}}) {
      StaticHeroVo row;
      row.id = id;
      row.color = colour;
      row.suipianId = kFragment;
      row.wuqiId = kWeapon;
      row.yifuId = kClothes;
      row.maxLevel = 200;
      row.zhongzu = 1;
      heroes->datapool.push_back(row);
    }
    store->staticHeroPool = heroes;

    auto stars = std::make_shared<StaticHeroShengXingPool>();
    // Thirty-one rows, stars 0 to 30, each asking ten fragments and one stone. Star 30 has no
    // successor and serves as the top.
    stars->datapool = Levels<StaticHeroShengXingVo>(30);
    for (auto& row : stars->datapool) row.suipian = 10;
    // Both the fragment count and the cost list must be emptied; with either left, star 3 would
    // still ask for something and the "nothing asked" case would test another path.
    stars->datapool[3].suipian = 0;  // star 3: nothing asked
    stars->datapool[3].needResources.clear();
    store->staticHeroShengXingPool = stars;

    auto artifacts = std::make_shared<StaticHeroShenQiUpPool>();
    // The artifact, deification and guardian tables all end at level 5, so a hero at 5 is at the
    // cap of that track.
    artifacts->datapool = Levels<StaticHeroShenQiUpVo>(5);
    store->staticHeroShenQiUpPool = artifacts;
    auto deification = std::make_shared<StaticShenHuaPool>();
    deification->datapool = Levels<StaticShenHuaVo>(5);
    store->staticShenHuaPool = deification;
    auto guardian = std::make_shared<StaticHeroShouHuXingLevelPool>();
    guardian->datapool = Levels<StaticHeroShouHuXingLevelVo>(5);
    store->staticHeroShouHuXingLevelPool = guardian;

    // Weapon and clothes rows at levels 0..3, each step one stone, no hero level asked.
    std::string equipRows;
    // Builds eight text rows, four levels for each of two ids. The first one reads
    // 900,0,0,0,0,5|701|1,icon,desc,w,,0. Level 3 is the last, so a slot at 3 cannot be raised
    // further.
    for (int32_t id : {kWeapon, kClothes})
      for (int32_t lv = 0; lv <= 3; ++lv)
        equipRows += std::to_string(id) + "," + std::to_string(lv) + ",0,0,0,5|" + std::to_string(kStone) +
                     "|1,icon,desc,w,,0\r\n";
    // The rows pass through the real table loader, and its report must stay empty. Otherwise a
    // malformed fixture row would show up later as a puzzling false from HeroEquip.
    Tables::TableReport report("Config/HeroEquip");
    auto equips = Tables::Testing::LoadPool<StaticEquipPool>(equipRows, report);
    ASSERT_TRUE(report.empty()) << Tables::Testing::Describe(report);
    store->staticEquipPool = equips;

    auto gems = std::make_shared<StaticBaoShiPool>();
    // Gem template ids run from 501 to 506, one per colour. Gems() derives its ids by the same 500
    // + colour rule, so the two must change together.
    for (int32_t colour = 1; colour <= 6; ++colour)
      gems->datapool.push_back(StaticBaoShiVo{.id = 500 + colour, .color = colour});
    store->staticBaoShiPool = gems;

    role().level = 100;
    // The filter keeps lines from the models and loaders out of `logged`, so its size counts
    // predicate reports alone. The text is copied into a string because a string_view does not own
    // its characters.
    logSink = Engine::Debug::AddSink([this](Engine::LogType, std::string_view text) {
      if (text.find("RedPointTool.") != std::string_view::npos) logged.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink goes first because its lambda holds `this`, which dies with the fixture. Removing
    // it before the pools also keeps anything logged during their destruction out of `logged`.
    Engine::Debug::RemoveSink(logSink);
    store.reset();
    root.reset();
    modelLayer.End();
  }

  RoleVo& role() { return *models->roleVo; }
  // A response as the server sends it, through the inbound dispatch.
  void Respond(const std::string& text) {
    // Both calls are needed: one hands over the text, the other runs the update that processes it.
    // When Respond returns, the models already reflect the response, so a predicate can be read on
    // the next line.
    root->AddServerData(text);
    root->Update();
  }
  // Bag(kStone, 5) sends {"pd":1003,"a":[{"a":701,"b":701,"c":5}]}. The count is an absolute stock
  // and not an increment: the star test sends 0 after holding 1 and expects the stone to be gone.
  void Bag(int32_t item, int32_t count) {
    Respond(R"({"pd":1003,"a":[{"a":)" + std::to_string(item) + R"(,"b":)" + std::to_string(item) + R"(,"c":)" +
            std::to_string(count) + "}]}");
  }
  // The hero is a free-standing value that is not added to heroModel. Predicates that look at
  // owned heroes, such as the bond check, see nothing until a test fills that list.
  static HeroVo Hero(int32_t templateId, int32_t level, int32_t xing = 0) {
    HeroVo hero;
    hero.templateId = templateId;
    hero.level = level;
    hero.xing = xing;
    return hero;
  }
  // Replaces the whole gem list, so loop cases do not add up. Indexes start at 1; {{4, false}}
  // becomes one unlocked gem with index 1 and template id 504.
  void Gems(const std::vector<std::pair<int32_t, bool>>& colourAndLock) {
    models->baoshiModel->baoshis.clear();
    int32_t index = 0;
    for (auto [colour, locked] : colourAndLock) {
      auto gem = std::make_shared<BaoShiVo>();
      gem->index = ++index;
      gem->templateId = 500 + colour;
      gem->suo = locked;
      models->baoshiModel->baoshis.push_back(gem);
    }
  }

  std::unique_ptr<DataPool> root;
  std::unique_ptr<StaticDataPool> store;
  // Borrowed from `root`, which owns the set; the pointer dangles once TearDown has reset the
  // pool.
  ModelSet* models = nullptr;
  InstallScope modelLayer;
  int logSink = 0;
  std::vector<std::string> logged;
};

TEST_F(RedPointGrowthTest, ColourAndLevelGatesOfArtifactDeificationAndGuardian) {
  // Five stones cover the single-stone cost in every case, so a false below comes from a gate and
  // not from the bag.
  Bag(kStone, 5);
  struct Case {
    const char* label;
    std::function<bool(const HeroVo&)> predicate;
    int32_t templateId;
    int32_t level;
    int32_t xing;
    bool expected;
  };
  // The pairs pin each edge: the artifact opens at level 46 with 25 stars, deification at 101 and
  // the guardian at 71. The colour 2 cases use level 150, and 30 stars for the artifact, far above
  // the other gates, so colour is the one thing left to refuse them.
  const std::vector<Case> cases = {
      {"artifact, colour 3 at the gates", RedPointTool::HeroShenQiUp, kGold, 46, 25, true},
      {"artifact, colour 2", RedPointTool::HeroShenQiUp, kBlue, 150, 30, false},
      {"artifact, one star short", RedPointTool::HeroShenQiUp, kGold, 46, 24, false},
      {"artifact, one level short", RedPointTool::HeroShenQiUp, kGold, 45, 25, false},
      {"deification at 100", RedPointTool::HeroShenHua, kGold, 100, 0, false},
      {"deification at 101", RedPointTool::HeroShenHua, kGold, 101, 0, true},
      {"deification, colour 2", RedPointTool::HeroShenHua, kBlue, 150, 0, false},
      {"guardian at 70", RedPointTool::HeroShouHuXing, kGold, 70, 0, false},
      {"guardian at 71", RedPointTool::HeroShouHuXing, kGold, 71, 0, true},
      {"guardian, colour 2", RedPointTool::HeroShouHuXing, kBlue, 150, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.predicate(Hero(c.templateId, c.level, c.xing)), c.expected) << c.label;
}

TEST_F(RedPointGrowthTest, ArtifactWithoutLevelShowsEvenWithEmptyBagOtherStepsNeedTheCost) {
  // Level 46 with 25 stars sits exactly on both artifact gates, so from here on the answer depends
  // on the artifact's own level and the bag.
  HeroVo hero = Hero(kGold, 46, 25);
  EXPECT_TRUE(RedPointTool::HeroShenQiUp(hero)) << "shenqi 0, nothing in the bag";
  hero.shenqi = 1;
  EXPECT_FALSE(RedPointTool::HeroShenQiUp(hero)) << "the step from 1 costs a stone";
  EXPECT_FALSE(RedPointTool::HeroShenHua(Hero(kGold, 101))) << "no stone";
  Bag(kStone, 1);
  EXPECT_TRUE(RedPointTool::HeroShenQiUp(hero));
  hero.shenqi = 5;  // the last row: the cap
  EXPECT_FALSE(RedPointTool::HeroShenQiUp(hero));
  HeroVo top = Hero(kGold, 101);
  top.shenhua = 5;  // no row for shenhua + 1
  EXPECT_FALSE(RedPointTool::HeroShenHua(top));
  // A level at the end of the 32-bit range, even one the table holds, has no level after it.
  store->staticShenHuaPool->datapool.push_back({.level = std::numeric_limits<int32_t>::max()});
  // Adding 1 to the largest int32_t is undefined behaviour, so the predicate has to settle this
  // case before it looks for a next row. The pushed row makes sure the current level is found and
  // the answer rests on the successor.
  top.shenhua = std::numeric_limits<int32_t>::max();
  EXPECT_FALSE(RedPointTool::HeroShenHua(top));
}

TEST_F(RedPointGrowthTest, GemSlotsAndFusion) {
  // Level 26 is the first that passes the gem gate; the 25 set further down is the last that fails
  // it.
  HeroVo hero = Hero(kGold, 26);
  for (int i = 0; i < 3; ++i) hero.baoshis.push_back(BaoShiVo{});
  EXPECT_FALSE(RedPointTool::BaoShi(hero)) << "three carried, no gem owned";
  Gems({{1, true}});
  EXPECT_TRUE(RedPointTool::BaoShi(hero)) << "three carried, one (locked) gem owned";
  hero.baoshis.push_back(BaoShiVo{});
  EXPECT_FALSE(RedPointTool::BaoShi(hero)) << "four carried";
  // Goes back to three carried gems, so that the lowered level is the sole reason for the next
  // false.
  hero.baoshis.pop_back();
  hero.level = 25;
  EXPECT_FALSE(RedPointTool::BaoShi(hero)) << "below the gem level";

  struct Case {
    const char* label;
    std::vector<std::pair<int32_t, bool>> gems;
    int32_t roleLevel;
    bool expected;
  };
  std::vector<std::pair<int32_t, bool>> fourOfEach;
  // Twenty-four free gems with no colour reaching five. The false expected for them shows that
  // fusion counts per colour and not over the whole bag.
  for (int32_t colour = 1; colour <= 6; ++colour)
    for (int i = 0; i < 4; ++i) fourOfEach.push_back({colour, false});
  const std::vector<Case> cases = {
      {"five free of one colour", {{4, false}, {4, false}, {4, false}, {4, false}, {4, false}}, 26, true},
      {"four of each of six colours", fourOfEach, 26, false},
      {"five of one colour, one locked", {{4, false}, {4, false}, {4, true}, {4, false}, {4, false}}, 26, false},
      {"five of one colour below the gem level",
       {{2, false}, {2, false}, {2, false}, {2, false}, {2, false}},
       25,
       false},
  };
  // Fusion depends on the gem model and the role's level rather than on a hero, so both are set
  // again for each case. With one of five gems locked, four remain usable, which is one too few.
  for (const Case& c : cases) {
    Gems(c.gems);
    role().level = c.roleLevel;
    EXPECT_EQ(RedPointTool::BaoShiHeCheng(), c.expected) << c.label;
  }
}

TEST_F(RedPointGrowthTest, EquipmentSlotsOpenByHeroLevel) {
  Bag(kStone, 1);
  struct Case {
    const char* label;
    int32_t part;
    int32_t level;
    int32_t slotLevel;
    bool expected;
  };
  // Part 1 is the weapon, open from hero level 11, and part 2 the clothes, open from 20. The last
  // case has level and stone to spare but sits at slot level 3, which has no next row.
  const std::vector<Case> cases = {
      {"weapon at 10", 1, 10, 0, false},      {"weapon at 11", 1, 11, 0, true},      {"clothes at 19", 2, 19, 0, false},
      {"clothes at 20", 2, 20, 0, true},      {"accessory: no id", 3, 80, 0, false}, {"part 4", 4, 80, 0, false},
      {"weapon at its cap", 1, 80, 3, false},
  };
  for (const Case& c : cases) {
    HeroVo hero = Hero(kGold, c.level);
    // All three slots get the same level, so a case needs no knowledge of which field its part
    // number reads.
    hero.wuqiLevel = hero.yifuLevel = hero.shipinLevel = c.slotLevel;
    EXPECT_EQ(RedPointTool::HeroEquip(hero, c.part), c.expected) << c.label;
  }
  HeroVo hero = Hero(kGold, 20);
  hero.wuqiLevel = 3;  // capped weapon; the clothes can still go up
  // The form without a part number is true as soon as one slot can be raised. At hero level 20
  // both slots are open, and the clothes at level 0 carry the answer.
  EXPECT_TRUE(RedPointTool::HeroEquip(hero));
}

TEST_F(RedPointGrowthTest, MissingEquipmentRowIsFalseAndLoggedOncePerKey) {
  // Edits a copy of the hero table and swaps it in. Row 0 is kGold, the first id pushed in SetUp,
  // and its weapon now points at an id without equipment rows.
  auto templ = std::make_shared<StaticHeroPool>(*store->staticHeroPool);
  templ->datapool[0].wuqiId = kNoRowsEquip;
  store->staticHeroPool = templ;
  HeroVo hero = Hero(kGold, 80);
  EXPECT_FALSE(RedPointTool::HeroEquip(hero, 1));
  // The repeated call must answer the same without another line, because a predicate that is read
  // often would otherwise flood the log.
  EXPECT_FALSE(RedPointTool::HeroEquip(hero, 1));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Config/HeroEquip"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("999"), std::string::npos) << logged[0];
  // The reporting key includes the slot level: id 999 at level 7 is a different key from id 999 at
  // level 0, so a second line is due.
  hero.wuqiLevel = 7;  // another key of the same table
  EXPECT_FALSE(RedPointTool::HeroEquip(hero, 1));
  EXPECT_EQ(logged.size(), 2u);
}

TEST_F(RedPointGrowthTest, StarUpNeedsFragmentsCostAndSomethingAsked) {
  struct Case {
    const char* label;
    int32_t xing;
    int32_t fragments;
    int32_t stones;
    bool expected;
  };
  // Star 1 asks ten fragments and one stone. Star 3 is the row emptied in SetUp, so the price is
  // read from the row of the hero's current star. Star 30 has a price but no star 31 to reach.
  const std::vector<Case> cases = {
      {"enough of both", 1, 10, 1, true}, {"one fragment short", 1, 9, 1, false},
      {"no stone", 1, 10, 0, false},      {"nothing asked, not last", 3, 10, 1, false},
      {"the last row", 30, 10, 1, false},
  };
  for (const Case& c : cases) {
    Bag(kFragment, c.fragments);
    Bag(kStone, c.stones);
    EXPECT_EQ(RedPointTool::HeroStar(Hero(kGold, 50, c.xing)), c.expected) << c.label;
  }
}

TEST_F(RedPointGrowthTest, CodexDotBeforeRecordAndForReachedMilestones) {
  // Each of the five codex tables gets one milestone for kGold: deification 1, rank 40, star 5,
  // guardian 2 and equipment 3. The steps below reach or claim them one at a time.
  store->staticTuJianHeroShenHuaPool = std::make_shared<StaticTuJianHeroShenHuaPool>();
  store->staticTuJianHeroShenHuaPool->datapool = {{.heroId = kGold, .level = 1}};
  store->staticTuJianHeroWeiJiePool = std::make_shared<StaticTuJianHeroWeiJiePool>();
  store->staticTuJianHeroWeiJiePool->datapool = {{.heroId = kGold, .level = 40}};
  store->staticTuJianHeroXingJiPool = std::make_shared<StaticTuJianHeroXingJiPool>();
  store->staticTuJianHeroXingJiPool->datapool = {{.heroId = kGold, .level = 5}};
  store->staticTuJianHeroShouHuXingPool = std::make_shared<StaticTuJianHeroShouHuXingPool>();
  store->staticTuJianHeroShouHuXingPool->datapool = {{.heroId = kGold, .level = 2}};
  store->staticTuJianHeroZhuangBeiPool = std::make_shared<StaticTuJianHeroZhuangBeiPool>();
  store->staticTuJianHeroZhuangBeiPool->datapool = {{.heroId = kGold, .level = 3}};

  // Level 40 and star 5 meet the rank and star milestones exactly; deification, guardian and
  // equipment stay at 0 and unreached.
  HeroVo hero = Hero(kGold, 40, 5);
  EXPECT_TRUE(RedPointTool::TuJianHero(hero)) << "no codex record yet";
  TuJianHeroVo record;
  record.templateId = kGold;
  record.newReward = false;
  models->tuJianModel->SetHero(record);
  EXPECT_TRUE(RedPointTool::TuJianHero(hero)) << "collection reward untaken";
  // Here true means the collection reward has been taken. The two lists hold the milestone levels
  // already claimed, which silences the 40 and the 5.
  record.newReward = true;
  record.weijieList = {40};
  record.xingList = {5};
  models->tuJianModel->SetHero(record);
  EXPECT_FALSE(RedPointTool::TuJianHero(hero)) << "every reached milestone taken";
  hero.wuqiLevel = hero.yifuLevel = hero.shipinLevel = 3;
  EXPECT_TRUE(RedPointTool::TuJianHero(hero)) << "equipment level 3 reached";
  // With slots at 3, 2 and 3 the smallest is 2, below the milestone of 3, so the equipment dot
  // goes out again.
  hero.yifuLevel = 2;
  EXPECT_FALSE(RedPointTool::TuJianHero(hero)) << "the lowest slot decides";
  hero.shouhuxing = 2;
  EXPECT_TRUE(RedPointTool::TuJianHero(hero)) << "guardian star 2 reached";
  EXPECT_TRUE(logged.empty());

  // A codex table without the owned hero's list: false, one line.
  store->staticTuJianHeroXingJiPool = std::make_shared<StaticTuJianHeroXingJiPool>();
  // The guardian milestone is still reached, yet one table without rows for this hero turns the
  // whole answer off. The second call checks that the report is not repeated.
  EXPECT_FALSE(RedPointTool::TuJianHero(hero));
  EXPECT_FALSE(RedPointTool::TuJianHero(hero));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Config/TuJianHeroStar"), std::string::npos) << logged[0];
}

TEST_F(RedPointGrowthTest, CodexPassStoresEveryHerosTip) {
  Respond(
      R"({"pd":1025,"a":0,"heros":[)"
      R"({"a":1001,"b":1,"c":1,"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[],"skills":[],"j":0,"k":0,"l":0,"n":0},)"
      R"({"a":1002,"b":2,"c":1,"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[],"skills":[],"j":0,"k":0,"l":0,"n":0}]})");
  ASSERT_EQ(models->heroModel->heros.size(), 2u);
  // kBlue has its collection reward taken, and its milestones all sit at 9, out of reach. kGold
  // has no record, which alone lights its dot, so its rows are left out of the tables.
  TuJianHeroVo taken;
  taken.templateId = kBlue;
  taken.newReward = true;
  models->tuJianModel->SetHero(taken);
  store->staticTuJianHeroShenHuaPool = std::make_shared<StaticTuJianHeroShenHuaPool>();
  store->staticTuJianHeroShenHuaPool->datapool = {{.heroId = kBlue, .level = 9}};
  store->staticTuJianHeroWeiJiePool = std::make_shared<StaticTuJianHeroWeiJiePool>();
  store->staticTuJianHeroWeiJiePool->datapool = {{.heroId = kBlue, .level = 9}};
  store->staticTuJianHeroXingJiPool = std::make_shared<StaticTuJianHeroXingJiPool>();
  store->staticTuJianHeroXingJiPool->datapool = {{.heroId = kBlue, .level = 9}};
  store->staticTuJianHeroShouHuXingPool = std::make_shared<StaticTuJianHeroShouHuXingPool>();
  store->staticTuJianHeroShouHuXingPool->datapool = {{.heroId = kBlue, .level = 9}};
  store->staticTuJianHeroZhuangBeiPool = std::make_shared<StaticTuJianHeroZhuangBeiPool>();
  store->staticTuJianHeroZhuangBeiPool->datapool = {{.heroId = kBlue, .level = 9}};

  EXPECT_TRUE(RedPointTool::TuJianHero());
  // The pass has to visit both heroes even though one true already settles the return value;
  // stopping early could leave a hero without an entry in tipDic.
  EXPECT_EQ(models->tuJianModel->tipDic, (std::map<int32_t, bool>{{kGold, true}, {kBlue, false}}));
}

TEST_F(RedPointGrowthTest, ArtifactTasks) {
  auto rows = std::make_shared<StaticShenQiTaskPool>();
  // Task 1 needs 5 and task 2 needs 3. The dot wants every held task at its target: 5 and 2 fail,
  // 5 and 3 pass.
  rows->datapool = {{.id = 1, .target = 5}, {.id = 2, .target = 3}};
  store->staticShenQiTaskPool = rows;
  EXPECT_TRUE(RedPointTool::HeroShenQiTask()) << "no task at all";
  auto task = [](int32_t id, int32_t num) {
    auto t = std::make_shared<TaskVo>();
    t->id = id;
    t->num = num;
    return t;
  };
  models->shenQiModel->tasks = {task(1, 5), task(2, 2)};
  EXPECT_FALSE(RedPointTool::HeroShenQiTask());
  models->shenQiModel->tasks = {task(1, 5), task(2, 3)};
  EXPECT_TRUE(RedPointTool::HeroShenQiTask());
  // Task 1 is past its target, but id 77 has no row to give one, and such a task counts as
  // unfinished.
  models->shenQiModel->tasks = {task(1, 9), task(77, 9)};
  EXPECT_FALSE(RedPointTool::HeroShenQiTask()) << "a task without its row";
}

TEST_F(RedPointGrowthTest, MainSkillStepAndMissingCostRow) {
  auto costs = std::make_shared<StaticMainSkillCostPool>();
  // The role level asked is 10, 20 and 30 for skill levels 1 to 3. No item cost is set, so the
  // test needs no bag.
  for (int32_t lv = 1; lv <= 3; ++lv)
    costs->datapool.push_back(StaticMainSkillCostVo{.id = 60, .level = lv, .upgradeLevel = 10 * lv});
  store->staticMainSkillCostPool = costs;
  SkillMainLevelVo skill;
  skill.templateId = 60;
  struct Case {
    int32_t level;
    int32_t roleLevel;
    bool expected;
  };
  // At skill level 2 the role needs 20, so 19 fails and 20 passes; the row of the current level is
  // the one read. Level 3 fails even at role level 99 because there is no level 4.
  for (const Case& c : std::vector<Case>{{1, 10, true}, {2, 19, false}, {2, 20, true}, {3, 99, false}}) {
    skill.level = c.level;
    role().level = c.roleLevel;
    EXPECT_EQ(RedPointTool::MainSkill(skill), c.expected) << "level " << c.level << ", role " << c.roleLevel;
  }
  skill.level = 8;
  EXPECT_FALSE(RedPointTool::MainSkill(skill));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Config/SkillCost"), std::string::npos) << logged[0];
}

TEST_F(RedPointGrowthTest, FormationHasRoomAndSpareHeroes) {
  auto formation = std::make_shared<BuZhenVo>();
  formation->index = models->buZhenModel->defaultMainIndex;
  formation->poses = {BuZhenPosVo(1, 0, 0)};
  // One hero is placed. The second owned hero added below is the spare that lights the dot, until
  // the limit of 1 closes the formation.
  models->buZhenModel->buzhenVos = {formation};
  models->heroModel->heros = {std::make_shared<HeroVo>()};
  EXPECT_FALSE(RedPointTool::BuZhen()) << "every owned hero placed";
  models->heroModel->heros.push_back(std::make_shared<HeroVo>());
  EXPECT_TRUE(RedPointTool::BuZhen());
  models->buZhenModel->shangzhenNum = 1;
  EXPECT_FALSE(RedPointTool::BuZhen()) << "no room left";
}

TEST_F(RedPointGrowthTest, ExhibitStarUp) {
  // Star 0 has a price and a next row. Star 1 asks nothing, star 2 has a price but no successor,
  // and star 9 has no row, so these three stay dark.
  auto stars = std::make_shared<StaticChenLiePinStarPool>();
  stars->datapool = {{.id = 3, .level = 0, .needResources = kCost},
                     {.id = 3, .level = 1},
                     {.id = 3, .level = 2, .needResources = kCost}};
  store->staticChenLiePinStarPool = stars;
  Bag(kStone, 1);
  ChenLiePinVo exhibit;
  exhibit.id = 3;
  struct Case {
    int32_t starLevel;
    bool expected;
  };
  for (const Case& c : std::vector<Case>{{0, true}, {1, false}, {2, false}, {9, false}}) {
    exhibit.starLevel = c.starLevel;
    EXPECT_EQ(RedPointTool::ChenLiePin(exhibit), c.expected) << "star " << c.starLevel;
  }
}

TEST_F(RedPointGrowthTest, HymnSkillAndHeroTips) {
  auto skillRows = std::make_shared<StaticQunXingZanGeSkillPool>();
  // The row of the next level is the one checked: a skill without an entry counts as level 0 and
  // reads row 1, which asks a hymn level of 0.
  skillRows->datapool = {{.id = 1, .level = 1, .needResources = kCost, .needLevel = 0},
                         {.id = 1, .level = 2, .needResources = kCost, .needLevel = 5}};
  store->staticQunXingZanGeSkillPool = skillRows;
  auto heroRows = std::make_shared<StaticQunXingZanGeHeroPool>();
  heroRows->datapool = {
      {.id = kGold, .level = 0, .needResources = kCost}, {.id = kGold, .level = 1}, {.id = kGold, .level = 2}};
  store->staticQunXingZanGeHeroPool = heroRows;
  // Star 20 belongs to stage 10, which the owned hero must reach. Dropping it to 19 below lands on
  // a row without that stage and puts the dot out.
  store->staticHeroShengXingPool->datapool[20].lLevel = 10;
  auto row = std::make_shared<StaticQunXingZanGeVo>();
  row->id = 1;
  row->heroId = {kGold};
  row->skillId = {1};
  models->qunXingZanGeModel->vos.push_back(std::make_unique<QunXingZanGeVo>());
  // The reference stays good while the model holds this entry, since the vector owns the object
  // through a unique_ptr and does not store it inline.
  QunXingZanGeVo& hymn = *models->qunXingZanGeModel->vos.back();
  hymn.staticQunXingZanGeVo = row;
  auto owned = std::make_shared<HeroVo>(Hero(kGold, 50, 20));
  models->heroModel->heros = {owned};

  EXPECT_FALSE(RedPointTool::QunXingZanGeSkill(hymn)) << "no stone";
  EXPECT_FALSE(RedPointTool::QunXingZanGeHero(hymn)) << "no stone";
  Bag(kStone, 1);
  EXPECT_TRUE(RedPointTool::QunXingZanGeSkill(hymn));
  EXPECT_TRUE(hymn.skillTip);
  EXPECT_TRUE(RedPointTool::QunXingZanGeHero(hymn));
  EXPECT_TRUE(hymn.heroTip);

  auto skill = std::make_shared<QunXingZanGeDataVo>();
  skill->id = 1;
  skill->level = 1;  // next level asks a hymn level of 5
  hymn.UpdateSkill(skill);
  EXPECT_FALSE(RedPointTool::QunXingZanGeSkill(hymn));
  EXPECT_FALSE(hymn.skillTip) << "cleared at the start of the call";

  owned->xing = 19;  // below star stage 10
  EXPECT_FALSE(RedPointTool::QunXingZanGeHero(hymn));
  owned->xing = 20;
  auto entry = std::make_shared<QunXingZanGeDataVo>();
  entry->id = kGold;
  entry->level = 2;  // the last stage
  hymn.UpdateHero(entry);
  EXPECT_FALSE(RedPointTool::QunXingZanGeHero(hymn)) << "at the top stage";
  EXPECT_TRUE(logged.empty());
  // The hymn holds the same shared entry, so changing its level here is seen by the next call
  // without another UpdateHero.
  entry->level = 7;  // a stage the table lacks
  EXPECT_FALSE(RedPointTool::QunXingZanGeHero(hymn));
  EXPECT_FALSE(RedPointTool::QunXingZanGeHero(hymn));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Config/QunXingZanGeHero"), std::string::npos) << logged[0];

  // A hymn whose skill dot is set keeps its hero dot from before.
  entry->level = 0;
  skill->level = 0;
  hymn.heroTip = true;
  // With no hero owned, a fresh hero check would answer false. heroTip surviving as true shows
  // that the pass skips this check once the skill dot is lit.
  models->heroModel->heros.clear();
  EXPECT_TRUE(RedPointTool::QunXingZanGe());
  EXPECT_TRUE(hymn.heroTip);
}

TEST_F(RedPointGrowthTest, RankUpAndBonds) {
  auto ranks = std::make_shared<StaticHeroWeiJiePool>();
  ranks->datapool = Levels<StaticHeroWeiJieVo>(3);
  // The hero's level serves as the rank that picks the row. Rank 1 asks role level 60, so 59 fails
  // and 60 passes; rank 3 is the last row and stays dark.
  ranks->datapool[1].openLevel = 60;
  store->staticHeroWeiJiePool = ranks;
  Bag(kStone, 1);
  struct Case {
    int32_t level;
    int32_t roleLevel;
    bool expected;
  };
  for (const Case& c : std::vector<Case>{{0, 1, true}, {1, 59, false}, {1, 60, true}, {3, 100, false}}) {
    role().level = c.roleLevel;
    EXPECT_EQ(RedPointTool::HeroWeiJie(Hero(kGold, c.level)), c.expected)
        << "rank " << c.level << ", role " << c.roleLevel;
  }

  auto bonds = std::make_shared<StaticHeroQingYiPool>();
  // A single bond, index 1, which needs kBlue as partner. It lights when kBlue is owned and index
  // 1 is not yet among the unlocked indexes.
  bonds->datapool = {{.templateId = kGold, .atts = {{.index = 1, .heros = {kBlue}}}}};
  store->staticHeroQingYiPool = bonds;
  HeroVo hero = Hero(kGold, 1);
  EXPECT_FALSE(RedPointTool::HeroQingYi(hero)) << "partner not owned";
  models->heroModel->heros = {std::make_shared<HeroVo>(Hero(kBlue, 1))};
  EXPECT_TRUE(RedPointTool::HeroQingYi(hero)) << "no bond record: nothing unlocked";
  auto record = std::make_shared<QingYiVo>();
  record->templateId = kGold;
  record->indexes = {1};
  models->qingYiModel->qingYiVos = {record};
  EXPECT_FALSE(RedPointTool::HeroQingYi(hero)) << "already unlocked";
  EXPECT_FALSE(RedPointTool::HeroQingYi(Hero(kBlue, 1))) << "no bond row";
}

TEST_F(RedPointGrowthTest, MainRankNeedsExperienceAndItsBoss) {
  EXPECT_FALSE(RedPointTool::MainWeiJie()) << "no rank row";
  auto row = std::make_shared<StaticZhuJueWeiJieVo>();
  row->exp = 500;
  // The role and the test share this row, so the loop below can change bossId through `row` and
  // the predicate sees it.
  role().weijie = row;
  struct Case {
    int64_t jingyan;
    int32_t bossId;
    std::vector<int32_t> defeated;
    bool expected;
  };
  // 500 experience is exactly enough and 499 is not. Boss id 0 asks for no boss; boss 77 must
  // appear in the defeated list, at whatever position.
  const std::vector<Case> cases = {
      {499, 0, {}, false}, {500, 0, {}, true}, {500, 77, {}, false}, {500, 77, {12, 77}, true}};
  for (const Case& c : cases) {
    row->bossId = c.bossId;
    role().jingyan = c.jingyan;
    role().defeatBossId = c.defeated;
    EXPECT_EQ(RedPointTool::MainWeiJie(), c.expected) << c.jingyan << " exp, boss " << c.bossId;
  }
}

}  // namespace
}  // namespace Veyrun
