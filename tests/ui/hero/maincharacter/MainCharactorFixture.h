#pragma once
// The main character's screens over a screen test: the real models filled through the inbound
// dispatch, small rank, system, skill, map, title and achievement tables, the hero screens'
// install, bare model, effect and badge prefabs, recording screens at the ids the buttons open,
// and a recorded sound channel.
//
// Rank table: levels 1–30, tier (level − 1) / 5 + 1, step (level − 1) mod 5 + 1, named as the
// rank is written ("青铜1阶"); exp level × 100 (level 1: 0); stamina cap 100 + 10 × tier. Unlocks
// as set by each test (none by default).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/WholeRoleInfo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/hero/HeroScreens.h"
#include "ui/hero/maincharacter/IMainCharactorNeighbours.h"
#include "ui/hero/maincharacter/MainCharactorScene.h"
#include "ui/hero/maincharacter/MainWeiJieSystemOpenIcon.h"
#include "ui/hero/maincharacter/MainWeiJieUpResultPanel.h"

namespace Veyrun::Testing {

class MainCharactorTest : public ScreenTest {
 protected:
  using PlaySound = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  // The screens the main character screen's buttons open, each a bare recording screen.
  static constexpr int32_t kOpened[] = {
      PANEL_ID::MainSkillPanel2,       PANEL_ID::RankingPanel,           PANEL_ID::FriendPanel,
      PANEL_ID::TanSuoWeiJieJumpPanel, PANEL_ID::EverydayFuBenListPanel, PANEL_ID::ChengHaoPanel};

  void SetUp() override {
    ScreenTest::SetUp();
    MainCharactorNeighboursSeam::standIn() = {};
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    HeroScreens::Install(screens);
    MakeTables();
    for (int32_t id :
         {PANEL_ID::MainCharactorPanel, PANEL_ID::MainWeiJieUpResultPanel, PANEL_ID::MainWeiJieUpSkillInfoPanel,
          PANEL_ID::OpenSystemTipPanel, PANEL_ID::WeiJieTargetTipPanel})
      UsePrefab(PathOf(id));
    UsePrefab(SceneIds::GetSceneString(Scenes::MainCharactorScene));
    UsePrefab(MainWeiJieSystemOpenIcon::kPrefabPath);
    AddPrefab(MainCharactorScene::kModelPath, Prefab::Node("MainCharactor"));
    AddPrefab(MainWeiJieUpResultPanel::kSmallEffect, Prefab::Node("Fx_weijieUpXiao"));
    AddPrefab(MainWeiJieUpResultPanel::kBigEffect, Prefab::Node("Fx_weijieUp"));
    for (const char* icon : {"ch_1", "ch_2"})
      AddPrefab(std::string(ChengHaoComponent::kTextureFolder) + icon, ChengHaoComponent::Describe(icon));
    for (int32_t id : kOpened)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    AddPublicPanels();
    HotFix::MethodSlot<static_cast<PlaySound>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  }
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::MainCharactorScene);
    RunFrames(1);
    HotFix::MethodSlot<static_cast<PlaySound>(&AudioManager::PlayYinXiao)>().Clear();
    MainCharactorNeighboursSeam::standIn() = {};
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (int32_t level = 1; level <= 30; ++level) {
      StaticZhuJueWeiJieVo row;
      row.level = level, row.lLevel = (level - 1) / 5 + 1, row.sLevel = (level - 1) % 5 + 1;
      row.weiJieName = AITool::GetWeiJie(row.lLevel) + std::to_string(row.sLevel) + "阶";
      row.exp = level == 1 ? 0 : level * 100;
      row.tilishangxian = 100 + 10 * row.lLevel;
      ranks->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    tables->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    tables->staticMainSkillPool->AddData(StaticDataPool::LoadData(
        "h\r\n" + SkillLine(60001, "烈焰斩", 0) + SkillLine(60002, "寒冰箭", 30) + SkillLine(60003, "雷霆", 50)));
    tables->staticSystemOpenPool = std::make_shared<StaticSystemOpenPool>();
    auto maps = std::make_shared<StaticTanSuoMapPool>();
    StaticTanSuoMapVo map;
    map.id = 201, map.mapName = "幽暗森林", map.fileName = "map201";
    maps->datapool.push_back(map);
    tables->staticTanSuoMapPool = maps;
    auto titles = std::make_shared<StaticChengHaoPool>();
    for (int32_t id : {1, 2}) {
      StaticChengHaoVo title;
      title.id = id, title.icon = "ch_" + std::to_string(id), title.name = "称号" + std::to_string(id);
      title.levelMax = 1;
      titles->datapool.push_back(title);
    }
    tables->staticChengHaoPool = titles;
    tables->staticChengJiuPool = std::make_shared<StaticChengJiuPool>();
  }

