/*
 * Shows the saved formations as a scrolling list, two to a row, from which the player can select
 * one, add one or copy one into the background run. ShowView turns the model's formations into row
 * data, each bar splits its row between two cells, and a cell draws its formation. A click changes
 * the model first and then raises BuZhenSaveChange, which the list hears, takes its selection from
 * and answers by building the rows again. A RESPONSE_BUZHEN message rebuilds them too. The
 * formation model is the shared state and is looked up anew in each call.
 */
#include "ui/battle/formation/BuZhenSaveList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/FormationPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/formation/BuZhenVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/battle/formation/FormationPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

namespace {

using Engine::Debug;
using namespace BuZhenSteps;

constexpr const char* kTipHouTaiNoAdd = "后台挑战只能读取预设阵容不能修改";
constexpr const char* kTipSame = "所选阵容和当前布阵一致";

// A packet that cannot be sent is logged and dropped; the caller gets no result and carries on.
void Send(BasePacket& packet, const std::string& what) {
  if (GameMain* main = GameMain::instance.Get())
    main->Send(packet);
  else
    Debug::LogError("BuZhenSaveList: no entry object; " + what + " is not sent");
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const char* name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BuZhenSaveList

Prefab::Node BuZhenSaveList::Describe() {
  // The tween is paused, so the list stays put until PlayTween runs it; only x changes, from 0 to
  // 300. The label for background runs starts inactive, and ShowView decides whether it appears.
  VEYRUN_HOTFIX(&BuZhenSaveList::Describe);
  using namespace Prefab;
  using L = BuZhenSaveList;
  return Node("BuZhenSaveList")
      // Slides from where the screen places it to the right; the distance is a template value.
      .Add(TweenPosition({0, -200, 0}, {300, -200, 0}).Duration(0.25f).Paused(), &L::tp)
      .Add(Script<L>())
      .Children({
          Node("bg").Add(Sprite().Size(300, 500)),
          Node("labelHouTai")
              .At(0, 230)
              .Inactive()
              .Bind(&L::labelHouTai)
              .Children({
                  Node("Label").Add(Label("后台挑战只能读取预设阵容").Size(280, 30)),
              }),
          Node("scrollView")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // The window is as wide as a bar, 300, and 440 high. With bars of 130 that shows
                // three full rows and part of a fourth.
                panel.SetBaseClipRegion({0, 0, 300, 440});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &L::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

bool BuZhenSaveList::HouTaiRun() {
  // True only for a background run of type kWuJin. ShowView and Rows test nowBZForHouTai alone, so
  // in another type's background run the label shows and the extra add row is left out, yet a
  // click still selects a formation in the normal way.
  VEYRUN_HOTFIX(&BuZhenSaveList::HouTaiRun);
  BuZhenModel* model = Formations();
  return model && model->nowBZForHouTai && model->battleType == kWuJin;
}

void BuZhenSaveList::Start() {
  VEYRUN_HOTFIX(&BuZhenSaveList::Start, this);
  // Listening starts before the first ShowView, and OnDestroy takes both listeners off again, so
  // the bus keeps no callback to a destroyed list.
  Listen(true);
  gameObject()->SetActive(true);
  if (Ui::TweenPosition* tween = tp.Get()) tween->ResetToBeginning();
  ShowView(Payload());
}

void BuZhenSaveList::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenSaveList::OnDestroy, this);
  Listen(false);
}

void BuZhenSaveList::Listen(bool on) {
  // Adding and removing share this one method so that the two lists of events cannot drift apart.
  // The callbacks are made afresh on each call, so removal relies on the bus matching them by
  // object and method. A new event belongs in both branches.
  VEYRUN_HOTFIX(&BuZhenSaveList::Listen, this, on);
  EventCenter& bus = EventCenter::instance();
  const auto show = CallBackFunctionWithObject::Make(this, &BuZhenSaveList::ShowView);
  const auto change = CallBackFunctionWithObject::Make(this, &BuZhenSaveList::OnBuZhenSaveChange);
  if (on) {
    bus.AddListener(Opcodes::RESPONSE_BUZHEN, show);
    bus.AddListener(GameEventTypeDefine::BuZhenSaveChange, change);
  } else {
    bus.RemoveListener(Opcodes::RESPONSE_BUZHEN, show);
    bus.RemoveListener(GameEventTypeDefine::BuZhenSaveChange, change);
  }
}

void BuZhenSaveList::PlayTween(bool opened) {
  VEYRUN_HOTFIX(&BuZhenSaveList::PlayTween, this, opened);
  // A repeated request for the current state is ignored, so the slide does not run again. Play
  // takes the direction: true slides out, false slides back.
  if (opened == open) return;
  if (Ui::TweenPosition* tween = tp.Get()) tween->Play(opened);
  open = opened;
}

void BuZhenSaveList::OnBuZhenSaveChange(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenSaveList::OnBuZhenSaveChange, this, obj);
  // The payload must be the index of the formation to mark. Without one the old selection stays,
  // but the rows are still rebuilt because the formations may have changed.
  if (!obj.IsInt()) {
    Debug::LogError("BuZhenSaveList: a formation change without a formation index; the selection stays " +
                    std::to_string(nowSelectIndex));
  } else {
    nowSelectIndex = static_cast<int32_t>(obj.AsInt());
  }
  ShowView(Payload());
}

std::vector<BuZhenSaveRow> BuZhenSaveList::Rows(int32_t selected) {
  VEYRUN_HOTFIX(&BuZhenSaveList::Rows, selected);
  std::vector<BuZhenSaveRow> out;
  BuZhenModel* model = Formations();
  if (!model) return out;
  // Has to agree with the number of formations the loop keeps, because a cell finds the add
  // button's place by comparing its own number with this total.
  const int32_t total = model->totalNormalNum;
  int32_t k = 0;
  for (const std::shared_ptr<BuZhenVo>& vo : model->buzhenVos) {
    // Empty entries and formations above the normal range are skipped without raising k, so they
    // leave no holes in the rows.
    if (!vo || vo->index > BuZhenModel::kLastNormalIndex) continue;
    // An even k opens a new row and an odd k fills its second place, so out.back() exists whenever
    // it is used. Five formations give rows 0, 1 and 2; the second place of row 2 is number 2 * 2
    // + 1 = 5, equal to the total, and shows the add button.
    if (k % 2 == 0) out.push_back({.vos = {}, .row = k / 2, .total = total, .selected = selected});
    out.back().vos[k % 2] = vo;
    ++k;
  }
  // An even count leaves no free place in the last row: the add button gets a row of its own,
  // numbered and totalled so that its first place number equals the total.
  if (!model->nowBZForHouTai && total % 2 == 0 && total < model->maxBuZhenVoNums)
    out.push_back({.vos = {}, .row = static_cast<int32_t>(out.size()) + 1, .total = total + 2, .selected = selected});
  return out;
}

void BuZhenSaveList::ShowView(const Payload& obj) {
  // Serves both as event listener and as direct call; the payload is not read.
  VEYRUN_HOTFIX(&BuZhenSaveList::ShowView, this, obj);
  BuZhenModel* model = Formations();
  ShowObject(labelHouTai, model && model->nowBZForHouTai);
  rows = Rows(nowSelectIndex);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  Ui::Panel* clip = list->panel.Get();
  // Read before Remove and applied after the new rows are in, so the scroll position is carried
  // over the rebuild.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const BuZhenSaveRow& row : rows) list->AddChild(BuZhenSaveListBar::kPrefabPath, Payload::Of(row));
  list->MoveToOffset(offset);
}

// ---------------------------------------------------------------------------------------------
// BuZhenSaveListBar

Prefab::Node BuZhenSaveListBar::Describe() {
  VEYRUN_HOTFIX(&BuZhenSaveListBar::Describe);
  using namespace Prefab;
  // Each cell is 140 wide and set 75 from the middle, so the two cover -145 to -5 and 5 to 145
  // within the bar's 300.
  return Node("BuZhenSaveListBar")
      .Add(Widget().Size(300, 130), &EndlessScrollBar::widget)
      .Add(Script<BuZhenSaveListBar>())
      .BindAt("cell0", &BuZhenSaveListBar::cell0)
      .BindAt("cell1", &BuZhenSaveListBar::cell1)
      .Children({BuZhenSaveCell::Describe("cell0").At(-75, 0), BuZhenSaveCell::Describe("cell1").At(75, 0)});
}

void BuZhenSaveListBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenSaveListBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  const BuZhenSaveRow* row = obj.As<BuZhenSaveRow>();
  // The row data must be a BuZhenSaveRow, as ShowView sends it; otherwise the cells are not
  // touched.
  if (!row) {
    Debug::LogError("BuZhenSaveListBar: row data that is no formation row; the row is left as it was");
    return;
  }
  const Engine::Ref<BuZhenSaveCell>* cells[2] = {&cell0, &cell1};
  // Place numbers run on across rows. With four formations the extra row has row 3 and total 6, so
  // its places are 6 and 7: the first equals the total and shows the add button, the second stays
  // blank.
  for (int32_t place = 0; place < 2; ++place)
    if (BuZhenSaveCell* cell = cells[place]->Get())
      cell->Create(row->vos[place], 2 * row->row + place, row->total, row->selected);
}

// ---------------------------------------------------------------------------------------------
// BuZhenSaveCell

Prefab::Node BuZhenSaveCell::Describe(const char* name) {
  VEYRUN_HOTFIX(&BuZhenSaveCell::Describe, name);
  using namespace Prefab;
  using C = BuZhenSaveCell;
  // The add button and the formation button fill the same space, and Create shows one of them at
  // most. The picture's sprites are all created at one spot and spread out by Awake.
  return Node(name)
      .Add(Script<C>())
      .Children({
          Node("btnAdd").Add(Sprite("", "ZRXZ_add").Size(140, 120)).Add(Button()).Bind(&C::btnAdd),
          Node("btnName")
              .Add(Sprite().Size(140, 120), &C::imgBg)
              .Add(Button())
              .Bind(&C::btnName)
              .Children({
                  Node("txtName").At(0, 45).Add(Label().Size(130, 26), &C::txtName),
                  Node("grid").At(-40, 20).Children(
                      {Node("imgPos").Add(Sprite().Size(18, 18), &C::imgPoses).Repeat(kPictureCells)}),
              }),
      });
}

void BuZhenSaveCell::Awake() {
  VEYRUN_HOTFIX(&BuZhenSaveCell::Awake, this);
  // The picture's cells stand in grid order: cell x + 5·y.
  for (size_t i = 0; i < imgPoses.size(); ++i)
    if (Ui::Sprite* s = imgPoses[i].Get())
      s->gameObject()->transform()->SetLocalPosition(
          {20.0f * static_cast<float>(i % 5), -20.0f * static_cast<float>(i / 5), 0});
}

void BuZhenSaveCell::Start() {
  VEYRUN_HOTFIX(&BuZhenSaveCell::Start, this);
  // Both buttons share BtnClick, which tells them apart by the clicked object. The Ref makes a
  // click that arrives after the cell is destroyed do nothing.
  Engine::Ref<BuZhenSaveCell> self(this);
  for (Engine::GameObject* button : {btnAdd.Get(), btnName.Get()})
    if (button)
      BindClick(button, [self](Engine::GameObject* clicked) {
        if (BuZhenSaveCell* cell = self.Get()) cell->BtnClick(clicked);
      });
}

void BuZhenSaveCell::Create(std::shared_ptr<BuZhenVo> vo, int32_t index, int32_t totalNum, int32_t nowIndex) {
  // The place number and the total matter only for a cell without a formation; nowIndex is a
  // formation index and decides the highlight.
  VEYRUN_HOTFIX(&BuZhenSaveCell::Create, this, vo, index, totalNum, nowIndex);
  buzhenVo = std::move(vo);
  BuZhenModel* model = Formations();
  const bool houTai = model && model->nowBZForHouTai;
  if (!buzhenVo) {
    ShowObject(btnName, false);
    ShowObject(btnAdd, index == totalNum);
    // A background run hides the empty cell altogether, the add button with it.
    gameObject()->SetActive(!houTai);
    return;
  }
  gameObject()->SetActive(true);
  // Both buttons are set on each call, so a cell that was empty before shows no leftover add
  // button.
  ShowObject(btnAdd, false);
  ShowObject(btnName, true);
  const bool selected = buzhenVo->index == nowIndex;
  if (Ui::Label* label = txtName.Get()) {
    UITool::SetPlayerText(label, buzhenVo->name);
    label->applyGradient = true;
    label->gradientTop = selected ? selectColor1 : unselectColor1;
    label->gradientBottom = selected ? selectColor2 : unselectColor2;
  }
  SetSprite(imgBg, selected ? "ZRXZ_5" : "ZRXZ_4");
  // The whole picture is reset first and the occupied cells are drawn over it; without this,
  // positions from an earlier formation or highlight would remain.
  for (const Engine::Ref<Ui::Sprite>& cell : imgPoses) SetSprite(cell, selected ? "ZRXZ_8" : "ZRXZ_6");
  for (const BuZhenPosVo& pos : buzhenVo->poses) {
    // With a width of 5, x 3 and y 1 give cell 8. Awake lays the picture out in fives, so a
    // formation of that width is drawn in its true shape.
    const int32_t cell = pos.x + pos.y * buzhenVo->width;
    // A position outside the picture draws nothing.
    if (cell < 0 || cell >= static_cast<int32_t>(imgPoses.size())) continue;
    SetSprite(imgPoses[static_cast<size_t>(cell)], selected ? "ZRXZ_10" : "ZRXZ_7");
  }
}

void BuZhenSaveCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&BuZhenSaveCell::BtnClick, this, clicked);
  if (!clicked) return;
  // Tested before buzhenVo, because a cell that shows the add button has no formation.
  if (clicked == btnAdd.Get()) {
    AddFormation();
    return;
  }
  if (clicked != btnName.Get() || !buzhenVo) return;
  BuZhenModel* model = Formations();
  if (!model) return;
  if (BuZhenSaveList::HouTaiRun()) {
    CopyToHouTai(*buzhenVo);
    return;
  }
  // Copied first, because the event below rebuilds the list and this cell may be gone or hold
  // another formation by the time it returns.
  const int32_t index = buzhenVo->index;
  model->SetDefaultMainIndex(index);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(index));
}

