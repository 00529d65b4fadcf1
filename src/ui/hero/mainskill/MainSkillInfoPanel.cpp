/*
 * Shows one skill with a scrolling list of its effects. The panel's Create stores the shared
 * record and ShowView draws the head, then rebuilds the list with one payload per effect group
 * that has stages. Each row picks the stage that applies at the skill's level and draws it as
 * locked, improvable or at its last stage. A skill reply runs the panel's ShowView again on the
 * same record, which is how new levels reach the rows.
 */
#include "ui/hero/mainskill/MainSkillInfoPanel.h"

#include <optional>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/hero/mainskill/MainSkillDisplay.h"
#include "ui/hero/mainskill/MainSkillOpeners.h"
#include "ui/hero/mainskill/SkillPreviewPanel.h"

namespace Veyrun {
namespace {

using P = MainSkillInfoPanel;
using B = MainSkillInfoBar;
constexpr const char* kWho = "MainSkillInfoPanel";

// Start and OnDestroy both use this table, so whatever is subscribed is also unsubscribed.
constexpr EventSubscription<P> kEvents[] = {{Opcodes::RESPONSE_ROLE_SKILL, &P::ShowView}};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void ShowLabel(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

std::string Hex(const Engine::Color& color) { return UITool::ColorHex(color, true); }

}  // namespace

// ---- Effect row.

Prefab::Node MainSkillInfoBar::Describe() {
  VEYRUN_HOTFIX(&MainSkillInfoBar::Describe);
  using namespace Prefab;
  // objMain and objSub lie on the same spot, as do the two level lines, so ShowView has to switch
  // them in pairs.
  return Node("MainSkillInfoBar")
      .Add(Prefab::Widget().Size(600, 160), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("objMain").At(-200, 50).Bind(&B::objMain).Children({
              Node("bg").Add(Sprite().Size(200, 40)),
              Node("txtTitle1").Add(Prefab::Label().Size(180, 32), &B::txtTitle1),
          }),
          Node("objSub").At(-200, 50).Bind(&B::objSub).Inactive().Children({
              Node("bg").Add(Sprite().Size(200, 40)),
              Node("txtTitle2").Add(Prefab::Label().Size(180, 32), &B::txtTitle2),
          }),
          Node("txtDesc").At(0, 0).Add(Prefab::Label().Size(560, 60), &B::txtDesc),
          // Each state shows one next-stage line: the available one, or the locked one.
          Node("objOpen").Bind(&B::objOpen).Children({
              Node("txtLevel1").At(-100, -55).Add(Prefab::Label().Size(320, 28), &B::txtLevel1),
          }),
          Node("objLock").Bind(&B::objLock).Inactive().Children({
              Node("lock").At(250, 50).Add(Sprite().Size(32, 32)),
              Node("txtLevel2").At(-100, -55).Add(Prefab::Label().Size(320, 28), &B::txtLevel2),
          }),
          Node("objYiShengMan").At(200, -55).Add(Sprite().Size(100, 32)).Bind(&B::objYiShengMan).Inactive(),
          Node("btnPreview").At(250, 50).Add(Sprite().Size(90, 40)).Add(BoxCollider({90, 40, 0})).Bind(&B::btnPreview),
      });
}

void MainSkillInfoBar::Start() {
  VEYRUN_HOTFIX(&MainSkillInfoBar::Start, this);
  EndlessScrollBar::Start();
  // The handler holds a tracked reference and resolves it at the click, so a click after the row
  // is gone does nothing.
  Engine::Ref<B> self(this);
  BindClick(btnPreview.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void MainSkillInfoBar::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillInfoBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void MainSkillInfoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&MainSkillInfoBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Data* row = data.As<Data>();
  // Everything is checked before the first assignment, so a rejected payload cannot pair a new
  // skill with the stages of the old one.
  if (!row || !row->skillMainLevelVo || row->previewList.empty()) {
    Engine::Debug::LogError("MainSkillInfoBar: row data that is no skill with stages; the row keeps what it showed");
    return;
  }
  skillMainLevelVo = row->skillMainLevelVo;
  previewList = row->previewList;
  ShowView();
}

// Stages are expected in ascending level order. The loop ends with the highest stage reached as
// chosen and the next one as following.
void MainSkillInfoBar::ShowView() {
  VEYRUN_HOTFIX(&MainSkillInfoBar::ShowView, this);
  if (!skillMainLevelVo || previewList.empty()) return;
  const int32_t level = skillMainLevelVo->level;
  const int32_t skillId = skillMainLevelVo->templateId;
  const StaticSkillPreviewVo* chosen = nullptr;
  const StaticSkillPreviewVo* following = nullptr;
  for (size_t i = 0; i < previewList.size(); ++i) {
    // With stages at levels 1, 5 and 10 and a skill at level 7, the first pass gives chosen 1 and
    // following 5, the second chosen 5 and following 10, and the third is skipped. At level 12 the
    // third pass sets chosen to 10 while following stays 10.
    if (previewList[i].level > level) continue;
    chosen = &previewList[i];
    // At the last stage the one before has already named it as following.
    if (i + 1 < previewList.size()) following = &previewList[i + 1];
  }
  // No stage is reached yet: with stages at 5 and 10 and a skill at level 3, chosen becomes the
  // stage at 5, which puts the row in the locked state below.
  if (!chosen) {
    chosen = &previewList.front();
    following = previewList.size() > 1 ? &previewList[1] : nullptr;
  }
  // Effect id 0 is the main effect; any other id gets the sub title with its number, so id 2 reads
  // kSubTitle followed by 2. Both title labels take the text because only one of their parents is
  // visible.
  const bool sub = chosen->effectId != 0;
  const std::string title = sub ? kSubTitle + std::to_string(chosen->effectId) : std::string(kMainTitle);
  SetText(txtTitle1, title);
  SetText(txtTitle2, title);
  ShowObject(objSub, sub);
  ShowObject(objMain, !sub);
  // A level without a cost row gives an empty tier, so the line is still built from its other
  // parts.
  const auto tierOf = [skillId](int32_t stageLevel) {
    return MainSkillDisplay::TierText(skillId, stageLevel, "MainSkillInfoBar").value_or("");
  };
  // Only the fallback above can lead here, since the loop never chooses a stage above the skill's
  // level.
  if (level < chosen->level) {
    // Locked, one stage or more: the line names the level that opens the effect.
    SetText(txtDesc, MainSkillDisplay::StageText(*chosen, Hex(color3), Hex(color3)));
    SetText(txtLevel1, "技能" + tierOf(chosen->level) + MainSkillDisplay::kOpen);
    ShowLabel(txtLevel1, true);
    ShowObject(objYiShengMan, false);
    ShowObject(objOpen, false);
    ShowObject(objLock, true);
  } else {
    SetText(txtDesc, MainSkillDisplay::StageText(*chosen, Hex(color1), Hex(color2)));
    ShowObject(objOpen, true);
    ShowObject(objLock, false);
    // following is null only for an effect with a single stage, here already reached, so there is
    // no next level to name.
    if (!following) {
      ShowLabel(txtLevel1, false);
      ShowLabel(txtLevel2, false);
      ShowObject(objYiShengMan, false);
      return;
    }
    // Both pointers point into previewList, so equal addresses mean the same stage. That happens
    // only when the last of several stages is reached.
    const bool last = chosen == following;
    SetText(txtLevel1, "技能" + tierOf(following->level) + (last ? "" : "升级"));
    ShowLabel(txtLevel1, !last);
    ShowObject(objYiShengMan, last);
  }
  // txtLevel2 mirrors the line just built, and objOpen or objLock decides which copy is seen. It
  // is shown again here because the single-stage branch hides it.
  if (Ui::Label* line = txtLevel1.Get()) SetText(txtLevel2, line->text);
  ShowLabel(txtLevel2, true);
}

void MainSkillInfoBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillInfoBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // The null test on clicked matters: with an unbound btnPreview, a null click would otherwise
  // count as a match.
  if (!clicked || clicked != btnPreview.Get() || !skillMainLevelVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Record and stages are copied for the callback, because a skill reply can rebuild the list and
  // remove this row before the preview screen is ready.
  std::shared_ptr<SkillMainLevelVo> vo = skillMainLevelVo;
  std::vector<StaticSkillPreviewVo> stages = previewList;
  ui->CreateAsync(PANEL_ID::SkillPreviewPanel, [vo, stages = std::move(stages)](Engine::GameObject* panel) {
    if (auto* preview = panel ? panel->GetComponent<SkillPreviewPanel>() : nullptr) preview->Create(vo, stages);
  });
}

// ---- Screen.

Prefab::Node MainSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children = MainSkillRows::HeadNodes<P>(420, 120, 450);
  children.push_back(Node("txtLevel").At(180, 450).Add(Prefab::Label().Size(200, 30), &P::txtLevel));
  children.push_back(MainSkillRows::ListNode("scrollView", &P::scrollView, 620, 400));
  // The dot is a child of the button, so it moves and hides with it. It starts inactive until
  // UpdateRedpoint decides.
  children.push_back(std::move(
      Node("btnLevelUp")
          .At(0, -420)
          .Add(Sprite().Size(200, 64))
          .Add(BoxCollider({200, 64, 0}))
          .Bind(&P::btnLevelUp)
          .Children({Node("redpoint").At(90, 26).Add(Sprite().Size(24, 24)).Bind(&P::redpoint).Inactive()})));
  return MainSkillRows::ScreenNode<P>("MainSkillInfoPanel", PANEL_ID::MainSkillInfoPanel, std::move(children));
}

void MainSkillInfoPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnLevelUp.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The flag keeps the subscription single and lets OnDestroy skip the removal when Start never
  // ran.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void MainSkillInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

void MainSkillInfoPanel::Create(std::shared_ptr<SkillMainLevelVo> vo) {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::Create, this, vo);
  skillMainLevelVo = std::move(vo);
  ShowView({});
}

