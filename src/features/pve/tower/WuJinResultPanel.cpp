/*
 * Shows the outcome of a won tower fight: first the floor reached and the hourly rates, then, if a
 * record fell, the floor's best time and power. In a continuous run each panel can count down
 * instead of waiting for a click; counting_ lets Update drive the countdown, and its end closes
 * the panel together with the victory panel. The tower screen listens for that close and starts
 * the next floor. The result panel asks the tower screen about records before it starts its
 * countdown, since the answer decides which of the two panels does the counting.
 */
#include "features/pve/tower/WuJinResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/ResourceType.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = WuJinResultPanel;
using R = WuJinUpdateRecodePanel;
using TowerParts::CloseIds;
using TowerParts::SetText;

// Fixes the size at 60 by 60 for the info buttons here; the shared builder takes the size as
// arguments.
template <class T>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field) {
  return TowerScreenParts::ButtonNode(name, x, y, field, 60, 60);
}

Prefab::Node CloseNode() { return TowerScreenParts::CloseNode(300, 400); }

// Used when a countdown takes over, so that the timer and not a click on the background ends the
// panel.
void HideCloseButtons(BasePanel& panel) {
  for (const auto& button : panel.btnCloseBgs) ShowObject(button, false);
}

}  // namespace

// ---- The result panel.

Prefab::Node WuJinResultPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinResultPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("WuJinResultPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "WuJinResultPanel";
            panel.intPanelId = PANEL_ID::WuJinResultPanel;
          }))
          .Children({
              CloseNode(),
              Node("txtLast").At(-120, 200).Add(Label().Size(160, 40), &P::txtLast),
              Node("txtNow").At(120, 200).Add(Label().Size(160, 40), &P::txtNow),
              Node("txtZhuJueJingYan").At(-200, 100).Add(Label().Size(160, 30), &P::txtZhuJueJingYan),
              Node("txtJingBi").At(0, 100).Add(Label().Size(160, 30), &P::txtJingBi),
              Node("txtChenLiePinYuanShi").At(200, 100).Add(Label().Size(160, 30), &P::txtChenLiePinYuanShi),
              ButtonNode<P>("btnJingYanInfo", -200, 50, &P::btnJingYanInfo),
              ButtonNode<P>("btnJinBiInfo", 0, 50, &P::btnJinBiInfo),
              ButtonNode<P>("btnYuanShiInfo", 200, 50, &P::btnYuanShiInfo),
              Node("groupWuJinLianXu")
                  .At(0, -100)
                  .Bind(&P::groupWuJinLianXu)
                  .Children({Node("txtWuJinLianXu").Add(Label().Size(300, 30), &P::txtWuJinLianXu)}),
          }));
}

void WuJinResultPanel::Start() {
  VEYRUN_HOTFIX(&WuJinResultPanel::Start, this);
  BasePanel::Start();
  ShowView();
  // Hidden before the continuous-run check below, as hiding it later would cover a countdown that
  // had just begun.
  ShowObject(groupWuJinLianXu, false);
  UIManager* ui = UIManager::Instance();
  // The id WuJinPanel belongs to the WuJinPanel2 form, hence the type asked for. The lookup has to
  // come before StartCheckWuJinLianXu, which hands wujinPanel on to the countdown.
  wujinPanel = ui ? ui->GetPanelComponentById<WuJinPanel2>(PANEL_ID::WuJinPanel) : nullptr;
  // Without the tower screen there is no record to show: the panel only counts down.
  showRecord = wujinPanel.Get() ? wujinPanel.Get()->CheckRecord() : false;
  const WuJinModel* tower = TowerParts::Tower();
  // The close buttons go in both cases of a continuous run: when this panel counts down itself and
  // when it waits for the record panel to do so.
  if (tower && tower->lianXu) {
    StartCheckWuJinLianXu();
    HideCloseButtons(*this);
  }
  TowerScreenParts::BindClicks(*this, {btnJingYanInfo.Get(), btnJinBiInfo.Get(), btnYuanShiInfo.Get()});
}

void WuJinResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  counting_ = false;
  // Drops the timed events tied to this object, so a record panel still waiting for its delay is
  // not opened on behalf of a destroyed result panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void WuJinResultPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinResultPanel::ShowView, this, unused);
  const WuJinModel* tower = TowerParts::Tower();
  // Without a model the level is 0, and the row lookup below decides whether there are rates to
  // show.
  const int32_t level = tower ? tower->nowLevel : 0;
  if (const StaticWuJinVo* row = TowerParts::FloorRow(level)) {
    SetText(txtZhuJueJingYan, TowerParts::HourlyText(row->guajiExp));
    SetText(txtJingBi, TowerParts::HourlyText(row->guajiGold));
    SetText(txtChenLiePinYuanShi, TowerParts::HourlyText(row->guajiChenLiePinYuanShi));
  } else {
    // Only the three rate labels are left alone in this case; the two floor labels below are still
    // filled.
    Engine::Debug::LogError("WuJinResultPanel: floor " + std::to_string(level) +
                            " has no row in Config/PaTa; no hang-up rates shown");
  }
  // In 64 bits: a floor from the server at the start of the range is shown whole.
  SetText(txtLast, std::to_string(int64_t{level} - 2) + "层");
  // nowLevel already points to the floor to fight next, so the floor just cleared is one less and
  // the one before it two less. With nowLevel 10 the labels read 8 and 9.
  SetText(txtNow, std::to_string(int64_t{level} - 1) + "层");
}

void WuJinResultPanel::StartCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinResultPanel::StartCheckWuJinLianXu, this);
  // A false result leaves counting_ off and Update idle: the countdown then belongs to the record
  // panel, which closes this one as well.
  if (TowerScreenParts::StartCountDown(*this, &P::wujinPanel, "WuJinResultPanel.PlayRecord")) counting_ = true;
}

void WuJinResultPanel::Update() {
  VEYRUN_HOTFIX(&WuJinResultPanel::Update, this);
  if (counting_) OnCheckWuJinLianXu();
}

void WuJinResultPanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinResultPanel::OnCheckWuJinLianXu, this);
  // Returns at once on every frame until the duration has run out; until then the tick only
  // refreshes the label.
  if (!TowerParts::TickCountDown(txtWuJinLianXu, lianXuStartDuration, lianXuStartTime)) return;
  // Cleared before closing, so a further Update on the way out cannot send the close again.
  counting_ = false;
  // Closing the victory panel is what moves the run on: the tower screen's OnPnClose answers it
  // with the next fight.
  CloseIds({PANEL_ID::WuJinResultPanel, PANEL_ID::BattleWinPanel});
}

void WuJinResultPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinResultPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnJingYanInfo.Get())
    TowerParts::OpenItemInfo(ResourceType::DROP_ROLE_EXP, 0);
  else if (clicked == btnJinBiInfo.Get())
    TowerParts::OpenItemInfo(ResourceType::DROP_JINBI, 0);
  else if (clicked == btnYuanShiInfo.Get())
    TowerParts::OpenItemInfo(ResourceType::DROP_COMMONITEM, 10001);
}

// ---- The record panel.

Prefab::Node WuJinUpdateRecodePanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::Describe, panelId);
  using namespace Prefab;
  // The number in the name is the distance from the first record id plus one: the first id gives
  // 1, the next one 1 + 1 = 2 and so WuJinUpdateRecode2Panel. This relies on the three ids
  // following one another.
  const std::string name =
      "WuJinUpdateRecode" + std::to_string(panelId - PANEL_ID::WuJinUpdateRecode1Panel + 1) + "Panel";
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<R>([name, panelId](R& panel) {
                         // Name and id are captured by value because the script may run after
                         // Describe has returned and its locals are gone.
                         panel.panelIdString = name;
                         panel.intPanelId = panelId;
                       }))
                       .Children({
                           Node("iconFast").At(-150, 150).Add(Texture().Size(100, 100), &R::iconFast),
                           Node("iconZhanLi").At(150, 150).Add(Texture().Size(100, 100), &R::iconZhanLi),
                           Node("txtFast").At(-150, 50).Add(Label().Size(160, 30), &R::txtFast),
                           Node("txtZhanLi").At(150, 50).Add(Label().Size(160, 30), &R::txtZhanLi),
                           Node("txtFastName").At(-150, 80).Add(Label().Size(160, 30), &R::txtFastName),
                           Node("txtZhanLiName").At(150, 80).Add(Label().Size(160, 30), &R::txtZhanLiName),
                           Node("groupClose").At(0, -200).Bind(&R::groupClose).Children({CloseNode()}),
                           Node("groupWuJinLianXu")
                               .At(0, -200)
                               .Bind(&R::groupWuJinLianXu)
                               .Children({Node("txtWuJinLianXu").Add(Label().Size(300, 30), &R::txtWuJinLianXu)}),
                       }));
}

