/*
 * Draws one row of the main skills list from a shared skill record. Both Create overloads end in
 * ShowView, which looks up the static row, fills name, icon and one of two status lines, and
 * finishes with the red dot. The record's level decides the look and also what a tap does: open
 * the info screen, or tell which rank opens the skill. The static row found by ShowView is kept
 * for the tap, so ShowView has to run again whenever the record changes.
 */
#include "ui/hero/mainskill/MainSkillCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/hero/mainskill/MainSkillDisplay.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"

namespace Veyrun {
namespace {

using C = MainSkillCell;
constexpr const char* kWho = "MainSkillCell";

// An unbound or vanished label is skipped, so callers need no null checks of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void ShowLabel(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

Prefab::Node MainSkillCell::Describe() {
  VEYRUN_HOTFIX(&MainSkillCell::Describe);
  using namespace Prefab;
  // The collider covers the whole root, and BtnClick compares the clicked object with the root.
  // txtLevel and txtOpen sit on the same spot, so ShowView must never leave both active.
  return Node("MainSkillBar2")
      .Add(Prefab::Widget().Size(600, 130), &EndlessScrollBar::widget)
      .Add(BoxCollider({600, 130, 0}))
      .Add(Script<C>())
      .Children({
          Node("imgIcon").At(-220, 0).Add(Prefab::Texture().Size(100, 100), &C::imgIcon),
          Node("txtName").At(-40, 25).Add(Prefab::Label().Size(240, 34), &C::txtName),
          Node("txtLevel").At(-40, -25).Add(Prefab::Label().Size(240, 30), &C::txtLevel),
          Node("txtOpen").At(-40, -25).Add(Prefab::Label().Size(240, 30), &C::txtOpen).Inactive(),
          Node("redpoint").At(-170, 45).Add(Sprite().Size(24, 24)).Bind(&C::redpoint).Inactive(),
      });
}

void MainSkillCell::Start() {
  VEYRUN_HOTFIX(&MainSkillCell::Start, this);
  EndlessScrollBar::Start();
}

void MainSkillCell::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillCell::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void MainSkillCell::Create(const Payload& data) {
  // Create is overloaded, so its address is ambiguous without the cast; the explicit name keeps
  // the two overloads apart.
  VEYRUN_HOTFIX_AS(static_cast<void (MainSkillCell::*)(const Payload&)>(&MainSkillCell::Create), "MainSkillCell.Create", this, data);
  EndlessScrollBar::Create(data);
  const auto* vo = data.As<std::shared_ptr<SkillMainLevelVo>>();
  // Catches both a payload of another type and an empty pointer. Nothing has been assigned yet, so
  // the earlier record stays.
  if (!vo || !*vo) {
    Engine::Debug::LogError("MainSkillCell: row data that is no main skill; the cell keeps what it showed");
    return;
  }
  Create(*vo);
}

void MainSkillCell::Create(std::shared_ptr<SkillMainLevelVo> vo) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainSkillCell::*)(std::shared_ptr<SkillMainLevelVo>)>(&MainSkillCell::Create),
                   "MainSkillCell.CreateVo", this, vo);
  skillMainLevelVo = std::move(vo);
  ShowView();
}

void MainSkillCell::ShowView() {
  VEYRUN_HOTFIX(&MainSkillCell::ShowView, this);
  if (!skillMainLevelVo) return;
  SkillMainLevelVo& vo = *skillMainLevelVo;
  staticSkillVo = vo.GetStaticSkillVo();
  assetHandles_.NewShow();
  if (!staticSkillVo) {
    Engine::Debug::LogError("MainSkillCell: main skill " + std::to_string(vo.templateId) +
                            " has no Config/SkillMain row; the cell shows no skill");
    SetText(txtName, "");
    ShowLabel(txtLevel, false);
    ShowLabel(txtOpen, false);
    ShowObject(redpoint, false);
    return;
  }
  SetText(txtName, staticSkillVo->name);
  assetHandles_.LoadTexture(MainSkillDisplay::IconPath(*staticSkillVo), imgIcon);
  // White has to be set explicitly: a cell that last showed an unlearned skill still carries the
  // black tint.
  if (vo.level != 0) {
    if (Ui::Texture* icon = imgIcon.Get()) icon->color = {1, 1, 1, 1};
    // A level without a cost row shows no tier (logged).
    const std::optional<std::string> tier = MainSkillDisplay::TierText(vo.templateId, vo.level, kWho);
    SetText(txtLevel, tier.value_or(""));
    ShowLabel(txtLevel, tier.has_value());
    ShowLabel(txtOpen, false);
  } else {
    // Black: the icon shows as a silhouette.
    if (Ui::Texture* icon = imgIcon.Get()) icon->color = {0, 0, 0, 1};
    const std::optional<std::string> open = MainSkillDisplay::OpenText(*staticSkillVo, kWho);
    SetText(txtOpen, open.value_or(""));
    ShowLabel(txtOpen, open.has_value());
    ShowLabel(txtLevel, false);
  }
  UpdateRedpoint({});
}

// The dot needs a record and a level of at least 1 before the red point rule is asked; the order
// of the tests also guards the dereference.
void MainSkillCell::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillCell::UpdateRedpoint, this, unused);
  ShowObject(redpoint, skillMainLevelVo && skillMainLevelVo->level >= 1 &&
                           MainSkillRedPointSeam::Get().MainSkill(*skillMainLevelVo));
}

void MainSkillCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillCell::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (clicked != gameObject() || !skillMainLevelVo) return;
  UIManager* ui = UIManager::Instance();
  if (skillMainLevelVo->level < 1) {
    const std::optional<std::string> open =
        staticSkillVo ? MainSkillDisplay::OpenText(*staticSkillVo, kWho) : std::nullopt;
    // The tip reads kRole, then the rank name, then kOpen. Without a rank row OpenText has logged
    // the gap and no tip appears.
    if (open && ui) ui->CreateTipsPanel(MainSkillDisplay::kRole + *open);
    return;
  }
  if (!ui) return;
  // The panel arrives later, when this cell may be gone or show another skill, so the callback
  // holds its own pointer and never touches the cell.
  std::shared_ptr<SkillMainLevelVo> vo = skillMainLevelVo;
  ui->CreateAsync(PANEL_ID::MainSkillInfoPanel, [vo](Engine::GameObject* panel) {
    if (auto* info = panel ? panel->GetComponent<MainSkillInfoPanel>() : nullptr) info->Create(vo);
  });
}

}  // namespace Veyrun
