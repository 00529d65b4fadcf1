#pragma once
// The entry object booted with the model layer installed; `pool` is its state root.

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {

class ModelsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Models::Install();
    Boot();
    pool = main->dataPool.get();
  }
  void TearDown() override {
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
  }

  DataPool* pool = nullptr;
};

}  // namespace Veyrun::Testing
