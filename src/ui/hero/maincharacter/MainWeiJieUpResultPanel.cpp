/*
 * Plays the rank-up result in timed steps and then lets the player close it. ShowView draws the
 * ranks, stamina and unlocks and queues ShowAnim1, ShowAnim2 and ShowAnimEft, which reveal the
 * layers Awake has hidden. ShowAnim1 queues ShowClose, which opens the unlock tip and sets
 * closeable. A tap on btnSkip before ShowAnim1 reveals everything and queues ShowClose itself.
 * blSkip and closeable carry that state, while newRow_, skillVo and the two openBuZhen rows pass
 * results from ShowView to later steps.
 */
#include "ui/hero/maincharacter/MainWeiJieUpResultPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/CompetitivePackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/maincharacter/MainWeiJieSystemOpenIcon.h"
#include "ui/hero/maincharacter/MainWeiJieUpSkillInfoPanel.h"
#include "ui/hero/maincharacter/MainWeiJieView.h"
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = MainWeiJieUpResultPanel;
constexpr const char* kWho = "MainWeiJieUpResultPanel";
constexpr int32_t kSoundGroup = 1;
// From this tier on, a tier's first step moves the player to another plane-war zone.
constexpr int32_t kWeiMianZhanTier = 4;

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }
const ModelSet* Models() {
  const DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}
// Null when the data pool, the models or the role are absent; callers then work with level 0 and
// zero values.
const RoleVo* Role() {
  const ModelSet* models = Models();
  return models ? models->roleVo.get() : nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void ShowWidget(const Engine::Ref<Ui::Widget>& widget, bool shown) {
  if (Ui::Widget* w = widget.Get()) w->gameObject()->SetActive(shown);
}
// The name is set before the sizing, which goes by the picture in use.
void SetTier(const Engine::Ref<Ui::Sprite>& sprite, int32_t lLevel) {
  if (Ui::Sprite* s = sprite.Get()) {
    s->spriteName = AITool::GetWeiJieIcon(lLevel);
    Ui::Atlases::MakePixelPerfect(*s);
  }
}
void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundGroup);
}

// Returns the first parameter of the type in the row's own order, or null. The pointer leads into
// the row and is valid only as long as the row is. Callers use it both as a yes-or-no test and to
// read num.
const OpenParam* FirstOf(const StaticZhuJueWeiJieVo& row, int32_t type) {
  for (const OpenParam& param : row.openParams)
    if (param.type == type) return &param;
  return nullptr;
}
// Looks at the first condition of the type only; a second one of the same type in the row has no
// effect on the callers' tests.
const StaticTanSuoTaskCondition* FirstCondition(const StaticSystemOpenVo& row, int32_t type) {
  for (const StaticTanSuoTaskCondition& c : row.condition)
    if (c.type == type) return &c;
  return nullptr;
}

// Tier name, step number and the step character: step 3 gives the tier's name followed by "3阶".
std::string RankText(const StaticZhuJueWeiJieVo& row) {
  return AITool::GetWeiJie(row.lLevel) + std::to_string(row.sLevel) + "阶";
}

// Builds one side of the before-and-after pair. Suffix "1" at -160 is the old rank and "2" at 160
// the new one; ShowView fills them in that sense through the fields bound here.
Prefab::Node Rank(const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*name,
                  Engine::Ref<Ui::Label> P::*step) {
  using namespace Prefab;
  const std::string s(suffix);
  return std::move(Node("weiJie" + s)
                       .At(x, 0)
                       .Children({
                           Node("imgWeiJie" + s).Add(Sprite().Size(100, 100), img),
                           Node("txtWeiJieLevel" + s).At(0, -10).Add(Label().Size(40, 30), step),
                           Node("txtWeiJie" + s).At(0, -70).Add(Label().Size(160, 30), name),
                       }));
}

}  // namespace

