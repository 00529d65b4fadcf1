// Prefab descriptions: the built tree, its authored values as components wake, bound fields,
// repeated rows, descriptions made at the first build, and the descriptions and binds that are
// refused.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

using namespace Prefab;
using Engine::GameObject;
using Engine::Ref;

// A row's own component with a field of its own.
class Cell : public Engine::Behaviour {
 public:
  // Bound by a label below the row, through the Cell above that label.
  Ref<Ui::Label> lbNum;
};

// A screen that records, as it wakes, what its bound fields show.
class Probe : public Engine::Behaviour {
 public:
  // Set to 7 by the function passed to Script, which has to run before Awake for the value to be
  // seen there.
  int authored = 0;
  Ref<Ui::Label> lbTitle;
  Ref<Ui::Label> lbOK;
  Ref<GameObject> btnOK;
  Ref<Engine::Transform> grid;
  Ref<Ui::Sprite> hidden;
  // A list field gains one entry for each node bound to it, in tree order.
  std::vector<Ref<GameObject>> closers;
  std::vector<Ref<Cell>> cells;
  Ref<Ui::TweenScale> pop;

  std::string seenAtAwake;
  // Joins the values with bars and writes "-" for an unbound label, so one string shows what was
  // ready at this moment. For ProbeTree it is "7|标题|确认|2": the authored number, the two labels and
  // the number of closers.
  void Awake() override {
    seenAtAwake = std::to_string(authored) + "|" + (lbTitle ? lbTitle->text : "-") + "|" + (lbOK ? lbOK->text : "-") +
                  "|" + std::to_string(closers.size());
  }
};

// The child's name matters: ProbeTree reaches this label by the path "btnOK/Label".
Node OkButton(std::string name) {
  return Node(std::move(name)).Add(Button()).Children({Node("Label").Add(Label("确认"))});
}

// Covers the ways a field gets bound: a component as it is added, a node with Bind, and a path
// below the root with BindAt. The button is both btnOK and the first closer, so one node may fill
// two fields.
Node ProbeTree() {
  return Node("ProbePanel")
      .Add(Panel(4))
      .Add(Script<Probe>([](Probe& p) { p.authored = 7; }))
      .Add(TweenScale({0, 0, 0}, {1, 1, 1}).Duration(0.25f).Paused(), &Probe::pop)
      .BindAt("btnOK/Label", &Probe::lbOK)
      .Children({
          Node("lbTitle").At(0, 160).Add(Label("标题").FontSize(30).Size(300, 40).Depth(2), &Probe::lbTitle),
          OkButton("btnOK").At(-130, -120).Bind(&Probe::btnOK).Bind(&Probe::closers),
          Node("mask").Add(Button()).Bind(&Probe::closers),
          Node("hidden").Inactive().Add(Sprite("", "dot").Alpha(0.5f), &Probe::hidden),
          Node("grid").Tag("TanSuoFloor").Bind(&Probe::grid).Children({Node("tile")}),
      });
}

class PrefabTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log = std::make_unique<Engine::LogRecorder>();
  }
  void TearDown() override {
    // Registrations outlive a test, so the paths used by this fixture's tests are removed here,
    // along with the atlases a test declares.
    for (const char* path : {"UI/Test/Probe", "UI/Test/Bad", "UI/Test/Rows"}) Assets::PrefabRegistry::Unregister(path);
    Ui::Atlases::Clear();
    log.reset();
    EngineTest::TearDown();
  }
  // Taken before and after a refused build; an equal count shows that no stray root object was
  // left in the scene.
  static size_t RootCount() { return Engine::SceneManager::GetActiveScene()->rootCount(); }

  std::unique_ptr<Engine::LogRecorder> log;
};

