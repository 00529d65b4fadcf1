/*
 * Shows three stored formations as draggable rows and saves the order the player leaves them in.
 * The panel copies formations 620 to 622 and gives each row one copy and a callback; the row turns
 * hero and skill ids into records for its info bar. When a drag ends, the row calls back while
 * still displaced, and the panel swaps the contents of two copies if another row is near enough.
 * Rows and panel share the copies by pointer, so a redraw is all a swap needs. Confirm sends one
 * packet per copy, and the first answer closes the panel and refreshes an open formation screen.
 */
#include "features/competitive/contest/WeiMianZhanBuZhenPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/FormationPackets.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanBuZhenPanel;
using R = WeiMianZhanBuZhenBar;

// Server time, the clock the contest schedule is compared with; 0 while there is no data pool.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// A working copy: index, name, positions and the stored skill ids by slot; width 5.
std::shared_ptr<BuZhenVo> CopyOf(const BuZhenVo* stored) {
  // A formation that is not stored gives a blank record, not null, so its row is still drawn,
  // without heroes.
  auto copy = std::make_shared<BuZhenVo>();
  if (!stored) return copy;
  copy->index = stored->index;
  copy->name = stored->name;
  // Each position is built anew, so a swap or edit on the copy leaves the stored formation as it
  // was.
  for (const BuZhenPosVo& p : stored->poses) copy->poses.emplace_back(p.heroIndex, p.x, p.y);
  // The copy's own slot count decides the length. With 3 slots and 2 stored ids the third becomes
  // 0; stored ids beyond the last slot are dropped.
  for (size_t i = 0; i < copy->skills.size(); ++i) copy->skills[i] = i < stored->skills.size() ? stored->skills[i] : 0;
  return copy;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanBuZhenBar

Prefab::Node WeiMianZhanBuZhenBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::Describe, name);
  using namespace Prefab;
  // The collider has the size of the row's background, so a drag can begin anywhere on the row.
  // The script registers itself in the panel's teamBars, which is how the panel reaches its rows.
  return std::move(Node(name)
                       .Add(Widget().Size(680, 170))
                       .Add(BoxCollider({680, 170, 0}))
                       .Add(Script<R>(), &P::teamBars)
                       .Children({
                           Node("container")
                               .Bind(&R::container)
                               .Children({
                                   Node("bg").Add(Sprite().Size(680, 170)),
                                   WeiMianZhanCommonTeamBar::Describe("infoBar").Add(Script<WeiMianZhanCommonTeamBar>(),
                                                                                     &R::infoBar),
                               }),
                       }));
}

// Records the resting position that every release returns to, so it must run while the row still
// stands where the panel's layout put it.
void WeiMianZhanBuZhenBar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::Start, this);
  startPos = transform()->localPosition();
  widgets.clear();
  // Passing true takes in inactive children as well, so an icon hidden now but shown later is
  // raised with the rest. The list is built once, which makes drag start and release change the
  // same widgets.
  for (Ui::Widget* w : gameObject()->GetComponentsInChildren<Ui::Widget>(true)) widgets.emplace_back(w);
  // The handlers hold a tracked reference and check it on each event, so an event that arrives
  // after the row is gone does nothing.
  Engine::Ref<R> self(this);
  Ui::EventListener* listener = Ui::EventListener::Get(gameObject());
  listener->onDragStart = [self](Engine::GameObject*) {
    if (R* row = self.Get()) row->OnDragStart();
  };
  listener->onDrag = [self](Engine::GameObject*, Engine::Vector2 delta) {
    if (R* row = self.Get()) row->OnDrag(delta);
  };
  listener->onDragEnd = [self](Engine::GameObject*) {
    if (R* row = self.Get()) row->OnDragDropRelease();
  };
}

// Keeps the caller's record itself, not a copy: the panel later changes that same object and calls
// this again to redraw.
void WeiMianZhanBuZhenBar::Create(std::shared_ptr<BuZhenVo> vo, std::function<void(Engine::GameObject* row)> cb) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::Create, this, vo, cb);
  buZhenVo = std::move(vo);
  callBack = std::move(cb);
  ShowView();
}