Prefab::Node MainWeiJieUpResultPanel::Describe() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::Describe);
  using namespace Prefab;
  return Node("MainWeiJieUpResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MainWeiJieUpResultPanel";
        panel.intPanelId = PANEL_ID::MainWeiJieUpResultPanel;
      }))
      .Children({
          Node("btnSkip")
              .Add(Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&P::btnSkip),
          Node("spineWeiJie")
              .At(0, 300)
              .Add(Widget().Size(300, 300))
              .Add(Script<Engine::SkeletonAnimation>(), &P::spineWeiJie),
          Node("objDelayEft").At(0, 300).Bind(&P::objDelayEft),
          Node("objDelay1")
              .At(0, 120)
              .Bind(&P::objDelay1)
              .Children({
                  Rank("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
                  Rank("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
              }),
          Node("objDelay2")
              .Bind(&P::objDelay2)
              .Children({
                  Node("tiLi").At(0, 0).Children({
                      Node("txtLastTiLi").At(-100, 0).Add(Label().Size(100, 26), &P::txtLastTiLi),
                      Node("txtTiLi").At(100, 0).Add(Label().Size(100, 26), &P::txtTiLi),
                  }),
                  Node("groupTiLiShangXian")
                      .At(0, -40)
                      .Bind(&P::groupTiLiShangXian)
                      .Children({
                          Node("txtLastTiLiShangXian").At(-100, 0).Add(Label().Size(100, 26), &P::txtLastTiLiShangXian),
                          Node("txtTiLiShangXian").At(100, 0).Add(Label().Size(100, 26), &P::txtTiLiShangXian),
                      }),
                  Node("groupFit")
                      .At(0, -80)
                      .Add(Widget().Size(600, 0), &P::groupFit)
                      .Children({
                          Node("groupSkill")
                              .Add(Widget().Size(600, 160), &P::groupSkill)
                              .Children({
                                  Node("imgSkill")
                                      .At(-220, 0)
                                      .Add(Texture().Size(100, 100), &P::imgSkill)
                                      .Add(BoxCollider({100, 100, 0}))
                                      .Add(Button()),
                                  Node("txtSkillName").At(-60, 50).Add(Label().Size(200, 28), &P::txtSkillName),
                                  Node("imgSkillType").At(120, 50).Add(Sprite().Size(40, 40), &P::imgSkillType),
                                  Node("txtSkllType").At(180, 50).Add(Label().Size(80, 26), &P::txtSkllType),
                                  Node("groupSkillNuQi")
                                      .At(-60, 15)
                                      .Bind(&P::groupSkillNuQi)
                                      .Children({
                                          Node("txtSkillNuQi").Add(Label().Size(200, 24), &P::txtSkillNuQi),
                                      }),
                                  Node("txtSkillDesc").At(60, -40).Add(Label().Size(400, 60), &P::txtSkillDesc),
                                  Node("objSkillOpen").At(240, 60).Add(Sprite().Size(80, 30)).Bind(&P::objSkillOpen),
                                  Node("objSkillClose").At(240, 60).Add(Sprite().Size(80, 30)).Bind(&P::objSkillClose),
                              }),
                          Node("groupOpenSystem")
                              .Add(Widget().Size(600, 180), &P::groupOpenSystem)
                              .Children({
                                  Node("objSystemOpen").At(0, 70).Add(Sprite().Size(200, 30)).Bind(&P::objSystemOpen),
                                  Node("objSystemClose").At(0, 70).Add(Sprite().Size(200, 30)).Bind(&P::objSystemClose),
                                  Node("widgetOpenSystem")
                                      .At(0, -20)
                                      .Add(Widget().Size(560, 140), &P::widgetOpenSystem),
                              }),
                          Node("groupBuZhen")
                              .Add(Widget().Size(600, 80), &P::groupBuZhen)
                              .Children({
                                  Node("objBuZhenOpen").Add(Sprite().Size(200, 30)).Bind(&P::objBuZhenOpen),
                                  Node("objBuZhenClose").Add(Sprite().Size(200, 30)).Bind(&P::objBuZhenClose),
                                  Node("txtBuZhen").At(0, -30).Add(Label().Size(300, 26), &P::txtBuZhen),
                              }),
                      }),
              }),
      });
}

void MainWeiJieUpResultPanel::Awake() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::Awake, this);
  // The layers are hidden here, ahead of Start, so they stay out of sight until their timed step
  // or a skip turns them on.
  for (auto* layer : {&objDelay1, &objDelay2, &objDelayEft}) ShowObject(*layer, false);
  BasePanel::Awake();
}

// Has to be called before Start, which hands the value to ShowView as the old rank. A value of -1
// counts as not given.
void MainWeiJieUpResultPanel::InitLevel(int32_t level) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::InitLevel, this, level);
  lastLevel = level;
}

