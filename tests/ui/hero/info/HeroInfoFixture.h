#pragma once
// The biography and bonds screens over the hero screens' test: the real screens and models, the
// limited recruitment task tables (a reading task per hero in each event), bond rows read
// through the table reader, a server clock at kNow and a recorder of the sounds played.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "framework/audio/AudioManager.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/TableTestSupport.h"
#include "tables/economy/RecruitTables.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"

namespace Veyrun::Testing {

class HeroInfoTest : public HeroScreensTest {
 protected:
  static constexpr int64_t kNow = 1'700'000'000'000;
  static constexpr int64_t kHour = 3'600'000;
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);

  void SetUp() override {
    HeroScreensTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::HeroZhuanJiPanel));
    UsePrefab(PathOf(PANEL_ID::HeroQingYiPanel));
    XianDingZhaoMuPanelBase::nowModel.Reset();
    DataPool::instance->SetServerTime(kNow);
    // Task 7 of either event: read hero 131's biography; task 8: hero 132's; task 9 is a
    // daily task of another kind about hero 131.
    for (auto* pool : {&tables->staticXianDingZhaoMuTaskPool, &tables->staticXianDingZhaoMuTask2Pool}) {
      auto rows = std::make_shared<StaticXianDingZhaoMuTaskPool>();
      struct Kind {
        int32_t id, activeType, hero;
      };
      for (const Kind& k : {Kind{7, 76, 131}, Kind{8, 76, 132}, Kind{9, 3, 131}}) {
        StaticXianDingZhaoMuTaskVo row;
        row.id = k.id, row.activeType = k.activeType, row.param1 = k.hero;
        rows->datapool.push_back(row);
      }
      *pool = rows;
    }
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
        .Fill([this](AudioManager*, const std::string& name, int32_t id) {
          sounds.push_back(name + "@" + std::to_string(id));
          return nullptr;
        });
  }
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao)).Clear();
    XianDingZhaoMuPanelBase::nowModel.Reset();
    HeroScreensTest::TearDown();
  }

  // The bond table from its text rows (the reader's own parsing).
  void Bonds(const std::string& rows) {
    Tables::TableReport report("Config/QingYi");
    tables->staticHeroQingYiPool = Tables::Testing::LoadPool<StaticHeroQingYiPool>(rows, report);
    report.Log();
  }

  // An event message (1219 or 1220): its window around kNow in hours and its tasks as
  // {id, complateTimes, hadGetReward}.
  struct Task {
    int32_t id, done;
    bool claimed;
  };
  static std::string EventMessage(int32_t code, int64_t fromHours, int64_t toHours, const std::vector<Task>& tasks) {
    Json tasksJson = Json::array();
    for (const Task& t : tasks) tasksJson.push_back({{"a", t.id}, {"b", t.done}, {"c", 0}, {"d", t.claimed}});
    Json m = {{"pd", code}, {"a", tasksJson}, {"e", kNow + fromHours * kHour}, {"f", kNow + toHours * kHour}};
    return m.dump();
  }

  // Requests of `pktId` that the client sent, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }

  static Engine::Color ColorOf(const UiObject& object) {
    Engine::GameObject* go = object.get();
    auto* widget = go ? go->GetComponent<Ui::Widget>() : nullptr;
    return widget ? widget->color : Engine::Color{-1, -1, -1, -1};
  }

  std::vector<std::string> sounds;
};

}  // namespace Veyrun::Testing
