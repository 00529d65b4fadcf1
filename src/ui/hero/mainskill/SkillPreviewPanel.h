#pragma once
// The stage preview of one effect of a main skill (99): every stage of the effect, each marked
// as passed, current or still ahead by its row template, scrolled to the current stage. It
// shows the state at opening and listens to nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/mainskill/MainSkillRows.h"

// The node, label, texture, list and skill types come with the rows' parts.
namespace Veyrun {

class SkillPreviewBar : public MainSkillRowBar {
 public:
  static constexpr const char* kCurrentPath = "UI/MainCharactorPanel/MainSkillPanel2/SkillPreviewBar1";
  static constexpr const char* kPassedPath = "UI/MainCharactorPanel/MainSkillPanel2/SkillPreviewBar2";
  static constexpr const char* kAheadPath = "UI/MainCharactorPanel/MainSkillPanel2/SkillPreviewBar3";

  // The row's data: the skill, its stage and the following stage (none for the last).
  struct Data {
    std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
    StaticSkillPreviewVo previewVo;
    std::optional<StaticSkillPreviewVo> next;
  };

  StaticSkillPreviewVo previewVo;
  Engine::Ref<Ui::Label> txtLevel;

  // One of the three templates; `name` is its last path part.
  static Prefab::Node Describe(const char* name, Engine::Color base);

  void Start() override;
  void OnDestroy() override;
  // A SkillPreviewBar::Data.
  void Create(const Payload& data) override;
  void ShowView();
};

class SkillPreviewPanel : public BasePanel {
 public:
  std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
  std::vector<StaticSkillPreviewVo> previewList;
  Engine::Ref<Ui::Label> txtName, txtNuQi;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // The template of stage i at skill level L.
  static const char* TemplateOf(const std::vector<StaticSkillPreviewVo>& stages, size_t i, int32_t level);

  void Create(std::shared_ptr<SkillMainLevelVo> skillMainLevelVo, std::vector<StaticSkillPreviewVo> previewList);
  void ShowView(const Payload& unused);
};

}  // namespace Veyrun
