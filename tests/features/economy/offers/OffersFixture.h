/*
 * Brings up the model layer, the tables, the features and the screen managers for one test, and
 * takes them down again afterwards. SetUp registers its prefabs and screens first and only then
 * starts the loader and the two managers. From there a test works in a loop: RespondPay feeds in a
 * server answer, the installed code reacts, and Sent or ShouChongSends reads back the requests
 * that were captured. The two small panels take the place of full screens, so a test can see that
 * they were opened without building their contents. State is shared through the DataPool
 * singleton, into which `models` points.
 */
#pragma once
// The first-charge and newbie-pack screens as the features layer installs them, over the models
// of a login, hand-made recharge, first-charge and hero tables, a hero model with its show-up
// clip and effect, a codex page that records what it is given and a bare reward panel. Each
// test runs with the loader synchronous and asynchronous.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/economy/pay/LeiChong.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/media/Animator.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// The codex page (74): the heroes it was created for.
class RecordingCodex final : public BasePanel, public IHeroAlbumTarget {
 public:
  // A null hero is recorded as 0, so the call still counts. The two flags latch: once a call has
  // come with a close callback or the guide, they stay true for later calls.
  void Create(const StaticHeroVo* hero, std::function<void()> onClose, bool showGroupGuide) override {
    heroes.push_back(hero ? hero->id : 0);
    withClose = withClose || onClose != nullptr;
    guide = guide || showGroupGuide;
  }
  // One entry per Create call, in call order, with repeats kept.
  std::vector<int32_t> heroes;
  bool withClose = false;
  bool guide = false;
};

// A reward panel without its cells: only its kind and its close matter here.
class BareRewardPanel final : public GetRewardPanel {
 public:
  // Calls the base panel's Start directly and so skips GetRewardPanel's own, because this panel is
  // built without the cells of a full one.
  void Start() override { BasePanel::Start(); }
};