void MainWeiJieUpResultPanel::Start() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::Start, this);
  BasePanel::Start();
  // Needed when lastLevel is still -1: the old level is then taken as one below the current, so
  // role level 12 gives 11.
  const RoleVo* role = Role();
  // The rank before the lowest wraps to one no table holds, as the game's integers do.
  if (lastLevel == -1) lastLevel = IntMath::WrappingSub(role ? role->level : 0, 1);
  ShowView();
  Engine::Ref<P> self(this);
  // One handler serves the skill icon and the full-screen skip area; BtnClick tells them apart by
  // the clicked object. The Ref keeps a late click from reaching a destroyed panel.
  auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  if (Ui::Texture* icon = imgSkill.Get()) BindClick(icon->gameObject(), click);
  BindClick(btnSkip.Get(), click);
  // Stays false until ShowClose runs, so a tap cannot close the panel during the reveal.
  closeable = false;
  // Has to come after ShowView, because it decides by newRow_, which is set there.
  CheckWeiMianZhanUp();
}

// Takes back whichever of the four steps are still waiting. The skip uses it so that the normal
// reveal does not run on beside the fast one, and OnDestroy so that no step is left to call a
// destroyed panel. A new timed step has to be added to this list as well.
void MainWeiJieUpResultPanel::RemovePending() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::RemovePending, this);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  for (auto step : {&P::ShowAnim1, &P::ShowAnim2, &P::ShowAnimEft, &P::ShowClose})
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, step));
}

void MainWeiJieUpResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::OnDestroy, this);
  RemovePending();
  BasePanel::OnDestroy();
}

// Finds the old and the new rank row, starts the animation, sound and effect that fit the rise,
// and fills the texts. The three unlock groups come last, since they are laid out together. A
// missing row leaves its own side of the pair unfilled and does not stop the rest.
void MainWeiJieUpResultPanel::ShowView() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowView, this);
  const RoleVo* role = Role();
  const int32_t level = role ? role->level : 0;
  // The role's own rank row is preferred; the lookup by level is used when the role has none.
  newRow_ = role && role->weijie ? role->weijie : MainWeiJieView::Row(level);
  std::shared_ptr<const StaticZhuJueWeiJieVo> oldRow = MainWeiJieView::Row(lastLevel);
  if (!newRow_) Debug::LogError(std::string(kWho) + ": no rank row for role level " + std::to_string(level));
  if (!oldRow)
    Debug::LogError(std::string(kWho) + ": no rank row for the level before the rise, " + std::to_string(lastLevel) +
                    "; only the new rank is shown");
  if (oldRow) {
    SetTier(imgWeiJie1, oldRow->lLevel);
    SetText(txtWeiJieLevel1, std::to_string(oldRow->sLevel));
    SetText(txtWeiJie1, oldRow->weiJieName);
  }
  if (newRow_) {
    SetTier(imgWeiJie2, newRow_->lLevel);
    SetText(txtWeiJieLevel2, std::to_string(newRow_->sLevel));
    SetText(txtWeiJie2, newRow_->weiJieName);
  }
  // Without the old row the rise plays as one within the new tier.
  const int32_t newTier = newRow_ ? newRow_->lLevel : 0;
  const int32_t oldTier = oldRow ? oldRow->lLevel : newTier;
  const bool same = oldTier == newTier;
  // A rise within one tier plays the clip named after the tier, and a change of tier the one that
  // names both: tiers 3 and 3 give "3", tiers 3 and 4 give "3to4".
  const std::string clip = same ? std::to_string(oldTier) : std::to_string(oldTier) + "to" + std::to_string(newTier);
  // Track 0 without looping. BtnClick fetches the same track to speed the clip up on a skip.
  if (Engine::SkeletonAnimation* spine = spineWeiJie.Get()) spine->SetAnimation(0, clip, false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // The three delays are picked by the same flag as the clip, so a rise within a tier and a
    // change of tier each have their own timing. All three run from this moment, not one after
    // another.
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowAnim1), same ? delay1small : delay1big, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowAnim2), same ? delay2small : delay2big, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowAnimEft), same ? delayEftsmall : delayEftbig, {},
                           gameObject());
  }
  // The effect is loaded into a layer that is still hidden, so it comes into view only when
  // ShowAnimEft or a skip turns that layer on.
  if (Engine::GameObject* layer = objDelayEft.Get())
    loads_.Instantiate(same ? kSmallEffect : kBigEffect, layer->transform(), [](Engine::GameObject*) {});
  // Within one tier both branches yield the same text, so the sound's name ends like the clip's:
  // "3" or "3to4".
  PlaySound(kSoundPrefix + (same ? std::to_string(newTier) : clip));

  SetText(txtLastTiLi, std::to_string(role ? role->lastTili : 0));
  SetText(txtTiLi, std::to_string(role ? role->tili : 0));
  // The cap line needs both rows and a real difference. With the old row missing there is nothing
  // to compare, and the line stays hidden.
  const bool capChanged = oldRow && newRow_ && oldRow->tilishangxian != newRow_->tilishangxian;
  ShowObject(groupTiLiShangXian, capChanged);
  if (capChanged) {
    SetText(txtLastTiLiShangXian, std::to_string(oldRow->tilishangxian));
    SetText(txtTiLiShangXian, std::to_string(newRow_->tilishangxian));
  }

  // Collects the groups that are shown, in the order skill, systems, formation. Each of the three
  // methods appends its own group only when it has something to show, so hidden groups take no
  // part in the layout.
  std::vector<Ui::Widget*> layout;
  if (newRow_) {
    ShowSkill(*newRow_, layout);
    ShowSystems(level, layout);
    ShowBuZhen(*newRow_, layout);
  } else {
    // Without a rank row none of the three methods runs, so their groups are hidden here instead.
    for (auto* group : {&groupSkill, &groupOpenSystem, &groupBuZhen}) ShowWidget(*group, false);
  }
  // Runs after all groups have been switched on or off, as it works from the finished list.
  if (Ui::Widget* fit = groupFit.Get()) UITool::SetWidgetBottom(fit, layout, 0);
}