void BuZhenSaveCell::AddFormation() {
  VEYRUN_HOTFIX(&BuZhenSaveCell::AddFormation);
  BuZhenModel* model = Formations();
  if (!model) return;
  if (BuZhenSaveList::HouTaiRun()) {
    Tip(kTipHouTaiNoAdd);
    return;
  }
  // Takes the lowest free index, so gaps are filled first: with 1, 2 and 4 in use the new
  // formation gets 3.
  int32_t index = 1;
  auto taken = [model](int32_t i) {
    return std::any_of(model->buzhenVos.begin(), model->buzhenVos.end(),
                       [i](const std::shared_ptr<BuZhenVo>& vo) { return vo && vo->index == i; });
  };
  while (taken(index)) ++index;
  if (index > model->maxBuZhenVoNums) {
    Tip("最多可以保存" + std::to_string(model->maxBuZhenVoNums) + "个阵容。");
    return;
  }
  // The formation stays outside the model until a name arrives, so a dialog that is closed without
  // an answer leaves nothing behind.
  auto vo = std::make_shared<BuZhenVo>();
  vo->index = index;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callbacks hold the new formation and not the cell, since the list may be rebuilt while the
  // dialog is open.
  ui->CreateAsync(PANEL_ID::BuZhenNameEditPanel, [vo](Engine::GameObject* go) {
    auto* dialog = go ? go->GetComponent<BuZhenNameEditPanelBase>() : nullptr;
    if (!dialog) {
      Debug::LogError("BuZhenSaveCell: the name dialog did not open; formation " + std::to_string(vo->index) +
                      " is not created");
      return;
    }
    dialog->Create(vo, [vo](const std::string& name) { OnNewName(vo, name); });
  });
}