// Serves both Create and the skill reply, hence the ignored payload. A reply that comes before
// Create finds no record and changes nothing.
void MainSkillInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::ShowView, this, unused);
  if (!skillMainLevelVo) return;
  SkillMainLevelVo& vo = *skillMainLevelVo;
  const StaticSkillVo* row = vo.GetStaticSkillVo();
  if (!row) {
    Engine::Debug::LogError("MainSkillInfoPanel: main skill " + std::to_string(vo.templateId) +
                            " has no Config/SkillMain row; the screen shows no skill");
    return;
  }
  MainSkillRows::ShowHead(this, *row, txtName, txtNuQi, imgIcon);
  // A level without a cost row leaves the tier line as it was (logged).
  if (std::optional<std::string> tier = MainSkillDisplay::TierText(row->id, row->level, kWho))
    SetText(txtLevel, std::move(*tier));
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    // The scroll position is read before Remove empties the list and put back once the rows are
    // added, so a refresh after an upgrade does not throw the player back to the top. Without a
    // clip panel the offset is zero.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    const StaticDataPool* tables = StaticDataPool::instance;
    // A skill without preview rows shows no effect rows.
    if (tables && tables->staticSkillPreviewPool)
      for (const StaticSkillPreviewGroup& group : tables->staticSkillPreviewPool->GetStaticDataVo(row->id)) {
        // Each row shares the skill record but gets its own copy of the stages.
        B::Data data{skillMainLevelVo, {}};
        data.previewList.reserve(group.rows.size());
        for (const StaticSkillPreviewVo* stage : group.rows)
          if (stage) data.previewList.push_back(*stage);
        // A group without usable stages is left out, as MainSkillInfoBar::Create would reject it
        // with an error.
        if (!data.previewList.empty()) list->AddChild(B::kPrefabPath, Payload::Of(std::move(data)));
      }
    list->MoveToOffset(offset);
  }
  UpdateRedpoint({});
}

// An unlearned skill, level 0, never shows the dot; the red point rule is asked only from level 1
// on.
void MainSkillInfoPanel::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::UpdateRedpoint, this, unused);
  ShowObject(redpoint, skillMainLevelVo && skillMainLevelVo->level >= 1 &&
                           MainSkillRedPointSeam::Get().MainSkill(*skillMainLevelVo));
}

void MainSkillInfoPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillInfoPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnLevelUp.Get() || !skillMainLevelVo) return;
  // The shared record is handed on, not a copy. This screen changes only when the skill reply
  // arrives.
  MainSkillOpeners::OpenUpgrade(skillMainLevelVo);
}

}  // namespace Veyrun
