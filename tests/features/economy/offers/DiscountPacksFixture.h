#pragma once
// The discount-pack screen and its purchase dialog as the features layer installs them, over a
// login's models, hand-made recharge, rank and item tables, the test confirm dialog and tips, and
// a plain screen at the recharge screen's id. The player is of rank row 1 (tier 1) with 1000
// plane crystals and 500 diamonds.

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
#include "features/economy/offers/TeHuiBuyPanel.h"
#include "features/economy/offers/TeHuiChongZhi.h"
#include "features/economy/offers/TeHuiChongZhiCell.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

class DiscountPacksTest : public ScreenTest {
 protected:
  static constexpr int32_t kDay = 1, kWeek = 2, kMonth = 3;
  static constexpr int32_t kReward = 1001;  // the item every pack gives unless it says otherwise

  void SetUp() override {
    ScreenTest::SetUp();
    ClearDots();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
    // Rank rows 1 and 2 are tier 1, 3 tier 2, 4 and 5 tier 3.
    for (auto [level, tier] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}) {
      StaticZhuJueWeiJieVo row;
      row.level = level, row.lLevel = tier;
      tables->staticZhuJueWeiJiePool->datapool.push_back(row);
    }
    AddItem(kReward, 2);
    RankRow(1);
    models->roleVo->weimianjiejing = 1000;
    models->roleVo->zuanshi = 500;
    features = Features::Install();
    AddPublicPanels();
    AddScreen(
        PANEL_ID::ChongZhiPanel,
        ScreenBuilder({.name = "ChongZhiPanel", .intPanelId = PANEL_ID::ChongZhiPanel, .useDestroyTween = false}));
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    ClearDots();
  }

  // The package with the screens, the manager, and the sends captured.
  void Start() {
    for (int32_t id : {PANEL_ID::TeHuiChongZhiPanel, PANEL_ID::TeHuiBuyPanel}) UsePrefab(PathOf(id));
    UsePrefab(TeHuiChongZhiBar::kPrefabPath);
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }

  static void ClearDots() {
    RedPointManager& dots = RedPointManager::Instance();
    dots.blMeiRiChongZhi = dots.blTeHuiRiChongZhi = dots.blTeHuiZhouChongZhi = dots.blTeHuiYueChongZhi = false;
  }
  void RankRow(int32_t level) {
    const StaticZhuJueWeiJieVo* row = tables->staticZhuJueWeiJiePool->GetStaticDataVo(level);
    ASSERT_NE(row, nullptr);
    models->roleVo->weijie = std::make_shared<const StaticZhuJueWeiJieVo>(*row);
  }
  void AddItem(int32_t id, int32_t color) {
    StaticItemVo row;
    row.recordId = id, row.color = color, row.name = "道具" + std::to_string(id),
    row.desc = "说明" + std::to_string(id);
    row.icon = "i" + std::to_string(id);
    tables->staticItemPool->datapool.push_back(row);
  }
  // A pack of the recharge table, in table order, giving two of item `reward`.
  StaticChongZhiVo& AddPack(int32_t id, int32_t period, int32_t rmb, int32_t xiangou, int32_t openLv = 1,
                            int32_t reward = kReward) {
    StaticChongZhiVo row;
    row.id = id, row.shiJianXianGou = period, row.rmb = rmb, row.xiangou = xiangou, row.openLv = openLv;
    row.desc = "礼包" + std::to_string(id);
    row.extraReward.push_back(DropVo(5, reward, 2));
    tables->staticChongZhiPool->datapool.push_back(row);
    return tables->staticChongZhiPool->datapool.back();
  }

  // Opens 1044 as the main button group does: the tab goes through the recharge set-up seam.
  UiObject OpenAt(int32_t tab) {
    ui->CreateAsync(PANEL_ID::TeHuiChongZhiPanel, [tab](Engine::GameObject* panel) {
      if (panel) RechargeSetUpSeam::Get().TeHuiChongZhiCreate(panel, tab);
    });
    UiObject screen = Shown(PANEL_ID::TeHuiChongZhiPanel);
    RunFrames(2);
    return screen;
  }
  TeHuiChongZhiPanel* Panel() const {
    return ui->GetPanelComponentById<TeHuiChongZhiPanel>(PANEL_ID::TeHuiChongZhiPanel);
  }
  TeHuiBuyPanel* Dialog() const { return ui->GetPanelComponentById<TeHuiBuyPanel>(PANEL_ID::TeHuiBuyPanel); }
  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // The cells of the list, row by row.
  std::vector<std::vector<TeHuiChongZhiCell*>> Cells() const {
    std::vector<std::vector<TeHuiChongZhiCell*>> rows;
    TeHuiChongZhiPanel* panel = Panel();
    TeHuiChongZhiComponent* list = panel ? panel->thCZComponent.Get() : nullptr;
    if (!list || !list->scrollView) return rows;
    for (const auto& ref : list->scrollView->bars)
      if (auto* bar = dynamic_cast<TeHuiChongZhiBar*>(ref.Get()))
        rows.push_back({bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get()});
    return rows;
  }
  // The packs of the shown cells, row by row; 0 for a hidden cell.
  std::vector<std::vector<int32_t>> Grid() const {
    std::vector<std::vector<int32_t>> grid;
    for (const auto& row : Cells()) {
      std::vector<int32_t> ids;
      for (TeHuiChongZhiCell* cell : row)
        ids.push_back(cell && cell->gameObject()->activeSelf() && cell->staticChongZhiVo ? cell->staticChongZhiVo->id
                                                                                         : 0);
      grid.push_back(ids);
    }
    return grid;
  }
  TeHuiChongZhiCell* CellOf(int32_t packId) const {
    for (const auto& row : Cells())
      for (TeHuiChongZhiCell* cell : row)
        if (cell && cell->gameObject()->activeSelf() && cell->staticChongZhiVo && cell->staticChongZhiVo->id == packId)
          return cell;
    return nullptr;
  }
  UiObject Cell(int32_t packId) const {
    TeHuiChongZhiCell* cell = CellOf(packId);
    return UiObject(cell ? cell->gameObject() : nullptr);
  }

  // A recharge answer with every required key, the lists empty but those given.
  void RespondPays(const Json& lists) {
    Json message = Json::parse(R"({"pd":1054,"pays":[],"payIds":[],"c":[],"d":[],"weekPayIds":[],"a":[],"b":[],
      "f":[],"g":[],"h":[],"lastQianDao":0,"lastQianDaoDay":0,"leijiXiaoFeiReward":[],"rmb":0,"vipLevel":0,
      "zuanshi":0,"rewardShouChong":false,"yuekaEndTime":0,"yuekaGet":false,"jikaEndTime":0,"jikaGet":false,
      "zskaEndTime":0,"zskaGet":false,"isdanchong":false,"danchongGet":false,"qiandaoReward":false,
      "linkLoginTime":0,"linkLoginReward":false,"jijin":false,"jijinGet":false,"vipReward":[],"share":false,
      "chengzhangjihua":false,"chengzhangReward":[],"danChongReward":[],"leijiChongReward":[],"i":[]})");
    for (auto it = lists.begin(); it != lists.end(); ++it) message[it.key()] = it.value();
    Respond(message.dump());
    RunFrames(2);
  }

  // The recharge requests sent, as JSON.
  std::vector<Json> Purchases() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_CHONGZHI) out.push_back(packet);
    }
    return out;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
