#pragma once
// The event and exhibit shop screens over a screen test: the real models, small shop, item and
// exhibit tables, the features' install with the real purchase dialogs, the test confirm dialog
// and tips, and a recording exhibit preview at 2024.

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
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/economy/shop/ShopLimits.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// The exhibits the preview screen was handed, by id (0 for none).
inline std::vector<int32_t>& PreviewedExhibits() {
  static std::vector<int32_t> handed;
  return handed;
}

class RecordingExhibitPreview final : public BasePanel, public IExhibitPreviewTarget {
 public:
  void Create(const StaticChenLiePinVo* exhibit) override { PreviewedExhibits().push_back(exhibit ? exhibit->id : 0); }
};

class ShopScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PreviewedExhibits().clear();
    ShopLimits::xianGouNumUp = 0;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticShopPool = std::make_shared<StaticShopPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    tables->staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    tables->staticChenLiePinTaoZhuangPool = std::make_shared<StaticChenLiePinTaoZhuangPool>();
    features = Features::Install();
    AddScreen(PANEL_ID::ChenLiePinYuLanPanel,
              ScreenBuilder<RecordingExhibitPreview>(
                  {.name = "ChenLiePinYuLanPanel", .intPanelId = PANEL_ID::ChenLiePinYuLanPanel}));
    AddPublicPanels();
  }
  void TearDown() override {
    ShopLimits::xianGouNumUp = 0;
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    PreviewedExhibits().clear();
  }

  // The package with the screens and rows at these paths, the manager, and the sends captured.
  void Start(const std::vector<std::string>& paths) {
    for (int32_t id : {PANEL_ID::ShopBuyPanel, PANEL_ID::ShopBuyPanel2}) UsePrefab(PathOf(id));
    for (const std::string& path : paths) UsePrefab(path);
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }

  // A good of the shop table, in table order.
  StaticShopVo& AddGood(int32_t id, int32_t shopId, int32_t buyNum, DropVo item, int32_t costType = 16,
                        int32_t price = 20) {
    StaticShopVo row;
    row.id = id, row.shopId = shopId, row.item = item, row.costType = costType, row.price = price;
    row.buyNum = buyNum, row.sale = 100, row.desc = "物品" + std::to_string(id);
    tables->staticShopPool->datapool.push_back(row);
    return tables->staticShopPool->datapool.back();
  }
  // An item of the item table.
  void AddItem(int32_t id, int32_t color) {
    StaticItemVo row;
    row.recordId = id, row.color = color, row.name = "道具" + std::to_string(id), row.icon = "i" + std::to_string(id);
    tables->staticItemPool->datapool.push_back(row);
  }

  // A shop response: every required pair empty, then the purchase counters given (ids key,
  // counts key, then id and count pairs).
  static std::string ShopMessage(
      const std::vector<std::tuple<const char*, const char*, std::vector<std::pair<int32_t, int32_t>>>>& lists) {
    Json message = {{"pd", Opcodes::RESPONSE_SHOP}, {"a", Json::array()}, {"f", 0}};
    for (const char* key : {"b", "c", "d", "e", "g", "h", "i", "j", "k", "l", "m", "n"}) message[key] = Json::array();
    for (const auto& [ids, counts, bought] : lists) {
      Json idList = Json::array(), countList = Json::array();
      for (const auto& [id, num] : bought) idList.push_back(id), countList.push_back(num);
      message[ids] = idList;
      message[counts] = countList;
    }
    return message.dump();
  }
  // A purchase counter put straight into the model.
  void Bought(ShopModel::BuyList ShopModel::*list, int32_t id, int32_t num) {
    auto record = std::make_shared<ShopBuyVo>();
    record->id = id, record->num = num;
    (models->shopModel.get()->*list).push_back(record);
  }

  // The shop requests sent, as (operate, id, num).
  std::vector<std::tuple<int32_t, int32_t, int32_t>> Purchases() const {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_SHOP)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1), packet.value("num", -1));
    }
    return out;
  }
  // The shop type and good a purchase dialog was made with; (0, 0) when it is not open.
  template <class D>
  std::pair<int32_t, int32_t> DialogGood(int32_t panelId) const {
    D* dialog = ui->GetPanelComponentById<D>(panelId);
    if (!dialog || !dialog->staticShopVo) return {0, 0};
    return {dialog->shopType, dialog->staticShopVo->id};
  }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope features;
};

}  // namespace Veyrun::Testing
