// The chat message layout on the headless font record: splitting and measuring one message of
// 200 characters and 10 emoji tags (time per message and heap allocations per message), beside
// the toolkit's own width of the same 200 characters without the tags (Label::printedWidth),
// measured in the same run. The ceiling is 100 ns per character plus 300 ns per tag: 23 µs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/prefab/Prefab.h"
#include "models/social/ChatVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "support/CountingNew.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace {

using namespace Veyrun;

constexpr int kEmojiRows = 60;  // about the size of the shipped emoji table
constexpr int kTags = 10;
constexpr int kRunChars = 20;  // 10 runs of 20: 200 characters

std::string Code(int i) { return "[e" + std::to_string(i) + "]"; }

std::shared_ptr<const Ui::Font> FixedFont() {
  return Ui::Font::Parse("veyrun-font 1\nsize 24\nadvance 24\n", "fixed");
}

std::string PlainText() {
  std::string text;
  const char* run = "今天一起打副本吗abcdefghijkl";  // 8 + 12 = 20 characters
  for (int i = 0; i < kTags; ++i) text += run;
  return text;
}

std::string TaggedText() {
  std::string text;
  const char* run = "今天一起打副本吗abcdefghijkl";
  for (int i = 0; i < kTags; ++i) text += run + Code(kEmojiRows - 1 - i * 5);  // late rows: a long search
  return text;
}

struct Setup {
  StaticDataPool tables;
  ChatDescSorter* sorter = nullptr;

  Setup() {
    Engine::Player::ResetEngine();
    Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("BenchScene");
    auto emoji = std::make_shared<StaticBiaoQingPool>();
    for (int i = 0; i < kEmojiRows; ++i)
      emoji->datapool.push_back({.id = i, .chatString = Code(i), .type = 1, .free = true, .icon = "e",
                                 .width = 30, .height = 30});
    tables.staticBiaoQingPool = emoji;
    Engine::GameObject* go = Prefab::Build::Tree("ChatDesc", ChatDescSorter::Describe(), nullptr);
    sorter = go->GetComponent<ChatDescSorter>();
    sorter->tempLabel->trueTypeFont = FixedFont();
  }
  ~Setup() { Engine::Player::ResetEngine(); }
};

void BM_ChatSplitAndMeasure(benchmark::State& state) {
  Setup setup;
  ChatVo vo;
  vo.chanel = 1;
  vo.msg = TaggedText();
  setup.sorter->AddLabels(vo);  // buffers grow once
  uint64_t allocations = 0;
  int objects = 0;
  for (auto _ : state) {
    const uint64_t before = Bench::AllocationCount();
    setup.sorter->AddLabels(vo);
    benchmark::DoNotOptimize(setup.sorter->GetSize());
    allocations += Bench::AllocationCount() - before;
  }
  objects = setup.sorter->containerInside->transform()->childCount();
  state.counters["allocs_per_message"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["objects_created"] = objects;
  state.counters["ns_per_char"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTags * kRunChars,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChatSplitAndMeasure);

// The peer: the toolkit's width of the same characters without the tags, on one label.
void BM_LabelPrintedWidthPlain(benchmark::State& state) {
  Ui::Label label;
  label.fontSize = 24;
  label.trueTypeFont = FixedFont();
  label.overflowMethod = Ui::Label::Overflow::ResizeFreely;
  label.text = PlainText();
  for (auto _ : state) benchmark::DoNotOptimize(label.printedWidth());
  state.counters["ns_per_char"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTags * kRunChars,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LabelPrintedWidthPlain);

}  // namespace

BENCHMARK_MAIN();
