/*
 * Shows the three contest teams one tab at a time and sends them to the server as a sign-up or as
 * a change to an earlier one. ShowView draws from the contest model at first, and from the live
 * formations once OnBuZhen has set `change`. BtnClick checks the teams, sends one request and
 * locks the screen. The lock ends through OnData, which closes the screen, or through a refusal, a
 * dropped connection or a timeout, which all go through Unlock. Listeners and the timer are tied
 * to this panel and have to be removed in OnDestroy.
 */
#include "features/competitive/contest/WeiMianZhanBaoMingPanel.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/FormationPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanBaoMingPanel;

constexpr const char* kSuccess = "报名成功";

// Makes a new handler on each call. Removal of a listener or timer passes a second, separately
// built handler, so it depends on handlers with the same panel and method comparing equal.
CallBackFunctionWithObject Handler(P* panel, void (P::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

// The button's object is bound to `field`, which is how BtnClick later tells the buttons apart.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(field));
}

// The button's index is the team number, not a position from 0, so the group's callback can be
// stored in nowTeam unchanged. Teams 1, 2 and 3 land at x -160, 0 and 160.
Prefab::Node TabButton(int32_t team) {
  using namespace Prefab;
  return std::move(Node("tab" + std::to_string(team))
                       .At(-160 + 160 * static_cast<float>(team - 1), 0)
                       .Add(Sprite().Size(150, 60))
                       .Add(BoxCollider({150, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([team](SelectBtn& b) { b.index = team; }), &SelectGroup::selects));
}

// Finds the static row for a skill at its own level. A missing skill, table set or pool gives
// null, which ShowView treats as an empty slot.
const StaticSkillVo* SkillRow(const SkillMainLevelVo* skill) {
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!skill || !tables || !tables->staticMainSkillPool) return nullptr;
  return tables->staticMainSkillPool->GetStaticDataVo(skill->templateId, skill->level);
}

void ShowComponent(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
}

// Each icon made here is added to heroIconBuZhen1, and ShowView reads the position in that list as
// the grid cell. The icons therefore have to be created in cell order.
Prefab::Node IconNode(const std::string& name, int size) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(size, size), &HeroIcon::widget)
                       .Add(Script<HeroIcon>(), &P::heroIconBuZhen1)
                       .Children(BattleResultParts::HeroIconChildren(static_cast<float>(size))));
}

}  // namespace

// Maps a team to its formation id; whatever is neither 1 nor 2 counts as team 3. BtnClick writes
// the same three ids into its packets as literals, so a change here has to be made there too.
int32_t WeiMianZhanBaoMingPanel::FormationOf(int32_t team) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::FormationOf, team);
  return team == 1 ? 620 : team == 2 ? 621 : 622;
}

Prefab::Node WeiMianZhanBaoMingPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  for (int32_t team = 1; team <= 3; ++team) tabs.push_back(TabButton(team));
  // The formation grid: five columns, four rows, cell x + 5y.
  std::vector<Node> cells;
  // Cell 7, for example, is column 2 of row 1 and lands at x 0, y 60.
  for (int i = 0; i < kCells; ++i)
    cells.push_back(IconNode("heroIcon" + std::to_string(i), 90)
                        .At(-240 + 120 * static_cast<float>(i % 5), 180 - 120 * static_cast<float>(i / 5)));
  std::vector<Node> skills;
  for (int i = 0; i < kSkills; ++i)
    skills.push_back(Node("imgSkill" + std::to_string(i))
                         .At(-120 + 120 * static_cast<float>(i), 0)
                         .Add(Texture().Size(80, 80), &P::imgSkills1));
  return Node("WeiMianZhanBaoMingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanBaoMingPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanBaoMingPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 480).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          Node("heroIconBuZhen1").At(0, 80).Children(std::move(cells)),
          Node("imgSkills1").At(0, -340).Children(std::move(skills)),
          ButtonNode("btnBuZhen", -200, -520, &P::btnBuZhen),
          ButtonNode("btnBaoMing", 200, -520, &P::btnBaoMing),
          ButtonNode("btnXiuGai", 200, -520, &P::btnXiuGai),
          Node("objPt").At(290, -490).Add(Sprite().Size(24, 24)).Bind(&P::objPt),
      });
}

void WeiMianZhanBaoMingPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::Start, this);
  BasePanel::Start();
  ShowObject(objPt, false);
  // The callbacks below can fire after the panel is destroyed; through the Ref they then find null
  // and do nothing.
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  for (Engine::GameObject* button : {btnBuZhen.Get(), btnXiuGai.Get(), btnBaoMing.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  // Runs before the first drawing, since ShowView reads the contest model.
  if (WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel)) contest->InitBuZhen();
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowTeam);
  // Draws the first team explicitly, so the opening view does not depend on SetIndex raising the
  // callback.
  OnSelect(nowTeam);
}

// Both Listen and ListenAnswer do nothing when already off, so this is correct whether or not a
// request is pending. The timer is removed too, or it could still call into a destroyed panel.
void WeiMianZhanBaoMingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  ListenAnswer(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Handler(this, &P::OnWaitTimeout));
}

// Follows formation answers for the panel's whole life. The flag makes repeated calls harmless, so
// the handler is never registered twice.
void WeiMianZhanBaoMingPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  if (on)
    bus.AddListener(Opcodes::RESPONSE_BUZHEN, Handler(this, &P::OnBuZhen));
  else
    bus.RemoveListener(Opcodes::RESPONSE_BUZHEN, Handler(this, &P::OnBuZhen));
}

// Follows the possible ends of a request, and only while one is pending. Contest data that arrives
// at other times therefore does not close the screen. `waiting_` also tells OnWaitTimeout whether
// an answer is still due.
void WeiMianZhanBaoMingPanel::ListenAnswer(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::ListenAnswer, this, on);
  if (waiting_ == on) return;
  waiting_ = on;
  EventCenter& bus = EventCenter::instance();
  // Adding and removing walk the same table, so a new event needs just one row here and cannot be
  // left registered.
  const std::pair<int32_t, void (P::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::OnData},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
      {GameEventTypeDefine::NetConnectError, &P::OnDisconnect},
  };
  for (const auto& [code, method] : rows)
    if (on)
      bus.AddListener(code, Handler(this, method));
    else
      bus.RemoveListener(code, Handler(this, method));
}

// Changes only the team; whether saved or live data is drawn stays as `change` says.
void WeiMianZhanBaoMingPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnSelect, this, index);
  nowTeam = index;
  ShowView();
}

void WeiMianZhanBaoMingPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::ShowView, this, unused);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const bool registered = contest && contest->baoming;
  // The two buttons occupy the same place, so exactly one of them may be shown: sign up before
  // registration, change after it.
  ShowObject(btnBaoMing, !registered);
  ShowObject(btnXiuGai, registered);
  skillIcons_.NewShow();
  // What each skill slot shows: a row with an icon, or nothing.
  std::vector<const StaticSkillVo*> rows(imgSkills1.size(), nullptr);
  // After an edit the live formations are newer than what the contest model holds, so they are
  // drawn instead.
  if (change) {
    BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
    const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
    const SkillMainModel* mainSkills = ModelOf(&ModelSet::skillMainModel);
    std::shared_ptr<BuZhenVo> f = formations ? formations->GetBuZhenVo(FormationOf(nowTeam)) : nullptr;
    for (size_t i = 0; i < heroIconBuZhen1.size(); ++i) {
      // A live formation lists only occupied positions, so each cell searches for its own. With
      // width 5, a position at x 2, y 1 matches cell 7. The position names a hero by index, which
      // is then looked up among the player's heroes; if either search fails the hero stays null.
      HeroVo* hero = nullptr;
      if (f)
        for (const BuZhenPosVo& p : f->poses)
          if (p.x + p.y * f->width == static_cast<int32_t>(i)) {
            if (heroes)
              for (const auto& h : heroes->heros)
                if (h && h->index == p.heroIndex) {
                  hero = h.get();
                  break;
                }
            break;
          }
      // Called for empty cells as well, with null, so that switching tabs also updates cells the
      // previous team had filled.
      if (HeroIcon* icon = heroIconBuZhen1[i].Get()) icon->Create(hero);
    }
    // Stops at the shorter of slots and skills; slots beyond that keep their null row.
    for (size_t i = 0; f && i < rows.size() && i < f->skills.size(); ++i) {
      const auto skill = mainSkills ? mainSkills->GetSkillVo(f->skills[i]) : nullptr;
      rows[i] = SkillRow(skill.get());
    }
  } else {
    // Stands in when there is no contest model: its lists are empty, so the code below runs
    // unchanged and finds no heroes or skills.
    static const WeiMianZhanModel kNone;
    const WeiMianZhanModel& c = contest ? *contest : kNone;
    // Unlike the live positions, these lists are already ordered by cell: entry i is the index of
    // the hero in cell i, looked up among the heroes the contest model itself carries.
    const std::vector<int32_t>& cells = nowTeam == 1 ? c.pos1 : nowTeam == 2 ? c.pos2 : c.pos3;
    const std::vector<SkillMainLevelVo>& skills = nowTeam == 1 ? c.skill1 : nowTeam == 2 ? c.skill2 : c.skill3;
    for (size_t i = 0; i < heroIconBuZhen1.size(); ++i) {
      HeroVo* hero = nullptr;
      // A shorter cell list leaves the remaining icons empty.
      if (i < cells.size())
        for (const auto& h : c.heros)
          if (h && h->index == cells[i]) {
            hero = h.get();
            break;
          }
      if (HeroIcon* icon = heroIconBuZhen1[i].Get()) icon->Create(hero);
    }
    // A templateId of 0 marks a slot without a skill, so no row is looked up for it.
    for (size_t i = 0; i < rows.size() && i < skills.size(); ++i)
      if (skills[i].templateId != 0) rows[i] = SkillRow(&skills[i]);
  }
  for (size_t i = 0; i < imgSkills1.size(); ++i) {
    // Slots without a row are hidden, not just left unloaded, or they would keep the icon of the
    // team shown before.
    ShowComponent(imgSkills1[i].Get(), rows[i] != nullptr);
    if (rows[i]) skillIcons_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(rows[i]->icon), imgSkills1[i]);
  }
}

