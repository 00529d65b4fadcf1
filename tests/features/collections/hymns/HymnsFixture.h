/*
 * Builds the world the hymn tests run in and gives them short ways to drive it. SetUp fills the
 * config tables and the hero model first, then installs the features, registers the prefabs and
 * creates the UI manager, so a screen finds its rows as soon as it opens. A test feeds state in as
 * server packets through Bag and Hymns, opens a screen and reads its widgets. What the screens
 * send is read back through Sent, and what the power popup was given through Rises. The hymn
 * exists only after a hymn update, so Hymns comes before OpenHymn, even with empty lists.
 */
#pragma once
// The hymn screens over a screen test: the real models, a hymn of three heroes (101 owned at ten
// stars, 102 not owned, 103 owned) and two skills (501 with levels 0–2, 502 with level 0 only),
// hero level rows 0–3 priced at one of items 701 and 702 each, and the features' install.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "features/FeaturesInstall.h"
#include "features/collections/hymns/ZanGeJinJieConfirmPanel.h"
#include "features/collections/hymns/ZanGeMenuPanel.h"
#include "features/collections/hymns/ZanGePanel.h"
#include "features/economy/bag/ItemGetMethodBar.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/IHeroPage.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

class ZanGePanelTest : public ScreenTest {
 protected:
  // The hymn lists its heroes in this order, so 101 is slot 0 and the hymn's first hero, 102 slot
  // 1 and 103 slot 2.
  static constexpr int32_t kOwned = 101, kStranger = 102, kTop = 103;
  // A price asks for both items, so stocking kStone alone leaves the second one short.
  static constexpr int32_t kStone = 701, kGem = 702;
  static constexpr int32_t kAttack = AttributeDefine::Core_Attack;
  static constexpr int32_t kCrit = 30;  // no base attribute