// Turns the record's hero indexes and skill ids into the lists the info bar draws, keeping one
// entry per position and per skill slot.
void WeiMianZhanBuZhenBar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::ShowView, this);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const HeroModel* heroModel = ModelOf(&ModelSet::heroModel);
  const SkillMainModel* mainSkills = ModelOf(&ModelSet::skillMainModel);
  // Read once, so both ends of the window are tested against the same instant. Both ends are
  // exclusive: for a window from 1000 to 2000, 1000 and 2000 are outside and 1001 is inside.
  const int64_t now = Now();
  // During the preliminary the teams fight with the heroes as registered.
  const bool preliminary = contest && contest->GetTargetTime(0, 1) < now && now < contest->GetTargetTime(0, 2);
  std::vector<std::shared_ptr<HeroVo>> heroes;
  std::vector<std::shared_ptr<SkillMainLevelVo>> skills;
  if (buZhenVo) {
    // Gives the reference below something lasting to bind to when there is no hero model; every
    // position then ends up empty.
    static const std::vector<std::shared_ptr<HeroVo>> kNone;
    const std::vector<std::shared_ptr<HeroVo>>& list = preliminary ? contest->heros
                                                       : heroModel ? heroModel->heros
                                                                   : kNone;
    for (const BuZhenPosVo& p : buZhenVo->poses) {
      std::shared_ptr<HeroVo> found;
      for (const auto& h : list)
        if (h && h->index == p.heroIndex) {
          found = h;
          break;
        }
      // A hero not found still takes its place, empty.
      heroes.push_back(std::move(found));
    }
    // Without the skill model each slot gets a null entry, so the list keeps its length and the
    // bar hides those icons.
    for (int32_t id : buZhenVo->skills) skills.push_back(mainSkills ? mainSkills->GetSkillVo(id) : nullptr);
  }
  // The power of 0 asks the bar to show the sum of the heroes' own power.
  if (WeiMianZhanCommonTeamBar* bar = infoBar.Get()) bar->Create(std::move(heroes), std::move(skills), 0);
}

// Lifts the row above its neighbours while it moves. Adding the offset keeps the order inside the
// row: depths 3 and 5 become 103 and 105. Each start needs its matching release, which subtracts
// the same amount.
void WeiMianZhanBuZhenBar::OnDragStart() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::OnDragStart, this);
  for (const Engine::Ref<Ui::Widget>& w : widgets)
    if (Ui::Widget* widget = w.Get()) widget->depth += kDragDepth;
}

// Moves the row by the pointer's step in its parent's space. Depth along z stays fixed, so it
// never adds to the distance measured on drop.
void WeiMianZhanBuZhenBar::OnDrag(Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::OnDrag, this, delta);
  Engine::Transform* t = transform();
  const Engine::Vector3 at = t->localPosition();
  t->SetLocalPosition({at.x + delta.x, at.y + delta.y, at.z});
}

void WeiMianZhanBuZhenBar::OnDragDropRelease() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenBar::OnDragDropRelease, this);
  // The drop test runs before the row snaps back.
  if (callBack) callBack(gameObject());
  // The row returns home whether or not a swap took place, since a swap exchanges contents and
  // never moves the rows themselves.
  transform()->SetLocalPosition(startPos);
  for (const Engine::Ref<Ui::Widget>& w : widgets)
    if (Ui::Widget* widget = w.Get()) widget->depth -= kDragDepth;
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanBuZhenPanel

Prefab::Node WeiMianZhanBuZhenPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::Describe);
  using namespace Prefab;
  // ShowView pairs rows with formations by their place in teamBars, so teamBar1 to teamBar3 must
  // stay in this order. They stand 200 units apart, more than twice the drop distance of 60, so a
  // dropped row can be in reach of one other row at most.
  return Node("WeiMianZhanBuZhenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanBuZhenPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanBuZhenPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          WeiMianZhanBuZhenBar::Describe("teamBar1").At(0, 300),
          WeiMianZhanBuZhenBar::Describe("teamBar2").At(0, 100),
          WeiMianZhanBuZhenBar::Describe("teamBar3").At(0, -100),
          Node("btnOK")
              .At(0, -400)
              .Add(Sprite().Size(200, 70))
              .Add(BoxCollider({200, 70, 0}))
              .Add(Button())
              .Bind(&P::btnOK),
      });
}

void WeiMianZhanBuZhenPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::Start, this);
  BasePanel::Start();
  // The flag pairs this registration with the removal in OnDestroy, so the panel is registered
  // once and removed only if it was registered.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_BUZHEN,
                                        CallBackFunctionWithObject::Make(this, &P::OnConfirmBuZhen));
  }
  Engine::Ref<P> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The copies must exist before the rows are drawn, because ShowView hands them out.
  InitTempBuZhen();
  ShowView();
}

void WeiMianZhanBuZhenPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    // Built from the same object and method as the registration in Start, so that it names the
    // same listener.
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_BUZHEN,
                                           CallBackFunctionWithObject::Make(this, &P::OnConfirmBuZhen));
  }
}

// Reads the stored formations again, which discards swaps not yet confirmed.
void WeiMianZhanBuZhenPanel::Create() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::Create, this);
  InitTempBuZhen();
  ShowView();
}

void WeiMianZhanBuZhenPanel::InitTempBuZhen() {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::InitTempBuZhen, this);
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (!formations) Engine::Debug::LogError("WeiMianZhanBuZhenPanel: no formation model; the rows are empty");
  const auto stored = [formations](int32_t index) { return formations ? formations->GetBuZhenVo(index) : nullptr; };
  // The shared pointer returned by the lookup lives until the end of the statement, long enough
  // for CopyOf to read through the raw pointer.
  tempBuZhen1 = CopyOf(stored(620).get());
  tempBuZhen2 = CopyOf(stored(621).get());
  tempBuZhen3 = CopyOf(stored(622).get());
}

