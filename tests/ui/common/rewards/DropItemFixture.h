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
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/hero/BaoShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

namespace Veyrun::Testing {

using Engine::GameObject;

// Records what the cell hands the panels it opens.
class RecordingItemInfo : public BasePanel, public IItemInfoTarget {
 public:
  // Holds one copy per Create call, so a test can tell a single hand-over from a repeated one.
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
  // The two vectors, the transform and the bool passed to Create are dropped; a test that needs
  // them has to add them to Call first.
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
  // Leaves -1 once Create passes a real depth. titleId cannot show that, since it is 0 both before
  // Create and after a null title.
  int32_t depth = -1;
  void Create(const StaticChengHaoVo* title, Ui::Pivot, int32_t, int32_t d) override {
    titleId = title ? title->id : 0;
    depth = d;
  }
  Ui::Widget* container() override { return box.Get(); }
};

class DropItemTest : public ScreenTest {
 protected:
  // The title badge is expected at this depth and the frame effect 20 above it, at 50.
  static constexpr int kCellDepth = 30;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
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
    // Ends after the screen's own teardown, so the install scope is still open while that runs.
    modelLayer.End();
  }

  void FillTables();

  DropItem* MakeCell(const std::string& layer);

  // The entry may be a temporary that is gone once Show returns. This works because the cell keeps
  // its own copy in dropVo.
  void Show(const DropVo& entry) {
    cell->Create(&entry);
    RunFrames(10);
  }
  // A destroyed child can stay listed for a while, so children marked for destruction are left
  // out. A cell that has just swapped one effect for another counts 1, not 2.
  int LiveEffects() const {
    int n = 0;
    for (const auto& child : cell->groupEft.Get()->gameObject()->children())
      if (!child->IsDestroyPending()) ++n;
    return n;
  }

  std::unique_ptr<StaticDataPool> tables;
  DropItem* cell = nullptr;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
