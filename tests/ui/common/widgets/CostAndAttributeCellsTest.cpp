/*
 * Describes cost cells, resource counters and attribute bars as node trees, builds them and checks
 * their texts, colours, icons and positions. The descriptions bind components to the scripts'
 * fields by member pointer, and the tests read the results back through those same fields. SetUp
 * supplies the models, an item table and icon textures; a test then sets the role's amounts or
 * fills the bag before it creates or activates the part that shows them. Bag also raises the
 * package event, which is how a counter already on screen learns of a change.
 */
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
#include "framework/tools/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/PackageModel.h"
#include "models/RoleVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/EquipTables.h"
#include "tables/StaticDataPool.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/common/widgets/SelfProgressBar.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

constexpr int32_t kDiamonds = ResourceType::DROP_ZUANSHI;
constexpr int32_t kBagItem = ResourceType::DROP_COMMONITEM;

class CostAndAttributeCellsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Models::Install();
    // Init follows the model installation, and the model pointer is taken only after both.
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    // Two rows are enough: the cost test reads the icon of id 2, and the row and counter tests use
    // id 1.
    for (auto [id, icon] : std::vector<std::pair<int32_t, std::string>>{{1, "potion"}, {2, "scroll"}}) {
      StaticItemVo row;
      row.recordId = id, row.icon = icon, row.name = icon;
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    // The third texture is the icon that a cost in diamonds shows. They have to be added before
    // StartAssets.
    for (const std::string& icon : {std::string("potion"), std::string("scroll"), ResourceType::GetResourceIcon(3)})
      AddAsset("PicRes/itemIcon/" + icon + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
  }
  void TearDown() override {
    // The tables and the factory are dropped while the base fixture still stands.
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
  }

  static Prefab::Node CostCell(const std::string& name) {
    using namespace Prefab;
    // The widths matter to the row test: an icon of 40, a gap of 5 and a label of 80 make 125, so
    // the cell has to shrink from the 150 given here.
    return Node(name)
        .Add(Prefab::Widget().Size(150, 40), &CommonNeedResourceCell::widgets)
        .Add(Script<CommonNeedResourceCell>())
        .Children({
            Node("Icon")
                .Add(Prefab::Widget().Size(40, 40), &CommonNeedResourceCell::widgetIcon)
                .Children({
                    Node("Tex").Add(Prefab::Texture().Size(40, 40), &CommonNeedResourceCell::imgIcon),
                }),
            Node("Cost").Add(Prefab::Label().Size(80, 30), &CommonNeedResourceCell::txtCost),
        });
  }
  CommonNeedResourceCell* MakeCostCell() {
    auto tree = std::make_shared<Prefab::Node>(CostCell("Cell"));
    return Prefab::Build::Tree("Cell", *tree, nullptr)->GetComponent<CommonNeedResourceCell>();
  }
  void Bag(const std::string& elements) {
    // The text is put in as the whole JSON array, so callers pass the brackets too. If the update
    // fails, the assertion leaves this helper without raising the event, yet the test itself
    // continues.
    ASSERT_TRUE(models->packageModel->Update(Json::parse(R"({"pd":1003,"a":)" + elements + "}")));
    // The model is already up to date when listeners run; with the two steps swapped they would
    // read the earlier count.
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_PACKAGE, Payload{});
  }

  // Not owned here: the data pool holds the models, while the tables below belong to the fixture.
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

TEST_F(CostAndAttributeCellsTest, CostCellShowsNeedOwnedAndColour) {
  struct Case {
    DropVo cost;
    int32_t diamonds;
    bool showHave;
    std::string text;
    bool enough;
    std::string icon;
  };
  const std::string diamondIcon = "PicRes/itemIcon/" + ResourceType::GetResourceIcon(3);
  // A cost is given as type, id and count. An owned amount of 250000 is shortened to 25 万 (units
  // of 10,000) while the need stays 100. With the owned amount hidden the text is just the need,
  // but the colour still tells that 99 is too few.
  const std::vector<Case> cases = {
      {{kDiamonds, 0, 100}, 99, true, "100/99", false, diamondIcon},
      {{kDiamonds, 0, 100}, 250000, true, "100/25万", true, diamondIcon},
      {{kDiamonds, 0, 100}, 99, false, "100", false, diamondIcon},
      {{kBagItem, 2, 3}, 0, true, "3/0", false, "PicRes/itemIcon/scroll"},  // not held: the table's icon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    models->roleVo->zuanshi = c.diamonds;
    // Each case gets a new cell, so no text, colour or icon can carry over from the one before.
    CommonNeedResourceCell* cell = MakeCostCell();
    // Set before Create, which writes the text.
    cell->showHaveNum = c.showHave;
    cell->Create(c.cost);
    // The frames leave time for an icon that arrives after Create has returned.
    RunFrames(10);
    EXPECT_EQ(cell->txtCost.Get()->text, c.text);
    // The first colour stands for enough, the second for too little.
    EXPECT_EQ(cell->txtCost.Get()->color, c.enough ? cell->color1 : cell->color2);
    EXPECT_EQ(cell->imgIcon.Get()->mainTexture, c.icon);
  }
}