// Shows the skill this rank gives or, if it gives none, the next one to come. Leaves skillVo set
// for BtnClick and CheckOpenSystemTip, or null when there is no skill to show.
void MainWeiJieUpResultPanel::ShowSkill(const StaticZhuJueWeiJieVo& now, std::vector<Ui::Widget*>& layout) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowSkill, this, now, layout);
  // Cleared first, so that a call that finds nothing does not leave an earlier skill behind.
  skillVo = nullptr;
  const StaticDataPool* tables = StaticTables();
  const StaticZhuJueWeiJieVo* skillRow = nullptr;
  // Takes the first row in table order that is at or above the current level and names a skill; it
  // is the nearest one as long as the rows rise by level. With skills at 8, 10 and 15, level 10
  // finds 10, and level 11 finds 15.
  if (tables && tables->staticZhuJueWeiJiePool)
    for (const StaticZhuJueWeiJieVo& row : tables->staticZhuJueWeiJiePool->datapool)
      if (row.level >= now.level && FirstOf(row, MainWeiJieView::kSkill)) {
        skillRow = &row;
        break;
      }
  if (skillRow) {
    // A match at the current level itself is a skill just gained; one from a higher level is a
    // preview and gets the closed mark.
    const bool gained = skillRow->level == now.level;
    ShowObject(objSkillOpen, gained);
    ShowObject(objSkillClose, !gained);
    // FirstOf cannot return null here, because the loop accepted the row only if it has such a
    // parameter.
    const int32_t id = FirstOf(*skillRow, MainWeiJieView::kSkill)->num;
    const StaticMainSkillPool* skills = tables->staticMainSkillPool.get();
    // The skill is shown as it is at level 1, whatever the rank.
    const StaticSkillVo* skill = skills ? skills->GetStaticDataVo(id, 1) : nullptr;
    if (skill)
      skillVo = skills->Hold(skill);
    else
      Debug::LogError(std::string(kWho) + ": rank " + std::to_string(skillRow->level) + " names main skill " +
                      std::to_string(id) + ", which has no row; the skill is left out");
  }
  const StaticSkillVo* skill = skillVo.get();
  ShowWidget(groupSkill, skill != nullptr);
  // Leaves before the group joins the layout, so a missing skill takes up no space.
  if (!skill) return;
  if (Ui::Widget* group = groupSkill.Get()) layout.push_back(group);
  SetText(txtSkillName, skill->name);
  SetText(txtSkillDesc, SkillDefine::GetSkillDesc(*skill, false, "", ""));
  loads_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(skill->icon), imgSkill);
  if (Ui::Sprite* type = imgSkillType.Get()) type->spriteName = SkillDefine::GetSkillTypeIcon(skill->effectType);
  SetText(txtSkllType, SkillDefine::GetSkillTypeName(skill->effectType));
  // The cost line is shown from a cost of 1 upwards; at 0 or below it is hidden and its text is
  // left alone.
  ShowObject(groupSkillNuQi, skill->skillNuQi >= 1);
  if (skill->skillNuQi >= 1) SetText(txtSkillNuQi, "消耗怒气:" + std::to_string(skill->skillNuQi));
}

