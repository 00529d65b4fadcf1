// Opening and closing a screen: depths are assigned to every UI panel under it on open and the
// layer's maximum is recomputed on close, so the cost should grow linearly with its panels.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Panel.h"

namespace {

using namespace Veyrun;

constexpr int32_t kItemInfoPanel = 2004;

// The screen's tree written out by hand.
void RegisterHandWritten(const std::string& path, int panels) {
  Assets::PrefabRegistry::Register(path, [panels](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("ItemInfoPanel", parent);
    root->AddComponent<Ui::Panel>();
    for (int i = 1; i < panels; ++i) {
      Engine::GameObject* child = Engine::GameObject::Create("Panel" + std::to_string(i), root->transform());
      child->AddComponent<Ui::Panel>()->SetAuthoredDepth(i % 7);
    }
    root->AddComponent<BasePanel>()->intPanelId = kItemInfoPanel;
    return root;
  });
}

// The same tree as a description.
void RegisterDescribed(const std::string& path, int panels) {
  using namespace Prefab;
  std::vector<Node> children;
  for (int i = 1; i < panels; ++i) children.push_back(Node("Panel" + std::to_string(i)).Add(Panel(i % 7)));
  Register(path, Node("ItemInfoPanel")
                     .Add(Panel(0))
                     .Add(Script<BasePanel>([](BasePanel& screen) { screen.intPanelId = kItemInfoPanel; }))
                     .Children(std::move(children)));
}

void OpenAndClose(benchmark::State& state, void (*registerScreen)(const std::string&, int)) {
  Engine::Player::ResetEngine();
  const int panels = static_cast<int>(state.range(0));
  const std::string path = PanelCatalogue::GetPanelString(kItemInfoPanel);
  registerScreen(path, panels);
  Engine::GameObject* holder = Engine::GameObject::Create("UIRoot");
  holder->SetActive(false);
  Engine::GameObject* center = Engine::GameObject::Create("Center", holder->transform());
  UIManager* ui = holder->AddComponent<UIManager>();
  ui->center = center->transform();
  holder->SetActive(true);

  for (auto _ : state) {
    benchmark::DoNotOptimize(ui->Create(kItemInfoPanel));
    ui->DestroyInt(kItemInfoPanel);
    Engine::Player::Step(1.0 / 60.0);  // the closed screen goes at the end of the frame
  }
  state.counters["per_panel"] =
      benchmark::Counter(panels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Assets::PrefabRegistry::Unregister(path);
  Engine::Player::ResetEngine();
}

void BM_OpenAndCloseScreen(benchmark::State& state) { OpenAndClose(state, &RegisterHandWritten); }
BENCHMARK(BM_OpenAndCloseScreen)->Arg(50)->Arg(200)->Arg(800);

void BM_OpenAndCloseDescribedScreen(benchmark::State& state) { OpenAndClose(state, &RegisterDescribed); }
BENCHMARK(BM_OpenAndCloseDescribedScreen)->Arg(50)->Arg(200)->Arg(800);

}  // namespace
