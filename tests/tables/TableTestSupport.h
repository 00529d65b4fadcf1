#pragma once
// A pool read from row lines under a header line, as the store reads an asset.

#include <memory>
#include <string>

#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Tables::Testing {

template <class Pool>
std::shared_ptr<Pool> LoadPool(const std::string& rows, TableReport& report) {
  auto pool = std::make_shared<Pool>();
  pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
  return pool;
}

}  // namespace Veyrun::Tables::Testing

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"

namespace Veyrun::Tables::Testing {

// Destroys `object` (whose worker waits on `release`) and lets the worker go a little later,
// so the destruction happens while the worker is still busy.
inline void DestroyWhileBusy(Engine::GameObject* object, std::atomic<bool>& release) {
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  Engine::Object::Destroy(object);
  Engine::Player::Step(1.0 / 60.0);
  releaser.join();
}

}  // namespace Veyrun::Tables::Testing
