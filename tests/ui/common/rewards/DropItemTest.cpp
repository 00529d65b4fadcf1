/*
 * Checks the reward cell from the entry it receives to what it draws, opens and hands on. An entry
 * carries a type, an id and a count; Create looks up the matching table row and writes the name at
 * once, while the icon and the frame effect arrive in later frames, so most drawing tests go
 * through Show. Clicks and flights are followed either into recording panels or through a slot
 * that takes the place of UIManager::CreateAsync and opens nothing.
 */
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
namespace {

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
  // The start point and offset are not kept; the tests of the real fly panel check where a flight
  // begins.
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
  // Stays 0 when Create was never called and also when it was given a null title; depth tells the
  // two apart.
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
    // FillTables adds an owned gem to the models held by this pool, so Init has to come before it.
    DataPool::instance->Init();
    FillTables();
    using namespace Prefab;
    AddScreen(DropItem::kItemInfoPanel, ScreenBuilder<RecordingItemInfo>({.name = "ItemInfoPanel", .intPanelId = DropItem::kItemInfoPanel}));
    AddScreen(DropItem::kFlyPanel, ScreenBuilder<RecordingFly>({.name = "DropItemFlyPanel", .intPanelId = DropItem::kFlyPanel}));
    // The sorter sits on a child of the effect, so the cell has to reach below the prefab's root
    // to set its depth.
    for (const char* fx : {"Effects/UIFX/Fx_kuanglan", "Effects/UIFX/Fx_kuangzi", "Effects/UIFX/Fx_kuangcheng",
                           "Effects/UIFX/Fx_kuanghong"})
      AddPrefab(fx, Node("Fx").Children({Node("Sorter").Add(Script<SelfNGUIRenderQueueSorter>([](auto&) {}))}));
    AddPrefab("PicRes/ChengHao/badge7", Node("Badge")
                                            .Add(Script<RecordingBadge>([](auto&) {}))
                                            .Children({
                                                Node("Box").Add(Prefab::Widget().Size(80, 30), &RecordingBadge::box),
                                            }));
    // Files are registered with .tex, while the tests compare texture names without it. The hero's
    // table icon h10 is looked up as h10_tx, so those two names differ by more than the folder.
    for (const std::string& icon : std::vector<std::string>{"PicRes/itemIcon/sword", "PicRes/itemIcon/shield", "PicRes/heroIcon/h10_tx",
                             "PicRes/BaoShi/ruby", "PicRes/BaoShi/opal", "PicRes/ChenLiePin/vase",
                             "PicRes/itemIcon/" + std::string(ResourceType::GetResourceIcon(1))})
      AddAsset(icon + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
    // Comes last because MakeCell already runs a frame of the screen.
    cell = MakeCell("UI");
  }
  void TearDown() override {
    tables.reset();
    // The seam is static, so a factory left in it would reach the next test.
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
  }

  // Several tests depend on what these tables lack: item 999, title 8 and owned gem 2 serve as
  // unknown entries. Adding one of them would turn those cases into known ones.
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
    // The two names differ so that a test can see which one is drawn; the cell is expected to show
    // shotName.
    hero.id = 10, hero.name = "长名字", hero.shotName = "短名", hero.icon = "h10", hero.color = 4;
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    // Gem 100 is asked for by its template id and gem 200 through the owned gem, so mixing up the
    // two kinds of id would show in both name and icon.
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

  // Builds a cell from a small hand-made tree whose nodes are bound to the DropItem fields. The
  // label widths matter to the FitName test: the name is 60 wide and the count 40, and that test
  // works with their halves.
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
    // Applied to the finished object before its first frame. The click test depends on it, since
    // the layer a panel opens in can follow the cell's own layer.
    go->SetLayer(Engine::LayerMask::NameToLayer(layer));
    RunFrames(1);
    return go->GetComponent<DropItem>();
  }

  void Show(const DropVo& entry) {
    cell->Create(&entry);
    // Ten frames give the icon, effect and badge loads time to land.
    RunFrames(10);
  }
  int LiveEffects() const {
    int n = 0;
    // Children marked for destruction may still be listed, and counting them would report an
    // effect that the cell has already given up.
    for (const auto& child : cell->groupEft.Get()->gameObject()->children())
      if (!child->IsDestroyPending()) ++n;
    return n;
  }

  std::unique_ptr<StaticDataPool> tables;
  DropItem* cell = nullptr;
};