TEST_F(CostAndAttributeCellsTest, CostRowRebuildsItsCells) {
  using namespace Prefab;
  // Shared with the builder below, which makes every cell of the row from this one tree.
  auto cellTree = std::make_shared<Prefab::Node>(CostCell("Template"));
  Node tree = Node("Need")
                  .Add(Script<CommonNeedResource>([cellTree](CommonNeedResource& need) {
                    need.templateBuilder = [cellTree](Engine::Transform* parent) {
                      return Prefab::Build::Tree("Template", *cellTree, parent);
                    };
                  }))
                  .Children({Node("Box").Add(Prefab::Widget().Size(400, 40), &CommonNeedResource::widget)});
  auto* need = Prefab::Build::Tree("Need", tree, nullptr)->GetComponent<CommonNeedResource>();
  models->roleVo->zuanshi = 5;
  // The flag asks for the owned amount as well, so a need of 1 with 5 diamonds reads 1/5.
  need->Create({DropVo(kDiamonds, 0, 1), DropVo(kBagItem, 1, 2)}, true);
  ASSERT_EQ(need->commonNeedResourceCells.size(), 2u);
  EXPECT_EQ(need->commonNeedResourceCells[0].Get()->txtCost.Get()->text, "1/5");
  const float a = need->commonNeedResourceCells[0].Get()->transform()->localPosition().x;
  const float b = need->commonNeedResourceCells[1].Get()->transform()->localPosition().x;
  // Each cell fits itself to icon + 5 + text = 125 wide.
  EXPECT_FLOAT_EQ(b - a, 125 + 10) << "side by side with the row's gap";
  // With centres 135 apart, two equal cells stand at -67.5 and 67.5, so the row is balanced about
  // the middle of its box.
  EXPECT_FLOAT_EQ(a, -b) << "centred";
  // A second Create replaces the row and does not append to it: one cost leaves one cell.
  need->Create({DropVo(kDiamonds, 0, 1)}, true);
  RunFrames(1);
  EXPECT_EQ(need->commonNeedResourceCells.size(), 1u);
  // The box is counted as well as the list, since cells dropped from the list could still hang
  // under the widget.
  EXPECT_EQ(need->widget.Get()->gameObject()->children().size(), 1u) << "the earlier cells are gone";
}

TEST_F(CostAndAttributeCellsTest, BagCounterFindsAStackAgainAfterItIsUsedUp) {
  using namespace Prefab;
  // Built inactive so that the counter first wakes at SetActive, when the bag already has its
  // contents.
  Node tree = Node("Counter")
                  .Inactive()
                  .Add(Script<CommonResourceCell>([](CommonResourceCell& c) { c.resourceType = 5, c.resourceId = 1; }))
                  .Children({Node("Num").Add(Prefab::Label(), &CommonResourceCell::txtNum),
                             Node("Add").Bind(&CommonResourceCell::objAdd)});
  Bag(R"([{"a":7,"b":1,"c":4}])");
  GameObject* go = Prefab::Build::Tree("Counter", tree, nullptr);
  go->SetActive(true);
  auto* counter = go->GetComponent<CommonResourceCell>();
  EXPECT_EQ(counter->txtNum.Get()->text, "4");
  EXPECT_FALSE(counter->objAdd.Get()->activeSelf());
  // A count of 0 must show as 0 and not leave the last number standing.
  Bag(R"([{"a":7,"b":1,"c":0}])");
  EXPECT_EQ(counter->txtNum.Get()->text, "0");
  // The same item comes back under 9 where it was 7 before, so the counter has to look it up again
  // and cannot rely on the entry it found first.
  Bag(R"([{"a":9,"b":1,"c":2}])");
  EXPECT_EQ(counter->txtNum.Get()->text, "2");
  Engine::Object::Destroy(go);
  // Lets the destruction take effect before the next event. Nothing is expected after it: the test
  // passes if the event finds no dead counter to call.
  RunFrames(1);
  Bag(R"([{"a":9,"b":1,"c":3}])");  // no listener left behind
}

