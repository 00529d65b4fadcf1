// The cost cells and rows, and the resource counters of the bag and the diamonds.

#include "CostAndAttributeCellsFixture.h"

namespace Veyrun::Testing {
namespace {

// Each case builds a new cell, so nothing carries over between cases. The text is need/owned when
// showHaveNum is set and the need alone when it is not. The colour follows owned >= need either
// way: the third case hides the 99 but is still drawn in color2, because 99 < 100.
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
  // Large owned counts are shortened to units of ten thousand, so 250000 reads 25万. The bag case
  // holds no scroll, so the owned part is 0 and the icon can't come from a held stack.
  const std::vector<Case> cases = {
      {{kDiamonds, 0, 100}, 99, true, "100/99", false, diamondIcon},
      {{kDiamonds, 0, 100}, 250000, true, "100/25万", true, diamondIcon},
      {{kDiamonds, 0, 100}, 99, false, "100", false, diamondIcon},
      {{kBagItem, 2, 3}, 0, true, "3/0", false, "PicRes/itemIcon/scroll"},  // not held: the table's icon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The balance and showHaveNum are both in place before Create, so the first text drawn already
    // reflects them.
    models->roleVo->zuanshi = c.diamonds;
    CommonNeedResourceCell* cell = MakeCostCell();
    cell->showHaveNum = c.showHave;
    cell->Create(c.cost);
    RunFrames(10);
    EXPECT_EQ(cell->txtCost.Get()->text, c.text);
    EXPECT_EQ(cell->txtCost.Get()->color, c.enough ? cell->color1 : cell->color2);
    EXPECT_EQ(cell->imgIcon.Get()->mainTexture, c.icon);
  }
}

// Builds the row twice on one component. The first pass checks the layout of two cells, the second
// that a shorter list replaces the old cells instead of adding to them.
TEST_F(CostAndAttributeCellsTest, CostRowRebuildsItsCells) {
  using namespace Prefab;
  // Held by shared_ptr and captured by value, so the builder owns the template for as long as the
  // row keeps the builder. The second Create can then still build cells from it.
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
  need->Create({DropVo(kDiamonds, 0, 1), DropVo(kBagItem, 1, 2)}, true);
  ASSERT_EQ(need->commonNeedResourceCells.size(), 2u);
  EXPECT_EQ(need->commonNeedResourceCells[0].Get()->txtCost.Get()->text, "1/5");
  // Two cells 125 wide with a gap of 10 have their centres 135 apart, so centring puts them at
  // -67.5 and 67.5.
  const float a = need->commonNeedResourceCells[0].Get()->transform()->localPosition().x;
  const float b = need->commonNeedResourceCells[1].Get()->transform()->localPosition().x;
  // Each cell fits itself to icon + 5 + text = 125 wide.
  EXPECT_FLOAT_EQ(b - a, 125 + 10) << "side by side with the row's gap";
  EXPECT_FLOAT_EQ(a, -b) << "centred";
  need->Create({DropVo(kDiamonds, 0, 1)}, true);
  // Destroyed objects leave their parent only once a frame has run. Without this step the child
  // count below could still include the first two cells.
  RunFrames(1);
  EXPECT_EQ(need->commonNeedResourceCells.size(), 1u);
  EXPECT_EQ(need->widget.Get()->gameObject()->children().size(), 1u) << "the earlier cells are gone";
}

// The counter must match on the item (b is 1, as resourceId) and not on the stack: a goes from 7
// to 9 between the bags while b stays the same.
TEST_F(CostAndAttributeCellsTest, BagCounterFindsAStackAgainAfterItIsUsedUp) {
  using namespace Prefab;
  // Built inactive, so the resource type, id and child references are set before the component is
  // first enabled by SetActive.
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
  // A row with count 0 has to show 0 and not leave the old 4 on screen.
  Bag(R"([{"a":7,"b":1,"c":0}])");
  EXPECT_EQ(counter->txtNum.Get()->text, "0");
  Bag(R"([{"a":9,"b":1,"c":2}])");
  EXPECT_EQ(counter->txtNum.Get()->text, "2");
  Engine::Object::Destroy(go);
  // The destruction has to be complete before the bag changes again; a listener still registered
  // would then be called on a counter that is gone.
  RunFrames(1);
  Bag(R"([{"a":9,"b":1,"c":3}])");  // no listener left behind
}

TEST_F(CostAndAttributeCellsTest, OnlyTheDiamondCounterHasTheAddMarkAndOpensRecharge) {
  std::vector<std::pair<int32_t, int32_t>> opened;
  // Replaces panel creation with a recorder, so no panel is built and the test sees just the id
  // and layer asked for. The lambda holds opened by reference.
  VEYRUN_HOTFIX_SLOT_(&UIManager::CreateAsync).Fill([&](UIManager*, int32_t id, PanelFinish, bool, int32_t layer) {
    opened.emplace_back(id, layer);
  });
  models->roleVo->jinbi = 123456;
  models->roleVo->zuanshi = 42;
  // Type 1 reads jinbi and type 3 reads zuanshi. 123456 is cut, not rounded up, to 12万, while 42
  // is below ten thousand and shown in full.
  for (int32_t type : {1, 3}) {
    SCOPED_TRACE(type);
    using namespace Prefab;
    Node tree = Node("Counter")
                    .Inactive()
                    .Add(Script<CommonResourceCell>([type](CommonResourceCell& c) {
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
    opened.clear();
    counter->BtnClick(go);
    // The specialLayer of 4 set on the cell must arrive as the layer of the opened panel. For type
    // 1 the click must open nothing.
    EXPECT_EQ(opened, (type == 3 ? std::vector<std::pair<int32_t, int32_t>>{{1033, 4}}
                                 : std::vector<std::pair<int32_t, int32_t>>{}));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