TEST_F(PrefabTest, BuildsTheTreeWithItsValuesBoundBeforeAnythingWakes) {
  ASSERT_TRUE(Register("UI/Test/Probe", ProbeTree()));
  GameObject* go = Assets::PrefabRegistry::Instantiate("UI/Test/Probe");
  ASSERT_NE(go, nullptr);
  auto* probe = go->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(probe->seenAtAwake, "7|标题|确认|2");
  EXPECT_EQ(go->GetComponent<Ui::Panel>()->authoredDepth(), 4);

  ASSERT_TRUE(probe->lbTitle);
  EXPECT_EQ(probe->lbTitle->gameObject()->name(), "lbTitle");
  EXPECT_EQ(probe->lbTitle->fontSize, 30);
  EXPECT_EQ(probe->lbTitle->width, 300);
  EXPECT_EQ(probe->lbTitle->depth, 2);
  EXPECT_EQ(probe->lbTitle->transform()->localPosition().y, 160);
  // Found by path from the root, as the label was described inside OkButton where no field was
  // named.
  EXPECT_EQ(probe->lbOK.Get(), go->transform()->Find("btnOK/Label")->gameObject()->GetComponent<Ui::Label>());
  EXPECT_EQ(probe->btnOK->transform()->localPosition().x, -130);
  ASSERT_EQ(probe->closers.size(), 2u);
  // The button stands before the mask among the children, so it comes first in the list.
  EXPECT_EQ(probe->closers[0]->name(), "btnOK");
  EXPECT_EQ(probe->closers[1]->name(), "mask");
  EXPECT_EQ(probe->grid->gameObject()->name(), "grid");
  EXPECT_EQ(probe->grid->gameObject()->tag(), "TanSuoFloor");
  // A tag belongs to its own node: neither the child below nor the root above takes it on.
  EXPECT_EQ(probe->grid->Find("tile")->gameObject()->tag(), "Untagged");
  EXPECT_EQ(go->tag(), "Untagged");
  // An inactive node is still built and bound; only its active flag differs.
  ASSERT_TRUE(probe->hidden);
  EXPECT_FALSE(probe->hidden->gameObject()->activeSelf());
  EXPECT_EQ(probe->hidden->spriteName, "dot");
  EXPECT_EQ(probe->hidden->alpha(), 0.5f);
  ASSERT_TRUE(probe->pop);
  // Paused leaves the tween component disabled, with its authored duration in place.
  EXPECT_FALSE(probe->pop->enabled());
  EXPECT_EQ(probe->pop->duration, 0.25f);
}

TEST_F(PrefabTest, ADescribedTemplateIsDescribedAtItsFirstBuildOnlyAndUndoneWithItsScope) {
  // A plain registration that the scoped one below covers, and that has to answer again once the
  // scope closes.
  ASSERT_TRUE(Register("UI/Test/Probe", Node("Earlier")));
  int described = 0;
  {
    InstallScope scope;
    // Only the function is stored at this point, so the path is known to the registry while the
    // count of descriptions is still 0.
    Register(scope, "UI/Test/Probe", [&described] {
      ++described;
      return ProbeTree();
    });
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(Assets::PrefabRegistry::Contains("UI/Test/Probe"));

    for (int build = 1; build <= 2; ++build) {
      SCOPED_TRACE(build);
      GameObject* go = Assets::PrefabRegistry::Instantiate("UI/Test/Probe");
      ASSERT_NE(go, nullptr);
      ASSERT_NE(go->GetComponent<Probe>(), nullptr);
      EXPECT_EQ(go->GetComponent<Probe>()->seenAtAwake, "7|标题|确认|2");
      // The first build makes the description and the second reuses it, so the count is 1 after
      // both.
      EXPECT_EQ(described, 1);
    }
  }
  GameObject* earlier = Assets::PrefabRegistry::Instantiate("UI/Test/Probe");
  ASSERT_NE(earlier, nullptr);
  EXPECT_EQ(earlier->name(), "Earlier");
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
}