TEST_F(CostAndAttributeCellsTest, OnlyTheDiamondCounterHasTheAddMarkAndOpensRecharge) {
  std::vector<std::pair<int32_t, int32_t>> opened;
  // Takes the place of the real panel opening and only records the id and layer. The list is
  // captured by reference, so it is declared before the slot is filled.
  VEYRUN_HOTFIX_SLOT_(&UIManager::CreateAsync).Fill([&](UIManager*, int32_t id, PanelFinish, bool, int32_t layer) {
    opened.emplace_back(id, layer);
  });
  // The amounts differ in size on purpose: 123456 is shortened to whole units of 10,000, giving 12
  // 万, while 42 is shown as it is. Each type must also pick its own amount from the role.
  models->roleVo->jinbi = 123456;
  models->roleVo->zuanshi = 42;
  for (int32_t type : {1, 3}) {
    SCOPED_TRACE(type);
    using namespace Prefab;
    Node tree = Node("Counter")
                    .Inactive()
                    .Add(Script<CommonResourceCell>([type](CommonResourceCell& c) {
                      // Type and layer are set while the object is inactive, so they are known
                      // when the counter wakes.
                      c.resourceType = type;
                      c.specialLayer = 4;
                    }))
                    .Children({Node("Num").Add(Prefab::Label(), &CommonResourceCell::txtNum),
                               Node("Icon").Add(Prefab::Sprite(), &CommonResourceCell::imgIcon),
                               Node("Add").Bind(&CommonResourceCell::objAdd)});
    GameObject* go = Prefab::Build::Tree("Counter", tree, nullptr);
    go->SetActive(true);
    auto* counter = go->GetComponent<CommonResourceCell>();
    EXPECT_EQ(counter->txtNum.Get()->text, type == 1 ? "12万" : "42");
    EXPECT_EQ(counter->imgIcon.Get()->spriteName, ResourceType::GetResourceIcon(type));
    EXPECT_EQ(counter->objAdd.Get()->activeSelf(), type == 3);
    // Emptied so that each pass sees only its own click.
    opened.clear();
    counter->BtnClick(go);
    // The layer of 4 set on the counter must reach the opened panel. For type 1 the click has to
    // open nothing, hence the empty list.
    EXPECT_EQ(opened, (type == 3 ? std::vector<std::pair<int32_t, int32_t>>{{1033, 4}}
                                 : std::vector<std::pair<int32_t, int32_t>>{}));
  }
}

// Passing the bar's field as a member pointer lets one description fill either cell reference. Its
// width of 100 is half of the bar's 200-wide box, which is where the column positions come from.
Prefab::Node AttributeCell(const std::string& name, Engine::Ref<CommonShuXingCell> CommonShuXingBar::*field) {
  using namespace Prefab;
  Node node(name);
  node.Add(Prefab::Widget().Size(100, 30), &CommonShuXingCell::widget)
      .Add(Script<CommonShuXingCell>(), field)
      .Children({Node("Att").Add(Prefab::Label().Size(50, 30), &CommonShuXingCell::txtAtt),
                 Node("Value").Add(Prefab::Label().Size(50, 30), &CommonShuXingCell::txtValue)});
  return node;
}

TEST_F(CostAndAttributeCellsTest, AttributeValueCarriesPrefixAndPercent) {
  using namespace Prefab;
  Node single = Node("Cell")
                    .Add(Prefab::Widget().Size(100, 30), &CommonShuXingCell::widget)
                    .Add(Script<CommonShuXingCell>())
                    .Children({Node("Att").Add(Prefab::Label(), &CommonShuXingCell::txtAtt),
                               Node("Value").Add(Prefab::Label(), &CommonShuXingCell::txtValue)});
  auto* cell = Prefab::Build::Tree("Cell", single, nullptr)->GetComponent<CommonShuXingCell>();
  AttributeVo percent(11, 12.5);
  // A precondition of the text check: only an attribute that counts as a percentage gets the sign
  // after 12.5.
  ASSERT_TRUE(AITool::CheckAttributePercent(11));
  cell->Create(&percent, "+");
  EXPECT_EQ(cell->txtAtt.Get()->text, AITool::GetAttributeDesc(11));
  EXPECT_EQ(cell->txtValue.Get()->text, "+12.5%");
  // The cell was visible after the first call, so this shows that a null attribute switches it off
  // again.
  cell->Create(nullptr, "+");
  EXPECT_FALSE(cell->gameObject()->activeSelf());
}

