#pragma once
// The raid screens over a screen test: the real models, the features' install, hand-made
// tables (raid rows 1 and 2 at boss levels 1 and 30 with enemy teams 701/702, rank rows,
// attribute rows and skills, heroes), the player "me", and recording stand-ins for the box,
// shop, mail, purchase, rule, chat, ranking and formation screens. The server clock stands on Monday 6 January 2025,
// 10:00 at UTC+8 unless a test moves it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "features/pve/boss_raid/BossRaidSteps.h"
#include "features/pve/boss_raid/ShouLingZhanBattleResultPanel.h"
#include "features/pve/boss_raid/ShouLingZhanInfoPanel.h"
#include "features/pve/boss_raid/ShouLingZhanPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Monday 6 January 2025, 10:00 at UTC+8.
constexpr int64_t kRaidNow = 1736128800000;
// 60 × 60 × 1000 milliseconds; the default boss started this long before the fixed clock.
constexpr int64_t kHourMs = 3600000;

// A box screen stand-in that records the bosses it was given.
class RaidBoxStandIn : public ShouLingZhanBossPanelBase {
 public:
  // Keeps the pointer instead of building a screen, so a test can check both how often the box was
  // opened and for which boss.
  void Create(std::shared_ptr<ShouLingBossVo> boss) override { created.push_back(boss); }
  std::vector<std::shared_ptr<ShouLingBossVo>> created;
};

