#pragma once
// A login scene holding the entry object, on a fresh engine with stand-in services, an
// in-memory preferences store and a fixed wall clock.

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {

class EntryTest : public EngineTest {
 protected:
  static constexpr int64_t kWallClockMs = 1'700'000'000'000;

  void SetUp() override;
  void TearDown() override;
  // Builds the login scene and runs its first frame.
  void Boot();

  GameMain* main = nullptr;
};

}  // namespace Veyrun::Testing