// Collects two lists in one pass, the systems that open at this level and those that wait for the
// next task, and shows only one of them. The second is used when the first is empty.
void MainWeiJieUpResultPanel::ShowSystems(int32_t level, std::vector<Ui::Widget*>& layout) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowSystems, this, level, layout);
  const StaticDataPool* tables = StaticTables();
  const StaticSystemOpenPool* pool = tables ? tables->staticSystemOpenPool.get() : nullptr;
  const ModelSet* models = Models();
  const TanSuoModel* tanSuo = models ? models->tanSuoModel.get() : nullptr;
  std::vector<std::shared_ptr<const StaticSystemOpenVo>> opened, preview;
  int32_t previewTask = 0;
  bool previewFixed = false;
  if (pool)
    for (const StaticSystemOpenVo& row : pool->datapool) {
      const StaticTanSuoTaskCondition* byLevel = FirstCondition(row, StaticSystemOpenVo::kRoleLevel);
      // The level has to be equal, not just reached, so systems from lower levels are not listed
      // again. Hold gives shared ownership, which the lists need to outlive this call.
      if (byLevel && row.showTip && byLevel->id == level) opened.push_back(pool->Hold(&row));
      const StaticTanSuoTaskCondition* byTask = FirstCondition(row, StaticSystemOpenVo::kTaskFinished);
      if (!byTask || !row.showPreview) continue;
      // The first preview row whose task is unfinished fixes the task for the whole list, and
      // later rows join only if they wait for the same one. With rows for tasks 5, 7, 7 and 9 and
      // task 5 finished, both rows for 7 are taken and 9 is not. Without an exploration model no
      // task counts as finished.
      if (!previewFixed) {
        const bool finished = tanSuo && std::find(tanSuo->finishedTaskIds.begin(), tanSuo->finishedTaskIds.end(),
                                                  byTask->id) != tanSuo->finishedTaskIds.end();
        if (finished) continue;
        previewTask = byTask->id;
        previewFixed = true;
      }
      if (byTask->id == previewTask) preview.push_back(pool->Hold(&row));
    }
  if (opened.empty() && preview.empty()) {
    ShowWidget(groupOpenSystem, false);
    return;
  }
  ShowWidget(groupOpenSystem, true);
  if (Ui::Widget* group = groupOpenSystem.Get()) layout.push_back(group);
  // The lock state belongs to the whole row: either all icons are open or all are previews.
  const bool locked = opened.empty();
  ShowObject(objSystemOpen, !locked);
  ShowObject(objSystemClose, locked);
  // The Ref and the list are captured by value, because the template may arrive after this method
  // has returned and its locals are gone. The callback then checks that the row still exists.
  Engine::Ref<Ui::Widget> row = widgetOpenSystem;
  loads_.LoadTemplate(MainWeiJieSystemOpenIcon::kPrefabPath,
                      [row, shown = locked ? preview : opened, locked](const CellAssets::Copier& copy) {
                        Ui::Widget* box = row.Get();
                        if (!box) return;
                        UITool::Widgets widgets;
                        for (const auto& system : shown) {
                          Engine::GameObject* go = copy(box->transform());
                          auto* icon = go ? go->GetComponent<MainWeiJieSystemOpenIcon>() : nullptr;
                          // A copy that failed or lacks the component is passed over, and the
                          // other icons are still made.
                          if (!icon) continue;
                          icon->Create(system, locked);
                          if (Ui::Widget* w = icon->widget.Get()) widgets.push_back(w);
                        }
                        // Called once, after the loop, because the centring depends on the full
                        // set of icons.
                        UITool::SetWidgetCenter(box, widgets, true, 0);
                      });
}

