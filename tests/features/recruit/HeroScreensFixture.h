#pragma once
// The hero screens of recruitment over a screen test: the real models, small hero, star, item,
// skill and drop-rate tables, the hero screens' install, a recording one-hero show at scene 102
// and recording screens at the ids they open (the codex pages 74 and 138, the skill popups 1006
// and 1010).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/PackageModel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/systems/PresentationTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// What the recording screens and the show were given, in order.
struct HeroScreensRecord {
  struct Album {
    int32_t panelId;
    int32_t heroId;
    bool showGroupGuide;
    bool hasOnClose;
  };
  struct Skill {
    int32_t panelId;
    int32_t heroTemplateId;  // of the hero record given; 0 for none
    bool owned;
    int32_t skillId;
    int32_t level;
    int32_t skillType;
  };
  std::vector<Album> albums;
  std::vector<Skill> skills;
  std::vector<std::string> show;  // "Create 301", "Clear"
  static HeroScreensRecord& Get() {
    static HeroScreensRecord record;
    return record;
  }
};

template <int32_t PanelId>
class RecordingAlbum final : public BasePanel, public IHeroAlbumTarget {
 public:
  void Create(const StaticHeroVo* hero, std::function<void()> onClose, bool showGroupGuide) override {
    HeroScreensRecord::Get().albums.push_back({PanelId, hero ? hero->id : 0, showGroupGuide, onClose != nullptr});
  }
};

class RecordingSkillInfo final : public HeroSkillInfoPanelBase {
 public:
  void Create(HeroVo* hero, const SkillLevelVo& level, const StaticSkillVo& skill, int32_t skillType) override;
};

class RecordingShenQiSkillInfo final : public HeroShenQiSkillInfoPanelBase {
 public:
  void Create(HeroVo* hero) override;
};

class RecordingRewardScene final : public ZhaoMuRewardSceneBase {
 public:
  void Create(const StaticHeroVo& hero) override {
    HeroScreensRecord::Get().show.push_back("Create " + std::to_string(hero.id));
  }
  void Clear() override { HeroScreensRecord::Get().show.push_back("Clear"); }
};

class HeroScreensTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs the hero screens; `async` false loads within each call.
  void Start(bool async = true);

  // A hero row of the table.
  StaticHeroVo& AddHero(int32_t id, int32_t color, int32_t zhongzu, int32_t duty);
  std::shared_ptr<HeroVo> Own(int32_t templateId, int32_t xing);
  void Bag(int32_t itemId, int32_t num);
  void AddItem(int32_t id, int32_t color, int32_t itemId = 0);
  void AddSkill(int32_t id);
  void AddBoxShow(int32_t poolId, int32_t heroId, std::string rate);

  HeroModel& heroes() { return *models->heroModel; }
  bool ShowOpen() const;

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope screens;
};

}  // namespace Veyrun::Testing
