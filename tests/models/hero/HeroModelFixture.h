/*
 * Prepares one HeroModel per test and the JSON to feed it. SetUp installs the model layer, creates
 * the DataPool that owns the model and fills the tables behind hero and gem lookups; TearDown
 * releases them in reverse order. HeroJson and Gem build records, Message wraps the heroes for
 * HeroModel::Update, and Indexes turns a hero list into numbers that a test can compare in one
 * step.
 */
#pragma once
// The hero model over small hero, star and codex tables, with the hero-get screens and the red-point
// tool standing in.

#include "models/hero/HeroModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IHeroGetScreens.h"
#include "models/services/IHeroRedPointTool.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

// Fixture rows name only the fields a test sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Veyrun {

using ModelServices::HeroGetScreensSeam;
using ModelServices::HeroGetScreensStandIn;

constexpr int32_t kHero = 1001;       // in the hero table, rank multiplier 2 on attack
constexpr int32_t kOtherHero = 1002;  // in the hero table
constexpr int32_t kMissingHero = 9999;
constexpr int32_t kLastStar = 5;  // level of the star table's last row

// A full hero record with every key a message always carries.
inline Json HeroJson(int32_t index, int32_t zhanli, int32_t templateId = kHero) {
  // The fixed numbers from c to n all differ, so two mixed-up keys show when a test compares
  // fields. The keys m, o and baoshis are left out; tests add the ones they need.
  Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
      "attProVos":[{"a":12,"b":0.5,"c":100.25}],"skills":[{"a":10011,"b":2,"c":true}],
      "j":0,"k":8,"l":9,"n":10})");
  hero["a"] = templateId;
  hero["b"] = index;
  hero["j"] = zhanli;
  return hero;
}

// Without heroes the result still has an empty heros array, which the model accepts as a full
// message, unlike a missing key. The resets value ends up in chongzhiTime.
inline Json Message(std::vector<Json> heroes, int32_t resets = 0) {
  Json msg = Json::object();
  msg["heros"] = Json::array();
  for (Json& h : heroes) msg["heros"].push_back(std::move(h));
  msg["a"] = resets;
  return msg;
}

inline Json Gem(int32_t index, int32_t templateId) {
  Json gem = Json::parse(R"({"a":0,"b":0,"c":false,"d":[{"a":12,"b":30,"c":1}],"e":7})");
  gem["a"] = index;
  gem["b"] = templateId;
  return gem;
}

inline std::vector<int32_t> Indexes(const std::vector<std::shared_ptr<HeroVo>>& list) {
  std::vector<int32_t> out;
  for (const auto& h : list) out.push_back(h->index);
  return out;
}

class HeroModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to precede the DataPool, so that the pool comes with the models read below.
    modelLayer = Models::Install();
    root = std::make_unique<DataPool>();
    store = std::make_unique<StaticDataPool>();

    heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo a;
    a.id = kHero;
    a.weiJieUp = {{12, 2}};
    a.skillIdZhuDong = 21;
    a.skillIdBeiDong1 = 22;
    a.skillIdBeiDong2 = 23;
    a.skillIdShenQi = 24;
    StaticHeroVo b;
    b.id = kOtherHero;
    b.weiJieUp = {{12, 1}};
    heroes->datapool = {a, b};
    store->staticHeroPool = heroes;

    auto stars = std::make_shared<StaticHeroShengXingPool>();
    // The last of these rows sets the star at which shouhuxingOpen turns true, so kLastStar and
    // the table have to agree.
    for (int32_t lv = 1; lv <= kLastStar; ++lv) stars->datapool.push_back(StaticHeroShengXingVo{.level = lv});
    store->staticHeroShengXingPool = stars;

    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    for (int32_t lv = 1; lv <= 3; ++lv) ranks->datapool.push_back(StaticHeroWeiJieVo{.level = lv, .atts = {{12, 100}}});
    store->staticHeroWeiJiePool = ranks;

    auto gems = std::make_shared<StaticBaoShiPool>();
    gems->datapool.push_back(StaticBaoShiVo{.id = 501});
    gems->datapool.push_back(StaticBaoShiVo{.id = 502});
    store->staticBaoShiPool = gems;

    model = root->models->heroModel.get();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
    // model.
    ASSERT_NE(model, nullptr);
    screens().Reset();
  }
  void TearDown() override {
    screens().Reset();
    VEYRUN_HOTFIX_FILL(&ChenLiePinModel::GetZhanLi, nullptr);
    store.reset();
    root.reset();
    modelLayer.End();
  }
  static HeroGetScreensStandIn& screens() { return HeroGetScreensSeam::standIn(); }

  std::unique_ptr<DataPool> root;
  std::unique_ptr<StaticDataPool> store;
  std::shared_ptr<StaticHeroPool> heroes;
  HeroModel* model = nullptr;
  InstallScope modelLayer;
};

}  // namespace Veyrun
