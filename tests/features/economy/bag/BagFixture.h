#pragma once
// The bag screen and the item-use dialog as the features layer installs them, over a login's
// models, a hand-made item table, the test tips and a recording item detail at 2004. The bag is
// filled through the bag message (1003), as the server fills it.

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
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "features/FeaturesInstall.h"
#include "features/economy/bag/ItemUsePanel.h"
#include "features/economy/bag/PackageBar.h"
#include "features/economy/bag/PackagePanel.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

// What the recording item detail was asked to show.
struct BagRecord {
  std::vector<DropVo> infos;
  static BagRecord& Get() {
    static BagRecord record;
    return record;
  }
};

class FixtureItemInfo final : public BasePanel, public IItemInfoTarget {
 public:
  void Create(const DropVo& entry) override { BagRecord::Get().infos.push_back(entry); }
};

class BagTest : public ScreenTest {
 protected:
  static constexpr int32_t kTicket = ItemUsePanel::kReplaceTicketItem;

  void SetUp() override {
    ScreenTest::SetUp();
    BagRecord::Get() = {};
    RedPointManager::Instance().blPackage = false;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    features = Features::Install();
    AddPublicPanels();
    AddScreen(PANEL_ID::ItemInfoPanel,
              ScreenBuilder<FixtureItemInfo>(
                  {.name = "ItemInfoPanel", .intPanelId = PANEL_ID::ItemInfoPanel, .useDestroyTween = false}));
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    RedPointManager::Instance().blPackage = false;
    BagRecord::Get() = {};
  }

  // The package with the screens, the manager, and (unless a server takes them) the sends captured.
  void Start() {
    for (int32_t id : {PANEL_ID::PackagePanel, PANEL_ID::ItemUsePanel}) UsePrefab(PathOf(id));
    UsePrefab(PackageBar::kPrefabPath);
    for (const std::string& file : textures) AddAsset(file, Assets::AssetKind::Texture, "36 36\nPIXELS");
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  // A row of the item table.
  StaticItemVo& AddItem(int32_t id, int32_t subType, int32_t color = 1, bool canUse = false, int32_t needItemNum = 0,
                        bool box = false) {
    StaticItemVo row;
    row.recordId = id, row.subType = subType, row.color = color, row.canUse = canUse;
    row.needItemNum = needItemNum;
    row.name = "道具" + std::to_string(id), row.desc = "说明" + std::to_string(id), row.icon = "i" + std::to_string(id);
    if (box) row.rewards.push_back(DropVo(ResourceType::BOX, 7, 1));
    tables->staticItemPool->datapool.push_back(row);
    return tables->staticItemPool->datapool.back();
  }

  // The bag message with the entries (item id, count), indices from `firstIndex` on.
  static std::string BagMessage(const std::vector<std::pair<int32_t, int32_t>>& entries, int32_t firstIndex = 1) {
    Json list = Json::array();
    int32_t index = firstIndex;
    for (auto [id, num] : entries) list.push_back(Json{{"a", index++}, {"b", id}, {"c", num}});
    return Json{{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", list}}.dump();
  }
  void FillBag(const std::vector<std::pair<int32_t, int32_t>>& entries, int32_t firstIndex = 1) {
    Respond(BagMessage(entries, firstIndex));
    RunFrames(1);
  }

  UiObject OpenBag() {
    UiObject screen = Open(PANEL_ID::PackagePanel);
    RunFrames(2);
    return screen;
  }
  PackagePanel* Bag() const { return ui->GetPanelComponentById<PackagePanel>(PANEL_ID::PackagePanel); }
  ItemUsePanel* Dialog() const { return ui->GetPanelComponentById<ItemUsePanel>(PANEL_ID::ItemUsePanel); }
  EndlessScrollView* List() const {
    PackagePanel* bag = Bag();
    return bag ? bag->scrollView.Get() : nullptr;
  }

  // The item ids of the grid's rows, 0 for an empty slot, from the rows' data.
  std::vector<std::vector<int32_t>> Grid() const {
    std::vector<std::vector<int32_t>> grid;
    EndlessScrollView* list = List();
    if (!list) return grid;
    for (const auto& vo : list->datas) {
      std::vector<int32_t> ids;
      if (const PackageRow* row = vo ? vo->data.As<PackageRow>() : nullptr)
        for (const PackageSlot& slot : row->slots) ids.push_back(slot.packageVo ? slot.packageVo->recordId : 0);
      grid.push_back(ids);
    }
    return grid;
  }
  // The shown cell of an item, or null.
  PackageCell* CellOf(int32_t itemId) const {
    EndlessScrollView* list = List();
    if (!list) return nullptr;
    for (const auto& ref : list->bars)
      if (auto* bar = dynamic_cast<PackageBar*>(ref.Get()))
        for (PackageCell* cell :
             {bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get(), bar->cell5.Get()})
          if (cell && cell->packageVo && cell->packageVo->recordId == itemId) return cell;
    return nullptr;
  }

  // The dialog opened on the bag entry of `itemId` (a new entry of `num` when the bag has none),
  // as the recruitment screen opens it.
  UiObject OpenDialog(int32_t itemId, int32_t num = 0) {
    std::shared_ptr<PackageVo> entry = models->packageModel->GetItemByTemplateId(itemId);
    if (!entry) {
      entry = std::make_shared<PackageVo>();
      entry->recordId = itemId;
      entry->num = num;
    }
    ui->CreateAsync(PANEL_ID::ItemUsePanel, [entry](Engine::GameObject* go) {
      if (auto* target = go ? go->GetComponent<ItemUseTarget>() : nullptr) target->Create(entry);
    });
    UiObject dialog = Shown(PANEL_ID::ItemUsePanel);
    RunFrames(1);
    return dialog;
  }

  // The sent requests of one code, as JSON.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }

  bool captureSends = true;
  std::vector<std::string> textures;  // pictures of the test package
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
