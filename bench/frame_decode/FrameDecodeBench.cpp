// Decoding the binary TCP transport's inbound frames from a stream that arrives in random chunk
// sizes, as a socket delivers it: MB/s through the frame reader, and heap allocations per read
// once the reader is warm (counted by support/CountingNew.cpp).

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/net/FrameReader.h"
#include "support/CountingNew.h"

namespace {

using Veyrun::Net::FrameReader;

// About 4 MiB of frames of `payload` bytes each, with a filler word after every tenth.
std::vector<uint8_t> Stream(std::size_t payload) {
  std::vector<uint8_t> bytes;
  std::mt19937 random(7);
  for (std::size_t n = 0; bytes.size() < (4u << 20); ++n) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(payload >> (8 * i)));
    for (std::size_t i = 0; i < payload; ++i) bytes.push_back(static_cast<uint8_t>('a' + random() % 26));
    if (n % 10 == 9)
      for (int i = 0; i < 4; ++i) bytes.push_back(0xFF);
  }
  return bytes;
}

// Chunk sizes from 1 byte to 64 KiB, as reads of a socket come.
std::vector<std::size_t> Chunks(std::size_t total) {
  std::vector<std::size_t> sizes;
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> size(1, 64 * 1024);
  for (std::size_t used = 0; used < total;) {
    std::size_t s = std::min(size(random), total - used);
    sizes.push_back(s);
    used += s;
  }
  return sizes;
}

void BM_DecodeFrames(benchmark::State& state) {
  const auto payload = static_cast<std::size_t>(state.range(0));
  const std::vector<uint8_t> stream = Stream(payload);
  const std::vector<std::size_t> chunks = Chunks(stream.size());
  FrameReader reader;
  std::size_t frames = 0;
  std::size_t checksum = 0;
  const FrameReader::Sink sink = [&](std::string_view text) {
    ++frames;
    checksum += text.size();
  };
  auto feedAll = [&] {
    std::size_t at = 0;
    for (std::size_t size : chunks) {
      reader.Feed(std::span<const uint8_t>(stream.data() + at, size), sink);
      at += size;
    }
  };
  feedAll();  // warm: the buffer's pages are touched once
  uint64_t allocations = 0;
  std::size_t reads = 0;
  for (auto _ : state) {
    uint64_t before = Veyrun::Bench::AllocationCount();
    feedAll();
    allocations += Veyrun::Bench::AllocationCount() - before;
    reads += chunks.size();
    benchmark::DoNotOptimize(checksum);
  }
  if (!reader.error().empty()) state.SkipWithError(reader.error().c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs/read"] = reads ? static_cast<double>(allocations) / static_cast<double>(reads) : 0.0;
}
BENCHMARK(BM_DecodeFrames)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