// Base of the raid suites. Derived fixtures that override SetUp or TearDown must call these
// versions, because the tables and install scopes are handled here and not in the constructor.
class BossRaidTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kRaidNow);
    // Borrowed pointer: the data pool owns the models, so it is fetched after Init and must not be
    // used once TearDown has run.
    models = DataPool::instance->models.get();
    // Participant records and summoners are compared with this id, so JSON that carries "me"
    // stands for the player.
    models->roleVo->roleId = "me";
    models->roleVo->roleName = "我";
    tables = std::make_unique<StaticDataPool>();
    // The loops below push straight into these pools, so each one must exist before the first row
    // is added.
    tables->staticShouLingZhanPool = std::make_shared<StaticShouLingZhanPool>();
    tables->staticBattleBossRaidPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
    tables->staticEnemyShuXingPool = std::make_shared<StaticEnemyShuXingPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticSkillPool = std::make_shared<StaticSkillPool>();
    // Raid rows: id 1 at levels 1 and 30 (battle 701 / 731), id 2 at level 1 (battle 702).
    for (const auto& [id, level, battle] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 1, 701}, {1, 30, 731}, {2, 1, 702}}) {
      // Ids are derived from the raid id: raid 1 points to hero 801 and enemy 601, raid 2 to hero
      // 802 and enemy 602. The hero and attribute rows below use the same sums, so changing an
      // offset here means changing it there too.
      StaticShouLingZhanVo row;
      row.id = id, row.bossLevel = level, row.battleId = battle, row.heroId = 800 + id;
      row.desc = "首领增益" + std::to_string(id);
      tables->staticShouLingZhanPool->datapool.push_back(row);
      StaticBattleEnemyVo team;
      // The team is looked up by the raid row's battle id, so both rows get the same number; raid
      // 1 at level 30 has its own team, 731.
      team.tempLateId = battle;
      EnemyBuZhenVo cell;
      cell.enemyHeroId = 600 + id, cell.weijie = 20, cell.jiNengLv = 3, cell.shenQiLv = 0, cell.zhanli = 12000;
      team.buZhenVos = {cell};
      tables->staticBattleBossRaidPool->datapool.push_back(team);
    }
    for (int32_t id : {1, 2}) {
      StaticHeroVo hero;
      hero.id = 800 + id, hero.name = "首领" + std::to_string(id), hero.icon = "b80" + std::to_string(id);
      tables->staticHeroPool->datapool.push_back(hero);
      StaticEnemyShuXingVo attributes;
      attributes.id = 600 + id, attributes.name = "首领" + std::to_string(id);
      attributes.pugongSkillId = 11, attributes.shenqiSkillId = 55;
      // The list repeats the two skill ids set on the line above and adds a 0 and one further id,
      // 22, so a reader of it meets duplicates and an empty slot.
      attributes.skillIds = {11, 22, 0, 55};
      tables->staticEnemyShuXingPool->datapool.push_back(attributes);
    }
    StaticHeroVo player;
    // Challenger gives each participant hero 101, which resolves to this row.
    player.id = 101, player.name = "英雄", player.icon = "h101";
    tables->staticHeroPool->datapool.push_back(player);
    for (int32_t level : {1, 20}) {
      StaticZhuJueWeiJieVo rank;
      // Integer division gives level 1 the sLevel 0 + 1 = 1 and level 20 the sLevel 2 + 1 = 3.
      // Level 20 is also the default level of a Challenger.
      rank.level = level, rank.lLevel = 2, rank.sLevel = level / 10 + 1;
      tables->staticZhuJueWeiJiePool->datapool.push_back(rank);
    }
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::ShouLingZhanPanel));
    UsePrefab(ShouLingZhanBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::ShouLingZhanInfoPanel));
    UsePrefab(ShouLingZhanInfoBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::ShouLingZhanBattleResultPanel));
    AddPrefab(ShouLingZhanBattleResultPanel::kDropItemPath, DropItem::Describe("DropItem"));
    AddScreen(PANEL_ID::ShouLingZhanBoxRewardPanel,
              ScreenBuilder<RaidBoxStandIn>(
                  {.name = "ShouLingZhanBoxRewardPanel", .intPanelId = PANEL_ID::ShouLingZhanBoxRewardPanel}));
    // These screens need no behaviour of their own. A plain builder is enough for a test to see
    // that one was opened, and the id in the name tells them apart.
    for (int32_t id :
         {PANEL_ID::ShouLingZhanRulePanel, PANEL_ID::ShouLingZhanShopPanel, PANEL_ID::ShouLingZhanZhanDouBuyPanel,
          PANEL_ID::ShouLingZhanZhaoHuanBuyPanel, PANEL_ID::ShouLingZhanRewardPanel, PANEL_ID::RankingShouLingZhanPanel,
          PANEL_ID::ChatPanel, PANEL_ID::BuZhenPanel})
      AddScreen(id, ScreenBuilder({.name = "StandIn" + std::to_string(id), .intPanelId = id}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    // Read during SetUp, so a derived fixture has to change the flag before that, in its
    // constructor; assigning it in a test body comes too late.
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    // The draw function is static and would outlive this fixture, so it is reset here to keep one
    // test's choice out of the next.
    ShouLingZhanPanel::SetPositionDraw(nullptr);
    // The screens go first because they still use the features, tables and models that the next
    // three lines release.
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }
  ShouLingZhanModel& Raid() { return *models->shouLingZhanModel; }

  // One participant: (role id, attacks, damage, reward, claimed).
  static Json Challenger(const std::string& roleId, int32_t attacks, int64_t damage, const std::string& reward = "",
                         bool claimed = false, int32_t level = 20) {
    // The one-letter keys are the wire names, so the order of the pairs is free but the letters
    // are not. An empty reward means that the participant holds no box.
    return Json{{"a", "名" + roleId}, {"b", level},   {"c", attacks}, {"d", damage},
                {"e", reward},        {"f", claimed}, {"g", roleId},  {"h", 101}};
  }
  // Defaults describe a running boss at half its hit points, summoned by someone else an hour ago.
  // Tests name just the fields that matter to them, and designated initialisers must follow the
  // declaration order.
  struct BossSpec {
    // Identifies this one boss in the list; it is unrelated to the raid row, which is chosen
    // through battleId.
    int32_t index = 1;
    std::string summoner = "other";
    int64_t nowHp = 500000, maxHp = 1000000;
    int64_t startTime = kRaidNow - kHourMs;
    bool ended = false, help = false;
    int32_t battleId = 701;
    std::vector<Json> challengers;
    std::string defeatRoleId;
  };
  // Builds one entry of the list message. The participants keep the order given, so a test can put
  // the player behind a stronger one.
  static Json Boss(const BossSpec& b) {
    Json list = Json::array();
    for (const Json& c : b.challengers) list.push_back(c);
    return Json{{"a", b.index}, {"b", b.battleId}, {"c", b.summoner},    {"d", "名" + b.summoner},
                {"e", b.maxHp}, {"f", b.nowHp},    {"g", b.startTime},   {"h", b.ended},
                {"i", list},    {"j", b.help},     {"k", b.defeatRoleId}};
  }
  // Text of the 1146 message. The damage argument is the player's own figure and is not summed
  // from the participants, so a test that needs both must set both.
  static std::string BossList(const std::vector<BossSpec>& bosses, int32_t nowBossId = 1, int32_t nowBossLevel = 1,
                              int64_t damage = 0) {
    Json list = Json::array();
    for (const BossSpec& b : bosses) list.push_back(Boss(b));
    return Json{{"pd", 1146}, {"a", nowBossId}, {"b", nowBossLevel}, {"c", damage}, {"bossList", list}}.dump();
  }
  // Text of the 1147 message with the attacks and summons left; MeData(9, 5) makes the raid screen
  // show "9/10" attacks.
  static std::string MeData(int32_t attacks, int32_t summons) {
    return Json{{"pd", 1147}, {"a", attacks}, {"b", summons}, {"c", Json::array()}}.dump();
  }

  // The raid requests sent (pktId 71), parsed.
  std::vector<Json> RaidSends() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // With exceptions turned off, text that is not JSON yields a discarded value, which fails
      // the object check and is skipped.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 71) out.push_back(packet);
    }
    return out;
  }
  // Narrows the requests to one operation. A packet without the key reads as -1, so it cannot be
  // mistaken for operation 0.
  std::vector<Json> RaidSends(int32_t operate) const {
    std::vector<Json> out;
    for (const Json& p : RaidSends())
      if (p.value("operate", -1) == operate) out.push_back(p);
    return out;
  }

  // Null while the screen is not open; Rows and RowOf check for that, but a test that dereferences
  // it directly must have opened the screen first.
  ShouLingZhanPanel* RaidPanel() const {
    return ui->GetPanelComponentById<ShouLingZhanPanel>(PANEL_ID::ShouLingZhanPanel);
  }
  // The boss indices of the list's rows, top to bottom (rows out of view included).
  std::vector<int32_t> Rows() const {
    // Reads the list's data and not its visible bars, which is why rows scrolled out of view
    // count. A closed screen gives an empty result.
    std::vector<int32_t> out;
    ShouLingZhanPanel* panel = RaidPanel();
    EndlessScrollView* list = panel ? panel->scrollView.Get() : nullptr;
    if (list)
      for (const auto& data : list->datas)
        if (const auto* boss = data ? data->data.As<std::shared_ptr<ShouLingBossVo>>() : nullptr; boss && *boss)
          out.push_back((*boss)->index);
    return out;
  }
  // Searches the bars that exist on screen, skipping inactive ones that may still hold an earlier
  // boss. Null means that the boss has no visible row, even if Rows lists it.
  ShouLingZhanBar* RowOf(int32_t bossIndex) const {
    ShouLingZhanPanel* panel = RaidPanel();
    EndlessScrollView* list = panel ? panel->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<ShouLingZhanBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->bossVo && bar->bossVo->index == bossIndex)
          return bar;
    return nullptr;
  }
  // The order held by the model, for comparison with what Rows reads from the screen.
  std::vector<int32_t> ModelOrder() {
    std::vector<int32_t> out;
    for (const auto& boss : Raid().bossVos) out.push_back(boss->index);
    return out;
  }

  // The info screen opened on that boss of the model.
  ShouLingZhanInfoPanel* OpenInfo(int32_t bossIndex) {
    // The boss is looked up before the screen is requested, and the callback holds its own shared
    // pointer, so a later list update cannot leave it dangling.
    auto boss = Raid().GetShouLingBossVo(bossIndex);
    ui->CreateAsync(PANEL_ID::ShouLingZhanInfoPanel, [boss](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<ShouLingZhanInfoPanel>() : nullptr) info->Create(boss);
    });
    // Null tells the caller that the screen never appeared, so tests assert on the result before
    // using it.
    if (!Shown(PANEL_ID::ShouLingZhanInfoPanel)) return nullptr;
    RunFrames(3);
    return ui->GetPanelComponentById<ShouLingZhanInfoPanel>(PANEL_ID::ShouLingZhanInfoPanel);
  }
  RaidBoxStandIn* Box() const {
    return ui->GetPanelComponentById<RaidBoxStandIn>(PANEL_ID::ShouLingZhanBoxRewardPanel);
  }

  UiObject OpenRaid() {
    UiObject screen = Open(PANEL_ID::ShouLingZhanPanel);
    // A few frames let the screen lay out its rows before a test looks at them.
    RunFrames(3);
    return screen;
  }
  void CloseRaid() {
    ui->DestroyInt(PANEL_ID::ShouLingZhanPanel);
    // Frames after the destroy call let the closing finish before the next step.
    RunFrames(3);
  }

  bool captureSends = true;  // false for tests over a scripted server
  // Both scopes are ended by hand in TearDown, because the order relative to the screens and
  // tables matters.
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace
}  // namespace Veyrun::Testing
