/*
 * Opens the dialog panel in a test game and records what it does to its surroundings. SetUp puts
 * models, tables, the account, method replacements and prefabs in place before the assets and
 * managers start. Play then opens the panel and hands it a script, while Next and RunUntilLineEnds
 * move it on by taps and frames. Results gather in speakers, sceneCloses, callbacks and hideWorld,
 * which keep adding up when one test calls Play several times.
 */
#pragma once
// The dialog panel (1020) over a test package: the exploration screens installed, two speakers
// in the art table ("主角" and "村长"), the player "阿青", an account "abc" on server 3, and the
// dialog scene (101) as a holder whose speaker places record what they are asked to show.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Rendering.h"
#include "platform/store/PlayerPrefs.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {

class DialogPanelFixture : public ScreenTest {
 protected:
  // What a speaker place was asked to show: its side and the speaker's art id.
  struct Shown {
    bool left;
    int32_t art;
    bool operator==(const Shown&) const = default;
  };

  void SetUp() override {
    ScreenTest::SetUp();
    Store::PlayerPrefs::Use(nullptr);
    // The models have to be installed before the role is filled in below, because roleVo is
    // dereferenced there without a check.
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    // These ids are what the first field of a script line refers to: "2|1|走吧" is spoken by "村长".
    // An id without a row here, such as 99, makes the line a bad one.
    art->datapool.push_back({.id = 1, .name = "主角"});
    art->datapool.push_back({.id = 2, .name = "村长"});
    tables->staticTanSuoArtResourcePool = art;
    RoleVo& role = *DataPool::instance->models->roleVo;
    role.roleId = "10001";
    role.roleName = "阿青";
    SetAccount("abc", 3);
    // The replacement still activates the cell, then notes its side from the object's name and the
    // art id, with 0 standing for no art. It captures this fixture, so TearDown has to empty the
    // slot.
    HotFix::MethodSlot<&TanSuoDialogCell::Create>{}.Fill([this](TanSuoDialogCell* cell, const StaticTanSuoArtResourceVo* a) {
      cell->gameObject()->SetActive(true);
      speakers.push_back({cell->gameObject()->name() == "cellLeft", a ? a->id : 0});
    });
    HotFix::MethodSlot<&TanSuoDialogScene::CloseScene>{}.Fill([this](TanSuoDialogScene*) { ++sceneCloses; });
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoDialogPanel));
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuoDialogScene), SceneHolder());
    // The callback is kept in a member because RemoveListener needs the same object that was
    // added. The payload is false when the world is to hide and true when it is to show again.
    hidden = CallBackFunctionWithObject::Named(nullptr, "DialogPanelFixture.Hidden", [this](const Payload& p) {
      hideWorld.push_back(p.AsBool());
    });
    EventCenter::instance().AddListener(GameEventTypeDefine::HideTanSuoModels, hidden);
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }

  // The listener and both method slots capture this fixture, so they are released first. The
  // screens end before the tables are freed, and the models end after the base teardown.
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::HideTanSuoModels, hidden);
    HotFix::MethodSlot<&TanSuoDialogCell::Create>{}.Fill(nullptr);
    HotFix::MethodSlot<&TanSuoDialogScene::CloseScene>{}.Fill(nullptr);
    screens.End();
    tables.reset();
    ScreenTest::TearDown();
    modelLayer.End();
    Store::PlayerPrefs::Use(nullptr);
  }

  // The login and server id form the front of the switches' keys, so "abc" on server 3 gives
  // "abc_3_DialogAuto". Calling this between two dialogs changes which stored switches the next
  // one reads.
  void SetAccount(const std::string& login, int32_t serverId) {
    main->loginName = login;
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = serverId;
    main->serverVo = server;
  }

  // The member pointers tie each child node to the scene field it fills. The name "cellLeft" also
  // matters to the replaced Create, which treats a cell of any other name as the right one.
  static Prefab::Node SceneHolder() {
    using namespace Prefab;
    return Node("TanSuoDialogScene")
        .Add(Script<TanSuoDialogScene>([](TanSuoDialogScene& scene) {
          scene.sceneIdString = "TanSuoDialogScene";
          scene.intSceneId = Scenes::TanSuoDialogScene;
        }))
        .Children({
            Node("overlayCamera").Add(Script<Engine::Camera>(), &TanSuoDialogScene::overlayCamera),
            Node("cellLeft").Add(Script<TanSuoDialogCell>(), &TanSuoDialogScene::cellLeft),
            Node("cellRight").Add(Script<TanSuoDialogCell>(), &TanSuoDialogScene::cellRight),
        });
  }

  // The panel open and playing `talks` (its scene loaded); null (the test failed) otherwise.
  TanSuoDialogPanel* Play(const std::string& talks) {
    dialog = Open(PANEL_ID::TanSuoDialogPanel);
    auto* panel = dialog ? dialog.get()->GetComponent<TanSuoDialogPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->Create(talks, [this] { ++callbacks; });
    // Waiting ends when a line is queued, when the index has moved on, or when the panel has
    // closed itself. The test of dialog must come first, because panel is a raw pointer that must
    // not be read once its object is gone.
    EXPECT_TRUE(RunUntil([&] { return !dialog || !panel->nowTalk.empty() || panel->nowTalkIndex > 0; }));
    // A script that closes the panel during the wait also gives null here, as one made only of bad
    // lines does.
    return dialog ? panel : nullptr;
  }

  TanSuoDialogPanel* Panel() const { return dialog ? dialog.get()->GetComponent<TanSuoDialogPanel>() : nullptr; }
  // Looks the box up afresh through the panel and gives null once the dialog is gone, so callers
  // should not keep the pointer across a close.
  TanSuoNPCDialogComponent* Box(bool left) const {
    TanSuoDialogPanel* panel = Panel();
    return panel ? (left ? panel->dialogComponentLeft : panel->dialogComponentRight).Get() : nullptr;
  }
  UiObject BoxObject(bool left) const { return dialog.Find(left ? "dialogComponentLeft" : "dialogComponentRight"); }

  // The box's line complete and waiting (slide and typing run out).
  bool RunUntilLineEnds(bool left, int maxFrames = 600) {
    // At the 60 frames a second the timing tests count with, the default limit of 600 frames is
    // ten seconds.
    return RunUntil([&] {
      TanSuoNPCDialogComponent* box = Box(left);
      return box && box->ifEnd;
    }, maxFrames);
  }

  // One tap of the box's next button, once it is offered.
  bool Next(bool left) {
    // The button stays hidden while a box slides in, so this waits for it first. A line still
    // typing needs two calls, one to complete the text and one to go on; a finished line needs
    // one.
    if (!RunUntil([&] { return BoxObject(left).Find("btnSkip").Active(); })) return false;
    return BoxObject(left).Find("btnSkip").Click();
  }

  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  UiObject dialog;
  std::vector<Shown> speakers;
  int sceneCloses = 0;
  int callbacks = 0;
  std::vector<bool> hideWorld;
  CallBackFunctionWithObject hidden;
};

}  // namespace Veyrun::Testing