void BuZhenSaveCell::OnNewName(const std::shared_ptr<BuZhenVo>& vo, const std::string& name) {
  VEYRUN_HOTFIX(&BuZhenSaveCell::OnNewName, vo, name);
  BuZhenModel* model = Formations();
  if (!model || !vo) return;
  // The dialog may answer twice, or another formation may have taken the index meanwhile (a
  // second dialog): a formation index is created once, and never past the most saved.
  const auto normal =
      std::count_if(model->buzhenVos.begin(), model->buzhenVos.end(),
                    [](const std::shared_ptr<BuZhenVo>& v) { return v && v->index <= BuZhenModel::kLastNormalIndex; });
  // The index and the count are checked separately: the first prevents a duplicate, the second
  // keeps to the limit even when the index is free.
  if (model->GetSavedBuZhenVo(vo->index) || normal >= model->maxBuZhenVoNums) {
    Debug::LogError("BuZhenSaveCell: formation " + std::to_string(vo->index) +
                    " exists or the saved formations are full; the new one is not created");
    return;
  }
  vo->name = name;
  BuZhenPacket packet;
  packet.operate = BuZhenPacket::Skill_Name;
  packet.sysId = vo->index;
  packet.pos = 0;
  packet.heroIndex = 0;
  packet.bzName = name;
  // A new formation starts with its three skill slots empty.
  packet.skills = {0, 0, 0};
  Send(packet, "the new formation " + std::to_string(vo->index));
  // Added at once without waiting for the server's answer, and before the event, so that listeners
  // already find it in the model.
  model->buzhenVos.push_back(vo);
  model->SetDefaultMainIndex(vo->index);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(vo->index));
}

