#pragma once
// The star page (page 2 of the detail screen), its confirm (11) and result (86) screens and the
// real feature-unlock popup (95) over the hero screens' fixture, with a star table of known
// shape, a holdings stand-in the test fills and a recorded sound channel.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/defines/ResourceType.h"
#include "core/services/IResourceHoldings.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"
#include "ui/hero/star/HeroShengXingConfirmPanel.h"
#include "ui/hero/star/HeroShengXingResultPanel.h"
#include "ui/hero/star/HeroXingJieComponent.h"
#include "ui/hero/unlock/HeroSystemOpenPanel.h"

namespace Veyrun::Testing {

// What the player holds: resources by type, bag items by template id.
class TestHoldings final : public IResourceHoldings {
 public:
  std::map<int32_t, int64_t> res;
  std::map<int32_t, int32_t> items;
  int64_t GetResByType(int32_t type) override {
    auto at = res.find(type);
    return at == res.end() ? 0 : at->second;
  }
  int32_t ItemCount(int32_t id) override {
    auto at = items.find(id);
    return at == items.end() ? 0 : at->second;
  }
};

class HeroStarTest : public HeroScreensTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kGold = ResourceType::DROP_JINBI;
  static constexpr int32_t kTemplate = 131;  // colour 3
  static constexpr int32_t kFragment = 7131;

  void SetUp() override {
    HeroScreensTest::SetUp();
    holdingsScope.Set<HoldingsSeam>(&holdings);
    UsePrefab(PathOf(PANEL_ID::HeroShengXingConfirmPanel));
    UsePrefab(PathOf(PANEL_ID::HeroShengXingResultPanel));
    UsePrefab(PathOf(PANEL_ID::HeroSystemOpenPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    UsePrefab(HeroJinJieResultShuXingBar::kPrefabPath);
    AddScreen(PANEL_ID::ItemGetMethodPanel,
              ScreenBuilder({.name = "ItemGetMethodPanel", .intPanelId = PANEL_ID::ItemGetMethodPanel}));
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    MakeStarTable();
  }
  void TearDown() override {
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    HeroScreensTest::TearDown();
    holdingsScope.End();
  }
  // Page 2 is the real star page (registered by the install); the others stay fixture pages.
  void AddPages() override {
    using namespace Prefab;
    AddPrefab(HeroPanel::kPagePaths[0], Node("HeroShuXingComponent").Add(Script<FixturePage<0>>()));
    AddPrefab(HeroPanel::kPagePaths[1], Node("HeroEquipComponent").Add(Script<FixturePage<1>>()));
    UsePrefab(HeroPanel::kPagePaths[2]);
    AddPrefab(HeroPanel::kPagePaths[3], Node("HeroShenQiComponent").Add(Script<FixturePage<3>>()));
    AddPrefab(HeroPanel::kPagePaths[4], Node("HeroShenHuaComponent").Add(Script<FixturePage<4>>()));
    AddPrefab(HeroPanel::kPagePaths[5], Node("HeroShouHuXingComponent").Add(Script<FixturePage<5>>()));
    AddPrefab(HeroPanel::kPagePaths[6], Node("HeroBaoShiComponent").Add(Script<FixturePage<6>>()));
  }

  // Star rows (level: stars, sub-level): 0–2: 1 star, 1–3; 3–4: 2 stars, 1–2; 5: 3 stars (one
  // row); 6–7: 6 stars, 1–2; 8: 11 stars, the last row. A step costs 100 gold and 10 fragments;
  // HP grows 100 and attack 10 a row.
  void MakeStarTable() {
    struct Row {
      int32_t lLevel, sLevel;
    };
    const Row rows[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {6, 1}, {6, 2}, {11, 1}};
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    for (int32_t level = 0; level < static_cast<int32_t>(std::size(rows)); ++level) {
      StaticHeroShengXingVo row;
      row.level = level, row.lLevel = rows[level].lLevel, row.sLevel = rows[level].sLevel;
      row.suipian = 10;
      row.needResources = {DropVo(kGold, 0, 100)};
      row.atts = {{10, 100.0 * level}, {12, 10.0 * level}};
      stars->datapool.push_back(row);
    }
    tables->staticHeroShengXingPool = stars;
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      row.suipianId = 7000 + row.id;
      row.xingUp = {{10, 2}, {12, 3}};
    }
  }
  void Afford(bool enough) {
    holdings.res[kGold] = enough ? 1000 : 0;
    holdings.items[kFragment] = enough ? 100 : 0;
  }

  // The detail screen on page 2 for the hero; its star page.
  HeroXingJieComponent* OpenPage(HeroVo* hero) {
    detail = Open(PANEL_ID::HeroPanel);
    HeroPanel* panel = detail ? detail.get()->GetComponent<HeroPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->Create(hero);
    panel->ChangePage(2);
    if (!RunUntil([panel] { return panel->pages[2].Get() != nullptr; })) return nullptr;
    RunFrames(1);
    page = UiObject(panel->pages[2].Get());
    return panel->pages[2].Get()->GetComponent<HeroXingJieComponent>();
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  std::vector<Json> Requests(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  // A hero list as the model has applied it: the hero's new star row, then the event.
  void StarReply(HeroVo& hero, int32_t xing) {
    hero.xing = xing;
    hero.atts = {{10, 1000.0 + 100 * xing}, {12, 200.0 + 10 * xing}, {14, 50}, {20, 5}};
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  }

  TestHoldings holdings;
  InstallScope holdingsScope;
  std::vector<std::string> sounds;
  UiObject detail;
  UiObject page;
};

}  // namespace Veyrun::Testing
