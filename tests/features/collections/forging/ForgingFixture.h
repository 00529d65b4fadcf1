/*
 * Prepares the tables, prefabs and sound recording that the forging hall's screens need, and gives
 * tests short ways to open them and read their state. SetUp fills the tables first; a test then
 * adds what it owns, calls Start, and opens a screen with OpenHall or OpenTen. Result and Refusal
 * build the server's notices, and Draws reads back the requests sent. The click flag, the guide
 * step and the sound slot outlive a single test, so TearDown resets them.
 */
#pragma once
// The forging hall screens over the exhibit fixture: draw rows 3..6, the hall's counter record,
// raw stones and diamonds, and exhibits of a three-member set (501..503, colour 3) and of a
// one-member set (504, colour 4); played sounds are recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "features/collections/forging/DaZaoGuanFirstRewardPanel.h"
#include "features/collections/forging/DaZaoGuanPanel.h"
#include "features/collections/forging/DaZaoGuanRewardPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "models/economy/ChouJiangModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun::Testing {

// A derived fixture that overrides SetUp must call this one first, since the tables and prefabs
// set here are what its own additions build on.
class ForgingHallTest : public ExhibitsTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kSet3 = 51, kSet1 = 52;
  // Per draw: single rows 50 diamonds and 10 stones, ten-draw rows 45 diamonds and 10 stones.
  static constexpr int32_t kSinglePrice = 50, kTenPrice = 45, kStonesPerDraw = 10;

  void SetUp() override {
    ExhibitsTest::SetUp();
    // A static flag, so a value left by an earlier test would otherwise carry over.
    DaZaoGuanPanel::ifClick = false;
    auto draws = std::make_shared<StaticZhaoMuPool>();
    for (int32_t id : {3, 4, 5, 6}) {
      StaticChouJiangVo row;
      // Odd ids are single draws and even ids ten-draws, which gives the pairs 3 and 4, and 5 and
      // 6, that the screens are created with.
      const bool ten = id % 2 == 0;
      row.id = id, row.times = ten ? 10 : 1, row.price = ten ? kTenPrice : kSinglePrice, row.num = kStonesPerDraw;
      row.numId = DaZaoGuanPanel::kStoneItem;
      draws->datapool.push_back(row);
    }
    tables->staticZhaoMuPool = draws;
    for (int32_t id : {501, 502, 503}) {
      AddExhibit(id, 3, kSet3);
      AddStars(id, {{1, 0, 1, 4, 0}});
    }
    AddExhibit(504, 4, kSet1);
    // Set 51 gets a tier at star 0 and a second at star 3; set 52 has only the first kind.
    AddTier(kSet3, {501, 502, 503}, 0, 0, {AttributeVo(kAttack, 5)}, 3);
    AddTier(kSet3, {501, 502, 503}, 3, 1, {AttributeVo(kHp, 50)}, 3);
    AddTier(kSet1, {504}, 0, 0, {AttributeVo(kHp, 9)}, 4);
    StaticItemVo fragment;
    // The item behind the fragments of TenWith; the card tests expect this name on screen.
    fragment.recordId = 9501, fragment.name = "碎片501", fragment.color = 2, fragment.icon = "f9501";
    tables->staticItemPool->datapool.push_back(fragment);
    for (int32_t id : {PANEL_ID::DaZaoGuanPanel, PANEL_ID::DaZaoGuanPanel2, PANEL_ID::DaZaoGuanRewardPanel,
                       PANEL_ID::DaZaoGuanTenRewardPanel, PANEL_ID::DaZaoGuanFirstRewardPanel})
      UsePrefab(PathOf(id));
    UsePrefab(DaZaoGuanFirstRewardPanel::kLinePath);
    using namespace Prefab;
    // Empty nodes are enough, as these effects only have to be found under their paths.
    for (const char* effect : {"Effects/UIFX/Fx_huodeBlue", "Effects/UIFX/Fx_huodePurple", "Effects/UIFX/Fx_huodeOrange",
                               "Effects/UIFX/Fx_10lianchenlipinBlue", "Effects/UIFX/Fx_10lianchenlipinPurple",
                               "Effects/UIFX/Fx_10lianchenlipinOrange"})
      AddPrefab(effect, Node("Fx"));
    // The cast to Play picks one signature of PlayYinXiao. The replacement notes the name and
    // returns null, so no audio source comes out of it.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t) -> Engine::AudioSource* {
          voices.push_back(name);
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  }
  void TearDown() override {
    // The replacement holds this fixture's address and writes to voices, so it has to go before
    // the fixture does.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    GuideSeam::standIn().nowGuideStep = {};
    DaZaoGuanPanel::ifClick = false;
    ExhibitsTest::TearDown();
  }

  // Returns a reference, so a test can change the counters in place. The record must exist by
  // then, because the pointer is not checked.
  ChouJiangVo& Counter() { return *models->choujiangModel->GetZhaoMuVo(2); }
  void Stones(int32_t n) {
    // Clearing first makes n the exact amount and not an addition, but it also removes every other
    // item held, so call this before adding any.
    models->packageModel->items.clear();
    Hold(DaZaoGuanPanel::kStoneItem, n);
  }
  void Diamonds(int32_t n) { models->roleVo->zuanshi = n; }

  UiObject OpenHall(int32_t id = PANEL_ID::DaZaoGuanPanel) {
    UiObject screen = Open(id);
    RunFrames(2);
    return screen;
  }
  DaZaoGuanPanel* Hall(int32_t id = PANEL_ID::DaZaoGuanPanel) const {
    return ui->GetPanelComponentById<DaZaoGuanPanel>(id);
  }
  DaZaoGuanTenRewardPanel* Ten() const {
    return ui->GetPanelComponentById<DaZaoGuanTenRewardPanel>(PANEL_ID::DaZaoGuanTenRewardPanel);
  }
  DaZaoGuanFirstRewardPanel* Show() const {
    return ui->GetPanelComponentById<DaZaoGuanFirstRewardPanel>(PANEL_ID::DaZaoGuanFirstRewardPanel);
  }
  bool IsOpen(int32_t id) const { return ui && ui->HadOpenPanel(id); }
  TestConfirmPanel* Question() const {
    // Null both when no question is open and when the open one is not a TestConfirmPanel.
    return ui->nowConfirmPanel ? dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get()) : nullptr;
  }
  // The draw ids sent, in order.
  std::vector<int32_t> Draws() const {
    std::vector<int32_t> out;
    // A packet without an id appears as -1, so it shows up in a comparison instead of vanishing.
    for (const Json& packet : Sent(Opcodes::REQUEST_DAZAOCHOUJIANG)) out.push_back(packet.value("id", -1));
    return out;
  }
  // The result notice of draw `param1` with its reward text.
  static std::string Result(int32_t param1, const std::string& rewards) {
    // The rewards go into the JSON text as they are, so they must not contain quotes or
    // backslashes. A success has 1 in field a, where Refusal has 2.
    return R"({"pd":1004,"a":1,"b":)" + std::to_string(param1) + R"(,"c":")" + rewards + R"(","d":6})";
  }
  static std::string Refusal() { return R"({"pd":1004,"a":2,"b":17,"c":"","d":58})"; }
  // Ten results with new exhibits at the given positions (fragments elsewhere).
  static std::vector<DropVo> TenWith(std::vector<size_t> exhibitsAt, size_t count = 10) {
    std::vector<DropVo> out(count, DropVo(ResourceType::DROP_COMMONITEM, 9501, 2));
    int32_t next = 501;
    // Ids follow the order of the list: {3, 8} puts 501 at position 3 and 502 at position 8. Each
    // position must be below count, as there is no bounds check.
    for (size_t at : exhibitsAt) out[at] = DropVo(ResourceType::DROP_CHENLIEPIN, next++, 1);
    return out;
  }
  // The ten results screen opened on `drops`, as the hall opens it.
  UiObject OpenTen(std::vector<DropVo> drops) {
    UiObject screen = Open(PANEL_ID::DaZaoGuanTenRewardPanel);
    // 3 and 4 are the first hall's single and ten-draw rows.
    if (DaZaoGuanTenRewardPanel* panel = Ten()) panel->Create(std::move(drops), 3, 4);
    return screen;
  }
  // Frames until the show opens or the chain has ended.
  void RunUntilShowOrEnd() {
    // Gives up after 1200 frames without failing, so the test must check which of the two
    // happened. With a show already open it returns at once; close that show before waiting again.
    RunUntil([&] { return IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel) || (Ten() && Ten()->blClose); }, 1200);
    RunFrames(2);
  }
  void CloseShow() {
    ui->Destroy(PANEL_ID::DaZaoGuanFirstRewardPanel);
    // Besides letting the show go, these frames let a waiting chain continue, so cards may have
    // flipped when this returns.
    RunFrames(60);
  }

  // Names in the order played. Each test has its own fixture object and so starts with an empty
  // list.
  std::vector<std::string> voices;
};

}  // namespace Veyrun::Testing
