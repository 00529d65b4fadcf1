// A rebuild of the chat view's full list of 50 messages that are already measured: the list is
// emptied, the 50 rows are added again and the view moves to its end. The measuring layout is
// replaced through its hot-fix slot by a counter, so the figure is the view's own work, and
// `measures_per_rebuild` counts the messages measured again (a message is measured once: its
// row type stays in the record). Row templates come from the prefab registry at once. The
// refill of the bare list in the same run is the peer to read the time against.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/social/ChatModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun {
namespace {

constexpr int kMessages = 50;

struct ChatView {
  InstallScope modelLayer = Models::Install();
  std::unique_ptr<DataPool> pool;
  std::map<std::string, std::shared_ptr<Assets::Asset>> assets;
  ChatComponent* view = nullptr;
  int measured = 0;

  ChatView() {
    Engine::Player::ResetEngine();
    Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("BenchScene");
    pool = std::make_unique<DataPool>();
    pool->Init();
    HotFix::MethodSlot<&ChatDescSorter::AddLabels>{}.Fill([this](ChatDescSorter*, const ChatVo&) { ++measured; });
    HotFix::MethodSlot<&ChatDescSorter::GetSize>{}.Fill([](ChatDescSorter*) { return Engine::Vector2{100, 40}; });
    for (int i = 0; i < 4; ++i) {
      const std::string path = ChatComponent::kRowPaths[i];
      const int height = ChatComponent::kRowHeights[i];
      Assets::PrefabRegistry::Register(path, [height](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create("ChatBar", parent);
        auto* w = go->AddComponent<Ui::Widget>();
        w->height = height;
        w->width = 680;
        go->AddComponent<EndlessScrollBar>()->widget = w;
        return go;
      });
      auto asset = std::make_shared<Assets::Asset>();
      asset->kind = Assets::AssetKind::Prefab;
      asset->value = Assets::PrefabAsset{path};
      assets[path] = asset;
    }
    ChatModel& chat = *pool->models->chatModel;
    for (int i = 0; i < kMessages; ++i) {
      Json message = {{"c", 1}, {"a", "p" + std::to_string(i)}, {"b", "message " + std::to_string(i)}};
      chat.Update(message);
    }
    const Prefab::Node description = ChatComponent::Describe();
    Engine::GameObject* go = Prefab::Build::Tree("ChatComponent", description, nullptr);
    view = go->GetComponent<ChatComponent>();
    auto* shared = &assets;
    view->myScroller.Get()->loadTemplate = [shared](const std::string& path, EndlessScrollView::TemplateDone done) {
      auto it = shared->find(path);
      done(it == shared->end() ? nullptr : it->second.get(), nullptr);
    };
    Engine::Player::Step(1.0 / 60.0);  // the view starts: the first rebuild measures every message
  }
  ~ChatView() {
    HotFix::Registry::Instance().ClearAll();
    Engine::Player::ResetEngine();
    for (const char* path : ChatComponent::kRowPaths) Assets::PrefabRegistry::Unregister(path);
  }
};

void BM_RebuildMeasuredList(benchmark::State& state) {
  ChatView b;
  const int first = b.measured;
  b.measured = 0;
  for (auto _ : state) b.view->ShowView({});
  state.counters["ns_per_message"] = benchmark::Counter(
      static_cast<double>(kMessages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["first_measures"] = first;
  state.counters["measures_per_rebuild"] = static_cast<double>(b.measured) / static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(b.view->myScroller.Get()->datas.size());
}
BENCHMARK(BM_RebuildMeasuredList)->Unit(benchmark::kMicrosecond);

// The peer of the same run: the same list emptied, refilled with the same 50 rows and moved to
// its end by hand, without the view. The view's rebuild over this is its own overhead.
void BM_RefillBareList(benchmark::State& state) {
  ChatView b;
  EndlessScrollView* list = b.view->myScroller.Get();
  const ChatChannelVo* channel = b.pool->models->chatModel->GetChannel(1);
  for (auto _ : state) {
    list->Remove();
    for (const auto& message : channel->list)
      list->AddChild(ChatComponent::kRowPaths[message->barType - 1], Payload::Of(message));
    list->MoveToEnd();
  }
  state.counters["ns_per_message"] = benchmark::Counter(
      static_cast<double>(kMessages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefillBareList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Veyrun

