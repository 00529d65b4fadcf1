/*
 * Prepares the data and screens the formation tests need, opens the formation screen, and drives
 * it through events, clicks and a scripted server. SetUp fills the static tables and models with a
 * small known state, which a test can extend with heroes, stored formations and a server link
 * before opening the screen. Both ways of opening wait until the screen is ready and then fill the
 * shared panel and scene references that the other helpers rely on. Closing empties those
 * references again, so one test can open the screen more than once.
 */
#include "ui/battle/formation/BuZhenFixture.h"

#include <utility>

#include "core/GameMain.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/battle/formation/BuZhenTeamChangePanel.h"

namespace Veyrun::Testing {

// The list is one function-local static shared by the whole process, so entries outlive a test
// unless cleared; SetUp and CloseFormation both do that.
std::vector<FormationOpened>& FormationOpenedScreens() {
  static std::vector<FormationOpened> opened;
  return opened;
}

void BuZhenFixture::SetUp() {
  BuZhenSceneTest::SetUp();
  FormationOpenedScreens().clear();
  AddPublicPanels();
  UsePrefab(BuZhenPanel::kPrefabPath);
  // Main-skill slots: the skill list's row template.
  UsePrefab(BuZhenSkillListBar::kPrefabPath);
  // The flag is read here only, so a test has to set it before SetUp runs. Either branch registers
  // under the same panel id.
  if (realTeamChangePanel)
    AddScreen(PANEL_ID::BuZhenTeamChangePanel, BuZhenTeamChangePanel::Describe());
  else
    AddScreen(PANEL_ID::BuZhenTeamChangePanel,
              ScreenBuilder<RecordingTeamChangePanel>(
                  {.name = "BuZhenTeamChangePanel", .intPanelId = PANEL_ID::BuZhenTeamChangePanel}));
  AddScreen(PANEL_ID::BuZhenNameEditPanel,
            ScreenBuilder<RecordingNameEditPanel>(
                {.name = "BuZhenNameEditPanel", .intPanelId = PANEL_ID::BuZhenNameEditPanel}));
  AddScreen(PANEL_ID::BattleSimplePanel, ScreenBuilder<RecordingSimplePanel>(
                                             {.name = "BattleSimplePanel", .intPanelId = PANEL_ID::BattleSimplePanel}));
  AddScreen(PANEL_ID::TanSuoBuffPanel,
            ScreenBuilder<RecordingBuffPanel>({.name = "TanSuoBuffPanel", .intPanelId = PANEL_ID::TanSuoBuffPanel}));
  AddScreen(PANEL_ID::WeiMianZhanBuZhenPanel,
            ScreenBuilder<RecordingWeiMianZhanPanel>(
                {.name = "WeiMianZhanBuZhenPanel", .intPanelId = PANEL_ID::WeiMianZhanBuZhenPanel}));
  // The saved-formation list's row.
  UsePrefab(BuZhenSaveListBar::kPrefabPath);

  StaticDataPool& store = *StaticDataPool::instance;
  // A front-line role, so a free cell is found for the fixture heroes.
  for (StaticHeroVo& row : store.staticHeroPool->datapool)
    if (row.id == kHeroTemplate) row.duty = 3;
  // The whole map pool is replaced by a single row, so kMapId is the only id it can resolve;
  // nowMapId below has to match it.
  auto maps = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo map;
  map.id = kMapId;
  map.buzhenScene = "MHSC";  // the fixture's map model
  maps->datapool.push_back(map);
  store.staticTanSuoMapPool = maps;
  models->tanSuoModel->nowMapId = kMapId;
  models->heroModel->heros.clear();
  models->skillMainModel->skills.clear();
  for (int32_t id : kSkills) {
    auto skill = std::make_shared<SkillMainLevelVo>();
    skill->templateId = id, skill->level = 1, skill->open = true;
    models->skillMainModel->skills.push_back(skill);
  }
  formations().shangzhenNum = 7;
  formations().nowTempBuZhenVo = std::make_shared<BuZhenVo>();
  formations().buzhenVos.clear();
}

void BuZhenFixture::TearDown() {
  panel.Reset();
  server.reset();
  BuZhenSceneTest::TearDown();
}

// Replaces the hero list instead of adding to it. Indexes start at 1 and zhanli grows with them,
// so Heroes(3) gives 100, 200 and 300. The template is shared, which leaves the index to tell
// heroes apart. A count of zero or less leaves the list empty.
void BuZhenFixture::Heroes(int32_t count) {
  models->heroModel->heros.clear();
  for (int32_t k = 1; k <= count; ++k) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = kHeroTemplate;
    hero->index = k;
    hero->level = 10;
    hero->zhanli = 100 * k;
    hero->atts = {{10, 1000}, {12, 100}};
    models->heroModel->heros.push_back(hero);
  }
}

// Each triple is hero, x, y. A formation with the same index is replaced and the new one goes to
// the end: storing 1, 2 and then 1 again leaves the order 2, 1.
void BuZhenFixture::StoreFormation(int32_t index, const std::vector<std::array<int32_t, 3>>& heroAtXY,
                                   std::vector<int32_t> skills) {
  auto vo = std::make_shared<BuZhenVo>();
  vo->index = index;
  vo->name = "阵容" + std::to_string(index);
  for (auto [hero, x, y] : heroAtXY) vo->poses.emplace_back(hero, x, y);
  vo->skills = std::move(skills);
  std::erase_if(formations().buzhenVos, [index](const auto& f) { return f && f->index == index; });
  formations().buzhenVos.push_back(vo);
}

