/*
 * Fills one main-skill row: icon, texts, rank tier, upgrade button and red dot. The three Create
 * overloads end in the one taking a shared pointer, which stores the record, looks up its static
 * row and calls Show. Show takes one of four ways out: no static row, skill not yet opened, no
 * cost row, or the full display. Between Create calls only the dot changes, through
 * UpdateRedpoint, which runs at the end of a full display and on two server responses. The state
 * of the upgrade button is shared by both: Show sets it, and UpdateRedpoint reads it to decide
 * whether a dot is allowed.
 */
#include "ui/hero/mainskill/MainSkillBar.h"

#include <optional>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/defines/SkillDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/hero/mainskill/MainSkillDisplay.h"
#include "ui/hero/mainskill/MainSkillOpeners.h"

namespace Veyrun {
namespace {

using B = MainSkillBar;
constexpr const char* kWho = "MainSkillBar";

// One table serves both subscribing and unsubscribing, so the two cannot drift apart. The events
// refresh the dot alone; texts and tier wait for the next Create.
constexpr EventSubscription<B> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &B::UpdateRedpoint},
    {Opcodes::RESPONSE_PACKAGE, &B::UpdateRedpoint},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// With sized set, the widget takes the size of the new sprite; otherwise it keeps the size given
// in Describe. The name must be set first, since the sizing goes by the current sprite.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name, bool sized) {
  Ui::Sprite* s = sprite.Get();
  if (!s) return;
  s->spriteName = std::move(name);
  if (sized) Ui::Atlases::MakePixelPerfect(*s);
}

}  // namespace

Prefab::Node MainSkillBar::Describe() {
  VEYRUN_HOTFIX(&MainSkillBar::Describe);
  using namespace Prefab;
  // The level block and the open-condition block share the position 150, 30, so only one of them
  // may be visible. Show switches them as a pair, hiding one wherever it shows the other.
  return Node("MainSkillBar")
      .Add(Prefab::Widget().Size(640, 200), &EndlessScrollBar::widget)
      .Add(BoxCollider({640, 200, 0}))
      .Add(Script<B>())
      .Children({
          Node("imgSkillIcon").At(-250, 30).Add(Prefab::Texture().Size(110, 110), &B::imgSkillIcon),
          Node("txtSkillName").At(-80, 70).Add(Prefab::Label().Size(200, 34), &B::txtSkillName),
          Node("txtXiaoHao").At(80, 70).Add(Prefab::Label().Size(100, 30), &B::txtXiaoHao),
          Node("txtSkillDes").At(0, -40).Add(Prefab::Label().Size(560, 80), &B::txtSkillDes),
          Node("txtSkillType").At(-80, 30).Add(Prefab::Label().Size(120, 28), &B::txtSkillType),
          Node("sprSkillType").At(-160, 30).Add(Sprite().Size(36, 36), &B::sprSkillType),
          Node("sprSkillLevel")
              .At(150, 30)
              .Bind(&B::sprSkillLevel)
              .Children({
                  Node("txtSkillLevel").At(-40, 0).Add(Prefab::Label().Size(80, 28), &B::txtSkillLevel),
                  Node("imgWeiJie").At(20, 0).Add(Sprite().Size(48, 48), &B::imgWeiJie),
                  Node("txtWeiJieLevel").At(20, -6).Add(Prefab::Label().Size(40, 24), &B::txtWeiJieLevel),
                  Node("txtWeiJie").At(0, -36).Add(Prefab::Label().Size(160, 26), &B::txtWeiJie),
              }),
          Node("sprOpenCondition")
              .At(150, 30)
              .Bind(&B::sprOpenCondition)
              .Inactive()
              .Children({Node("txtOpenCondition").Add(Prefab::Label().Size(220, 30), &B::txtOpenCondition)}),
          Node("btnLevelUpSkill")
              .At(250, 70)
              .Add(Sprite().Size(120, 56))
              .Add(BoxCollider({120, 56, 0}))
              .Bind(&B::btnLevelUpSkill)
              .Children({Node("redpoint").At(50, 22).Add(Sprite().Size(24, 24)).Bind(&B::redpoint).Inactive()}),
          Node("btnPreview").At(250, -70).Add(Sprite().Size(100, 44)).Add(BoxCollider({100, 44, 0})).Bind(&B::btnPreview),
      });
}