// Looks for a formation unlock at this rank and for the next one above it, and stores both for
// CheckOpenSystemTip. The group shows the open mark when this rank has one, otherwise the rank at
// which the next arrives.
void MainWeiJieUpResultPanel::ShowBuZhen(const StaticZhuJueWeiJieVo& now, std::vector<Ui::Widget*>& layout) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowBuZhen, this, now, layout);
  openBuZhenWeiJie = openBuZhenNextWeiJie = nullptr;
  const StaticDataPool* tables = StaticTables();
  const StaticZhuJueWeiJiePool* ranks = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  if (ranks)
    for (const StaticZhuJueWeiJieVo& row : ranks->datapool) {
      // Rows below the current level and rows without a formation parameter count for neither
      // field. Each field keeps the first match in table order: at level 10 with unlocks at 10, 20
      // and 30 they hold 10 and 20.
      if (row.level < now.level || !FirstOf(row, MainWeiJieView::kBuZhen)) continue;
      if (row.level == now.level && !openBuZhenWeiJie) openBuZhenWeiJie = ranks->Hold(&row);
      if (row.level > now.level && !openBuZhenNextWeiJie) openBuZhenNextWeiJie = ranks->Hold(&row);
    }
  if (!openBuZhenWeiJie && !openBuZhenNextWeiJie) {
    ShowWidget(groupBuZhen, false);
    return;
  }
  ShowWidget(groupBuZhen, true);
  if (Ui::Widget* group = groupBuZhen.Get()) layout.push_back(group);
  const bool now_ = openBuZhenWeiJie != nullptr;
  ShowObject(objBuZhenOpen, now_);
  ShowObject(objBuZhenClose, !now_);
  // The next row can be dereferenced when now_ is false, since the return above has ruled out that
  // both are null.
  SetText(txtBuZhen, now_ ? "" : "主角" + RankText(*openBuZhenNextWeiJie));
}

void MainWeiJieUpResultPanel::CheckWeiMianZhanUp() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::CheckWeiMianZhanUp, this);
  const StaticZhuJueWeiJieVo* row = newRow_.get();
  const ModelSet* models = Models();
  const WeiMianZhanModel* contest = models ? models->weiMianZhanModel.get() : nullptr;
  // Goes on only at the first step of tier 4 or higher: tier 4 step 1 passes, tier 4 step 2 and
  // tier 3 step 1 do not. A set baoming flag also stops it, while a missing contest model does
  // not.
  if (!row || row->lLevel < kWeiMianZhanTier || row->sLevel != 1 || (contest && contest->baoming)) return;
  if (UIManager* ui = UIManager::Instance()) {
    ConfirmRequest ask;
    ask.desc =
        "您已升至" + row->weiJieName + "，位面战也将进入" + AITool::GetWeiJie(row->lLevel) + "战区，请重新报名位面战。";
    ask.strTitle = "提示";
    ask.strOK = "确认";
    ask.strCancel = "取消";
    ask.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(ask));
    ui->SetConfirmOneButton();
  }
  // Stands outside the dialog's block, so the data request does not depend on a UIManager being
  // there.
  if (GameMain* main = GameMain::instance.Get()) {
    WeiMianZhanDataPacket pkt;
    main->Send(pkt);
  }
}

// Applies the same test as the opened list in ShowSystems. Keep the two alike, or the tip will
// name other systems than the panel does.
std::vector<std::shared_ptr<const StaticSystemOpenVo>> MainWeiJieUpResultPanel::OpenedSystems(int32_t level) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::OpenedSystems, level);
  std::vector<std::shared_ptr<const StaticSystemOpenVo>> out;
  const StaticDataPool* tables = StaticTables();
  const StaticSystemOpenPool* pool = tables ? tables->staticSystemOpenPool.get() : nullptr;
  if (!pool) return out;
  for (const StaticSystemOpenVo& row : pool->datapool) {
    const StaticTanSuoTaskCondition* byLevel = FirstCondition(row, StaticSystemOpenVo::kRoleLevel);
    if (byLevel && row.showTip && byLevel->id == level) out.push_back(pool->Hold(&row));
  }
  return out;
}

