// A whole friend list (response 1026 with 100,000 roles and friends) and a whole mailbox
// (response 1050 with 30,000 mails) applied to fresh models, with the window closed and with it
// open on that list: there the time runs until the list has laid out its first rows, its row
// templates loading through the asset manager as on a phone. The parse of the same message in
// the same run is the peer to read the time against: what the client pays for the message anyway.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/Json.h"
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

// The list has laid out: every template in and its first rows built.
bool LaidOut(const EndlessScrollView& list) {
  if (list.bars.empty()) return false;
  for (const auto& record : list.datas)
    if (!record->barObj) return false;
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
void Dispatch(Model& model, int32_t code, const JsonPtr& message) {
  model.Update(*message);
  EventCenter::instance().CallEvent(code, Payload(message));
}

void BM_FriendListParse(benchmark::State& state) {
  const std::string text = FriendList(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FriendListParse)->Arg(100'000)->ArgNames({"friends"})->Unit(benchmark::kMillisecond);

// The message applied to a fresh model each iteration, then frames until the open screen's list
// (if any) is laid out.
template <class Model>
void ApplyFresh(benchmark::State& state, Bench::MainScreenWorld& world, std::shared_ptr<Model> ModelSet::*model,
                int32_t code, const JsonPtr& message, const EndlessScrollView* list) {
  for (auto _ : state) {
    state.PauseTiming();
    world.pool->models.get()->*model = std::make_shared<Model>();
    state.ResumeTiming();
    Dispatch(*(world.pool->models.get()->*model), code, message);
    if (list && !Settle(world, *list)) return state.SkipWithError("the list never laid out");
  }
  if (list) state.counters["rows"] = static_cast<double>(list->datas.size());
}

// range(1): the friends window open on its list page.
void BM_FriendListApplied(benchmark::State& state) {
  Bench::MainScreenWorld world("friends", {FriendListCell::kPrefabPath}, Bench::PortraitFiles(kHeroIcons));
  if (!world.error().empty()) return state.SkipWithError(world.error().c_str());
  Bench::FillFaceTables(*world.tables, kHeroIcons);
  const auto message = std::make_shared<const Json>(FriendList(static_cast<int>(state.range(0))));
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

// range(1): the mailbox open.
void BM_MailboxApplied(benchmark::State& state) {
  Bench::MainScreenWorld world("mail", {EmailCell::kPrefabPath});
  if (!world.error().empty()) return state.SkipWithError(world.error().c_str());
  const auto message = std::make_shared<const Json>(Mailbox(static_cast<int>(state.range(0))));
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