// The bool parameter is handed to StartAssets and picks the loader mode, so tests on this fixture
// are written with TEST_P and instantiated with bool values.
class OffersTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr int32_t kHero = 80400010;
  static constexpr const char* kHeroIcon = "xinshou";
  static constexpr int64_t kNow = 1709856000000;  // 2024-03-08 08:00 at UTC+8
  // In milliseconds, like kNow: 24 * 60 * 60 * 1000.
  static constexpr int64_t kDay = 86'400'000;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // Taken only after Init and not owned here: the pool keeps the ModelSet.
    models = DataPool::instance->models.get();
    // The tables are filled before the features are installed, so they are there for whatever the
    // install reads.
    MakeTables();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ShouChongPanel, PANEL_ID::ShouChongLiBaoPanel, PANEL_ID::ShouChongLiBaoConfirmPanel,
                       PANEL_ID::ChongZhiPanel})
      UsePrefab(PathOf(id));
    UsePrefab(LeiChongBar::kPrefabPath);
    UsePrefab(SceneIds::GetSceneString(Scenes::ShouChongScene));
    UsePrefab(SceneIds::GetSceneString(Scenes::ShouChongLiBaoScene));
    AddPublicPanels();
    AddScreen(PANEL_ID::HuoBanTuJianPanel,
              ScreenBuilder<RecordingCodex>(
                  {.name = "HuoBanTuJianPanel", .intPanelId = PANEL_ID::HuoBanTuJianPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::GetRewardPanel,
              ScreenBuilder<BareRewardPanel>(
                  {.name = "GetRewardPanel", .intPanelId = PANEL_ID::GetRewardPanel, .useDestroyTween = false}));
    AddScreen(
        PANEL_ID::ItemInfoPanel,
        ScreenBuilder({.name = "ItemInfoPanel", .intPanelId = PANEL_ID::ItemInfoPanel, .useDestroyTween = false}));
    AddPrefab(std::string("Model/Heros/") + kHeroIcon, HeroModel());
    AddPrefab(std::string("Model/ShowUpEffect/") + kHeroIcon, ShowUpEffect());
    StartAssets(GetParam());
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    // Pins the server time to kNow before the first frame runs, so that frame already sees the
    // test's date.
    DataPool::instance->SetServerTime(kNow);
    RunFrames(1);
  }
  // The screens go first, while the features, tables and models they use still exist; then the
  // layers end in the reverse order of their setup.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Builds the rows by hand, so expected values in tests can be read off here. A test may append
  // rows to a pool, since the pools are shared pointers reachable through `tables`.
  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = kHero, hero.icon = kHeroIcon, hero.name = "新手英雄";
    hero.showUpAudio = {"xinshou1"};
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    auto packs = std::make_shared<StaticChongZhiPool>();
    for (int32_t id : {17, 18, 19, 20}) {
      StaticChongZhiVo pack;
      // Price and rewards follow from the id: pack 17 costs 170 and holds one reward of 100, while
      // pack 20 costs 200 and holds 100, 200, 300 and 400.
      pack.id = id, pack.rmb = id * 10, pack.desc = "新手礼包" + std::to_string(id);
      // Pack n holds n - 16 gold rewards.
      for (int32_t i = 0; i < id - 16; ++i) pack.extraReward.push_back(DropVo(1, 0, 100 * (i + 1)));
      packs->datapool.push_back(pack);
    }
    tables->staticChongZhiPool = packs;
    // These two pools exist but have no rows, so a lookup finds an empty table and not a null
    // pointer.
    tables->staticChongZhiActivePool = std::make_shared<StaticChongZhiActivePool>();
    tables->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    auto firstCharge = std::make_shared<StaticShouChongPool>();
    StaticShouChongVo row;
    // The second reward carries kHero as its id, tying the first-charge row to the one hero in the
    // hero table.
    row.shouChongReward = {DropVo(1, 0, 500), DropVo(8, kHero, 1)};
    firstCharge->datapool.push_back(row);
    tables->staticShouChongPool = firstCharge;
  }

  // The Animator sits on the same node and is wired into HeroAnimator::animator. The lambda holds
  // the controller by shared pointer, so it outlives this function for as long as the node
  // description does.
  static Prefab::Node HeroModel() {
    using namespace Prefab;
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->name = "HeroController";
    controller->defaultState = "ShowUpIdle01";
    controller->animationClips = {{"ShowUp01", 1.0f}, {"ShowUpIdle01", 2.0f}};
    return Node(kHeroIcon)
        .Add(Script<HeroAnimator>())
        .Add(Script<Engine::Animator>([controller](Engine::Animator& a) { a.runtimeAnimatorController = controller; }),
             &HeroAnimator::animator);
  }
  // Its single clip has the same name and length as the hero's show-up clip, and is also the
  // default state.
  static Prefab::Node ShowUpEffect() {
    using namespace Prefab;
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->name = "EffectController";
    controller->defaultState = "ShowUp01";
    controller->animationClips = {{"ShowUp01", 1.0f}};
    return Node("showUp").Add(
        Script<Engine::Animator>([controller](Engine::Animator& a) { a.runtimeAnimatorController = controller; }));
  }

  // A recharge answer: the keys given, the others as they are.
  void RespondPay(const Json& keys) {
    // Works on a copy and sets the opcode last, so a "pd" among the keys is overwritten.
    Json message = keys;
    message["pd"] = Opcodes::RESPONSE_CHONGZHI;
    Respond(message.dump());
  }

  // The requests sent with `pktId`, as JSON.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing runs with exceptions off: text that is not JSON gives a discarded value, which is
      // not an object and is skipped.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  // The first-charge requests, as "oprate:id".
  std::vector<std::string> ShouChongSends() const {
    // A missing key reads as -1, so a request with oprate 1 and no id becomes "1:-1".
    std::vector<std::string> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_SHOUCHONG))
      out.push_back(std::to_string(packet.value("oprate", -1)) + ":" + std::to_string(packet.value("id", -1)));
    return out;
  }

  // Null when there is no scene manager, so a test can ask at any time.
  static Base3DScene* Scene(int32_t id) {
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    return scenes ? scenes->Get3DScene(id) : nullptr;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
