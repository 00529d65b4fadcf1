#pragma once
// The limited forging screens over the exhibit screens' test: sets 7 (exhibits 701–704, the
// period's featured set), 8 (801–804) and 9 (901–903, one member short), each exhibit with star
// rows at 0, 5 and 25; the period row (featured set 7, earlier sets 8, 5 without a row, and 9;
// ticket item 10060); the event's task table; the event packs screen (450) as a test screen and
// the go-to jumps recorded.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "features/collections/forging/limited/XianShiDaZaoChangePanel.h"
#include "features/collections/forging/limited/XianShiDaZaoPanel.h"
#include "features/collections/forging/limited/XianShiDaZaoResultPanels.h"
#include "features/collections/forging/limited/XianShiDaZaoTaskPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/events/XianShiDaZaoModel.h"
#include "tables/economy/RecruitTables.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

class LimitedForgingTest : public ExhibitsTest {
 protected:
  static constexpr int32_t kTicket = 10060;
  static constexpr int32_t kFeatured = 7;
  static constexpr int32_t kEarlier = 8;
  static constexpr int32_t kShort = 9;
  static constexpr int32_t kExhibitType = 7;
  static constexpr int32_t kOtherType = 10001;

  void SetUp() override {
    ExhibitsTest::SetUp();
    XianShiDaZaoPanel::nowModel.Reset();
    XianShiDaZaoPanel::pendingChange = 0;
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    for (int32_t id : {PANEL_ID::XianShiDaZaoPanel, PANEL_ID::XianShiDaZaoTaskPanel, PANEL_ID::XianShiDaZaoResultPanel,
                       PANEL_ID::XianShiDaZaoChangePanel, PANEL_ID::XianShiDaZaoCLPShowSXPanel,
                       PANEL_ID::XianShiDaZaoTaskRewardPanel})
      UsePrefab(PathOf(id));
    UsePrefab(XianShiDaZaoChangeBar::kPrefabPath);
    UsePrefab(XianShiDaZaoTaskBar::kPrefabPath);
    AddScreen(PANEL_ID::ChongZhiXianShiDaZaoPanel,
              ScreenBuilder<BasePanel>({.name = "ChongZhiXianShiDaZaoPanel",
                                        .intPanelId = PANEL_ID::ChongZhiXianShiDaZaoPanel,
                                        .useDestroyTween = false}));
    for (int32_t set : {kFeatured, kEarlier}) {
      std::vector<int32_t> ids;
      for (int32_t k = 1; k <= 4; ++k) ids.push_back(100 * set + k);
      AddMembers(set, ids);
    }
    AddMembers(kShort, {901, 902, 903});
    for (StaticChenLiePinTaoZhuangVo& row : tables->staticChenLiePinTaoZhuangPool->datapool)
      row.specDaZaoDesc = "打造" + std::to_string(row.taozhuangId);
    auto period = std::make_shared<StaticXianShiDaZaoPool>();
    StaticXianShiDaZaoVo row;
    row.id = 1, row.itemId = kFeatured, row.lishiId = {kEarlier, 5, kShort}, row.zhaomuquanId = kTicket;
    period->datapool.push_back(row);
    tables->staticXianShiDaZaoPool = period;
    tables->staticXianShiDaZaoTaskPool = std::make_shared<StaticXianShiDaZaoTaskPool>();
    StaticItemVo ticket;
    ticket.recordId = kTicket, ticket.name = "打造券", ticket.color = 3, ticket.icon = "t10060";
    tables->staticItemPool->datapool.push_back(ticket);
    HotFix::MethodSlot<&JumpTool::Jump>().Fill([this](int32_t type, int32_t param) { jumps.push_back({type, param}); });
  }
  void TearDown() override {
    HotFix::MethodSlot<&JumpTool::Jump>().Clear();
    RedPointManager::Instance().blXianShiDaZao = false;
    RedPointManager::Instance().blXianShiDaZaoShop = false;
    XianShiDaZaoPanel::nowModel.Reset();
    XianShiDaZaoPanel::pendingChange = 0;
    ExhibitsTest::TearDown();
  }