TEST_F(PrefabTest, ABadDescribedTemplateIsLoggedAtItsFirstBuildAndBuildsNothing) {
  int described = 0;
  InstallScope scope;
  Register(scope, "UI/Test/Bad", [&described] {
    ++described;
    // Two siblings of one name, which can be noticed only when the description is made; hence no
    // error is logged before the first build.
    return Node("Bad").Children({Node("a"), Node("a")});
  });
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
  const size_t roots = RootCount();
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    EXPECT_EQ(Assets::PrefabRegistry::Instantiate("UI/Test/Bad"), nullptr);
    EXPECT_EQ(RootCount(), roots);
  }
  // The refusal is kept as well: the second build neither describes the tree again nor logs a
  // second line.
  EXPECT_EQ(described, 1);
  EXPECT_EQ(log->Count("prefab UI/Test/Bad: Bad: two children named \"a\"; not built"), 1u);
}

// Runs the same test once for each row count in the suite below.
class PrefabRows : public PrefabTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrefabRows, EachRowHasItsOwnNameAndBoundCell) {
  const int rows = GetParam();
  Node tree = Node("List")
                  .Add(Script<Probe>())
                  .Children({
                      Node("grid")
                          .Add(Grid(100, 50, 5))
                          .Children({
                              Node("item")
                                  .Repeat(rows)
                                  .Add(Script<Cell>(), &Probe::cells)
                                  .Children({
                                      Node("lbNum").Add(Label(), &Cell::lbNum),
                                  }),
                          }),
                  });
  ASSERT_TRUE(Register("UI/Test/Rows", tree));
  GameObject* go = Assets::PrefabRegistry::Instantiate("UI/Test/Rows");
  ASSERT_NE(go, nullptr);
  auto* probe = go->GetComponent<Probe>();
  Engine::Transform* grid = go->transform()->Find("grid");
  // With a count of 0 the grid has no children, the list stays empty and the loop does not run.
  ASSERT_EQ(grid->childCount(), rows);
  ASSERT_EQ(probe->cells.size(), static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    GameObject* row = grid->GetChild(i)->gameObject();
    // Numbering starts at 0 even for a single row, which is named item0.
    EXPECT_EQ(row->name(), "item" + std::to_string(i));
    EXPECT_EQ(row->transform()->localPosition().x, 100 * (i % 5));  // laid out once the rows are there
    EXPECT_EQ(row->transform()->localPosition().y, -50 * (i / 5));
    EXPECT_EQ(probe->cells[i]->gameObject(), row);
    ASSERT_TRUE(probe->cells[i]->lbNum);
    // Each label must bind to the Cell of its own row, not to the first Cell in the grid.
    EXPECT_EQ(probe->cells[i]->lbNum->gameObject()->parent(), row);
  }
}

// No rows, a single row, and 20 rows that fill four lines of five.
INSTANTIATE_TEST_SUITE_P(Counts, PrefabRows, ::testing::Values(0, 1, 20));

TEST_F(PrefabTest, RowsBuiltAtRunTimeBindToTheScreenAboveThem) {
  ASSERT_TRUE(Register("UI/Test/Probe", ProbeTree()));
  GameObject* go = Assets::PrefabRegistry::Instantiate("UI/Test/Probe");
  auto* probe = go->GetComponent<Probe>();
  // One description serves all three rows; each build takes its name from the argument, not from
  // the node.
  const Node row = Node("item").Add(Script<Cell>(), &Probe::cells).Children({Node("lbNum").Add(Label(), &Cell::lbNum)});
  for (int i = 0; i < 3; ++i)
    ASSERT_NE(Build::Row("ProbePanel item", row, probe->grid.Get(), "item" + std::to_string(i)), nullptr);
  // The Probe is not part of the row's description. It is found above the parent the row is built
  // under, and each row adds its own cell to the list.
  ASSERT_EQ(probe->cells.size(), 3u);
  EXPECT_EQ(probe->cells[2]->gameObject()->name(), "item2");
  EXPECT_TRUE(probe->cells[2]->gameObject()->activeInHierarchy());
  EXPECT_TRUE(probe->cells[2]->lbNum);
}

struct BadCase {
  const char* what;
  // Called as its row is tested, since the descriptions are made one at a time.
  Node (*tree)();
  const char* logged;  // names the node
};

