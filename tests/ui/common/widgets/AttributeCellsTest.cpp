// The attribute cells and bar: values with prefix and percent, the lone cell's centring and the
// step markers.

#include "CostAndAttributeCellsFixture.h"

namespace Veyrun::Testing {
namespace {

// The member pointer says which of the bar's references receives the cell's script, so one
// description serves both columns. Two labels of 50 fill the 100-wide cell, and two cells fill the
// 200-wide box of the bar.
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
  // The tree is built without a parent, so the cell is tested apart from the bar that normally
  // holds it.
  auto* cell = Prefab::Build::Tree("Cell", single, nullptr)->GetComponent<CommonShuXingCell>();
  AttributeVo percent(11, 12.5);
  // The percent sign expected below depends on this attribute being a percentage. The test stops
  // here if that changes, so the cell is not blamed for it.
  ASSERT_TRUE(AITool::CheckAttributePercent(11));
  cell->Create(&percent, "+");
  EXPECT_EQ(cell->txtAtt.Get()->text, AITool::GetAttributeDesc(11));
  EXPECT_EQ(cell->txtValue.Get()->text, "+12.5%");
  // A null attribute hides the whole cell; the prefix alone is not shown.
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
  // The second half of the pair is empty, which is what makes the first attribute a lone one.
  const ShuXingPair lone = {AttributeVo(11, 5), std::nullopt};
  bar->index = 0;
  bar->Create(Payload::Of(lone));
  EXPECT_FALSE(bar->cell1.Get()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->cell0.Get()->transform()->localPosition().x, 0) << "first row: centred";
  // The same bar is used again, so this also proves that the centring of the first call is undone.
  // The left column of a 200-wide box has its middle at -100 + 50 = -50.
  bar->index = 3;
  bar->Create(Payload::Of(lone));
  EXPECT_FLOAT_EQ(bar->cell0.Get()->transform()->localPosition().x, -50) << "later rows: the left column";
  // Emptied first, so the message found below can only come from the call with the wrong payload.
  log->Clear();
  // A number in place of a pair must be reported in the log and not bring the bar down.
  bar->Create(Payload::Of(7));
  EXPECT_TRUE(log->Contains("not a pair of attributes"));
}

TEST_F(CostAndAttributeCellsTest, StepMarkersSpreadOverTheBarAndLight) {
  using namespace Prefab;
  // Held by a shared pointer because the bar's builder keeps it and uses the same tree again for
  // each marker.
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
                    // InitStep calls this later, so the builder has to be in place as soon as the
                    // bar's script is set up.
                    bar.stepBuilder = [marker](Engine::Transform* parent) {
                      return Prefab::Build::Tree("Step", *marker, parent);
                    };
                  }))
                  .Children({Node("Fill").Add(Prefab::Sprite(), &SelfProgressBar::imgProgress),
                             Node("Steps").Add(Prefab::Widget().Size(400, 20), &SelfProgressBar::stepContainer)});
  auto* bar = Prefab::Build::Tree("Bar", tree, nullptr)->GetComponent<SelfProgressBar>();
  // The ^ in the pattern gives way to the step's number, so four steps of 1 read +1, +2, +3 and
  // +4.
  bar->InitStep(4, 1, "+^");
  ASSERT_EQ(bar->stepCells.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SelfProgressStepCell* cell = bar->stepCells[static_cast<size_t>(i)].Get();
    // Markers stand at the end of their step: 400 / 4 = 100 apart, the first at 100, the last at
    // 400 and none at 0.
    EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, 100.0f * static_cast<float>(i + 1));
    EXPECT_EQ(cell->txtStepDisabled.Get()->text, "+" + std::to_string(i + 1));
    // New markers start unlit; only SetProgress lights them.
    EXPECT_FALSE(cell->objEnabled.Get()->activeSelf());
  }
  bar->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(bar->imgProgress.Get()->fillAmount, 0.5f);
  std::vector<bool> lit;
  for (auto& ref : bar->stepCells) lit.push_back(ref.Get()->objEnabled.Get()->activeSelf());
  // Half of four steps is two. The second marker stands exactly at the progress value and is lit,
  // so reaching a step is enough.
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false}));
  // The count of 0 comes after a filled bar on purpose: the four cells have to survive it.
  bar->InitStep(0, 1, "+^");
  EXPECT_EQ(bar->stepCells.size(), 4u) << "no steps: nothing changes";
}

}  // namespace
}  // namespace Veyrun::Testing