  // The set's members with star rows at 0 (attack 1), 5 (lLevel 1) and 25 (lLevel 5); its tiers:
  // the collection tier and a star-25 tier.
  void AddMembers(int32_t set, const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
      AddExhibit(id, set % 4 + 1, set);
      AddStars(id, {{0, 0, 0, 1, 0}, {5, 1, 0, 2, 0}, {25, 5, 0, 10, 0}});
    }
    AddTier(set, ids, 0, 0, {AttributeVo(kAttack, 5)}, 3);
    AddTier(set, ids, 25, 1, {AttributeVo(kHp, 50)}, 3);
  }
  // A task row of the event: kind, jump parameter, target, and its reward.
  void AddTask(int32_t id, int32_t kind, int32_t target, std::vector<DropVo> reward = {}) {
    StaticXianShiDaZaoTaskVo row;
    row.id = id, row.activeType = kind, row.param1 = 3, row.param2 = target, row.jifen = 10 * id;
    row.desc = "任务" + std::to_string(id);
    row.reward = reward.empty() ? std::vector<DropVo>{DropVo(ResourceType::DROP_COMMONITEM, kTicket, 1)} : reward;
    tables->staticXianShiDaZaoTaskPool->datapool.push_back(row);
  }
  void Tickets(int32_t n) { Hold(kTicket, n); }
  XianShiDaZaoModel& Event() { return *models->xianShiDaZaoModel; }

  struct T {
    int32_t id, done;
    bool claimed = false;
  };
  // A whole 1223: tasks, target set, rate and end.
  static std::string State(int32_t set, int32_t rate, const std::vector<T>& tasks = {}, int64_t end = 1893456000000) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& t : tasks) list.push_back({{"a", t.id}, {"b", t.done}, {"c", 0}, {"d", t.claimed}});
    return nlohmann::json{{"pd", 1223}, {"a", list}, {"b", set}, {"c", rate}, {"d", 1},
                          {"e", 0},    {"f", end},  {"g", nlohmann::json::array()}}
        .dump();
  }
  // A success notice for the event request: operate 1 answers a forge, 3 a claim.
  static std::string Answer(const std::string& drops, int32_t param1 = 1, int32_t requestId = 1223) {
    return nlohmann::json{{"pd", 1004}, {"a", 1}, {"b", param1}, {"c", drops}, {"d", requestId}}.dump();
  }
  static std::string Refusal() { return R"({"pd":1004,"a":2,"b":7,"c":"","d":321})"; }
  // Four exhibits of a set: a won set.
  static std::string WonSet(int32_t set) {
    std::string out;
    for (int32_t k = 1; k <= 4; ++k) out += (k > 1 ? "#" : "") + std::string("7|") + std::to_string(100 * set + k) + "|1";
    return out;
  }

  // The event requests sent, as (operate, id), in order.
  std::vector<std::pair<int32_t, int32_t>> EventSends() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Json& j : Sent(321)) out.emplace_back(j.value("operate", -1), j.value("id", -1));
    return out;
  }
  TestConfirmPanel* Question() const {
    return ui->nowConfirmPanel ? dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get()) : nullptr;
  }
  bool IsOpen(int32_t id) const { return ui && ui->HadOpenPanel(id); }
  UiObject OpenForging() {
    ui->CreateAsync(PANEL_ID::XianShiDaZaoPanel, [](Engine::GameObject* go) {
      if (auto* target = go ? go->GetComponent<IXianShiDaZaoTarget>() : nullptr) target->Create();
    });
    UiObject screen = Shown(PANEL_ID::XianShiDaZaoPanel);
    RunFrames(3);
    return screen;
  }
  XianShiDaZaoPanel* Forging() const {
    return ui->GetPanelComponentById<XianShiDaZaoPanel>(PANEL_ID::XianShiDaZaoPanel);
  }
  XianShiDaZaoResultPanel* Result(int32_t id = PANEL_ID::XianShiDaZaoResultPanel) const {
    return ui->GetPanelComponentById<XianShiDaZaoResultPanel>(id);
  }

  std::vector<std::pair<int32_t, int32_t>> jumps;
};

}  // namespace Veyrun::Testing