// The two groups share one position, so only one of them may be visible. They are reset here and
// not in Start, because a Start that came after Create would hide a countdown already running.
void WuJinUpdateRecodePanel::Awake() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupWuJinLianXu, false);
  ShowObject(groupClose, true);
}

void WuJinUpdateRecodePanel::Start() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::Start, this);
  BasePanel::Start();
}

void WuJinUpdateRecodePanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  counting_ = false;
}

// The four values are stored before ShowView, which compares the floor's records with mytime and
// myzhanli. Only a continuous run starts the countdown; otherwise the panel stays until it is
// closed by hand.
void WuJinUpdateRecodePanel::Create(std::shared_ptr<WuJinVo> vo, int32_t time, int32_t zhanli, bool continuous) {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::Create, this, vo, time, zhanli, continuous);
  wujinVo = std::move(vo);
  mytime = time;
  myzhanli = zhanli;
  lianxu = continuous;
  ShowView();
  if (lianxu) StartCheckWuJinLianXu();
}

void WuJinUpdateRecodePanel::ShowView() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::ShowView, this);
  const TowerParts::Records records = TowerParts::RecordsOf(wujinVo.get());
  // For both figures the lower one wins, since clearing a floor with less power or in fewer frames
  // is the better result. With a record of 5000 power and 900 frames, a win at 4800 power in 1000
  // frames shows 4800 and 900.
  int64_t power = records.power;
  if (myzhanli < power) power = myzhanli;
  SetText(txtZhanLi, std::to_string(power));
  int64_t time = records.clear;
  if (mytime < time) time = mytime;
  SetText(txtFast, TowerParts::FramesText(time));
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  UITool::SetPlayerText(txtFastName.Get(), role ? role->roleName : "");
  UITool::SetPlayerText(txtZhanLiName.Get(), role ? role->roleName : "");
  if (role)
    for (const Engine::Ref<Ui::Texture>* icon : {&iconFast, &iconZhanLi})
      portraits_.LoadHeroPortrait(role->templateId, *icon);  // without the row the icon stays as it is
}

void WuJinUpdateRecodePanel::StartCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::StartCheckWuJinLianXu, this);
  // A visible group means the countdown is already running, so a second call leaves its start time
  // alone and does not lengthen the wait.
  if (Engine::GameObject* group = groupWuJinLianXu.Get(); group && group->activeSelf()) return;
  HideCloseButtons(*this);
  ShowObject(groupWuJinLianXu, true);
  ShowObject(groupClose, false);
  // The start time has to be set before counting_ lets Update tick, as the remaining time is
  // measured from it.
  lianXuStartTime = Engine::Time::time();
  counting_ = true;
}

void WuJinUpdateRecodePanel::Update() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::Update, this);
  if (counting_) OnCheckWuJinLianXu();
}

void WuJinUpdateRecodePanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinUpdateRecodePanel::OnCheckWuJinLianXu, this);
  if (!TowerParts::TickCountDown(txtWuJinLianXu, lianXuStartDuration, lianXuStartTime)) return;
  counting_ = false;
  // The panel closes by intPanelId because one class serves three ids. The list also names the
  // result panels of the other modes, so whichever one lies beneath goes together with the victory
  // panel.
  CloseIds({intPanelId, PANEL_ID::BattleWinPanel, PANEL_ID::WuJinResultPanel, PANEL_ID::ShenGeShiLianResultPanel,
            PANEL_ID::WuJinJinJieResultPanel});
}

}  // namespace Veyrun