// Opens the tip panel for the systems and the skill gained with this rank; with neither, no panel
// is created. It relies on skillVo, the skill's open mark and the formation rows that ShowView has
// left.
void MainWeiJieUpResultPanel::CheckOpenSystemTip() {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::CheckOpenSystemTip, this);
  const RoleVo* role = Role();
  auto systems = OpenedSystems(role ? role->level : 0);
  std::vector<SkillMainLevelVo> skills;
  // The open mark doubles as the record that the skill was gained and not just previewed.
  // activeSelf reads the mark's own switch, so a hidden parent does not change the answer.
  const Engine::GameObject* gained = objSkillOpen.Get();
  if (skillVo && gained && gained->activeSelf()) {
    SkillMainLevelVo vo;
    vo.templateId = skillVo->id, vo.level = 1, vo.open = true;
    skills.push_back(vo);
  }
  if (systems.empty() && skills.empty()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Copied into locals, so the callback does not need this panel, which the player may have closed
  // by the time the tip is created.
  auto now = openBuZhenWeiJie;
  auto next = openBuZhenNextWeiJie;
  ui->CreateAsync(PANEL_ID::OpenSystemTipPanel, [skills, systems, now, next](Engine::GameObject* go) {
    auto* tip = go ? go->GetComponent<OpenSystemTipPanel>() : nullptr;
    if (!tip) return;
    // The tip gets its content before Show is called, and each part only if there is something for
    // it. next may be null when no later formation unlock exists.
    if (!skills.empty()) tip->InitSkill(skills);
    if (!systems.empty()) tip->InitSystem(systems);
    if (now) tip->InitBuZhen(now, next);
    tip->Show();
  });
}

void MainWeiJieUpResultPanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowAnim1, this, unused);
  ShowObject(objDelay1, true);
  // From here on a tap no longer skips; it closes the panel once closeable is set.
  blSkip = true;
  // The wait before closing counts from this step, not from the start of the animation.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowClose), delayClose, {}, gameObject());
}

void MainWeiJieUpResultPanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowAnim2, this, unused);
  ShowObject(objDelay2, true);
}

void MainWeiJieUpResultPanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowAnimEft, this, unused);
  ShowObject(objDelayEft, true);
}

// Reached once per showing, from ShowAnim1 or from the skip, since the skip removes a ShowAnim1
// that is still waiting.
void MainWeiJieUpResultPanel::ShowClose(const Payload& unused) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::ShowClose, this, unused);
  CheckOpenSystemTip();
  closeable = true;
}

// A click on the skill icon opens the skill pop-up and leaves the reveal alone. A click on the
// skip area fast-forwards the first time; once blSkip is set it closes the panel, or does nothing
// while closeable is false.
void MainWeiJieUpResultPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MainWeiJieUpResultPanel::BtnClick, this, btn);
  if (!btn) return;
  if (Ui::Texture* icon = imgSkill.Get(); icon && btn == icon->gameObject()) {
    const StaticSkillVo* skill = skillVo.get();
    UIManager* ui = UIManager::Instance();
    if (!skill || !ui) return;
    SkillMainLevelVo vo;
    // The pop-up takes a skill record, so one is made up from the shown skill, at level 1 and
    // open, even when the skill is only a preview.
    vo.templateId = skill->id, vo.level = 1, vo.open = true;
    // Read now and captured by value, as the icon may be gone when the pop-up has been created.
    const Engine::Vector3 at = icon->transform()->position();
    ui->CreateAsync(PANEL_ID::MainWeiJieUpSkillInfoPanel, [vo, at](Engine::GameObject* go) {
      auto* popup = go ? go->GetComponent<MainWeiJieUpSkillInfoPanel>() : nullptr;
      if (!popup) return;
      popup->Create(vo);
      popup->SetPosition(at);
    });
    return;
  }
  if (btn != btnSkip.Get()) return;
  if (blSkip) {
    if (closeable)
      if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
    return;
  }
  // Set here too, because the ShowAnim1 that would set it is about to be removed.
  blSkip = true;
  for (auto* layer : {&objDelay1, &objDelay2, &objDelayEft}) ShowObject(*layer, true);
  // Must come before ShowClose is queued below, since RemovePending takes out ShowClose as well
  // and the panel could then not be closed.
  RemovePending();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowClose), delayClose, {}, gameObject());
  // Passing true includes tweens on inactive objects. Each one jumps to its end, so the layers
  // just turned on appear in their final state.
  for (Ui::Tweener* tween : gameObject()->GetComponentsInChildren<Ui::Tweener>(true)) tween->Finish();
  // The rank animation is not cut off; it plays on at kSkipSpeed. GetCurrent may return no entry,
  // and then there is nothing to speed up.
  if (Engine::SkeletonAnimation* spine = spineWeiJie.Get())
    if (Engine::SkeletonAnimation::TrackEntry* entry = spine->GetCurrent(0)) entry->timeScale = kSkipSpeed;
}

}  // namespace Veyrun
