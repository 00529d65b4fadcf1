#pragma once
// The skill info screen (135): one learned main skill with its icon, name, energy and tier, and
// one row per effect (the main effect, then each special effect in table order) with the text
// that applies at the skill's level and the level of its next improvement. It follows the
// skill's replies (1208), so an upgrade made on the screen above refreshes it in place.
//
// An effect whose first stage lies above the skill's level is drawn locked, single-stage or not,
// and its line names the level that opens it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/mainskill/MainSkillRows.h"

// The node, label, texture, list and skill types come with the rows' parts.
namespace Veyrun {

class MainSkillInfoBar : public MainSkillRowBar {
 public:
  static constexpr const char* kPrefabPath = "UI/MainCharactorPanel/MainSkillPanel2/MainSkillInfoBar";
  static constexpr const char* kMainTitle = "主要效果";
  static constexpr const char* kSubTitle = "特殊效果";

  // The row's data: the skill and the effect's stages.
  struct Data {
    std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
    std::vector<StaticSkillPreviewVo> previewList;
  };

  std::vector<StaticSkillPreviewVo> previewList;
  Engine::Ref<Ui::Label> txtTitle1, txtTitle2;
  Engine::Ref<Engine::GameObject> objMain, objSub;
  Engine::Ref<Ui::Label> txtLevel1, txtLevel2;
  Engine::Ref<Engine::GameObject> objOpen, objLock, objYiShengMan, btnPreview;
  Engine::Color color3{0.5f, 0.5f, 0.5f, 1};

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // A MainSkillInfoBar::Data.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

class MainSkillInfoPanel : public BasePanel {
 public:
  std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
  Engine::Ref<Ui::Label> txtName, txtNuQi;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> btnLevelUp, redpoint;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<SkillMainLevelVo> skillMainLevelVo);
  void ShowView(const Payload& unused);
  void UpdateRedpoint(const Payload& unused);
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