// One cell runs through the rows in turn, so a row also checks that nothing of the previous entry
// is left. An unknown entry keeps the cell visible with its count, but with an empty name and
// rarity 0.
TEST_F(DropItemTest, DrawsEachKindFromItsTable) {
  struct Case {
    DropVo entry;
    std::string name;
    int32_t rarity;
    std::string icon;
  };
  // The fourth value marks the id of an owned gem: with it, id 1 leads through the owned gem to
  // template 200 and the opal, while id 100 without it names the ruby's template directly. Gem
  // colours pass through ConvertBaoShiColor before they count as a rarity.
  const std::vector<Case> cases = {
      {{5, 1, 3}, "长剑", 3, "PicRes/itemIcon/sword"},
      {{5, 999, 3}, "", 0, ""},  // no row: unknown, no icon
      {{8, 10, 1}, "短名", 4, "PicRes/heroIcon/h10_tx"},
      {{12, 100, 1}, "红宝石", AITool::ConvertBaoShiColor(5), "PicRes/BaoShi/ruby"},
      {{12, 1, 1, true}, "蛋白石", AITool::ConvertBaoShiColor(2), "PicRes/BaoShi/opal"},  // owned gem 1
      {{12, 2, 1, true}, "", 0, ""},                                                      // no owned gem 2
      {{101, 5, 1}, "花瓶", 2, "PicRes/ChenLiePin/vase"},
      {{1, 0, 2500}, ResourceType::GetResourceName(1), 0, "PicRes/itemIcon/" + ResourceType::GetResourceIcon(1)},
      {{9999, 0, 1}, "", 0, ""},  // a currency without a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.itemType) + "|" + std::to_string(c.entry.itemId));
    // Cleared by hand so that the icon check sees what this row loads and not a leftover of the
    // row before.
    cell->icon.Get()->mainTexture.clear();
    Show(c.entry);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->txtName.Get()->text, c.name);
    EXPECT_EQ(cell->txtNum.Get()->text, std::to_string(c.entry.itemNum));
    EXPECT_EQ(cell->color, c.rarity);
    EXPECT_EQ(cell->imgColorBg.Get()->spriteName, AITool::GetRareIcon(c.rarity));
    EXPECT_EQ(cell->icon.Get()->mainTexture, c.icon);
    // Rarity 0 shows no effect. The second row follows the sword of rarity 3, so it also proves
    // that the sword's effect was removed.
    EXPECT_EQ(LiveEffects(), c.rarity > 0 ? 1 : 0);
  }
}

// Hiding must not be final, as the same cell can be given an entry again afterwards.
TEST_F(DropItemTest, NullHidesAndALaterEntryShows) {
  cell->Create(nullptr);
  EXPECT_FALSE(cell->gameObject()->activeSelf());
  Show({5, 2, 1});
  EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_EQ(cell->txtName.Get()->text, "盾");
}

// The sword has rarity 3 and the shield 0, so the second Show has to take away the effect of the
// first.
TEST_F(DropItemTest, FrameEffectFollowsRarityAndSitsAboveTheCell) {
  Show({5, 1, 1});  // orange
  ASSERT_EQ(LiveEffects(), 1);
  auto* sorter = cell->groupEft.Get()->gameObject()->GetComponentInChildren<SelfNGUIRenderQueueSorter>(true);
  ASSERT_NE(sorter, nullptr);
  // The cell's 30 plus 20 puts the effect at depth 50.
  EXPECT_EQ(sorter->Depth(), kCellDepth + 20);
  // The effect's parent must share the cell's layer.
  EXPECT_EQ(cell->groupEft.Get()->gameObject()->layer(), cell->gameObject()->layer());
  Show({5, 2, 1});  // white
  EXPECT_EQ(LiveEffects(), 0);
}