  // One main-skill row at level 1: id, name and energy, every other column a default.
  static std::string SkillLine(int32_t id, const std::string& name, int32_t nuQi) {
    const std::vector<std::string> c = {std::to_string(id),
                                        "1",
                                        "0|0",
                                        "0|0",
                                        name,
                                        "desc",
                                        "icon" + std::to_string(id),
                                        "1",
                                        "0",
                                        "300",
                                        "60",
                                        std::to_string(nuQi),
                                        "5",
                                        "0",
                                        "0",
                                        "7",
                                        "",
                                        "null",
                                        "0",
                                        "ani",
                                        "1",
                                        "0|100|120",
                                        "1",
                                        "next"};
    std::string line;
    for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
    return line + "\r\n";
  }

  StaticZhuJueWeiJieVo& Rank(int32_t level) { return tables->staticZhuJueWeiJiePool->datapool.at(level - 1); }
  // A system row: opens at rank `level` (condition 1) or with task `task` (condition 2).
  void System(int32_t id, const std::string& name, int32_t level, int32_t task, bool showTip, bool showPreview) {
    StaticSystemOpenVo row;
    row.id = id, row.name = name, row.icon = "sys" + std::to_string(id), row.desc = name + "说明";
    if (level) row.condition.push_back({});
    if (level) row.condition.back().type = StaticSystemOpenVo::kRoleLevel, row.condition.back().id = level;
    if (task) row.condition.push_back({});
    if (task) row.condition.back().type = StaticSystemOpenVo::kTaskFinished, row.condition.back().id = task;
    row.showTip = showTip, row.showPreview = showPreview;
    tables->staticSystemOpenPool->datapool.push_back(row);
  }
  // Achievements of the rank targets (group 19): id and the rank each aims at, in table order.
  void Targets(const std::vector<std::pair<int32_t, int32_t>>& rows) {
    std::string text = "h\r\n";
    for (const auto& [id, target] : rows)
      text += std::to_string(id) + ",19,7,0|" + std::to_string(target) + ",,n,,,0\r\n";
    tables->staticChengJiuPool = std::make_shared<StaticChengJiuPool>();
    tables->staticChengJiuPool->AddData(StaticDataPool::LoadData(text));
  }

  // The role message as the server sends it, with this level, experience and stamina.
  static std::string RoleMessage(int32_t level, int64_t jingyan = 0, int32_t tili = 0) {
    Json message = Json::parse(kWholeRoleInfo);
    message["h"] = level, message["i"] = jingyan, message["e"] = tili;
    return message.dump();
  }
  // Two role messages: the rank before, then the rise (stamina before and after as given).
  void RiseTo(int32_t from, int32_t to, int32_t tiliBefore = 0, int32_t tiliAfter = 0) {
    Respond(RoleMessage(from, 0, tiliBefore));
    Respond(RoleMessage(to, 0, tiliAfter));
  }

  // Package, panel manager and scene manager up; requests kept in `sent` unless a real server
  // takes them.
  void Start(bool capture = true) {
    StartAssets();
    CreateManager();
    CreateSceneManager();
    if (capture) CaptureSends();
  }
  // The request packets sent with that id, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  bool IsOpen(int32_t panelId) const { return ui->GetPanelByIntId(panelId) != nullptr; }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope screens;
  std::vector<std::string> sounds;
};

}  // namespace Veyrun::Testing
