/*
 * Prepares what the cell tests need around them: a screen test with installed models, a two-row
 * item table, icon textures and a UI manager. SetUp installs the models before it initialises the
 * data pool and takes the model pointer from there, and it adds the textures before the assets
 * start. Bag changes the package during a test, and TearDown takes the layers down again, ending
 * the model scope after the base fixture is gone.
 */
#pragma once
// The cost cells, the resource counters and the attribute bar over a screen test with the models
// and tables of a login.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/services/IModelFactory.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/common/widgets/SelfProgressBar.h"

namespace Veyrun::Testing {

using Engine::GameObject;

constexpr int32_t kDiamonds = ResourceType::DROP_ZUANSHI;
constexpr int32_t kBagItem = ResourceType::DROP_COMMONITEM;

class CostAndAttributeCellsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    for (auto [id, icon] : std::vector<std::pair<int32_t, std::string>>{{1, "potion"}, {2, "scroll"}}) {
      StaticItemVo row;
      // Name and icon share one string, so a test can tell the row from either.
      row.recordId = id, row.icon = icon, row.name = icon;
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    for (const std::string& icon : {std::string("potion"), std::string("scroll"), ResourceType::GetResourceIcon(3)})
      AddAsset("PicRes/itemIcon/" + icon + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
  }
  void TearDown() override {
    // Tables and factory go before the base fixture is torn down, the reverse of the order in
    // which they were set up.
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  static Prefab::Node CostCell(const std::string& name) { return CommonNeedResourceCell::Describe(name); }
  CommonNeedResourceCell* MakeCostCell() {
    // The description is needed only while the tree is built and is released on return.
    auto tree = std::make_shared<Prefab::Node>(CostCell("Cell"));
    return Prefab::Build::Tree("Cell", *tree, nullptr)->GetComponent<CommonNeedResourceCell>();
  }
  void Bag(const std::string& elements) {
    // The argument is the JSON array itself, brackets included. A failed assertion leaves only
    // this helper: the event is then not sent, but the calling test goes on.
    ASSERT_TRUE(models->packageModel->Update(Json::parse(R"({"pd":1003,"a":)" + elements + "}")));
    // Sent after the update, so that listeners read the new contents.
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_PACKAGE, Payload{});
  }

  // Borrowed from the data pool, which owns the models.
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