// Both Create calls happen with no frame between them, so the sword's loads finish when the cell
// already shows something else. The unknown item has no icon and no effect of its own, so whatever
// appeared would have come from the sword.
TEST_F(DropItemTest, ALoadOfAnEarlierShowChangesNothing) {
  {
    DropVo sword(5, 1, 1);
    cell->Create(&sword);  // gone below; the cell keeps a copy
  }
  DropVo unknown(5, 999, 1);
  cell->Create(&unknown);  // before the sword icon and effect have arrived
  RunFrames(10);
  EXPECT_EQ(cell->icon.Get()->mainTexture, "");
  EXPECT_EQ(LiveEffects(), 0);
  EXPECT_FALSE(cell->assetHandles.handles().empty()) << "the late loads' handles stay with the cell";
}

// A title switches off the normal item part and draws through its badge prefab; a later item has
// to switch that part on again.
TEST_F(DropItemTest, TitleShowsOnlyItsBadge) {
  Show({28, 7, 1});
  EXPECT_FALSE(cell->objItem.Get()->activeSelf());
  auto* badge = cell->widgetChengHao.Get()->gameObject()->GetComponentInChildren<RecordingBadge>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->titleId, 7);
  // The badge takes the cell's own depth, with nothing added.
  EXPECT_EQ(badge->depth, kCellDepth);

  // Emptied so that the message found below belongs to this Show.
  log->Clear();
  Show({28, 8, 1});  // not in the title table
  // Unlike the search above, this one skips inactive objects, so a badge that is merely switched
  // off passes as well.
  EXPECT_EQ(cell->widgetChengHao.Get()->gameObject()->GetComponentInChildren<RecordingBadge>(false), nullptr);
  EXPECT_TRUE(log->Contains("title 8"));

  Show({5, 1, 1});
  EXPECT_TRUE(cell->objItem.Get()->activeSelf());
}

// Covers which panel a click opens and in which layer. With changeClickLayer set, heroes and gems
// use the layer of the cell, 1 on UI and 2 on UI2; without it they pass kLayerOfId. Exhibits and
// plain items pass kLayerOfId even when the flag is set.
TEST_F(DropItemTest, ClickOpensThePanelOfTheKindInTheLayerRule) {
  std::vector<std::pair<int32_t, int32_t>> opened;
  // Takes the place of the real call, so no panel opens and the finish callback is never run; id
  // and layer are all that is noted.
  VEYRUN_HOTFIX_SLOT_(&UIManager::CreateAsync).Fill([&](UIManager*, int32_t id, PanelFinish, bool, int32_t layer) {
    opened.emplace_back(id, layer);
  });
  DropItem* onUi2 = MakeCell("UI2");
  struct Case {
    DropItem* on;
    bool changeLayer;
    DropVo entry;
    std::vector<std::pair<int32_t, int32_t>> want;
  };
  // An owned gem opens 2005, while a gem given by template opens 2004, the panel that items use as
  // well. A title opens nothing, and neither does an owned gem that cannot be found.
  const std::vector<Case> cases = {
      {cell, true, {8, 10, 1}, {{74, 1}}},
      {onUi2, true, {8, 10, 1}, {{74, 2}}},
      {onUi2, false, {8, 10, 1}, {{74, kLayerOfId}}},
      {onUi2, true, {12, 1, 1, true}, {{2005, 2}}},
      {onUi2, false, {12, 1, 1, true}, {{2005, kLayerOfId}}},
      {onUi2, true, {12, 2, 1, true}, {}},  // no owned gem 2
      {onUi2, true, {12, 100, 1}, {{2004, 2}}},
      {onUi2, true, {101, 5, 1}, {{2024, kLayerOfId}}},
      {onUi2, true, {5, 1, 1}, {{2004, kLayerOfId}}},
      {onUi2, true, {28, 7, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.itemType) + "|" + std::to_string(c.entry.itemId));
    opened.clear();
    c.on->changeClickLayer = c.changeLayer;
    c.on->Create(&c.entry);
    // Called straight after Create with no frame between, so a click has to work from the entry
    // itself and not from loaded art.
    c.on->BtnClick(c.on->gameObject());
    EXPECT_EQ(opened, c.want);
  }
}