// The panel reference is read afresh on each check, because the panel may appear or go away while
// waiting. Scene, index and load flag must all be in place at the same moment.
bool BuZhenFixture::RunUntilReady() {
  return RunUntil([&] {
    BuZhenPanel* p = panel.Get();
    return p && p->buZhenScene.Get() && p->nowIndex != -1 && p->loadFinish;
  });
}

// Starts the screens only if that hasn't happened yet, so it can be called again after
// CloseFormation. The expectations record a failure without stopping, so the result can still be
// null.
BuZhenPanel* BuZhenFixture::OpenFormation() {
  if (!scenes) StartScreens();
  UiObject opened = Open(PANEL_ID::BuZhenPanel);
  panel = opened ? opened.get()->GetComponent<BuZhenPanel>() : nullptr;
  EXPECT_NE(panel.Get(), nullptr);
  EXPECT_TRUE(RunUntilReady()) << "the formation screen never became ready";
  if (panel) scene = panel->buZhenScene;
  return panel.Get();
}

// Opens the screen with the caller's own setup, run once the map has loaded. The panel must become
// ready through what setUp does or starts, since the second wait checks the same conditions as
// OpenFormation.
BuZhenPanel* BuZhenFixture::OpenFormationFor(const std::function<void(BuZhenPanel&)>& setUp) {
  if (!scenes) StartScreens();
  bool created = false;
  ui->CreateAsync(PANEL_ID::BuZhenPanel, [&](Engine::GameObject* go) {
    // Set before the null check, so a failed creation still ends the first wait and shows up in
    // the readiness check instead.
    created = true;
    BuZhenPanel* p = go ? go->GetComponent<BuZhenPanel>() : nullptr;
    if (!p) return;
    panel = p;
    // The map callback may come later, so it holds a reference it can test, plus its own copy of
    // setUp. If the panel is gone by then, setUp is skipped.
    Engine::Ref<BuZhenPanel> self(p);
    p->InitMap(kMapPath, [self, setUp](Engine::GameObject*) {
      if (BuZhenPanel* shown = self.Get()) setUp(*shown);
    });
  });
  EXPECT_TRUE(RunUntil([&] { return created; })) << "the formation screen never opened";
  EXPECT_TRUE(RunUntilReady()) << "the formation screen never became ready";
  if (panel) scene = panel->buZhenScene;
  return panel.Get();
}

void BuZhenFixture::CloseFormation() {
  if (ui->HasConfirmPanel()) ui->PressConfirmCancel();
  ui->ClearTips();
  ui->Destroy(PANEL_ID::BuZhenPanel);
  // The panel reference empties by itself when the object is destroyed, which is what this wait
  // observes. Resetting it earlier would make that half of the check pass at once.
  EXPECT_TRUE(RunUntil([&] { return !panel && !scenes->Get3DScene(Scenes::BuZhenScene); }))
      << "the formation screen or its scene stayed";
  RunFrames(2);
  panel.Reset();
  scene.Reset();
  FormationOpenedScreens().clear();
}

// The fixture owns the server; a second call destroys the previous one together with the requests
// it had recorded.
void BuZhenFixture::Connect() {
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
}

// Returns the received packets with this id, or nothing when Connect wasn't called. Parsing runs
// with exceptions off, so malformed text yields a non-object and is skipped; -100 stands in for a
// missing pktId.
std::vector<Json> BuZhenFixture::Requests(int32_t pktId) const {
  std::vector<Json> out;
  if (!server) return out;
  for (const std::string& text : server->Received()) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -100) == pktId) out.push_back(j);
  }
  return out;
}

// The count is a total, not a number of new packets: with two already received, waiting for one
// more means passing 3.
bool BuZhenFixture::RunUntilRequests(int32_t pktId, size_t count) {
  return EntryTest::RunUntil([&] { return Requests(pktId).size() >= count; });
}

// Raises the cell's click event directly, so no list cell has to be visible. The frame afterwards
// lets the screen react.
void BuZhenFixture::TapHero(int32_t index) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, Payload::Of(Hero(index)));
  RunFrames(1);
}

// The skill is built on the spot instead of looked up in the model, so an id outside kSkills can
// be tapped too.
void BuZhenFixture::TapSkill(int32_t templateId) {
  SkillMainLevelVo skill;
  skill.templateId = templateId, skill.level = 1, skill.open = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSkillCellClick, Payload::Of(skill));
  RunFrames(1);
}

// Takes a pointer to a panel member, so one helper serves every button field of that type. Returns
// false when no panel is open.
bool BuZhenFixture::Click(Engine::Ref<Engine::GameObject> BuZhenPanel::*button) {
  BuZhenPanel* p = panel.Get();
  if (!p) return false;
  // The button is resolved and clicked before any frame runs; p isn't used afterwards, as the
  // click may close the panel.
  const bool clicked = UiObject((p->*button).Get()).Click();
  RunFrames(2);
  return clicked;
}

// Runs two frames first, so tips raised by the last action have time to appear.
std::vector<std::string> BuZhenFixture::Tips() {
  RunFrames(2);
  return ScreenTest::Tips();
}

TestConfirmPanel* BuZhenFixture::Confirm() {
  RunFrames(2);
  return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId);
}

}  // namespace Veyrun::Testing
