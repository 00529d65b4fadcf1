#include "ui/battle/controls/ControlBarFixture.h"

#include <algorithm>

#include "base/LocalStorage.h"
#include "battle/core/BattleCenter.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "tables/battle/SkillTables.h"
#include "core/StaticServerListVo.h"

namespace Veyrun::Testing {

void ControlBarTest::SetUp() {
  ScreenTest::SetUp();
  modelLayer = Models::Install();
  DataPool::instance->Init();
  models = ModelSet::Current();
  ASSERT_TRUE(models && models->battlePlayModel);
  // This login's settings have been read: the cases set them.
  models->battlePlayModel->ifHaveRem = true;
  Store::PlayerPrefs::Use(Store::PrefsStore::Open((temp / "prefs.db").string()));
  main->loginName = "player01";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  GuideSeam::Set(&guide);

  using namespace Prefab;
  AddScreen(kPanelId, ScreenDescription({.name = "BattlePanel", .intPanelId = kPanelId})
                          .Children({BattleNorComponent::Describe(), BattlePVPSkiCells::Describe()}));
  AddPrefab(BattleNorComponent::kSkillOpen1Path, Node("SkillOpen1").Add(Widget().Size(10, 10)));
  AddPrefab(BattleNorComponent::kSkillOpen2Path, Node("SkillOpen2").Add(Widget().Size(10, 10)));
  AddScreens();
  StartAssets(false);
  CreateManager();
  screen = Open(kPanelId);
  ASSERT_TRUE(screen);
  bar = screen.Find("tongyongZuJian");
  norComponent = bar.get()->GetComponent<BattleNorComponent>();
  pvpCells = screen.Find("pvpSkiCells").get()->GetComponent<BattlePVPSkiCells>();
  ASSERT_TRUE(norComponent && pvpCells);
  fx = Engine::GameObject::Create("BattleFxCenter")->AddComponent<BattleFxCenter>();
  control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  FinishSettingsTask(true);
}

void ControlBarTest::TearDown() {
  GuideSeam::Set(nullptr);
  control = nullptr;
  fx = nullptr;
  ScreenTest::TearDown();
  modelLayer.End();
}

void ControlBarTest::Battle(int32_t type, bool pvp, bool video, bool mains) {
  control->Init(type, pvp, video, nullptr, 0, fx->Handle());
  control->battleCenter->InitInBattleBefore(pvp, nullptr, nullptr);
  if (!mains) return;
  AddMain(1);
  AddMain(2);
}

std::shared_ptr<BattleRoleVo> ControlBarTest::AddMain(int32_t camp, int skills, int32_t nuqiMax) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->initCamp = vo->now_camp = camp;
  vo->enemy_camp = camp == 1 ? 2 : 1;
  vo->index = vo->infoIndex = camp == 1 ? -1 : -2;
  vo->initHp = vo->hp = 1000;
  vo->initPosV2 = std::make_shared<BattleV2>(2.0f, camp == 1 ? -1.0f : 8.0f);
  vo->ifPlayer = true;
  vo->ifBuZhenHero = false;
  vo->nuqiMax = nuqiMax;
  for (int slot = 0; slot < skills; ++slot) {
    auto row = std::make_shared<StaticSkillVo>();
    row->id = 60001 + slot;
    row->skillType = 1;
    row->skillNuQi = 10 * (slot + 1);
    vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
  }
  control->battleCenter->AddZhuJueWhenBefore(vo, 0);
  return vo;
}

void ControlBarTest::FinishSettingsTask(bool finished) {
  std::vector<int32_t>& ids = models->tanSuoModel->finishedTaskIds;
  ids.erase(std::remove(ids.begin(), ids.end(), BattlePlayModel::kSettingsTaskId), ids.end());
  if (finished) ids.push_back(BattlePlayModel::kSettingsTaskId);
}

std::string ControlBarTest::Stored() { return localStorage::getItem(BattlePlayModel::StorageKey()); }

}  // namespace Veyrun::Testing