  void SetUp() override {
    ScreenTest::SetUp();
    // The list is static and outlives a test, so rises recorded by an earlier test must go first.
    Rises().clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // Borrowed from the data pool, which keeps ownership, and taken only after Init.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    const std::vector<DropVo> price{DropVo(ResourceType::DROP_COMMONITEM, kStone, 1),
                                    DropVo(ResourceType::DROP_COMMONITEM, kGem, 1)};
    auto heroRows = std::make_shared<StaticQunXingZanGeHeroPool>();
    // Three heroes times three steps make the highest hymn progress 9.
    for (int32_t hero : {kOwned, kStranger, kTop})
      for (int32_t level = 0; level <= 3; ++level) {
        StaticQunXingZanGeHeroVo row{.id = hero, .level = level};
        // The level-0 row has no attributes at all. Level 1 gives 10 attack and 1.5 crit, level 3
        // gives 30 and 4.5.
        if (level > 0) row.atts = {AttributeVo(kAttack, 10.0 * level), AttributeVo(kCrit, 1.5 * level)};
        // The price sits on the row of the level being left, so level 0 carries the price of
        // reaching level 1 and the top level 3 has none.
        if (level < 3) row.needResources = price;
        heroRows->datapool.push_back(row);
      }
    tables->staticQunXingZanGeHeroPool = heroRows;
    auto skillRows = std::make_shared<StaticQunXingZanGeSkillPool>();
    // needLevel is the hymn progress that reaching the row asks for: 4 for level 1 of skill 501
    // and 6 for level 2. Skill 502 has a single row and so is at its top from the start.
    skillRows->datapool = {
        {.id = 501,
         .level = 0,
         .atts = {AttributeVo(kAttack, 0)},
         .icon = "s0",
         .desc = "d0",
         .needLevel = 0,
         .name = "颂一"},
        {.id = 501,
         .level = 1,
         .atts = {AttributeVo(kAttack, 5)},
         .needResources = price,
         .icon = "s1",
         .needLevel = 4,
         .name = "颂一"},
        {.id = 501,
         .level = 2,
         .atts = {AttributeVo(kAttack, 9)},
         .needResources = price,
         .icon = "s2",
         .needLevel = 6,
         .name = "颂一"},
        {.id = 502, .level = 0, .icon = "t0", .desc = "e0", .name = "颂二"},
    };
    tables->staticQunXingZanGeSkillPool = skillRows;
    auto hymns = std::make_shared<StaticQunXingZanGePool>();
    hymns->datapool = {
        {.id = 1, .heroId = {kOwned, kStranger, kTop}, .skillId = {501, 502}, .icon = "zg1", .desc = "星之歌"}};
    tables->staticQunXingZanGePool = hymns;
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    // The row id is not the star count: id 20 stands for ten stars, which an advance asks for. Id
    // 0 is the row read for a hero who is not owned.
    stars->datapool = {{.level = 0, .lLevel = 0}, {.level = 20, .lLevel = 10}};
    tables->staticHeroShengXingPool = stars;
    auto heroTable = std::make_shared<StaticHeroPool>();
    heroTable->datapool = {{.id = kOwned}, {.id = kStranger}, {.id = kTop}};
    tables->staticHeroPool = heroTable;
    Own(kOwned, 20);
    Own(kTop, 20);
    features = Features::Install();
    // The red-dot service's hymn handlers run on 1213 and 1025 before the screens' own.
    RedPointManager::Instance().Init();
    for (int32_t id : {PANEL_ID::ZanGeMenuPanel, PANEL_ID::ZanGePanel, PANEL_ID::ZanGeJinJieConfirmPanel,
                       PANEL_ID::ZanGeSkillJinJieConfirmPanel, PANEL_ID::ItemGetMethodPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {ZanGeSkillBar::kPrefabPath, ZanGeMenuBar::kPrefabPath, ZanGeJinJieConfirmBar::kPrefabPath,
                            ItemGetMethodBar::kPrefabPath})
      UsePrefab(row);
    // Registered under the real popup's panel id, so a test sees the opening through HadOpenPanel
    // and the arguments through Rises.
    AddScreen(PANEL_ID::HeroZhanLiUpPanel,
              ScreenBuilder<PowerRise>({.name = "HeroZhanLiUpPanel", .intPanelId = PANEL_ID::HeroZhanLiUpPanel}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    // Read once here, so a derived fixture must change the flag before this SetUp runs, for
    // example in its constructor.
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  // After the base has torn down, the features end before the tables go, and the model layer ends
  // last, the reverse of how SetUp built them.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Puts the hero straight into the model without a packet or an event. xing is a star row id, so
  // 20 means ten stars. A second call with the same id adds a second entry.
  void Own(int32_t templateId, int32_t xing) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId;
    hero->xing = xing;
    models->heroModel->heros.push_back(hero);
  }
  // count is the new stock and not a change: Bag(kGem, 0) after Bag(kGem, 5) leaves none. The item
  // id serves as both "a" and "b" of the entry.
  void Bag(int32_t item, int32_t count) {
    Respond(R"({"pd":1003,"a":[{"a":)" + std::to_string(item) + R"(,"b":)" + std::to_string(item) + R"(,"c":)" +
            std::to_string(count) + "}]}");
    RunFrames(2);
  }
  // Hero and skill entries (id, level) as the server sends them.
  void Hymns(const std::vector<std::pair<int32_t, int32_t>>& heroes,
             const std::vector<std::pair<int32_t, int32_t>>& skills = {}) {
    // Empty lists still go out as empty arrays, which is enough to create the hymn and redraw open
    // screens. Entries left out keep their level: with 101 and 103 at 3, an update naming only 101
    // at 2 gives progress 5.
    Json a = Json::array(), b = Json::array();
    for (const auto& [id, level] : heroes) a.push_back(Json{{"a", id}, {"b", level}});
    for (const auto& [id, level] : skills) b.push_back(Json{{"a", id}, {"b", level}});
    Respond(Json{{"pd", Opcodes::RESPONSE_QunXingZanGe}, {"a", a}, {"b", b}}.dump());
    RunFrames(2);
  }
  // Borrowed from the model, and null as long as the model has no hymn.
  QunXingZanGeVo* Hymn() {
    auto& vos = models->qunXingZanGeModel->vos;
    return vos.empty() ? nullptr : vos.front().get();
  }
  // Opening the panel does not tell it which hymn to show, Create does. If the panel did not open,
  // Create is skipped and the empty handle is returned for the caller to check.
  UiObject OpenHymn() {
    UiObject screen = Open(PANEL_ID::ZanGePanel);
    if (auto* panel = screen ? screen.get()->GetComponent<ZanGePanel>() : nullptr) panel->Create(Hymn());
    RunFrames(3);
    return screen;
  }
  // Parses without exceptions, so text that is not JSON fails the object check and is skipped.
  // Nothing is cleared here: a later call returns the earlier packets again, in sending order.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }
  template <class Bar>
  std::vector<Bar*> Bars(const UiObject& screen) {
    std::vector<Bar*> out;
    if (!screen) return out;
    for (Bar* bar : screen.get()->GetComponentsInChildren<Bar>(false)) out.push_back(bar);
    // Ordered by the bar's own index, so that bars[0] is the first row whatever order the children
    // come in.
    std::stable_sort(out.begin(), out.end(), [](Bar* a, Bar* b) { return a->index < b->index; });
    return out;
  }

  // The power popup's stand-in: what it was given.
  static std::vector<std::pair<int32_t, int32_t>>& Rises() {
    static std::vector<std::pair<int32_t, int32_t>> given;
    return given;
  }
  // Only records its arguments. The UI manager creates the panel, so a test has no instance to ask
  // and reads the static list.
  class PowerRise final : public BasePanel, public IHeroZhanLiUpTarget {
   public:
    void Create(int32_t previous, int32_t now) override { Rises().emplace_back(previous, now); }
  };

  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  // Tests change rows in here directly to set up odd config, before the hymn update and the
  // opening that read them.
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace
}  // namespace Veyrun::Testing
