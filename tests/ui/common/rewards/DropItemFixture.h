#pragma once
// The reward cell over a screen test with small item, equipment, hero, exhibit and title tables,
// and recording stand-ins for the panels it opens.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "core/services/IModelFactory.h"
#include "framework/tools/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/BaoShiModel.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/EquipTables.h"
#include "tables/ExhibitTables.h"
#include "tables/HeroTables.h"
#include "tables/StaticDataPool.h"
#include "tables/TitleTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

namespace Veyrun::Testing {

using Engine::GameObject;

// Records what the cell hands the panels it opens.
class RecordingItemInfo : public BasePanel, public IItemInfoTarget {
 public:
  std::vector<DropVo> created;
  void Create(const DropVo& dropVo) override { created.push_back(dropVo); }
};

class RecordingFly : public BasePanel, public IDropFlyTarget {
 public:
  struct Call {
    DropVo dropVo;
    bool showIcon;
    int32_t iconType;
    float disappear;
  };
  std::vector<Call> calls;
  void Create(const DropVo& d, Engine::Vector3, Engine::Vector3, bool showIcon, int32_t iconType, Engine::Transform*,
              bool, float disappear) override {
    calls.push_back({d, showIcon, iconType, disappear});
  }
  Engine::Transform* transFuBen() override { return nullptr; }
};

class RecordingBadge : public Engine::Behaviour, public ITitleBadgeTarget {
 public:
  Engine::Ref<Ui::Widget> box;
  int32_t titleId = 0;
  int32_t depth = -1;
  void Create(const StaticChengHaoVo* title, Ui::Pivot, int32_t, int32_t d) override {
    titleId = title ? title->id : 0;
    depth = d;
  }
  Ui::Widget* container() override { return box.Get(); }
};

class DropItemTest : public ScreenTest {
 protected:
  static constexpr int kCellDepth = 30;

  void SetUp() override {
    ScreenTest::SetUp();
    Models::Install();
    DataPool::instance->Init();
    FillTables();
    using namespace Prefab;
    AddScreen(DropItem::kItemInfoPanel, ScreenBuilder<RecordingItemInfo>({.name = "ItemInfoPanel", .intPanelId = DropItem::kItemInfoPanel}));
    AddScreen(DropItem::kFlyPanel, ScreenBuilder<RecordingFly>({.name = "DropItemFlyPanel", .intPanelId = DropItem::kFlyPanel}));
    for (const char* fx : {"Effects/UIFX/Fx_kuanglan", "Effects/UIFX/Fx_kuangzi", "Effects/UIFX/Fx_kuangcheng",
                           "Effects/UIFX/Fx_kuanghong"})
      AddPrefab(fx, Node("Fx").Children({Node("Sorter").Add(Script<SelfNGUIRenderQueueSorter>([](auto&) {}))}));
    AddPrefab("PicRes/ChengHao/badge7", Node("Badge")
                                            .Add(Script<RecordingBadge>([](auto&) {}))
                                            .Children({
                                                Node("Box").Add(Prefab::Widget().Size(80, 30), &RecordingBadge::box),
                                            }));
    for (const std::string& icon : std::vector<std::string>{"PicRes/itemIcon/sword", "PicRes/itemIcon/shield", "PicRes/heroIcon/h10_tx",
                             "PicRes/BaoShi/ruby", "PicRes/BaoShi/opal", "PicRes/ChenLiePin/vase",
                             "PicRes/itemIcon/" + std::string(ResourceType::GetResourceIcon(1))})
      AddAsset(icon + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
    cell = MakeCell("UI");
  }
  void TearDown() override {
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
  }

  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    for (auto [id, name, icon, color] : std::vector<std::tuple<int32_t, std::string, std::string, int32_t>>{
             {1, "长剑", "sword", 3}, {2, "盾", "shield", 0}}) {
      StaticItemVo row;
      row.recordId = id, row.name = name, row.icon = icon, row.color = color;
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = 10, hero.name = "长名字", hero.shotName = "短名", hero.icon = "h10", hero.color = 4;
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    auto gems = std::make_shared<StaticBaoShiPool>();
    for (auto [id, name, icon, color] : std::vector<std::tuple<int32_t, std::string, std::string, int32_t>>{
             {100, "红宝石", "ruby", 5}, {200, "蛋白石", "opal", 2}}) {
      StaticBaoShiVo row;
      row.id = id, row.name = name, row.icon = icon, row.color = color;
      gems->datapool.push_back(row);
    }
    tables->staticBaoShiPool = gems;
    auto exhibits = std::make_shared<StaticChenLiePinPool>();
    StaticChenLiePinVo exhibit;
    exhibit.id = 5, exhibit.name = "花瓶", exhibit.icon = "vase", exhibit.color = 2;
    exhibits->datapool.push_back(exhibit);
    tables->staticChenLiePinPool = exhibits;
    auto titles = std::make_shared<StaticChengHaoPool>();
    StaticChengHaoVo title;
    title.id = 7, title.icon = "badge7";
    titles->datapool.push_back(title);
    tables->staticChengHaoPool = titles;
    // One owned gem: index 1 of template 200.
    ASSERT_TRUE(DataPool::instance->models->baoshiModel->Update(
        Json::parse(R"({"pd":1228,"a":1,"b":[{"a":1,"b":200,"c":false,"d":[],"e":1}]})")));
  }

  DropItem* MakeCell(const std::string& layer) {
    using namespace Prefab;
    Node tree = Node("DropItem")
                    .Add(Prefab::Widget().Size(120, 120).Depth(kCellDepth), &DropItem::widget_)
                    .Add(Script<DropItem>([](DropItem&) {}))
                    .Children({
                        Node("Item")
                            .Bind(&DropItem::objItem)
                            .Children({
                                Node("Icon").Add(Prefab::Texture().Depth(2), &DropItem::icon),
                                Node("Frame").Add(Prefab::Sprite().Depth(1), &DropItem::imgColorBg),
                                Node("Names")
                                    .Add(Prefab::Widget().Size(200, 30), &DropItem::nameContainer)
                                    .Children({
                                        Node("Name").Add(Prefab::Label().Size(60, 30), &DropItem::txtName),
                                        Node("Num").Add(Prefab::Label().Size(40, 30), &DropItem::txtNum),
                                    }),
                                Node("NameBg").Add(Prefab::Sprite(), &DropItem::nameBg),
                            }),
                        Node("Eft").Bind(&DropItem::groupEft),
                        Node("ChengHao").Add(Prefab::Widget(), &DropItem::widgetChengHao),
                    });
    GameObject* go = Prefab::Build::Tree("DropItem", tree, nullptr);
    go->SetLayer(Engine::LayerMask::NameToLayer(layer));
    RunFrames(1);
    return go->GetComponent<DropItem>();
  }

  void Show(const DropVo& entry) {
    cell->Create(&entry);
    RunFrames(10);
  }
  int LiveEffects() const {
    int n = 0;
    for (const auto& child : cell->groupEft.Get()->gameObject()->children())
      if (!child->IsDestroyPending()) ++n;
    return n;
  }

  std::unique_ptr<StaticDataPool> tables;
  DropItem* cell = nullptr;
};

}  // namespace Veyrun::Testing