void WeiMianZhanBaoMingPanel::OnBuZhen(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnBuZhen, this, unused);
  // Formation answers also arrive for other reasons, so they are ignored until the formation
  // button has been pressed on this panel.
  if (!clickBuZhen) return;
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  size_t total = 0;
  for (int32_t team = 1; team <= 3 && formations; ++team)
    total += formations->GetBuZhenVo(FormationOf(team))->poses.size();
  // Counts all three teams together, so the marker appears only when the sum equals three full
  // teams. One empty place anywhere hides it.
  ShowObject(objPt, total == 3 * kTeamSize);
  // Stays set for as long as the panel lives; from here on each tab shows the live formations.
  change = true;
  ShowView();
}

// The answer that a pending request was waiting for. The screen is destroyed instead of unlocked,
// and the timer goes with it in OnDestroy.
void WeiMianZhanBaoMingPanel::OnData(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnData, this, unused);
  ListenAnswer(false);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::WeiMianZhanBaoMingPanel);
  ui->CreateTipsPanel(kSuccess);
}

// Handles all three buttons. While a request is pending `clickable` is false and each press is
// dropped, so a second request cannot overlap the first.
void WeiMianZhanBaoMingPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::BtnClick, this, button);
  if (!clickable || !button) return;
  if (button == btnBuZhen.Get()) {
    clickBuZhen = true;
    OpenBuZhen(nowTeam);
    return;
  }
  // Past this point the press is either a sign-up or a change; other objects are turned away, so
  // `signUp` being false can only mean btnXiuGai.
  const bool signUp = button == btnBaoMing.Get();
  if (!signUp && button != btnXiuGai.Get()) return;
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (!formations) {
    Engine::Debug::LogError("WeiMianZhanBaoMingPanel: no formation model; nothing is sent");
    return;
  }
  // Holds the first team that is not full, 0 meaning none. If teams 2 and 3 are both short, it
  // becomes 2 and the dialog speaks of team 2 alone.
  int32_t shortTeam = 0;
  // Collects heroes across all teams; insert reports false for one already seen. This only logs a
  // warning and does not stop the request.
  std::set<int32_t> seen;
  for (int32_t team = 1; team <= 3; ++team) {
    const std::shared_ptr<BuZhenVo> f = formations->GetBuZhenVo(FormationOf(team));
    if (shortTeam == 0 && f->poses.size() < static_cast<size_t>(kTeamSize)) shortTeam = team;
    // Which heroes may stand where is the formation screen's and the server's to decide.
    for (const BuZhenPosVo& p : f->poses)
      if (!seen.insert(p.heroIndex).second)
        Engine::Debug::LogWarning("WeiMianZhanBaoMingPanel: hero " + std::to_string(p.heroIndex) +
                                  " stands in more than one contest team; the server decides");
  }
  UIManager* ui = UIManager::Instance();
  if (shortTeam != 0) {
    if (!ui) return;
    ConfirmRequest request;
    request.desc = "队伍" + std::to_string(shortTeam) + "有伙伴可以上阵，请前往布阵";
    request.OK = Handler(this, &P::OnGoBuZhen);
    // The team number travels with the dialog, so OnGoBuZhen opens the team that was found short,
    // not the tab selected at that moment.
    request.paramOK = Payload(shortTeam);
    request.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(request));
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanBaoMingPanel: no entry object; nothing is sent");
    return;
  }
  if (signUp) {
    WeiMianZhanBaoMingPacket packet;
    packet.bzId1 = 620, packet.bzId2 = 621, packet.bzId3 = 622;
    main->Send(packet);
    // Remembered so that OnNotice can tell a refusal of this request from notices about others.
    sentRequest_ = Opcodes::REQUEST_WEIMIANZHAN_BAOMING;
  } else {
    WeiMianZhanBuZhenPacket packet;
    packet.bzId1 = 620, packet.bzId2 = 621, packet.bzId3 = 622;
    main->Send(packet);
    sentRequest_ = Opcodes::REQUEST_WEIMIANZHAN_BUZHEN;
  }
  ListenAnswer(true);
  // Blocks further taps and closing until an answer arrives or Unlock runs. Each path that ends
  // the wait without destroying the panel has to restore both flags.
  clickable = false;
  closeable = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = Handler(this, &P::OnWaitTimeout);
    // Clears an earlier timer first, so a retry gets the full waiting time and is not cut short by
    // the previous one.
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, kWaitSeconds, {}, gameObject());
  }
}

