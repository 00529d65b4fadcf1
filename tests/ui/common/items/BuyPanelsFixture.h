/*
 * Sets up item rows and a role whose level and diamonds are known, so that tests can open either
 * purchase panel and check what it does. SetUp changes the static item table after the base scene
 * exists, and the panels then read those rows. What a panel sends is seen either in the base
 * fixture's captured sends or, after Connect, in the text the server received. A purchase
 * confirmed in the attempt panel ends up in `bought`.
 */
#pragma once
// The attempt purchase panel and the bag's use panel over the reward windows' scene, with a
// logic-server stand-in on a real socket.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/Json.h"
#include "models/role/PackageModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/items/BuyPanel.h"
#include "ui/common/items/BuyTimePanel.h"
#include "ui/common/rewards/RewardWindowsSupport.h"

namespace Veyrun::Testing {

constexpr const char* kBuyPanelPath = "UI/Test/BuyPanel";

class BuyPanelsTest : public RewardWindowsTest {
 protected:
  void SetUp() override {
    RewardWindowsTest::SetUp();
    AddPrefab(kBuyPanelPath, BuyPanel::Describe());
    StartAssets();
    CreateManager();
    role().zuanshi = 100;
    role().level = 10;
    // Item 2 is usable from level 12, item 3 is a material, item 4 cannot be used.
    auto& items = tables->staticItemPool->datapool;
    for (StaticItemVo& row : items) {
      row.canUse = row.recordId != 4;
      row.color = 2;
      if (row.recordId == 2) row.useLevel = 12;
      if (row.recordId == 3) row.subType = 2;
    }
    // Added after the loop, so the loop's settings do not reach it: it stays unusable by its row,
    // which the tests for the silent items rely on.
    StaticItemVo silent;
    silent.recordId = 4200003, silent.name = "礼盒", silent.canUse = false;
    items.push_back(silent);
  }
  void TearDown() override {
    server.reset();
    RewardWindowsTest::TearDown();
  }

  BuyTimePanel* OpenBuyTime(int32_t price, int32_t maxTime, const std::string& goods = "") {
    UiObject opened = Open(PANEL_ID::BuyTimePanel);
    auto* panel = opened ? opened.get()->GetComponent<BuyTimePanel>() : nullptr;
    if (!panel) return nullptr;
    // The callback records the number it is given, so a test can compare the confirmed count.
    panel->CreateConfirm(
        price,
        CallBackFunctionWithObject::Named(nullptr, "bought", [this](const Payload& p) { bought.push_back(p.AsInt()); }),
        maxTime, goods);
    return panel;
  }
  BuyPanel* MakeBuyPanel() {
    // Made straight from the registry and not through the panel manager. The frame that follows
    // lets the new object start before a test fills it.
    Engine::GameObject* go = Assets::PrefabRegistry::Instantiate(kBuyPanelPath);
    RunFrames(1);
    return go ? go->GetComponent<BuyPanel>() : nullptr;
  }
  static std::shared_ptr<PackageVo> Stack(int32_t recordId, int32_t num) {
    auto stack = std::make_shared<PackageVo>();
    stack->recordId = recordId, stack->num = num;
    return stack;
  }
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  // The bag requests the server received.
  std::vector<Json> PackageRequests() const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      // Text that is not JSON parses to a discarded value and is skipped. A message without pktId
      // falls back to -100, which cannot match 3.
      if (j.is_object() && j.value("pktId", -100) == 3) out.push_back(j);
    }
    return out;
  }

  std::vector<int64_t> bought;
  std::unique_ptr<ScriptedLogicServer> server;
};

}  // namespace Veyrun::Testing