// Each fault shows in the description alone, so nothing has to be built. Repeat(3) stands for
// item0, item1 and item2, which is why a sibling named item1 collides. The messages give the full
// path of the node at fault, so one without a name ends in a bare slash.
const BadCase kBadCases[] = {
    {"two children of one name",
     [] {
       return Node("Bad").Children({Node("bg"), Node("lbDesc"), Node("bg")});
     },
     "Bad: two children named \"bg\""},
    {"a row named as a sibling",
     [] {
       return Node("Bad").Children({Node("item1"), Node("item").Repeat(3)});
     },
     "Bad: two children named \"item1\""},
    {"an unknown atlas", [] { return Node("Bad").Children({Node("icon").Add(Sprite("NoSuchAtlas", "x"))}); },
     "Bad/icon: an unknown atlas \"NoSuchAtlas\""},
    {"a negative size",
     [] { return Node("Bad").Children({Node("a").Children({Node("bg").Add(Sprite().Size(-1, 50))})}); },
     "Bad/a/bg: a negative size (-1x50)"},
    {"a negative row count", [] { return Node("Bad").Children({Node("item").Repeat(-2)}); },
     "Bad/item: a negative row count (-2)"},
    {"an unnamed node", [] { return Node("Bad").Children({Node("")}); }, "Bad/: a node without a name"},
};

TEST_F(PrefabTest, BadDescriptionsAreLoggedOnceAndNotRegistered) {
  // Declares the atlas that the good description at the end uses, while NoSuchAtlas stays unknown.
  Ui::Atlases::Declare("Common");
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row so that exactly one error can be asked for.
    log->Clear();
    EXPECT_FALSE(Register("UI/Test/Bad", c.tree()));
    EXPECT_FALSE(Assets::PrefabRegistry::Contains("UI/Test/Bad"));
    ASSERT_EQ(log->CountOf(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains("prefab UI/Test/Bad: " + std::string(c.logged))) << log->Lines()[0].text;
  }
  // An earlier refusal does not block the path: a good description is still accepted there.
  EXPECT_TRUE(Register("UI/Test/Bad", Node("Good").Children({Node("icon").Add(Sprite("Common", "x"))})));
}

struct BrokenBind {
  const char* what;
  Node (*tree)();
  const char* logged;
};

// These descriptions pass registration and fail only when the binds are made. A missing path is
// reported with the children found where the search stopped, "hidden" holds a sprite and no label,
// and no node above lbNum carries a Cell.
const BrokenBind kBrokenBinds[] = {
    {"a missing path", [] { return ProbeTree().BindAt("btnOK/Labl", &Probe::lbOK); },
     "prefab UI/Test/Bad: ProbePanel: binds \"btnOK/Labl\", which is not there (children of btnOK: Label)"},
    {"a path to another component", [] { return ProbeTree().BindAt("hidden", &Probe::lbTitle); },
     "prefab UI/Test/Bad: ProbePanel: \"hidden\" has no Ui::Label"},
    {"a field of a component no node above holds",
     [] { return Node("Loose").Children({Node("lbNum").Add(Label(), &Cell::lbNum)}); },
     "prefab UI/Test/Bad: Loose/lbNum: binds a field of"},
};

TEST_F(PrefabTest, ABindThatCannotBeMadeLeavesNothingBuilt) {
  for (const BrokenBind& c : kBrokenBinds) {
    SCOPED_TRACE(c.what);
    log->Clear();
    // Each row registers over the one before it on the same path, without unregistering first.
    ASSERT_TRUE(Register("UI/Test/Bad", c.tree()));
    const size_t roots = RootCount();
    EXPECT_EQ(Assets::PrefabRegistry::Instantiate("UI/Test/Bad"), nullptr);
    // Read straight after the failed build with no frame in between, so the partly built tree must
    // already be out of the scene.
    EXPECT_EQ(RootCount(), roots);
    EXPECT_EQ(log->Count(c.logged), 1u) << (log->Lines().empty() ? "" : log->Lines()[0].text);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