void MainSkillBar::Awake() {
  VEYRUN_HOTFIX(&MainSkillBar::Awake, this);
  Engine::Ref<B> self(this);
  // The click handler holds a tracked reference instead of this, so a click that arrives after the
  // bar is gone does nothing.
  BindClick(btnLevelUpSkill.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void MainSkillBar::Start() {
  VEYRUN_HOTFIX(&MainSkillBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  BindClick(btnPreview.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
  // The flag keeps a repeated Start from subscribing twice and lets OnDestroy unsubscribe only
  // what was subscribed.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void MainSkillBar::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillBar::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  EndlessScrollBar::OnDestroy();
}

void MainSkillBar::Create(const Payload& data) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainSkillBar::*)(const Payload&)>(&MainSkillBar::Create), "MainSkillBar.Create", this, data);
  EndlessScrollBar::Create(data);
  // The payload must hold a shared pointer to the record, not the record itself; another type or a
  // null pointer ends here. The row then shares the record with the list that supplied it.
  const auto* vo = data.As<std::shared_ptr<SkillMainLevelVo>>();
  if (!vo || !*vo) {
    Engine::Debug::LogError("MainSkillBar: row data that is no main skill; the row keeps what it showed");
    return;
  }
  Create(*vo);
}

void MainSkillBar::Create(std::shared_ptr<SkillMainLevelVo> vo) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainSkillBar::*)(std::shared_ptr<SkillMainLevelVo>)>(&MainSkillBar::Create),
                   "MainSkillBar.CreateVo", this, vo);
  // Both fields are set before Show, which reads the pair and relies on them belonging to the same
  // skill. A null record clears both, and Show then returns without touching a widget.
  skillMainLevelVo = std::move(vo);
  staticMainSkillVo = skillMainLevelVo ? skillMainLevelVo->GetStaticSkillVo() : nullptr;
  Show();
}

void MainSkillBar::Create(const SkillMainLevelVo& vo) {
  VEYRUN_HOTFIX_AS(static_cast<void (MainSkillBar::*)(const SkillMainLevelVo&)>(&MainSkillBar::Create),
                   "MainSkillBar.CreateCopy", this, vo);
  // The row gets its own copy, so later changes to the caller's record do not reach it.
  // OpenSystemTipPanel comes in this way with the entry it has just taken off its queue.
  Create(std::make_shared<SkillMainLevelVo>(vo));
}