// Draws all three rows again from the working copies, stopping at the shorter of the two lists if
// fewer rows are present.
void WeiMianZhanBuZhenPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::ShowView, this, unused);
  const std::shared_ptr<BuZhenVo> temps[] = {tempBuZhen1, tempBuZhen2, tempBuZhen3};
  Engine::Ref<P> self(this);
  for (size_t i = 0; i < teamBars.size() && i < std::size(temps); ++i)
    if (R* row = teamBars[i].Get())
      row->Create(temps[i], [self](Engine::GameObject* go) {
        if (P* panel = self.Get()) panel->OnDragEnd(go);
      });
}

// Expects the dragged row still where it was let go, with the others at rest. Rows are siblings,
// so their local positions can be compared directly. Row 1 dropped at (30, 140) is 50 from row 2
// at (0, 100) and swaps with it; dropped at (0, 160) it is exactly 60 away and does not.
void WeiMianZhanBuZhenPanel::OnDragEnd(Engine::GameObject* row) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::OnDragEnd, this, row);
  R* dragged = row ? row->GetComponent<R>() : nullptr;
  if (!dragged || !dragged->buZhenVo) return;
  const Engine::Vector3 at = dragged->transform()->localPosition();
  for (const Engine::Ref<R>& ref : teamBars) {
    R* other = ref.Get();
    if (!other || other == dragged || !other->buZhenVo) continue;
    const Engine::Vector3 there = other->transform()->localPosition();
    const Engine::Vector3 d{at.x - there.x, at.y - there.y, at.z - there.z};
    if (d.magnitude() < kDropDistance) {
      ChangePos(*dragged->buZhenVo, *other->buZhenVo);
      return;
    }
  }
}

// Index and name stay behind, so the contents change formation: if 620 held team A and 622 team B,
// 620 now holds B and will be saved that way.
void WeiMianZhanBuZhenPanel::ChangePos(BuZhenVo& a, BuZhenVo& b) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::ChangePos, this, a, b);
  std::swap(a.poses, b.poses);
  std::swap(a.skills, b.skills);
  ShowView();
}

void WeiMianZhanBuZhenPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::BtnClick, this, button);
  if (!button || button != btnOK.Get()) return;
  // Returning here leaves the button enabled, so the player can try again.
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanBuZhenPanel: no entry object; the teams are not saved");
    return;
  }
  for (const std::shared_ptr<BuZhenVo>& temp : {tempBuZhen1, tempBuZhen2, tempBuZhen3}) {
    if (!temp) continue;
    BuZhenYiJianPacket packet;
    // The packet describes the grid cell by cell, with 0 for a cell without a hero.
    packet.heros.assign(kCells, 0);
    for (const BuZhenPosVo& p : temp->poses) {
      // Cells are numbered row by row. With width 5, x 3 and y 2 give cell 13, while x 0 and y 4
      // give 20, which is past the last cell, 19, and is skipped with a warning.
      const int32_t cell = p.x + p.y * temp->width;
      if (cell < 0 || cell >= kCells) {
        Engine::Debug::LogWarning("WeiMianZhanBuZhenPanel: formation " + std::to_string(temp->index) + " places hero " +
                                  std::to_string(p.heroIndex) + " outside the grid; it is left out");
        continue;
      }
      packet.heros[static_cast<size_t>(cell)] = p.heroIndex;
    }
    packet.skills = temp->skills;
    // Tells the three otherwise alike packets apart: the index says which formation the cells and
    // skills belong to.
    packet.sysId = temp->index;
    main->Send(packet);
  }
  // Without its collider the button gets no further taps, so the three packets are not sent twice
  // while the answer is awaited.
  if (auto* collider = btnOK.Get() ? btnOK->GetComponent<Engine::BoxCollider>() : nullptr) collider->enabled = false;
}

// Three packets can bring more than one answer; closing_ lets only the first of them close the
// panel and refresh the formation screen.
void WeiMianZhanBuZhenPanel::OnConfirmBuZhen(const Payload& payload) {
  VEYRUN_HOTFIX(&WeiMianZhanBuZhenPanel::OnConfirmBuZhen, this, payload);
  if (closing_) return;
  closing_ = true;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // After this call only local values are used, since the panel has been given up for destruction.
  ui->Destroy(PANEL_ID::WeiMianZhanBuZhenPanel);
  Engine::GameObject* formation = ui->GetPanelById(PANEL_ID::BuZhenPanel);
  if (BuZhenPanel* panel = formation ? formation->GetComponent<BuZhenPanel>() : nullptr) {
    // Reloads the formation screen on the formation it was showing. If that was 621, nowIndex
    // becomes -1 and Init(621) then runs with an argument that differs from the current index.
    const int32_t index = panel->nowIndex;
    panel->nowIndex = -1;
    panel->Init(index);
  }
  // Sent even when no formation screen is open, so other listeners learn of the saved teams; an
  // open one has been reloaded by then.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenUpdate, Payload(false));
}

}  // namespace Veyrun