TEST_F(CostAndAttributeCellsTest, ALoneAttributeIsCentredOnlyOnTheFirstRow) {
  using namespace Prefab;
  Node tree = Node("Bar")
                  .Add(Script<CommonShuXingBar>())
                  .Children({Node("Fit")
                                 .Add(Prefab::Widget().Size(200, 30), &CommonShuXingBar::fitWidget)
                                 .Children({AttributeCell("Cell0", &CommonShuXingBar::cell0),
                                            AttributeCell("Cell1", &CommonShuXingBar::cell1)})});
  auto* bar = Prefab::Build::Tree("Bar", tree, nullptr)->GetComponent<CommonShuXingBar>();
  // The empty optional stands for a missing second attribute.
  const ShuXingPair lone = {AttributeVo(11, 5), std::nullopt};
  bar->index = 0;
  bar->Create(Payload::Of(lone));
  // The unused cell is hidden and not shown blank.
  EXPECT_FALSE(bar->cell1.Get()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->cell0.Get()->transform()->localPosition().x, 0) << "first row: centred";
  // Only the index changes between the two calls, so the row number alone decides between centre
  // and column. In a box from -100 to 100 the left cell's middle is at -50.
  bar->index = 3;
  bar->Create(Payload::Of(lone));
  EXPECT_FLOAT_EQ(bar->cell0.Get()->transform()->localPosition().x, -50) << "later rows: the left column";
  log->Clear();
  // Wrapped like a valid argument but holding a plain number, so the bar has to check the type
  // before it reads the pair.
  bar->Create(Payload::Of(7));
  EXPECT_TRUE(log->Contains("not a pair of attributes"));
}

TEST_F(CostAndAttributeCellsTest, StepMarkersSpreadOverTheBarAndLight) {
  using namespace Prefab;
  // The unlit label sits outside the object that is switched on and off, so its text can be read
  // while the marker is dark.
  auto marker =
      std::make_shared<Prefab::Node>(Node("Step")
                                         .Add(Script<SelfProgressStepCell>())
                                         .Children({
                                             Node("On")
                                                 .Bind(&SelfProgressStepCell::objEnabled)
                                                 .Children({
                                                     Node("Text").Add(Prefab::Label(), &SelfProgressStepCell::txtStep),
                                                 }),
                                             Node("Off").Add(Prefab::Label(), &SelfProgressStepCell::txtStepDisabled),
                                         }));
  Node tree = Node("Bar")
                  .Add(Script<SelfProgressBar>([marker](SelfProgressBar& bar) {
                    // Captures the tree by value through its shared pointer, which keeps the
                    // description alive for as long as the builder exists.
                    bar.stepBuilder = [marker](Engine::Transform* parent) {
                      return Prefab::Build::Tree("Step", *marker, parent);
                    };
                  }))
                  .Children({Node("Fill").Add(Prefab::Sprite(), &SelfProgressBar::imgProgress),
                             Node("Steps").Add(Prefab::Widget().Size(400, 20), &SelfProgressBar::stepContainer)});
  auto* bar = Prefab::Build::Tree("Bar", tree, nullptr)->GetComponent<SelfProgressBar>();
  // Four steps of 1 with the number put in place of the ^ give the texts +1 to +4.
  bar->InitStep(4, 1, "+^");
  ASSERT_EQ(bar->stepCells.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SelfProgressStepCell* cell = bar->stepCells[static_cast<size_t>(i)].Get();
    // The 400-wide container is divided by the step count, and marker i stands at 100 * (i + 1),
    // so the last one is at the full width.
    EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, 100.0f * static_cast<float>(i + 1));
    EXPECT_EQ(cell->txtStepDisabled.Get()->text, "+" + std::to_string(i + 1));
    EXPECT_FALSE(cell->objEnabled.Get()->activeSelf());
  }
  // One call drives both the fill and the markers. At 0.5 of four steps the markers for 1 and 2
  // are reached, the second one exactly, and 3 and 4 stay dark.
  bar->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(bar->imgProgress.Get()->fillAmount, 0.5f);
  std::vector<bool> lit;
  for (auto& ref : bar->stepCells) lit.push_back(ref.Get()->objEnabled.Get()->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false}));
  // Asked of a bar that already has cells, so a count of 0 is shown to keep them and not to clear
  // the bar.
  bar->InitStep(0, 1, "+^");
  EXPECT_EQ(bar->stepCells.size(), 4u) << "no steps: nothing changes";
}

}  // namespace
}  // namespace Veyrun::Testing
