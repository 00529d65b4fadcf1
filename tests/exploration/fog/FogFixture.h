#pragma once
// A fog controller over a small walk map with two fog regions, with the requests it sends read
// back from the logic-server stand-in (connected) or the offline queue (not connected).
//
// The walk map is 20 × 16 nodes of 32 × 24, so the fog grid is 9 × 8 cells (5 × 4 inner cells and
// a border of 2). Region 9 covers nodes 12..19 × 0..3, fog cells (5, 2) and (6, 2); region 4 covers
// nodes 0..7 × 12..15, fog cells (2, 5) and (3, 5).

#include <memory>
#include <string>
#include <vector>

#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "support/JsonInstances.h"

namespace Veyrun::Testing {

inline std::string RegionPieces(int32_t id, int x0, int x1, int y0, int y1) {
  std::string text;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) text += std::to_string(id) + "|" + std::to_string(x) + "|" + std::to_string(y) + "#";
  return text;
}

struct FogRequest {
  int32_t operate = 0;
  int32_t id = 0;
  friend bool operator==(const FogRequest&, const FogRequest&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const FogRequest& r) {
  return os << "{op " << r.operate << ", id " << r.id << "}";
}

class FogTest : public TanSuoWorldTest {
 public:
  static constexpr int kW = 20;
  static constexpr int kH = 16;
  static constexpr int kGridW = 9;
  static constexpr int kGridH = 8;

  void SetUp() override {
    TanSuoWorldTest::SetUp();
    grid = MakeGrid(RegionPieces(9, 12, 19, 0, 3) + RegionPieces(4, 0, 7, 12, 15));
    record = std::make_shared<TanSuoMapVo>();
    record->mapId = kMap;
    // The model's own record, so that the controller reports.
    std::erase_if(model->mapVos, [](const auto& vo) { return vo && vo->mapId == kMap; });
    model->mapVos.push_back(record);
    listeners.Listen(GameEventTypeDefine::TanSuoUpdateFog, [this](const Payload&) { events.push_back(100042); });
    listeners.Listen(GameEventTypeDefine::TanSuoCheckUnLockFog, [this](const Payload&) { events.push_back(100070); });
  }
  void TearDown() override {
    listeners.Clear();
    TanSuoWorldTest::TearDown();
  }

  static std::shared_ptr<AStarSpace::Map> MakeGrid(const std::string& fog) {
    return std::make_shared<AStarSpace::Map>(kW, kH, 32, 24, std::string(kW * kH, '0'), fog, "", false);
  }

  // A controller as the scene object makes it, initialised on the grid with no scene.
  TanSuo3DFogController* MakeController(int32_t multiply = 4) {
    auto* go = Engine::GameObject::Create("fog");
    controller = go->AddComponent<TanSuo3DFogController>();
    controller->cellMultiply = multiply;
    controller->Init(record, grid, nullptr);
    return controller.Get();
  }

  static int32_t Index(int32_t cx, int32_t cy) { return cx + cy * kGridW; }
  std::vector<int32_t> Cleared() const {
    std::vector<int32_t> out;
    for (size_t i = 0; i < controller->mapData.size(); ++i)
      if (controller->mapData[i] == 1) out.push_back(static_cast<int32_t>(i));
    return out;
  }

  // The exploration requests of operate 2 and 3 in the order they were sent.
  static std::vector<FogRequest> FogRequests(const std::vector<std::string>& texts) {
    std::vector<FogRequest> out;
    for (const std::string& text : texts) {
      Json j = Json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", -1) != Opcodes::REQUEST_WORLD) continue;
      const int32_t op = j.value("operate", -1);
      if (op == 2 || op == 3) out.push_back({op, j.value("id", -1)});
    }
    return out;
  }
  std::vector<FogRequest> Queued() const { return FogRequests(main->net->offlinePackets); }

  std::shared_ptr<AStarSpace::Map> grid;
  std::shared_ptr<TanSuoMapVo> record;
  Engine::Ref<TanSuo3DFogController> controller;
  TestListeners listeners;
  std::vector<int32_t> events;
};

}  // namespace Veyrun::Testing
