// The chat view with its real rows: the four row templates, each row's message layout and the
// sender's portrait load through the asset manager as on a phone, and every message is measured
// by the real layout. Messages arrive as the logic server's text through the inbound queue.
//
// A burst of 10,000 lines with the window open, from the frame they arrive in until every load
// is back, beside the same burst with the window closed in the same run: time, and the heap
// held at the peak and after, above where the burst started (support/CountingNew.cpp). And a
// frame of 50 messages in a window that is already showing, beside the same with it closed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/DataPool.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/BenchPackages.h"
#include "support/CountingNew.h"
#include "support/MainScreenWorld.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun {
namespace {

constexpr int kEmoji = 8;
constexpr int kHeroIcons = 3;
constexpr const char* kOwnName = "我";
// Frames a burst may take to settle; past them it is stuck, not slow.
constexpr int kMaxFrames = 600;

void FillTables(StaticDataPool& tables) {
  auto emoji = std::make_shared<StaticBiaoQingPool>();
  for (int i = 0; i < kEmoji; ++i)
    emoji->datapool.push_back({.id = i,
                               .chatString = "[e" + std::to_string(i) + "]",
                               .type = 1,
                               .free = true,
                               .icon = "e" + std::to_string(i),
                               .width = 30,
                               .height = 30});
  tables.staticBiaoQingPool = emoji;
  Bench::FillFaceTables(tables, kHeroIcons);
}

std::vector<std::string> Prefabs() {
  std::vector<std::string> paths(std::begin(ChatBar::kPrefabPaths), std::end(ChatBar::kPrefabPaths));
  paths.push_back(ChatDescSorter::kPrefabPath);
  return paths;
}

std::vector<Assets::BundleEntry> Files() {
  std::vector<Assets::BundleEntry> files = Bench::PortraitFiles(kHeroIcons);
  for (int i = 0; i < kEmoji; ++i) {
    using namespace Prefab;
    const std::string path = std::string(ChatDescSorter::kEmojiPath) + "e" + std::to_string(i);
    Register(path, Node("emoji").Add(Widget().Size(30, 30)));
    files.push_back(Bench::PrefabEntry(path));
  }
  return files;
}

// World-channel lines of one to four text lines, some with emoji, from a few senders (every
// seventh the player's own).
std::vector<std::string> Lines(int n, int first) {
  static const char* texts[] = {"今天一起打副本吗", "ok[e1]", "来了来了[e3][e4]这次一定能过",
                                "有人组队吗？差一个治疗，等级不限，速来[e2]",
                                "哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈"};
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int i = first; i < first + n; ++i) {
    const std::string sender = i % 7 == 0 ? std::string(kOwnName) : "p" + std::to_string(i % 13);
    Json line = {{"pd", 1005}, {"c", 1}, {"a", sender}, {"b", std::string(texts[i % 5]) + std::to_string(i)}};
    line.update({{"d", 0}, {"e", i}, {"f", 0}, {"g", 100 + i % kHeroIcons}, {"h", nullptr}});
    line.update({{"i", "r" + std::to_string(i % 13)}, {"j", i % 150 + 1}});
    lines.push_back(line.dump());
  }
  return lines;
}

struct ChatWorld {
  Bench::MainScreenWorld world{"chat", Prefabs(), Files()};
  ChatComponent* view = nullptr;

  explicit ChatWorld(bool open) {
    if (!world.error().empty()) return;
    FillTables(*world.tables);
    world.pool->models->roleVo->roleName = kOwnName;
    if (open) {
      view = Prefab::Build::Tree("ChatComponent", ChatComponent::Describe(), nullptr)->GetComponent<ChatComponent>();
    }
    Burst(Lines(50, 0));  // the window starts on a full channel with its templates in
  }

  // Frames from the one the lines arrive in until the list is laid out and every load is back.
  bool Burst(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) world.pool->AddServerData(line);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      world.Frame();
      if (Settled()) return true;
    }
    return false;
  }
  bool Settled() const {
    if (world.assets->loadingCount != 0) return false;
    if (!view) return true;
    const EndlessScrollView& list = *view->myScroller.Get();
    if (list.bars.empty()) return false;
    for (const auto& record : list.datas)
      if (!record->barObj) return false;
    return true;
  }
};

// range(1): the window open.
void BM_ChatBurst(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  ChatWorld chat(state.range(1) != 0);
  if (!chat.world.error().empty()) return state.SkipWithError(chat.world.error().c_str());
  int64_t peak = 0;
  int64_t held = 0;
  int burst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = Lines(lines, 1000 + lines * burst++);
    const int64_t before = Bench::LiveBytes();
    Bench::ResetPeakBytes();
    state.ResumeTiming();
    if (!chat.Burst(texts)) return state.SkipWithError("the burst never settled");
    state.PauseTiming();
    peak = std::max(peak, Bench::PeakBytes() - before);
    held = std::max(held, Bench::LiveBytes() - before);
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["held_MB"] = static_cast<double>(held) / 1e6;
  if (chat.view) state.counters["rows"] = static_cast<double>(chat.view->myScroller.Get()->datas.size());
}
BENCHMARK(BM_ChatBurst)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({50, 0})
    ->Args({50, 1})
    ->ArgNames({"lines", "open"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Veyrun
