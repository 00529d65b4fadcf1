// The runtime atlas packing a folder: 200 textures of 200 × 200 and 2,000 of mixed sides from 16
// to 256 texels, textures already loaded (packing, texel copy and page upload; no file reads).
// `per_texel` is the time per source texel, to compare across the two folders of one run; the
// rectangles are checked against worked values first. The pages are fresh memory in a real build
// but may be reused between iterations here, so compare the folders on one footing, e.g. with
// GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072 (fresh pages every time).

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/assets/DynamicAtlas.h"
#include "platform/engine/media/TextureRGBA32.h"

namespace {

using namespace Veyrun;

constexpr int32_t kPage = 2048;

struct Folder {
  std::vector<DynamicAtlas::TexturePtr> textures;
  int64_t texels = 0;
};

DynamicAtlas::TexturePtr MakeTexture(int i, uint32_t w, uint32_t h) {
  auto asset = std::make_shared<Assets::Asset>();
  asset->kind = Assets::AssetKind::Texture;
  asset->assetPath = "Assets/icons/t" + std::to_string(i) + ".tex";
  const auto shade = static_cast<char>(i);
  asset->value = Assets::TextureAsset{w, h, std::string(static_cast<size_t>(w) * h * 4, shade), true};
  return asset;
}

// 0: 200 of 200 × 200; 1: 2,000 of sides drawn uniformly from 16 to 256 (fixed seed).
const Folder& FolderOf(int64_t which) {
  static const Folder folders[2] = {[] {
                                      Folder f;
                                      for (int i = 0; i < 200; ++i) f.textures.push_back(MakeTexture(i, 200, 200));
                                      f.texels = 200 * 200 * 200;
                                      return f;
                                    }(),
                                    [] {
                                      Folder f;
                                      std::mt19937 random(93);
                                      std::uniform_int_distribution<uint32_t> side(16, 256);
                                      for (int i = 0; i < 2000; ++i) {
                                        const uint32_t w = side(random), h = side(random);
                                        f.textures.push_back(MakeTexture(i, w, h));
                                        f.texels += static_cast<int64_t>(w) * h;
                                      }
                                      return f;
                                    }()};
  return folders[which];
}

// The uniform folder against the hand-worked table: two pages of 2020 × 2020, 100 textures each,
// texture k at (k % 10 × 202, k % 100 / 10 × 202) on page k / 100.
bool MatchesTheWorkedTable() {
  DynamicAtlas atlas("icons", kPage, kPage, FolderOf(0).textures);
  if (atlas.atlasTex.size() != 2) return false;
  for (size_t p = 0; p < 2; ++p)
    if (atlas.atlasTex[p]->width() != 2020 || atlas.atlasTex[p]->height() != 2020 || atlas.dic[p].size() != 100)
      return false;
  for (int k = 0; k < 200; ++k) {
    auto sprite = atlas.GetRes("t" + std::to_string(k));
    if (!sprite || sprite->page != k / 100 || sprite->rect.x != static_cast<float>(k % 10 * 202) ||
        sprite->rect.y != static_cast<float>(k % 100 / 10 * 202))
      return false;
  }
  return true;
}

void BM_DynamicAtlasPack(benchmark::State& state) {
  static const bool matches = MatchesTheWorkedTable();
  if (!matches) {
    state.SkipWithError("the rectangles differ from the worked table");
    return;
  }
  const Folder& folder = FolderOf(state.range(0));
  size_t pages = 0;
  int64_t pageTexels = 0;
  for (auto _ : state) {
    DynamicAtlas atlas("icons", kPage, kPage, folder.textures);
    pages = atlas.atlasTex.size();
    pageTexels = 0;
    for (const auto& page : atlas.atlasTex) pageTexels += static_cast<int64_t>(page->width()) * page->height();
    benchmark::DoNotOptimize(atlas.atlasTex.back()->texels().data());
  }
  // Rows as tall as their tallest texture leave room on the pages: what is filled, copied and
  // uploaded is the pages' texels, which the mixed folder has about twice its own.
  state.counters["page_texels"] = static_cast<double>(pageTexels);
  state.counters["textures"] = static_cast<double>(folder.textures.size());
  state.counters["texels"] = static_cast<double>(folder.texels);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["per_texel"] = benchmark::Counter(
      static_cast<double>(folder.texels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DynamicAtlasPack)->Arg(0)->Arg(1)->ArgNames({"mixed2000"})->Unit(benchmark::kMillisecond);

}  // namespace
