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

// The first problem of a report as a line, "" when there is none: for failure messages.
inline std::string Describe(const TableReport& report) {
  return report.empty() ? "" : report.Describe(report.issues()[0]);
}

}  // namespace Veyrun::Tables::Testing

#include <atomic>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Tables::Testing {

// Sets the flag when its object is destroyed.
class ReleaseOnDestroy final : public Engine::Behaviour {
 public:
  explicit ReleaseOnDestroy(std::atomic<bool>* release) : release_(release) {}
  void OnDestroy() override { *release_ = true; }

 private:
  std::atomic<bool>* release_;
};

// Destroys `object`, whose worker waits on `release`, and lets the worker go exactly when the
// destruction reaches the object: a child's destroy callback runs just before its parent's. So
// the frame's updates run while the worker is busy, and the owner's own destruction finds it
// busy or just let go, however slow the machine.
inline void DestroyWhileBusy(Engine::GameObject* object, std::atomic<bool>& release) {
  Engine::GameObject::Create("ReleaseOnDestroy", object->transform())->AddComponent<ReleaseOnDestroy>(&release);
  Engine::Object::Destroy(object);
  Engine::Player::Step(1.0 / 60.0);
}

}  // namespace Veyrun::Tables::Testing
