/*
 * Lists the stages of one main skill and scrolls to the stage the current level has reached. The
 * panel's Create keeps the shared record and the stage list, and ShowView writes the head and adds
 * one row per stage, with TemplateOf choosing the row's look. Each row receives its stage as a
 * payload, which SkillPreviewBar::Create unpacks before drawing its texts.
 */
#include "ui/hero/mainskill/SkillPreviewPanel.h"

#include <limits>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/mainskill/MainSkillDisplay.h"

namespace Veyrun {
namespace {

using P = SkillPreviewPanel;
using B = SkillPreviewBar;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// ---- Stage row.

Prefab::Node SkillPreviewBar::Describe(const char* name, Engine::Color base) {
  // The name and base colour are parameters, so one layout can serve several row templates that
  // differ in color1.
  VEYRUN_HOTFIX(&SkillPreviewBar::Describe, name, base);
  using namespace Prefab;
  return Node(name)
      .Add(Prefab::Widget().Size(600, 110), &EndlessScrollBar::widget)
      .Add(Script<B>([base](B& bar) { bar.color1 = base; }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 110)),
          Node("txtLevel").At(-200, 30).Add(Prefab::Label().Size(200, 30), &B::txtLevel),
          Node("txtDesc").At(0, -15).Add(Prefab::Label().Size(560, 60), &B::txtDesc),
      });
}

void SkillPreviewBar::Start() {
  VEYRUN_HOTFIX(&SkillPreviewBar::Start, this);
  EndlessScrollBar::Start();
}

void SkillPreviewBar::OnDestroy() {
  VEYRUN_HOTFIX(&SkillPreviewBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void SkillPreviewBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&SkillPreviewBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Data* row = data.As<Data>();
  // The check comes before both assignments, so a bad payload cannot leave the row with a record
  // from one stage and texts from another.
  if (!row || !row->skillMainLevelVo) {
    Engine::Debug::LogError("SkillPreviewBar: row data that is no skill stage; the row keeps what it showed");
    return;
  }
  skillMainLevelVo = row->skillMainLevelVo;
  previewVo = row->previewVo;
  ShowView();
}

void SkillPreviewBar::ShowView() {
  VEYRUN_HOTFIX(&SkillPreviewBar::ShowView, this);
  if (!skillMainLevelVo) return;
  SetText(txtDesc, MainSkillDisplay::StageText(previewVo, UITool::ColorHex(color1, true), UITool::ColorHex(color2, true)));
  // TierText may return nothing, and the level label then keeps its present text.
  if (auto tier = MainSkillDisplay::TierText(skillMainLevelVo->templateId, previewVo.level, "SkillPreviewBar"))
    SetText(txtLevel, std::move(*tier));
}

// ---- Screen.

Prefab::Node SkillPreviewPanel::Describe() {
  VEYRUN_HOTFIX(&SkillPreviewPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children = MainSkillRows::HeadNodes<P>(380, 110, 400);
  children.push_back(MainSkillRows::ListNode("scrollView", &P::scrollView, 620, 220));
  return MainSkillRows::ScreenNode<P>("SkillPreviewPanel", PANEL_ID::SkillPreviewPanel, std::move(children));
}

const char* SkillPreviewPanel::TemplateOf(const std::vector<StaticSkillPreviewVo>& stages, size_t i, int32_t level) {
  VEYRUN_HOTFIX(&SkillPreviewPanel::TemplateOf, stages, i, level);
  // A stage runs from its own level up to, but not including, the next stage's level, and the last
  // one is open-ended. With stages at 1, 10 and 20 and level 12, the first is passed, the second
  // current and the third ahead. This needs the stages in ascending order of level.
  const int32_t upper = i + 1 < stages.size() ? stages[i + 1].level : std::numeric_limits<int32_t>::max();
  if (level >= stages[i].level && level < upper) return B::kCurrentPath;
  if (level < stages[i].level) return B::kAheadPath;
  return B::kPassedPath;
}

void SkillPreviewPanel::Create(std::shared_ptr<SkillMainLevelVo> vo, std::vector<StaticSkillPreviewVo> stages) {
  VEYRUN_HOTFIX(&SkillPreviewPanel::Create, this, vo, stages);
  skillMainLevelVo = std::move(vo);
  previewList = std::move(stages);
  ShowView({});
}

void SkillPreviewPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&SkillPreviewPanel::ShowView, this, unused);
  if (!skillMainLevelVo) return;
  SkillMainLevelVo& vo = *skillMainLevelVo;
  // A missing table row costs only the header; the stage list below is still built.
  if (const StaticSkillVo* row = vo.GetStaticSkillVo()) {
    MainSkillRows::ShowHead(this, *row, txtName, txtNuQi, imgIcon);
  } else {
    Engine::Debug::LogError("SkillPreviewPanel: main skill " + std::to_string(vo.templateId) +
                            " has no Config/SkillMain row; the header stays empty");
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Clearing comes before the adds, so a repeated ShowView does not append the stages a second
  // time.
  list->Remove();
  int current = 0;
  for (size_t i = 0; i < previewList.size(); ++i) {
    B::Data data{skillMainLevelVo, previewList[i], std::nullopt};
    // The last stage has no successor, so its next stays empty.
    if (i + 1 < previewList.size()) data.next = previewList[i + 1];
    list->AddChild(TemplateOf(previewList, i, vo.level), Payload::Of(std::move(data)));
    // Ends on the last stage already reached: index 1 for level 12 with stages at 1, 10 and 20,
    // the same row TemplateOf marks as current. Below the first stage it stays 0, the top of the
    // list.
    if (previewList[i].level <= vo.level) current = static_cast<int>(i);
  }
  list->MoveToIndex(current);
}

}  // namespace Veyrun
