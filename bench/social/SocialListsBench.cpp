// A whole friend list (response 1026 with 100,000 roles and friends) and a whole mailbox
// (response 1050 with 30,000 mails) applied to fresh models, with the window closed and with it
// open on that list: there the time runs until the list has laid out its first rows, its row
// templates loading through the asset manager as on a phone. That is the main thread's share:
// the message's parse (…Message) runs on the connection's own thread. Peers in the same run: the
// tree parse of the same text (…Parse, what the client paid on the main thread before), and the
// fast parser's on-demand reading of the same text into plain records, sorted as the friend list
// sorts them (…OnDemand): about the least any reader of this text can pay.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "base/JsonMessage.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/social/EmailModel.h"
#include "models/social/FriendModel.h"
#include "platform/engine/objects/GameObject.h"
#include "support/MainScreenWorld.h"
#include "tables/StaticDataPool.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/FriendListCell.h"
#include "ui/main/friends/FriendListPanel.h"
#include "ui/main/mail/EmailCell.h"
#include "ui/main/mail/EmailPanel.h"

namespace Veyrun {
namespace {

constexpr int kHeroIcons = 3;
// Frames the list may take to lay out; past them it is stuck, not slow.
constexpr int kMaxFrames = 600;

// Roles "r0" … in one message, every one a friend; names in no order, a third online.
Json FriendList(int n) {
  Json roles = Json::array();
  Json ids = Json::array();
  for (int i = 0; i < n; ++i) {
    const std::string id = "r" + std::to_string(i);
    roles.push_back({{"a", 100 + i % kHeroIcons},
                     {"b", id},
                     {"c", (i % 2 ? "玩家" : "player") + std::to_string((i * 7919) % n)},
                     {"d", i % 150 + 1},
                     {"e", 0},
                     {"f", i % 3 == 0 ? 1 : 0}});
    ids.push_back(id);
  }
  return {{"pd", 1026},
          {"operate", 1},
          {"zengsongTime", 0},
          {"lingquTime", 0},
          {"qiecuoTime", 0},
          {"roleList", roles},
          {"friends", ids},
          {"zengsongs", Json::array()},
          {"lingqus", Json::array()},
          {"applyIds", Json::array()},
          {"applyTimes", Json::array()},
          {"blackList", Json::array()}};
}

// Mails 1 … n without attachments, a tenth of them special letters, half of them read.
Json Mailbox(int n) {
  Json mails = Json::array();
  for (int i = 1; i <= n; ++i)
    mails.push_back({{"a", i},
                     {"b", i % 10 == 0 ? 3 : 1},
                     {"c", "邮件" + std::to_string(i)},
                     {"d", "正文"},
                     {"e", ""},
                     {"f", int64_t{1'700'000'000'000} + (i * 7919) % n * 1000},
                     {"g", false},
                     {"h", "系统"},
                     {"i", i % 2 == 0}});
  return {{"pd", 1050}, {"operate", 1}, {"emails", mails}};
}

// The list has laid out: its templates in (no row is built before) and its first rows built,
// each showing its record.
bool LaidOut(const EndlessScrollView& list) {
  if (list.bars.empty()) return false;
  for (const auto& bar : list.bars)
    if (!bar || !bar->vo) return false;
  return true;
}

// Frames until the list is laid out; false when it never is.
bool Settle(Bench::MainScreenWorld& world, const EndlessScrollView& list) {
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (LaidOut(list)) return true;
    world.Frame();
  }
  return LaidOut(list);
}

// The model's steps and the event of the message, as the inbound dispatch runs them.
template <class Model>
void Dispatch(Model& model, int32_t code, const JsonMessagePtr& message) {
  model.Update(message->View());
  EventCenter::instance().CallEvent(code, Payload(message));
}

void BM_FriendListParse(benchmark::State& state) {
  const std::string text = FriendList(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FriendListParse)->Arg(100'000)->ArgNames({"friends"})->Unit(benchmark::kMillisecond);

// The client's parse of the text, on the connection's thread.
void BM_FriendListMessage(benchmark::State& state) {
  const std::string text = FriendList(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) benchmark::DoNotOptimize(JsonMessage::Parse(text));
}
BENCHMARK(BM_FriendListMessage)->Arg(100'000)->ArgNames({"friends"})->Unit(benchmark::kMillisecond);

struct PlainFriend {
  int64_t templateId = 0;
  std::string_view roleId;
  std::string_view name;
  int64_t level = 0;
  int64_t title = 0;
  bool online = false;
};

// The peer: the same text read on demand into plain records, its friends sorted online first,
// then by name.
void BM_FriendListOnDemand(benchmark::State& state) {
  const simdjson::padded_string text(FriendList(static_cast<int>(state.range(0))).dump());
  simdjson::ondemand::parser parser;
  size_t friends = 0;
  for (auto _ : state) {
    std::vector<PlainFriend> roles;
    std::vector<std::string_view> ids;
    simdjson::ondemand::document doc = parser.iterate(text);
    for (auto field : doc.get_object()) {
      const std::string_view key = field.unescaped_key();
      if (key == "roleList") {
        for (simdjson::ondemand::object role : field.value().get_array()) {
          PlainFriend& vo = roles.emplace_back();
          for (auto member : role) {
            const std::string_view k = member.unescaped_key();
            if (k == "a") vo.templateId = member.value().get_int64();
            else if (k == "b") vo.roleId = member.value().get_string();
            else if (k == "c") vo.name = member.value().get_string();
            else if (k == "d") vo.level = member.value().get_int64();
            else if (k == "e") vo.title = member.value().get_int64();
            else if (k == "f") vo.online = member.value().get_int64() == 1;
          }
        }
      } else if (key == "friends") {
        for (std::string_view id : field.value().get_array()) ids.push_back(id);
      }
    }
    std::vector<const PlainFriend*> order;
    order.reserve(roles.size());
    for (const PlainFriend& vo : roles) order.push_back(&vo);
    std::sort(order.begin(), order.end(), [](const PlainFriend* a, const PlainFriend* b) {
      return a->online != b->online ? a->online : a->name < b->name;
    });
    friends = ids.size();
    benchmark::DoNotOptimize(order.data());
  }
  state.counters["friends"] = static_cast<double>(friends);
}
BENCHMARK(BM_FriendListOnDemand)->Arg(100'000)->ArgNames({"friends"})->Unit(benchmark::kMillisecond);

// The message applied to a fresh model each iteration, then frames until the open screen's list
// (if any) is laid out.
template <class Model>
void ApplyFresh(benchmark::State& state, Bench::MainScreenWorld& world, std::shared_ptr<Model> ModelSet::*model,
                int32_t code, const JsonMessagePtr& message, const EndlessScrollView* list) {
  for (auto _ : state) {
    state.PauseTiming();
    world.pool->models.get()->*model = std::make_shared<Model>();
    state.ResumeTiming();
    Dispatch(*(world.pool->models.get()->*model), code, message);
    if (list && !Settle(world, *list)) return state.SkipWithError("the list never laid out");
  }
  if (list) {
    state.counters["rows"] = static_cast<double>(list->datas.size());
    state.counters["built"] = static_cast<double>(list->bars.size());
  }
}

// range(1): the friends window open on its list page.
void BM_FriendListApplied(benchmark::State& state) {
  Bench::MainScreenWorld world("friends", {FriendListCell::kPrefabPath}, Bench::PortraitFiles(kHeroIcons));
  if (!world.error().empty()) return state.SkipWithError(world.error().c_str());
  Bench::FillFaceTables(*world.tables, kHeroIcons);
  const JsonMessagePtr message = JsonMessage::Parse(FriendList(static_cast<int>(state.range(0))).dump());
  FriendListPanel* page = nullptr;
  if (state.range(1) != 0) {
    page =
        Prefab::Build::Tree("FriendListPanel", FriendListPanel::Describe(), nullptr)->GetComponent<FriendListPanel>();
    world.Frame();
    page->Init();
  }
  ApplyFresh(state, world, &ModelSet::friendModel, Opcodes::RESPONSE_FRIEND_IFNO, message,
             page ? page->scrollView.Get() : nullptr);
  state.counters["friends"] = static_cast<double>(world.pool->models->friendModel->friends.size());
}
BENCHMARK(BM_FriendListApplied)
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->ArgNames({"friends", "open"})
    ->Unit(benchmark::kMillisecond);

void BM_MailboxParse(benchmark::State& state) {
  const std::string text = Mailbox(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_MailboxParse)->Arg(30'000)->ArgNames({"mails"})->Unit(benchmark::kMillisecond);

void BM_MailboxMessage(benchmark::State& state) {
  const std::string text = Mailbox(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) benchmark::DoNotOptimize(JsonMessage::Parse(text));
}
BENCHMARK(BM_MailboxMessage)->Arg(30'000)->ArgNames({"mails"})->Unit(benchmark::kMillisecond);

struct PlainMail {
  int64_t id = 0;
  int64_t type = 0;
  std::string_view title;
  std::string_view body;
  std::string_view reward;
  int64_t time = 0;
  bool taken = false;
  std::string_view sender;
  bool read = false;
};

// The peer: the same text read on demand into plain records.
void BM_MailboxOnDemand(benchmark::State& state) {
  const simdjson::padded_string text(Mailbox(static_cast<int>(state.range(0))).dump());
  simdjson::ondemand::parser parser;
  size_t mails = 0;
  for (auto _ : state) {
    std::vector<PlainMail> cells;
    simdjson::ondemand::document doc = parser.iterate(text);
    for (simdjson::ondemand::object mail : doc["emails"].get_array()) {
      PlainMail& vo = cells.emplace_back();
      for (auto member : mail) {
        const std::string_view k = member.unescaped_key();
        if (k == "a") vo.id = member.value().get_int64();
        else if (k == "b") vo.type = member.value().get_int64();
        else if (k == "c") vo.title = member.value().get_string();
        else if (k == "d") vo.body = member.value().get_string();
        else if (k == "e") vo.reward = member.value().get_string();
        else if (k == "f") vo.time = member.value().get_int64();
        else if (k == "g") vo.taken = member.value().get_bool();
        else if (k == "h") vo.sender = member.value().get_string();
        else if (k == "i") vo.read = member.value().get_bool();
      }
    }
    mails = cells.size();
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["mails"] = static_cast<double>(mails);
}
BENCHMARK(BM_MailboxOnDemand)->Arg(30'000)->ArgNames({"mails"})->Unit(benchmark::kMillisecond);

// range(1): the mailbox open.
void BM_MailboxApplied(benchmark::State& state) {
  Bench::MainScreenWorld world("mail", {EmailCell::kPrefabPath});
  if (!world.error().empty()) return state.SkipWithError(world.error().c_str());
  const JsonMessagePtr message = JsonMessage::Parse(Mailbox(static_cast<int>(state.range(0))).dump());
  EmailPanel* box = nullptr;
  if (state.range(1) != 0) {
    box = Prefab::Build::Tree("EmailPanel", EmailPanel::Describe(), nullptr)->GetComponent<EmailPanel>();
    world.Frame();
  }
  ApplyFresh(state, world, &ModelSet::emailModel, Opcodes::RESPONSE_EMAIL, message,
             box ? box->scrollView.Get() : nullptr);
  state.counters["mails"] = static_cast<double>(world.pool->models->emailModel->cells.size());
}
BENCHMARK(BM_MailboxApplied)
    ->Args({30'000, 0})
    ->Args({30'000, 1})
    ->ArgNames({"mails", "open"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Veyrun

BENCHMARK_MAIN();
