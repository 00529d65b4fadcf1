#pragma once
// The story panel, the banners and the map-finish panels over the exploration layer's own
// screens: this login's models, fixture task and NPC rows, the panel manager, and the
// exploration requests as the logic-server stand-in receives them.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/Opcodes.h"
#include "exploration/TanSuoWorldFixture.h"
#include "support/JsonInstances.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {

struct WorldRequest {
  int32_t operate = 0;
  int32_t id = 0;
  friend bool operator==(const WorldRequest&, const WorldRequest&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const WorldRequest& r) {
  return os << "{op " << r.operate << ", id " << r.id << "}";
}

class StoryTest : public TanSuoWorldTest {
 public:
  // Reported after each case's own requests: every request before it is in once it arrives.
  static constexpr int32_t kSentinelTask = 99999;

  void SetUp() override {
    TanSuoWorldTest::SetUp();
    taskPool = std::make_shared<StaticTanSuoTaskPool>();
    taskPool->datapool.reserve(16);  // rows are held by address
    tables->staticTanSuoTaskPool = taskPool;
    npcPool = std::make_shared<StaticTanSuoNPCPool>();
    npcPool->datapool.reserve(16);
    tables->staticTanSuoNPCPool = npcPool;
  }

  StaticTanSuoTaskVo& AddTask(int32_t id, std::vector<std::string> desc = {}) {
    StaticTanSuoTaskVo row;
    row.id = id;
    row.desc = std::move(desc);
    taskPool->datapool.push_back(std::move(row));
    return taskPool->datapool.back();
  }
  std::shared_ptr<const StaticTanSuoTaskVo> Task(int32_t id) const {
    return taskPool->Hold(taskPool->GetStaticDataVo(id));
  }
  std::shared_ptr<const StaticTanSuoNPCVo> Npc(int32_t id, std::vector<int32_t> taskIds, std::string defaultTalk = {}) {
    StaticTanSuoNPCVo row;
    row.id = id;
    row.taskId = std::move(taskIds);
    row.defaultTalk = std::move(defaultTalk);
    npcPool->datapool.push_back(std::move(row));
    return npcPool->Hold(&npcPool->datapool.back());
  }

  // The exploration requests received so far, in order, the sentinel's included.
  std::vector<WorldRequest> Requests() const {
    std::vector<WorldRequest> out;
    if (!server) return out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD)
        out.push_back({j.value("operate", -1), j.value("id", -1)});
    }
    return out;
  }
  // Reports the sentinel and waits for it: the requests from the `since`th on, sentinels left out.
  std::vector<WorldRequest> RequestsSoFar(size_t since = 0) {
    const WorldRequest sentinel{4, kSentinelTask};
    // Earlier calls left their sentinels: this one waits for its own, one more than those.
    const auto sentinels = [&] {
      const auto all = Requests();
      return std::count(all.begin(), all.end(), sentinel);
    };
    const auto earlier = sentinels();
    model->FinishTask(kSentinelTask, -1, nullptr, nullptr, -1);
    EXPECT_TRUE(server->WaitFor([&] { return sentinels() > earlier; })) << "the sentinel request never arrived";
    std::vector<WorldRequest> out = Requests();
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(since, out.size())));
    std::erase(out, sentinel);
    return out;
  }

  // Frames of `seconds` on the engine's clock.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::shared_ptr<StaticTanSuoTaskPool> taskPool;
  std::shared_ptr<StaticTanSuoNPCPool> npcPool;
};

}  // namespace Veyrun::Testing
