#pragma once
// A fresh engine for every test: objects, clocks, input, scenes and the wall clock reset.

#include <gtest/gtest.h>

#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Player::ResetEngine(); }
  void TearDown() override { Engine::Player::ResetEngine(); }
};

}  // namespace Veyrun::Testing
