// Building a 200-widget screen from its description against the hand-written builder of the same
// tree: 40 rows of a background, an icon, two labels and a button, the labels and buttons bound
// to the screen's lists. The description should cost at most 1.5 times the hand-written code.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace {

using namespace Veyrun;
using Engine::GameObject;
using Engine::Ref;

constexpr int kRows = 40;  // five widgets each

// Both builders fill these lists, one entry of each per row, so a finished screen holds 40 names
// and 40 buttons. The lbCount labels are in neither list.
class ListScreen : public Engine::Behaviour {
 public:
  std::vector<Ref<Ui::Label>> names;
  std::vector<Ref<GameObject>> buttons;
};

// The row is described once and repeated. A member pointer passed to Add binds the component just
// added, here the label, while Bind takes the node's GameObject; both refer to the ListScreen
// script on the root.
Prefab::Node Description() {
  using namespace Prefab;
  return Node("ListScreen")
      .Add(Panel(0))
      .Add(Script<ListScreen>())
      .Children({
          Node("row").Repeat(kRows).Children({
              Node("bg").Add(Sprite("", "rowBg").Size(600, 80)),
              Node("icon").At(-250, 0).Add(Sprite("", "icon").Size(64, 64)),
              Node("lbName").At(-150, 10).Add(Label().FontSize(24), &ListScreen::names),
              Node("lbCount").At(-150, -20).Add(Label()),
              Node("btnGo").At(220, 0).Add(Sprite("", "btn").Size(120, 50)).Add(Button()).Bind(&ListScreen::buttons),
          }),
      });
}

// The parent must not be null, as its transform is read; the root is therefore created directly in
// HandWritten.
GameObject* Child(GameObject* parent, const std::string& name, Engine::Vector3 position = {}) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition(position);
  return go;
}

Ui::Sprite* SpriteOn(GameObject* go, const char* name, int width, int height) {
  auto* sprite = go->AddComponent<Ui::Sprite>();
  sprite->spriteName = name;
  sprite->width = width;
  sprite->height = height;
  return sprite;
}

// Makes the same tree as Description: the root, then 40 rows of one row object and five widgets,
// 241 objects in all. A change to one builder has to be made in the other, or the two timings no
// longer compare like with like.
GameObject* HandWritten(Engine::Transform* parent) {
  GameObject* root = GameObject::Create("ListScreen", parent);
  // The root stays inactive until the tree is complete, so nothing under it is active before its
  // depth, sizes and lists are set.
  root->SetActive(false);
  root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
  auto* screen = root->AddComponent<ListScreen>();
  for (int i = 0; i < kRows; ++i) {
    GameObject* row = Child(root, "row" + std::to_string(i));
    SpriteOn(Child(row, "bg"), "rowBg", 600, 80);
    SpriteOn(Child(row, "icon", {-250, 0, 0}), "icon", 64, 64);
    auto* name = Child(row, "lbName", {-150, 10, 0})->AddComponent<Ui::Label>();
    name->fontSize = 24;
    screen->names.emplace_back(name);
    Child(row, "lbCount", {-150, -20, 0})->AddComponent<Ui::Label>();
    GameObject* go = Child(row, "btnGo", {220, 0, 0});
    SpriteOn(go, "btn", 120, 50);
    go->AddComponent<Ui::Button>();
    screen->buttons.emplace_back(go);
  }
  root->SetActive(true);
  return root;
}

void BM_BuildScreenHandWritten(benchmark::State& state) {
  Engine::Player::ResetEngine();
  for (auto _ : state) {
    GameObject* root = HandWritten(nullptr);
    benchmark::DoNotOptimize(root);
    // Destroyed at once, as no frame is stepped in this loop; the trees would otherwise pile up
    // from one iteration to the next. The teardown is part of the measured time.
    Engine::Object::DestroyImmediate(root);
  }
  state.counters["widgets"] = kRows * 5;
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_BuildScreenHandWritten);

void BM_BuildScreenFromDescription(benchmark::State& state) {
  Engine::Player::ResetEngine();
  // The description is made once, outside the timing, so the loop measures building from it and
  // not the making of its nodes.
  const Prefab::Node tree = Description();
  for (auto _ : state) {
    GameObject* root = Prefab::Build::Tree("ListScreen", tree, nullptr);
    benchmark::DoNotOptimize(root);
    // The same teardown as in the hand-written loop, so the two figures compare build plus
    // destroy: builds of 100 and 150 with a teardown of 50 would read 150 and 200.
    Engine::Object::DestroyImmediate(root);
  }
  state.counters["widgets"] = kRows * 5;
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_BuildScreenFromDescription);

}  // namespace
