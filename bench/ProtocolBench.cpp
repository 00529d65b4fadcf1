// Costs of the logic-server protocol on the client: dispatching a burst of inbound messages
// (parse, response table, model step, event) while the socket's thread keeps appending, and
// building a request (envelope, signature, own keys, text). The peer of the inbound side is the
// fast parser's own DOM parse of the same texts (BM_ParseMessagesDom).

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "base/EventCenter.h"
#include "base/JsonMessage.h"
#include "base/OutsideJson.h"
#include "core/DataPool.h"
#include "core/packets/AccountPackets.h"
#include "core/packets/CompetitivePackets.h"
#include "core/packets/PacketDescription.h"

#include <memory>
#include "models/ModelFactory.h"

namespace {

using namespace Veyrun;

benchmark::Counter PerItem(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

DataPool& Pool() {
  // Kept for the run, as the pool is.
  static InstallScope modelLayer = Models::Install();
  static DataPool* pool = new DataPool();
  return *pool;
}

// A whole role message: the role record refuses one without its keys.
constexpr const char* kRoleInfo =
    R"({"pd":1001,"a":3,"b":"r100","c":"Hero","e":40,"f":500,"g":5000000000,"h":7,"i":1234567890123,"j":20,)"
    R"("k":9,"m":[101,102],"o":8,"t":11,"u":12,"v":13,"w":"10.0.0.1","x":1700000000000,"a1":4,"a2":2,)"
    R"("a3":1690000000000,"a5":1,"a6":0,"a7":15,"a8":16,"z":99,"platUserName":"plat-7","jjJifen":1000,"jjcTime":5,)"
    R"("buyJjcTimes":1,"rongyu":44,"youqingdian":45,"ronglian":46,"jiban":47,"xuejing":19,"totalRmb":648,)"
    R"("tzSuiPian":29,"shenqiSuiPian":32})";

// A login's usual mix of messages.
const std::vector<std::string>& Mix() {
  static const std::vector<std::string> mix = {
      kRoleInfo,
      R"({"pd":1004,"a":2,"b":10,"c":"done","d":31})",
      R"({"pd":1114,"a":17})",
      R"({"pd":1500,"list":[{"id":1,"n":"a"},{"id":2,"n":"b"},{"id":3,"n":"c"}]})",
  };
  return mix;
}

// A listener on each code of the mix, counting the events raised.
void CountEvents(int64_t& dispatched) {
  EventCenter& bus = EventCenter::instance();
  bus.Clear();
  for (int32_t code : {1001, 1004, 1114, 1500})
    bus.AddListener(
        code, CallBackFunctionWithObject::Named(nullptr, "count", [&dispatched](const Payload&) { ++dispatched; }));
}

// 1000 messages of a login's usual mix, appended by a producer thread as the frames run.
void BM_InboundBurst(benchmark::State& state) {
  DataPool& pool = Pool();
  EventCenter& bus = EventCenter::instance();
  int64_t dispatched = 0;
  CountEvents(dispatched);
  const std::vector<std::string>& mix = Mix();
  constexpr int kBurst = 1000;
  for (auto _ : state) {
    std::atomic<bool> appended{false};
    std::thread producer([&] {
      for (int i = 0; i < kBurst; ++i) pool.AddServerData(mix[i % mix.size()]);
      appended = true;
    });
    // Frames while the producer appends, then one for what arrived after the last of them.
    while (!appended) pool.Update();
    producer.join();
    pool.Update();
  }
  state.counters["per_message"] = PerItem(kBurst);
  const std::string shortfall = "only " + std::to_string(dispatched) + " of the messages were dispatched";
  if (dispatched != static_cast<int64_t>(state.iterations()) * kBurst) state.SkipWithError(shortfall.c_str());
  bus.Clear();
}
BENCHMARK(BM_InboundBurst)->Unit(benchmark::kMicrosecond);

// The mix dispatched on the main thread alone (parse, response table, model step, event), so
// that a run's instruction count does not depend on how the threads interleave.
void BM_DispatchMessages(benchmark::State& state) {
  DataPool& pool = Pool();
  int64_t dispatched = 0;
  CountEvents(dispatched);
  const std::vector<std::string>& mix = Mix();
  for (auto _ : state)
    for (const std::string& text : mix) pool.UpdateModels(text);
  state.counters["per_message"] = PerItem(static_cast<double>(mix.size()));
  if (dispatched != static_cast<int64_t>(state.iterations() * mix.size()))
    state.SkipWithError("a message of the mix raised no event");
  EventCenter::instance().Clear();
}
BENCHMARK(BM_DispatchMessages);

// Parsing the same texts alone, as the connection's thread does.
void BM_ParseMessagesFast(benchmark::State& state) {
  const std::vector<std::string>& mix = Mix();
  for (auto _ : state)
    for (const std::string& text : mix) benchmark::DoNotOptimize(JsonMessage::Parse(text));
  state.counters["per_message"] = PerItem(static_cast<double>(mix.size()));
}
BENCHMARK(BM_ParseMessagesFast);

// The peer: the fast parser's DOM parse of the same texts, its parser reused.
void BM_ParseMessagesDom(benchmark::State& state) {
  const std::vector<std::string>& mix = Mix();
  std::vector<simdjson::padded_string> texts;
  for (const std::string& text : mix) texts.emplace_back(text);
  simdjson::dom::parser parser;
  for (auto _ : state)
    for (const simdjson::padded_string& text : texts) {
      auto root = parser.parse(text);
      benchmark::DoNotOptimize(root);
    }
  state.counters["per_message"] = PerItem(static_cast<double>(mix.size()));
}
BENCHMARK(BM_ParseMessagesDom);

// The tree parse of the same texts, what the main thread paid before.
void BM_ParseMessages(benchmark::State& state) {
  const std::vector<std::string>& mix = Mix();
  for (auto _ : state)
    for (const std::string& text : mix) {
      Json message = ParseOutsideJson(text);
      benchmark::DoNotOptimize(message);
    }
  state.counters["per_message"] = PerItem(static_cast<double>(mix.size()));
}
BENCHMARK(BM_ParseMessages);

// A ranking answer of `rows` rows (response 1041), as the server sends it.
std::string Ranking(int rows) {
  Json list = Json::array();
  for (int i = 0; i < rows; ++i)
    list.push_back({{"a", i + 1},
                    {"b", 100 + i % 3},
                    {"k", "r" + std::to_string(i)},
                    {"c", (i % 2 ? "玩家" : "player") + std::to_string(i * 7919 % rows)},
                    {"d", i % 150 + 1},
                    {"e", int64_t{5'000'000'000} - i},
                    {"f", 90'000 - i},
                    {"j", int64_t{0}}});
  Json me = {{"a", 17}, {"b", 101}, {"k", "r16"}, {"c", "me"}, {"d", 80}, {"e", 12}, {"f", 3}};
  return Json{{"pd", 1041}, {"rankType", 1}, {"meRank", me}, {"roleList", list}}.dump();
}

// The ranking's answer on the main thread: its model step and its event, from the parsed message.
void BM_RankingDispatch(benchmark::State& state) {
  DataPool& pool = Pool();
  const JsonMessagePtr message = JsonMessage::Parse(Ranking(static_cast<int>(state.range(0))));
  for (auto _ : state) pool.DispatchMessage(message);
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RankingDispatch)->Arg(10'000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond);

// Its parse, on the connection's thread.
void BM_RankingParseFast(benchmark::State& state) {
  const std::string text = Ranking(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonMessage::Parse(text));
}
BENCHMARK(BM_RankingParseFast)->Arg(10'000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond);

// The tree parse of the same text, which the main thread paid before.
void BM_RankingParseTree(benchmark::State& state) {
  const std::string text = Ranking(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParseOutsideJson(text));
}
BENCHMARK(BM_RankingParseTree)->Arg(10'000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond);

// The peer: the fast parser's DOM parse of the same text.
void BM_RankingParseDom(benchmark::State& state) {
  const simdjson::padded_string text(Ranking(static_cast<int>(state.range(0))));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto root = parser.parse(text);
    benchmark::DoNotOptimize(root);
  }
}
BENCHMARK(BM_RankingParseDom)->Arg(10'000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond);

// One message of each response that carries a long list, at 100,000 elements: the tower's floors
// (1008), the recruitment pools (1035), the abyss's heroes (1209) and group members (1210), the
// pass's tasks (1225). Goal: none takes more than one 16 ms frame of the main thread.
std::string LongList(int32_t code, int n) {
  Json list = Json::array();
  const Json clear = {{"a", "name"}, {"b", 101}, {"c", 30}, {"d", 5000}, {"e", {1, 2, 3}}, {"f", {101, 102, 103}},
                      {"g", {7}}};
  for (int i = 0; i < n; ++i) {
    switch (code) {
      case 1008: list.push_back({{"a", i + 1}, {"b", clear}, {"c", clear}}); break;
      case 1035: list.push_back({{"a", i + 1}, {"b", 3}, {"c", 10}, {"d", 1}, {"e", 2}, {"g", 0}}); break;
      case 1209: list.push_back({{"a", 1000 + i}, {"b", 5000}, {"c", 20}}); break;
      case 1210:
        list.push_back(
            {{"a", "member"}, {"b", 60}, {"c", "r" + std::to_string(i)}, {"d", 101}, {"e", 3}, {"f", 9000}, {"g", 17}});
        break;
      default:
        list.push_back({{"id", i + 1}, {"num", 3}, {"param", 10}, {"hadGetReward", false}});
        break;
    }
  }
  switch (code) {
    case 1008:
      return Json{{"pd", code}, {"a", 1}, {"b", 0}, {"d", 3}, {"e", 1.5}, {"f", 2.5}, {"g", 0.5}, {"h", 0},
                  {"i", 0}, {"j", 0}, {"c", list}}
          .dump();
    case 1035: return Json{{"pd", code}, {"a", list}}.dump();
    case 1209:
      return Json{{"pd", code}, {"a", 1}, {"l", 2}, {"b", 3}, {"c", 4}, {"d", 5}, {"e", 6}, {"f", 7}, {"g", 8},
                  {"h", ""}, {"j", "best"}, {"k", "r1"}, {"i", list}}
          .dump();
    case 1210: return Json{{"pd", code}, {"a", 1}, {"b", 2}, {"c", list}}.dump();
    default:
      return Json{{"pd", code}, {"a", 1}, {"b", 2}, {"c", {1}}, {"d", {2}}, {"e", false}, {"als", list}}.dump();
  }
}

// The message's steps and event on the main thread, from the parsed message; each iteration on
// the models of a fresh login, as a list this long arrives once.
void BM_LongListDispatch(benchmark::State& state) {
  DataPool& pool = Pool();
  const auto code = static_cast<int32_t>(state.range(0));
  const JsonMessagePtr message = JsonMessage::Parse(LongList(code, static_cast<int>(state.range(1))));
  for (auto _ : state) {
    state.PauseTiming();
    pool.Init();
    state.ResumeTiming();
    pool.DispatchMessage(message);
  }
}
BENCHMARK(BM_LongListDispatch)
    ->ArgsProduct({{1008, 1035, 1209, 1210, 1225}, {100'000}})
    ->ArgNames({"code", "elements"})
    ->Unit(benchmark::kMillisecond);

// Its parse, on the connection's thread.
void BM_LongListParse(benchmark::State& state) {
  const std::string text = LongList(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonMessage::Parse(text));
}
BENCHMARK(BM_LongListParse)
    ->ArgsProduct({{1008, 1035, 1209, 1210, 1225}, {100'000}})
    ->ArgNames({"code", "elements"})
    ->Unit(benchmark::kMillisecond);

void BM_RequestSmall(benchmark::State& state) {
  Pool();
  for (auto _ : state) {
    FriendPacket pkt;
    pkt.operate = FriendPacket::GET_ALL_DATA;
    std::string text = pkt.GetData().dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_RequestSmall);

// Twenty own values: a contest bet with twenty stakes.
void BM_RequestTwentyElements(benchmark::State& state) {
  Pool();
  for (auto _ : state) {
    WeiMianZhanBiWuPacket pkt;
    pkt.operate = WeiMianZhanBiWuPacket::XIAZHU;
    pkt.roleId = "role-000123";
    pkt.ya64.assign(20, 500);
    std::string text = pkt.GetData().dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_RequestTwentyElements);

}  // namespace

namespace {

// Every request class built with its defaults and written as text.
void BM_EveryRequestClass(benchmark::State& state) {
  Pool();
  auto all = Packets::Catalogue::All();
  std::vector<std::unique_ptr<BasePacket>> packets;
  for (const Packets::Description* d : all) packets.push_back(d->create());
  for (auto _ : state) {
    for (auto& pkt : packets) {
      std::string text = pkt->GetData().dump();
      benchmark::DoNotOptimize(text);
    }
  }
  state.counters["per_packet"] = PerItem(static_cast<double>(packets.size()));
}
BENCHMARK(BM_EveryRequestClass);

// The same keys as WeiMianZhanBiWuPacket, written by hand: the yardstick of the described writer.
Json HandWritten(WeiMianZhanBiWuPacket& pkt) {
  Json data = pkt.BasePacket::GetData();
  data["operate"] = pkt.operate;
  data["rank"] = pkt.rank;
  data["rmb"] = pkt.rmb;
  data["roleId"] = pkt.roleId;
  data["index"] = pkt.index;
  data["ya64"] = pkt.ya64;
  return data;
}

void BM_DescribedWriter(benchmark::State& state) {
  Pool();
  const bool described = state.range(0) == 1;
  WeiMianZhanBiWuPacket pkt;
  pkt.roleId = "role-000123";
  pkt.ya64.assign(20, 500);
  for (auto _ : state) {
    std::string text = (described ? pkt.GetData() : HandWritten(pkt)).dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DescribedWriter)->ArgName("described")->Arg(0)->Arg(1);

}  // namespace