void BuZhenSaveCell::CopyToHouTai(const BuZhenVo& vo) {
  VEYRUN_HOTFIX(&BuZhenSaveCell::CopyToHouTai, vo);
  BuZhenModel* model = Formations();
  if (!model) return;
  constexpr int32_t houTai = BuZhenSaveList::kHouTaiIndex;
  // If the run already has this formation there is nothing to copy; no packet goes out and no
  // event is raised.
  if (model->GetIfEquipBuZhenByTowIndex(vo.index, houTai)) {
    Tip(kTipSame);
    return;
  }
  model->SetDefaultMainIndex(vo.index);
  std::shared_ptr<BuZhenVo> run = model->GetBuZhenVo(houTai);
  // Only positions and skills are taken over. The run's formation keeps its own index and name,
  // and it is those the packet carries.
  run->poses = vo.poses;
  run->skills = vo.skills;
  BuZhenYiJianPacket packet;
  // The request holds one hero index per grid cell instead of a list of positions. With a width of
  // 5, a hero at x 2 and y 1 goes into place 7; places without a hero keep the packet's initial
  // value.
  for (const BuZhenPosVo& pos : run->poses) {
    const int32_t cell = pos.x + pos.y * run->width;
    if (cell < 0 || cell >= static_cast<int32_t>(packet.heros.size())) {
      Debug::LogError("BuZhenSaveCell: a position of formation " + std::to_string(vo.index) +
                      " outside the grid is not copied into the request");
      continue;
    }
    packet.heros[static_cast<size_t>(cell)] = pos.heroIndex;
  }
  // Stops at the shorter of the two lists, so neither is read or written past its end.
  for (size_t k = 0; k < packet.skills.size() && k < run->skills.size(); ++k) packet.skills[k] = run->skills[k];
  packet.sysId = houTai;
  packet.bzName = run->name;
  Send(packet, "the copy into formation 160");
  // Carries the index of the run's formation and not that of the clicked one, so the list's
  // selection moves to kHouTaiIndex.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(houTai));
}

}  // namespace Veyrun