void MainSkillBar::Show() {
  VEYRUN_HOTFIX(&MainSkillBar::Show, this);
  if (!skillMainLevelVo) return;
  const SkillMainLevelVo& vo = *skillMainLevelVo;
  assetHandles_.NewShow();
  const StaticSkillVo* row = staticMainSkillVo;
  if (!row) {
    Engine::Debug::LogError("MainSkillBar: main skill " + std::to_string(vo.templateId) +
                            " has no Config/SkillMain row; the row shows no skill");
    for (const auto* label : {&txtSkillName, &txtXiaoHao, &txtSkillDes, &txtSkillType}) SetText(*label, "");
    // Hiding the button also keeps the dot off later on, because UpdateRedpoint refuses a dot
    // while the button is inactive.
    ShowObject(btnLevelUpSkill, false);
    ShowObject(redpoint, false);
    return;
  }
  assetHandles_.LoadSizedTexture(MainSkillDisplay::IconPath(*row), {imgSkillIcon});
  SetText(txtSkillName, row->name);
  SetText(txtXiaoHao, MainSkillDisplay::EnergyText(*row));
  SetText(txtSkillDes, SkillDefine::GetSkillDesc(*row, false, UITool::ColorHex(color1, true),
                                                 UITool::ColorHex(color2, true)));
  SetText(txtSkillType, SkillDefine::GetSkillTypeName(row->effectType));
  SetSprite(sprSkillType, SkillDefine::GetSkillTypeIcon(row->effectType), false);
  // Level 0 means the skill is not opened yet: the whole row turns grey and the condition takes
  // the place of the level block. The branch returns before the cost lookup, since a skill that
  // cannot be raised needs no cost row.
  if (vo.level < 1) {
    ShowObject(redpoint, false);
    ShowObject(sprSkillLevel, false);
    ShowObject(btnLevelUpSkill, false);
    ShowObject(sprOpenCondition, true);
    AITool::SetImgGrey(gameObject(), true);
    // A rank the table lacks leaves the condition empty (logged).
    const std::optional<std::string> open = MainSkillDisplay::OpenText(*row, kWho);
    SetText(txtOpenCondition, open ? MainSkillDisplay::kRole + *open : std::string());
    return;
  }
  // A row may be filled again with another skill, so whatever the locked branch switched is
  // switched back here, the grey included. Otherwise an opened skill shown after a locked one
  // would stay grey.
  ShowObject(sprSkillLevel, true);
  ShowObject(sprOpenCondition, false);
  AITool::SetImgGrey(gameObject(), false);
  // The lookup key is the id and level of the static row, not the level held in the record.
  const StaticMainSkillCostVo* cost = MainSkillDisplay::CostRow(row->id, row->level, kWho);
  if (!cost) {
    // Without the level's cost row the skill cannot be raised from here: no tier, button or dot.
    for (const auto* label : {&txtSkillLevel, &txtWeiJieLevel, &txtWeiJie}) SetText(*label, "");
    SetSprite(imgWeiJie, "", false);
    ShowObject(btnLevelUpSkill, false);
    ShowObject(redpoint, false);
    return;
  }
  // This has to come before UpdateRedpoint at the end, which reads the button's active flag; with
  // the button still hidden from an earlier skill the dot would stay off.
  ShowObject(btnLevelUpSkill, true);
  // The rank is split in two: lLevel picks the tier name and icon, sLevel is the number written on
  // the icon. A cost row with lLevel 3 and sLevel 2 shows the name and icon of tier 3 with a 2 on
  // it.
  SetText(txtSkillLevel, AITool::GetWeiJie(cost->lLevel));
  SetSprite(imgWeiJie, AITool::GetWeiJieIcon(cost->lLevel), true);
  SetText(txtWeiJieLevel, std::to_string(cost->sLevel));
  SetText(txtWeiJie, MainSkillDisplay::TierText(*cost));
  UpdateRedpoint({});
}

void MainSkillBar::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillBar::UpdateRedpoint, this, unused);
  // A row without its cost row has no button, and no dot either.
  const Engine::GameObject* button = btnLevelUpSkill.Get();
  // The button's own flag is read, not whether its parents are visible, so a row on a hidden page
  // still gets the right dot. A button that was never bound does not block the dot. An event that
  // arrives before the first Create finds no record and hides the dot.
  const bool raisable = skillMainLevelVo && skillMainLevelVo->level >= 1 && (!button || button->activeSelf());
  // The short circuit matters: the rule must not be asked about a skill at level 0, and the level
  // test in raisable ensures that.
  ShowObject(redpoint, raisable && MainSkillRedPointSeam::Get().MainSkill(*skillMainLevelVo));
}

void MainSkillBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // The base class has already seen the click; here only the upgrade button is acted on, so a
  // click on the preview button ends at this line. No level check is needed for a locked skill,
  // because Show hides its button.
  if (!clicked || clicked != btnLevelUpSkill.Get() || !skillMainLevelVo) return;
  // The shared pointer is passed on, so the upgrade screen is opened with the very record this row
  // holds.
  MainSkillOpeners::OpenUpgrade(skillMainLevelVo);
}

}  // namespace Veyrun
