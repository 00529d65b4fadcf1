#pragma once
// The chat context menu and the player card over the test package: this login ("acc1" on server
// 12, role "Me"), the real screens of the main layer, small tables for the card (a hero, ranks
// 5 and 140, title 7 with its badge, three arena bands, two abyss rows) and, on demand, the
// logic-server stand-in that records the requests.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "support/JsonInstances.h"

#include "../StartJuQingFixture.h"

#include "base/Json.h"
#include "core/StaticServerListVo.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/chat/ChatSubListPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"

namespace Veyrun::Testing {

// The title badge template: records what it was shown with.
class RecordingCardBadge : public Engine::Behaviour, public ITitleBadgeTarget {
 public:
  Engine::Ref<Ui::Widget> box;
  int32_t titleId = 0;
  Ui::Pivot pivot = Ui::Pivot::TopLeft;
  int32_t level = -1;
  int32_t depth = -1;
  void Create(const StaticChengHaoVo* title, Ui::Pivot p, int32_t l, int32_t d) override {
    titleId = title ? title->id : 0;
    pivot = p;
    level = l;
    depth = d;
  }
  Ui::Widget* container() override { return box.Get(); }
};

class ChatSubListTest : public StartJuQingScreenTest {
 protected:
  static constexpr int32_t kHero = 11;
  static constexpr int32_t kTitle = 7;
  static constexpr int32_t kAbyssRow = 31;  // level 4, difficulty 2

  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = kHero;
    hero.icon = "ha";
    hero.shotName = "阿哈";
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    AddAsset("PicRes/heroIcon/ha_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (auto [level, big, step, name] : {std::tuple{5, 3, 2, "青铜二阶"}, std::tuple{140, 6, 9, "传说九阶"}}) {
      StaticZhuJueWeiJieVo rank;
      rank.level = level, rank.lLevel = big, rank.sLevel = step, rank.weiJieName = name;
      ranks->datapool.push_back(rank);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    auto titles = std::make_shared<StaticChengHaoPool>();
    StaticChengHaoVo title;
    title.id = kTitle, title.icon = "badge7", title.levelMax = 3;
    titles->datapool.push_back(title);
    tables->staticChengHaoPool = titles;
    auto bands = std::make_shared<StaticPVPPool>();
    for (auto [from, to, name] : {std::tuple{0, 999, "青铜"}, std::tuple{1000, 1999, "白银"}, std::tuple{2000, 2999, "黄金"}}) {
      StaticPVPVo band;
      band.startJiFen = from, band.endJiFen = to, band.duanwei = name;
      bands->datapool.push_back(band);
    }
    tables->staticPVPPool = bands;
    auto abyss = std::make_shared<StaticShenYuanPool>();
    for (auto [id, level, nandu] : {std::tuple{30, 1, 1}, std::tuple{kAbyssRow, 4, 2}}) {
      StaticShenYuanVo row;
      row.id = id, row.level = level, row.nandu = nandu;
      abyss->datapool.push_back(row);
    }
    tables->staticShenYuanPool = abyss;
    using namespace Prefab;
    AddPrefab("PicRes/ChengHao/badge7",
              Node("Badge")
                  .Add(Script<RecordingCardBadge>([](auto&) {}))
                  .Children({Node("Box").Add(Prefab::Widget().Size(80, 30), &RecordingCardBadge::box)}));
    UsePrefab(ChatSubListPanel::kPrefabPath);
    UsePrefab(PersonalInfoPanel::kPrefabPath);
    StartAssets();
    CreateManager();
    models().roleVo->roleName = "Me";
    main->loginName = "acc1";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    RunFrames(1);
  }

  ModelSet& models() { return *DataPool::instance->models; }

  // The requests of one kind the logic server received, as JSON.
  std::vector<Json> Received(int32_t pktId) const {
    std::vector<Json> found;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == pktId) found.push_back(j);
    }
    return found;
  }
};

}  // namespace Veyrun::Testing
