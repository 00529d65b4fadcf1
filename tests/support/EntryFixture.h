#pragma once
// A login scene holding the entry object, on a fresh engine with stand-in services, an
// in-memory preferences store and a fixed wall clock.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "support/EngineFixture.h"
#include "support/WholeRoleInfo.h"

namespace Veyrun::Testing {

class ScriptedLogicServer;

class EntryTest : public EngineTest {
 protected:
  static constexpr int64_t kWallClockMs = 1'700'000'000'000;

  void SetUp() override;
  void TearDown() override;
  // Builds the login scene and runs its first frame.
  void Boot();
  // From now on every packet the connection is asked to send is built and kept here as text,
  // connected or not.
  void CaptureSends();
  // Frames of 0.05 s of game time until `done` (false after 20 s of real time), with a little
  // real time for the socket threads between them: for tests against real servers.
  bool RunUntil(const std::function<bool()>& done);
  // Points the data pool at `server` on 127.0.0.1, links the entry object and runs frames until
  // the socket is open and the server has the connection (a failed assertion otherwise).
  void LinkTo(const ScriptedLogicServer& server);

  std::vector<std::string> sent;

  GameMain* main = nullptr;
};

}  // namespace Veyrun::Testing