void WeiMianZhanBaoMingPanel::OnGoBuZhen(const Payload& team) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnGoBuZhen, this, team);
  OpenBuZhen(static_cast<int32_t>(team.AsInt(1)));
}

// Opens the formation screen in two asynchronous steps: the screen itself, then its map. The team
// is set only in the map's callback, because the editing starts on a loaded map.
void WeiMianZhanBaoMingPanel::OpenBuZhen(int32_t team) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OpenBuZhen, this, team);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CreateAsync(
      PANEL_ID::BuZhenPanel,
      [team](Engine::GameObject* go) {
        BuZhenPanel* panel = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (!panel) {
          Engine::Debug::LogError("WeiMianZhanBaoMingPanel: screen 62 is no formation screen; no team is edited");
          return;
        }
        // The map may finish loading after the player has left the formation screen, so the
        // callback checks this Ref before using it.
        Engine::Ref<BuZhenPanel> screen(panel);
        panel->InitMap(kMap, [screen, team](Engine::GameObject*) {
          if (BuZhenPanel* open = screen.Get()) open->InitWeiMianZhan(team);
        });
      },
      true);
}

void WeiMianZhanBaoMingPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // Success type 1 is no refusal, and its outcome is left to OnData. Notices that answer some
  // other request are skipped as well, since unlocking on them would allow a second send while the
  // first is pending.
  if (!tip || tip->successType == 1 || tip->requestId != sentRequest_) return;
  Engine::Debug::LogWarning("WeiMianZhanBaoMingPanel: the server refused request " + std::to_string(sentRequest_) +
                            " (notice " + std::to_string(tip->successType) + "); the screen takes taps again");
  Unlock();
}

// No answer can be expected over a lost connection, so the wait ends at once and not at the
// timeout.
void WeiMianZhanBaoMingPanel::OnDisconnect(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnDisconnect, this, unused);
  Engine::Debug::LogWarning("WeiMianZhanBaoMingPanel: the connection dropped before the answer; taps again");
  Unlock();
}

void WeiMianZhanBaoMingPanel::OnWaitTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::OnWaitTimeout, this, unused);
  // A timer that fires after the wait has already ended changes nothing.
  if (!waiting_) return;
  Engine::Debug::LogWarning("WeiMianZhanBaoMingPanel: no answer to request " + std::to_string(sentRequest_) +
                            " within 10 s; the screen takes taps again");
  Unlock();
}

// The common way back to a usable screen after a request that failed. It can run from any of the
// failure handlers, because ListenAnswer ignores a repeated off and the timer is removed whether
// or not it has fired.
void WeiMianZhanBaoMingPanel::Unlock() {
  VEYRUN_HOTFIX(&WeiMianZhanBaoMingPanel::Unlock, this);
  ListenAnswer(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Handler(this, &P::OnWaitTimeout));
  clickable = true;
  closeable = true;
}

}  // namespace Veyrun
