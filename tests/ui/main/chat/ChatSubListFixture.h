#pragma once
// The chat context menu and the player card over the test package: this login ("acc1" on server
// 12, role "Me"), the real screens of the main layer, small tables for the card (a hero, ranks
// 5 and 140, title 7 with its badge, three arena bands, two abyss rows) and, on demand, the
// logic-server stand-in that records the requests.

#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "ChatFaceFixture.h"

#include "core/StaticServerListVo.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/RankTables.h"
#include "ui/main/chat/ChatSubListPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"

namespace Veyrun::Testing {

class ChatSubListTest : public ChatFaceTest {
 protected:
  static constexpr int32_t kAbyssRow = 31;  // level 4, difficulty 2

  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    AddFace();
    StaticZhuJueWeiJieVo top;
    top.level = 140, top.lLevel = 6, top.sLevel = 9, top.weiJieName = "传说九阶";
    tables->staticZhuJueWeiJiePool->datapool.push_back(top);
    auto bands = std::make_shared<StaticPVPPool>();
    for (auto [from, to, name] :
         {std::tuple{0, 999, "青铜"}, std::tuple{1000, 1999, "白银"}, std::tuple{2000, 2999, "黄金"}}) {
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
};

}  // namespace Veyrun::Testing
