#pragma once
// The entry object booted with the model layer installed; `pool` is its state root.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {

// A row of a table of partial messages: the message text sent, a text its log must hold, and a
// check of what the models hold afterwards.
struct PartialCase {
  const char* label;
  std::string text;
  const char* logged;
  std::function<void()> check;
};

class ModelsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
  }
  void TearDown() override {
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // The account the per-account marks are keyed by.
  void SignIn(const std::string& login, int32_t serverId) {
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = serverId;
    main->serverVo = server;
    main->loginName = login;
  }

  DataPool* pool = nullptr;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
