/*
 * Keeps the books of the test's logic server and holds its ready-made scripts, while the I/O side
 * behind impl_ does the networking. That side reports through Opened, Arrived, Pinged and
 * Finished, which change the records under mutex_, raise version_ and wake the waiters. Tests read
 * the same records through getters that take the same lock, and WaitFor uses version_ to notice
 * news.
 */
#include "support/ScriptedLogicServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "support/ServerFailure.h"
#include "support/WholeRoleInfo.h"

namespace Veyrun::Testing {

ScriptedLogicServer::Script ScriptedLogicServer::Echo() {
  return [](int, const std::string& text) { return Reply{{text}}; };
}

ScriptedLogicServer::Script ScriptedLogicServer::LoginRoad() {
  return LoginRoad({R"({"pd":1000,"a":true,"roleName":"R"})", kWholeRoleInfo}, {});
}

ScriptedLogicServer::Script ScriptedLogicServer::LoginRoad(std::vector<std::string> login,
                                                           std::vector<std::string> world) {
  return [login = std::move(login), world = std::move(world)](int, const std::string& text) {
    Reply reply;
    // A message without a pktId reads as -99, so it is not taken for the login request, whose id
    // is 0.
    const int pktId = Json::parse(text, nullptr, false).value("pktId", -99);
    if (pktId == 0) {
      reply.texts = {R"({"pd":1006,"a":1700000000000,"b":"KEY"})"};
      reply.texts.insert(reply.texts.end(), login.begin(), login.end());
    }
    if (pktId == Opcodes::REQUEST_LOGIN_WORLD) {
      reply.texts = world;
      reply.texts.emplace_back(R"({"pd":1139})");
    }
    return reply;
  };
}

ScriptedLogicServer::ScriptedLogicServer() : ScriptedLogicServer(Options{}) {}

ScriptedLogicServer::ScriptedLogicServer(Options options, Script script) : script_(std::move(script)) {
  // The script is already in place here, since a client's text may arrive as soon as the server
  // listens.
  std::string failure = Listen(options);
  if (!failure.empty()) VEYRUN_SERVER_FAILURE() << failure;
}

ScriptedLogicServer::~ScriptedLogicServer() { Stop(); }

// Resetting an empty pointer does nothing, so the destructor may follow an explicit Stop(). The
// records stay, so what arrived can still be read afterwards.
void ScriptedLogicServer::Stop() { impl_.reset(); }

void ScriptedLogicServer::SetScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

std::vector<std::string> ScriptedLogicServer::Received(int connection) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& [from, text] : received_) {
    if (connection == -1 || from == connection) texts.push_back(text);
  }
  return texts;
}

int ScriptedLogicServer::Connections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(records_.size());
}

bool ScriptedLogicServer::Ended(int connection) const {
  std::lock_guard lock(mutex_);
  // A number not handed out yet reads as "not ended", so a test may ask before the client has
  // connected.
  return connection >= 0 && connection < static_cast<int>(records_.size()) && records_[connection].ended;
}

int ScriptedLogicServer::Pings(int connection) const {
  std::lock_guard lock(mutex_);
  return connection >= 0 && connection < static_cast<int>(records_.size()) ? records_[connection].pings : 0;
}

std::optional<int> ScriptedLogicServer::CloseCode(int connection) const {
  std::lock_guard lock(mutex_);
  if (connection < 0 || connection >= static_cast<int>(records_.size())) return std::nullopt;
  return records_[connection].closeCode;
}

bool ScriptedLogicServer::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const {
  // Also wakes now and then, so a predicate on state outside the server works too.
  constexpr std::chrono::milliseconds kPoll{20};
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    uint64_t seen;
    {
      std::lock_guard lock(mutex_);
      // The version is noted before the predicate runs, so news that comes during the predicate
      // ends the wait below at once. The lock is released in between because predicates call
      // getters such as Received(), which lock mutex_ themselves.
      seen = version_;
    }
    if (predicate()) return true;
    auto now = std::chrono::steady_clock::now();
    // Tested after the predicate, so even a zero timeout evaluates it once.
    if (now >= deadline) return false;
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, std::min(deadline, now + kPoll), [&] { return version_ != seen; });
  }
}

bool ScriptedLogicServer::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
  return WaitFor([&] { return Received().size() >= count; }, timeout);
}

bool ScriptedLogicServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
  return WaitFor([&] { return Connections() >= count; }, timeout);
}

int ScriptedLogicServer::Opened() {
  std::lock_guard lock(mutex_);
  records_.emplace_back();
  ++version_;
  changed_.notify_all();
  // The number is the record's index: the first connection gets 0. Records are not removed, so a
  // number stays valid after its connection ends.
  return static_cast<int>(records_.size()) - 1;
}

ScriptedLogicServer::Script ScriptedLogicServer::Arrived(int connection, const std::string& text) {
  std::lock_guard lock(mutex_);
  received_.emplace_back(connection, text);
  ++version_;
  changed_.notify_all();
  // A copy made under the lock, so SetScript() can replace the script while the caller runs this
  // one.
  return script_;
}

void ScriptedLogicServer::Pinged(int connection) {
  std::lock_guard lock(mutex_);
  ++records_[connection].pings;
  ++version_;
  changed_.notify_all();
}

void ScriptedLogicServer::Finished(int connection, std::optional<int> closeCode) {
  std::lock_guard lock(mutex_);
  // The connection must be a number that Opened() returned; it is not checked here.
  records_[connection].ended = true;
  records_[connection].closeCode = closeCode;
  ++version_;
  changed_.notify_all();
}

}  // namespace Veyrun::Testing
