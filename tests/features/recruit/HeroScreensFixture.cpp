/*
 * Gives hero recruitment tests their tables, models and recording screens, and clears them away
 * afterwards. SetUp makes empty table pools and registers the recording screens, the helpers
 * append rows and owned records, and Start installs the real screens and brings up assets and
 * managers. What those screens open ends in the one static HeroScreensRecord, which outlives a
 * single test and is therefore emptied at both ends.
 */
#include "features/recruit/HeroScreensFixture.h"

#include "features/recruit/BoxShowPanel.h"
#include "features/recruit/ZhaoMuChangePanel.h"

namespace Veyrun::Testing {

// A null hero is recorded as template 0 and unowned. Ownership is read from index: Own numbers
// records from 1, so 0 marks a hero outside the player's list. The two expectations run on every
// opening, so a test that opens this popup also checks that the level is open and belongs to the
// skill.
void RecordingSkillInfo::Create(HeroVo* hero, const SkillLevelVo& level, const StaticSkillVo& skill,
                                int32_t skillType) {
  HeroScreensRecord::Get().skills.push_back({PANEL_ID::HeroSkillInfoPanel, hero ? hero->templateId : 0,
                                             hero && hero->index != 0, skill.id, level.level, skillType});
  EXPECT_TRUE(level.open);
  EXPECT_EQ(level.templateId, skill.id);
}

void RecordingShenQiSkillInfo::Create(HeroVo* hero) {
  HeroScreensRecord::Get().skills.push_back(
      {PANEL_ID::HeroShenQiSkillInfoPanel, hero ? hero->templateId : 0, hero && hero->index != 0, 0, 0, 0});
}

void HeroScreensTest::SetUp() {
  ScreenTest::SetUp();
  HeroScreensRecord::Get() = {};
  modelLayer = Models::Install();
  DataPool::instance->Init();
  models = DataPool::instance->models.get();
  tables = std::make_unique<StaticDataPool>();
  tables->staticHeroPool = std::make_shared<StaticHeroPool>();
  tables->staticItemPool = std::make_shared<StaticItemPool>();
  tables->staticSkillPool = std::make_shared<StaticSkillPool>();
  tables->staticBoxShowPool = std::make_shared<StaticBoxShowPool>();
  // Star rows 0–6: the next star-up needs 10, 20, … 60 fragments; the last row none.
  auto stars = std::make_shared<StaticHeroShengXingPool>();
  for (int32_t level = 0; level <= 6; ++level) {
    StaticHeroShengXingVo row;
    row.level = level, row.suipian = level < 6 ? (level + 1) * 10 : 0;
    stars->datapool.push_back(row);
  }
  tables->staticHeroShengXingPool = stars;

  using namespace Prefab;
  // The panel id is a template argument so that one class serves both album pages and each entry
  // still tells which page was opened.
  AddScreen(PANEL_ID::HuoBanTuJianPanel, ScreenBuilder<RecordingAlbum<PANEL_ID::HuoBanTuJianPanel>>(
                                             {.name = "HuoBanTuJianPanel", .intPanelId = PANEL_ID::HuoBanTuJianPanel}));
  AddScreen(PANEL_ID::HuoBanTuJianSimplePanel,
            ScreenBuilder<RecordingAlbum<PANEL_ID::HuoBanTuJianSimplePanel>>(
                {.name = "HuoBanTuJianSimplePanel", .intPanelId = PANEL_ID::HuoBanTuJianSimplePanel}));
  AddScreen(
      PANEL_ID::HeroSkillInfoPanel,
      ScreenBuilder<RecordingSkillInfo>({.name = "HeroSkillInfoPanel", .intPanelId = PANEL_ID::HeroSkillInfoPanel}));
  AddScreen(PANEL_ID::HeroShenQiSkillInfoPanel,
            ScreenBuilder<RecordingShenQiSkillInfo>(
                {.name = "HeroShenQiSkillInfoPanel", .intPanelId = PANEL_ID::HeroShenQiSkillInfoPanel}));
  AddPrefab(SceneIds::GetSceneString(Scenes::ZhaoMuRewardScene),
            Node("ZhaoMuRewardScene").Add(Script<RecordingRewardScene>([](RecordingRewardScene& s) {
              s.sceneIdString = "ZhaoMuRewardScene";
            })));
  AddPublicPanels();
}

// The reward scene goes first, while its manager still exists, and gets a frame before the base
// teardown. The record is emptied last, so that a Clear written during the teardown doesn't reach
// the next test.
void HeroScreensTest::TearDown() {
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
  RunFrames(1);
  ScreenTest::TearDown();
  screens.End();
  tables.reset();
  modelLayer.End();
  HeroScreensRecord::Get() = {};
}

void HeroScreensTest::Start(bool async) {
  Recruit::InstallHeroScreens(screens);
  for (int32_t id :
       {PANEL_ID::ZhaoMuChangePanel, PANEL_ID::ZhaoMuChangeHeroConfirmPanel, PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel,
        PANEL_ID::HeroGetPanel, PANEL_ID::HeroSuiPianGetPanel, PANEL_ID::BoxShowPanel})
    UsePrefab(PathOf(id));
  UsePrefab(ZhaoMuChangeBar::kPrefabPath);
  UsePrefab(BoxShowBar::kPrefabPath);
  UsePrefab(BoxShowCell::kPrefabPath);
  StartAssets(async);
  CreateManager();
  CreateSceneManager();
  RunFrames(1);
}

// Derives text and fragment fields from the id: 301 gives icon h301 and fragment item 9301. The
// returned reference is the row inside the pool, so changes to it reach the table; finish them
// before adding another hero, as growth of the pool may move its rows.
StaticHeroVo& HeroScreensTest::AddHero(int32_t id, int32_t color, int32_t zhongzu, int32_t duty) {
  StaticHeroVo row;
  row.id = id, row.color = color, row.zhongzu = zhongzu, row.duty = duty;
  row.name = "英雄" + std::to_string(id), row.shotName = "H" + std::to_string(id), row.icon = "h" + std::to_string(id);
  row.suipianId = 9000 + id, row.suipianNum = 20, row.cv = "配音" + std::to_string(id);
  tables->staticHeroPool->datapool.push_back(row);
  return tables->staticHeroPool->datapool.back();
}

// index is the list size plus one, so the first hero gets 1 and never 0, which the recording
// popups read as unowned. The model shares the returned record, so later edits reach it.
std::shared_ptr<HeroVo> HeroScreensTest::Own(int32_t templateId, int32_t xing) {
  auto hero = std::make_shared<HeroVo>();
  hero->index = static_cast<int32_t>(heroes().heros.size()) + 1, hero->templateId = templateId, hero->xing = xing;
  heroes().heros.push_back(hero);
  return hero;
}

// Adds a new entry on each call and doesn't merge: bagging one item twice leaves two entries with
// the same recordId.
void HeroScreensTest::Bag(int32_t itemId, int32_t num) {
  auto entry = std::make_shared<PackageVo>();
  entry->index = static_cast<int32_t>(models->packageModel->items.size()) + 1, entry->recordId = itemId,
  entry->num = num;
  models->packageModel->items.push_back(entry);
}

void HeroScreensTest::AddItem(int32_t id, int32_t color, int32_t itemId) {
  StaticItemVo row;
  row.recordId = id, row.color = color, row.itemId = itemId;
  row.name = "碎片" + std::to_string(id), row.icon = "i" + std::to_string(id);
  tables->staticItemPool->datapool.push_back(row);
}

void HeroScreensTest::AddSkill(int32_t id) {
  StaticSkillVo row;
  row.id = id, row.level = 1, row.icon = "s" + std::to_string(id), row.name = "技能" + std::to_string(id);
  tables->staticSkillPool->datapool.push_back(row);
}

void HeroScreensTest::AddBoxShow(int32_t poolId, int32_t heroId, std::string rate) {
  StaticBoxShowVo row;
  row.poolId = poolId, row.heroId = heroId, row.rate = std::move(rate);
  tables->staticBoxShowPool->datapool.push_back(row);
}

// False both when there is no scene manager and when the manager has no reward scene.
bool HeroScreensTest::ShowOpen() const {
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  return scenes && scenes->Get3DScene(Scenes::ZhaoMuRewardScene) != nullptr;
}

}  // namespace Veyrun::Testing