// Goes through the listener on the cell's object and not through BtnClick, so it also covers the
// cell's own wiring of the click.
TEST_F(DropItemTest, ItemClickHandsTheEntryToTheDetailPanel) {
  Show({5, 2, 4});
  Ui::EventListener::Get(cell->gameObject())->onClick(cell->gameObject());
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<RecordingItemInfo>(2004) != nullptr; }));
  auto* panel = ui->GetPanelComponentById<RecordingItemInfo>(2004);
  ASSERT_EQ(panel->created.size(), 1u);
  EXPECT_EQ(panel->created[0].itemId, 2);
  EXPECT_EQ(panel->created[0].itemNum, 4);
}

// The text holds type, id and count divided by bars, so 5|1|3 is three of item 1. The name is read
// without running a frame, which requires CreateString to write it at once.
TEST_F(DropItemTest, CreateStringParsesOrKeepsTheEntry) {
  cell->CreateString("5|1|3");
  EXPECT_EQ(cell->txtName.Get()->text, "长剑");
  log->Clear();
  // The id is no number, so the text is refused with a log line and the sword from the call before
  // stays.
  cell->CreateString("5|x");
  EXPECT_TRUE(log->Contains("DropItem.CreateString"));
  ASSERT_TRUE(cell->dropVo.has_value());
  EXPECT_EQ(cell->dropVo->itemId, 1);
  // Blanked so that the name can return only if the empty text really draws the entry again.
  cell->txtName.Get()->text = "";
  cell->CreateString("");
  EXPECT_EQ(cell->txtName.Get()->text, "长剑") << "an empty text re-shows the current entry";
}

// FitName works on a cell that already shows an entry: it puts an x before the count and sets name
// and count side by side.
TEST_F(DropItemTest, FitNamePrefixesTheCountAndWidensTheBackdrop) {
  Show({5, 1, 3});
  cell->FitName();
  EXPECT_EQ(cell->txtNum.Get()->text, "x3");
  // Reads the container's width after the call, so the check holds for whatever width the
  // container has by then; at 200 the backdrop would be 360.
  EXPECT_EQ(cell->nameBg.Get()->width, cell->nameContainer.Get()->width + 160);
  // The labels are placed by their centres, so half of the 60 wide name is added here and half of
  // the 40 wide count is taken off below. The space between those two edges has to be 6.
  const float nameRight = cell->txtName.Get()->transform()->localPosition().x + 30;
  const float numLeft = cell->txtNum.Get()->transform()->localPosition().x - 20;
  EXPECT_FLOAT_EQ(numLeft - nameRight, 6);
}

// Shade 1 takes the normal colour and shade 2 the light one. Heroes and items use separate colour
// tables, so hero rarity 4 goes through GetRareColor and item rarity 3 through GetItemRareColor.
TEST_F(DropItemTest, NameColourByKindAndShade) {
  Show({8, 10, 1});
  cell->ChangeNameColor(1);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetRareColor(4));
  cell->ChangeNameColor(2);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetRareColorLight(4));
  Show({5, 1, 1});
  cell->ChangeNameColor(1);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetItemRareColor(3));
  cell->ChangeNameColor(2);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetItemRareColorLight(3));
}

// A hidden cell has no entry to send, so the request for a flight must end without opening the
// panel.
TEST_F(DropItemTest, FlyOpensThePanelOnlyWithAnEntry) {
  cell->Create(nullptr);
  cell->ShowFlyEft({0, 50, 0}, true);
  // The panel opens asynchronously, so frames have to pass before its absence means anything.
  RunFrames(10);
  EXPECT_EQ(ui->GetPanelById(DropItem::kFlyPanel), nullptr);

  Show({5, 1, 3});
  cell->ShowFlyEft({0, 50, 0}, true);
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<RecordingFly>(DropItem::kFlyPanel) != nullptr; }));
  auto* fly = ui->GetPanelComponentById<RecordingFly>(DropItem::kFlyPanel);
  // One call to ShowFlyEft must lead to exactly one request, carrying the entry together with icon
  // type 1 and a disappear time of 1 s.
  ASSERT_EQ(fly->calls.size(), 1u);
  EXPECT_EQ(fly->calls[0].dropVo.itemId, 1);
  EXPECT_TRUE(fly->calls[0].showIcon);
  EXPECT_EQ(fly->calls[0].iconType, 1);
  EXPECT_FLOAT_EQ(fly->calls[0].disappear, 1.0f);
}

}  // namespace
}  // namespace Veyrun::Testing
