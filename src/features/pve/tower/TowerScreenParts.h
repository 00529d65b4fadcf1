#pragma once
// What the tower's screens share over their own types: the node shapes they describe alike (a
// plain button, a check box with its two marks, the close button of a popup), the level cell of
// the tower and of its advance trial, and the start of the continuous run's count-down on a
// result panel. Templates, so this header is for the screens' sources only.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/EventSubscriptions.h"
#include "base/TimeLine.h"
#include "features/pve/tower/TowerParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "models/exploration/WuJinVo.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/ScreenRoot.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::TowerScreenParts {

// A sprite button of `width` by `height` bound to `field`.
template <class T>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field, int width = 100,
                        int height = 60) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(width, height))
                       .Add(BoxCollider({static_cast<float>(width), static_cast<float>(height), 0}))
                       .Add(Button())
                       .Bind(field));
}

template <class T>
Prefab::Node CheckBoxNode(const char* name, float x, float y, Engine::Ref<SelfCheckBox> T::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(40, 40))
                       .Add(BoxCollider({40, 40, 0}))
                       .Add(Script<SelfCheckBox>(), field)
                       .Children({
                           Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                           Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
                       }));
}

// The close button of a screen or popup at (x, y).
inline Prefab::Node CloseNode(float x, float y) {
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(x, y)
                       .Add(Sprite().Size(60, 60))
                       .Add(BoxCollider({60, 60, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

// A tower screen's root `name`, opened as `panelId` (`idString`): the close and ranking buttons,
// then `children`.
template <class T>
Prefab::Node ScreenNode(const char* name, const char* idString, int32_t panelId, std::vector<Prefab::Node> children) {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(CloseNode(320, 600));
  nodes.push_back(ButtonNode<T>("btnRank", -300, 600, &T::btnRank));
  for (Node& node : children) nodes.push_back(std::move(node));
  return std::move(ScreenRoot<T>(name, idString, panelId).Children(std::move(nodes)));
}

// Clicks on `buttons` go to the owner's BtnClick while it lives.
template <class T>
void BindClicks(T& owner, std::initializer_list<Engine::GameObject*> buttons) {
  Engine::Ref<T> self(&owner);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (T* t = self.Get()) t->BtnClick(clicked);
    });
}

// The hang-up group of the tower's screens: the chest button with its animation and the clock.
template <class T>
Prefab::Node GuaJiGroupNode(float x, float y) {
  using namespace Prefab;
  return std::move(Node("groupGuaJi")
                       .At(x, y)
                       .Bind(&T::groupGuaJi)
                       .Children({
                           Node("btnGuaJi")
                               .Add(Sprite().Size(120, 110))
                               .Add(BoxCollider({120, 110, 0}))
                               .Add(Button())
                               .Add(Script<Engine::SkeletonAnimation>(), &T::skeletonAnimation)
                               .Bind(&T::btnGuaJi),
                           Node("txtGuaJi").At(0, -70).Add(Label("00:00:00").Size(140, 30), &T::txtGuaJi),
                       }));
}

// A tower screen's start: its buttons to BtnClick, its subscriptions, its view.
template <class T, size_t N>
void StartScreen(T& screen, const EventSubscription<T> (&events)[N], bool& listening,
                 std::initializer_list<Engine::GameObject*> buttons) {
  BindClicks(screen, buttons);
  SubscribeAll(&screen, events, true, listening);
  screen.ShowView();
}

// The ranking (of `rankType`) and hang-up buttons of a tower screen; false for any other click.
template <class T>
bool ClickRankOrGuaJi(const T& screen, Engine::GameObject* clicked, int32_t rankType) {
  if (!clicked) return false;
  if (clicked == screen.btnRank.Get()) {
    TowerParts::OpenRanking(rankType);
    return true;
  }
  if (clicked == screen.btnGuaJi.Get()) {
    TowerParts::OpenGuaJi();
    return true;
  }
  return false;
}

// ---- The level cell (WuJinCell, WuJinCell2): the number, the challenges, the weakening, the
// check boxes, the records drawer and the rewards. `income` stands after the weakening, `extra`
// after the rewards.
template <class C, class Screen>
Prefab::Node CellNode(Engine::Ref<C> Screen::*bound, std::vector<Prefab::Node> income,
                      std::vector<Prefab::Node> extra) {
  using namespace Prefab;
  std::vector<Node> items;
  for (int i = 0; i < C::kItems; ++i)
    items.push_back(std::move(DropItem::Describe("item" + std::to_string(i)).Add(Script<DropItem>(), &C::items)));
  std::vector<Node> children{
      Node("txtLevel").At(0, 300).Repeat(C::kLevelLabels).Add(Label().Size(120, 40), &C::txtLevel),
      ButtonNode<C>("btnChallenge", 0, -400, &C::btnChallenge),
      ButtonNode<C>("btnLianXuChallenge", 200, -400, &C::btnLianXuChallenge),
      ButtonNode<C>("btnHouTaiLianXu", -200, -400, &C::btnHouTaiLianXu),
      Node("groupHouTaiLianXu").At(-200, -400).Add(Sprite().Size(100, 60)).Bind(&C::groupHouTaiLianXu),
      Node("txtJianDesc").At(0, 250).Add(Label().Size(400, 30), &C::txtJianDesc),
      Node("txtJianbuff").At(0, 220).Add(Label().Size(200, 30), &C::txtJianbuff),
  };
  for (Node& node : income) children.push_back(std::move(node));
  children.push_back(CheckBoxNode<C>("ckeckSkipAnim", -200, -460, &C::ckeckSkipAnim));
  children.push_back(CheckBoxNode<C>("checkSkipBuZhen", 200, -460, &C::checkSkipBuZhen));
  children.push_back(ButtonNode<C>("btnJiLuOpen", 300, 100, &C::btnJiLuOpen));
  children.push_back(ButtonNode<C>("btnJiLuClose", 300, 100, &C::btnJiLuClose));
  children.push_back(std::move(Node("jiLu")
                                   .At(500, 100)
                                   .Add(TweenPosition({500, 100, 0}, {200, 100, 0}).Duration(0.3f), &C::tpJiLu)
                                   .Children({
                                       Node("iconFast")
                                           .At(0, 60)
                                           .Add(Texture().Size(80, 80), &C::iconFast)
                                           .Add(BoxCollider({80, 80, 0}))
                                           .Add(Button()),
                                       Node("objNoFast").At(0, 60).Add(Sprite().Size(80, 80)).Bind(&C::objNoFast),
                                       Node("txtFastName").At(0, 10).Add(Label().Size(160, 30), &C::txtFastName),
                                       Node("iconZhanLi")
                                           .At(0, -60)
                                           .Add(Texture().Size(80, 80), &C::iconZhanLi)
                                           .Add(BoxCollider({80, 80, 0}))
                                           .Add(Button()),
                                       Node("objNoZhanLi").At(0, -60).Add(Sprite().Size(80, 80)).Bind(&C::objNoZhanLi),
                                       Node("txtZhanLiName").At(0, -110).Add(Label().Size(160, 30), &C::txtZhanLiName),
                                   })));
  children.push_back(std::move(Node("widgetItem")
                                   .At(0, 100)
                                   .Add(Widget().Size(400, 300).Pivot(Ui::Pivot::Top), &C::widgetItem)
                                   .Children(std::move(items))));
  for (Node& node : extra) children.push_back(std::move(node));
  return std::move(Node("wujinCell").Add(Script<C>(), bound).Children(std::move(children)));
}

// Clicks on the record portraits go to the bar's or cell's BtnClick.
template <class C>
void BindRecordIcons(C& cell, const std::function<void(Engine::GameObject*)>& click) {
  for (const Engine::Ref<Ui::Texture>* icon : {&cell.iconFast, &cell.iconZhanLi})
    if (Ui::Texture* t = icon->Get()) BindClick(t->gameObject(), click);
}

// The skip-animation box to OnCheck, the skip-formation box to OnCheckSkipBuZhen.
template <class C>
void BindChecks(C& cell) {
  Engine::Ref<C> self(&cell);
  if (SelfCheckBox* box = cell.ckeckSkipAnim.Get())
    box->callback = [self](SelfCheckBox* b) {
      if (C* c = self.Get()) c->OnCheck(b);
    };
  if (SelfCheckBox* box = cell.checkSkipBuZhen.Get())
    box->callback = [self](SelfCheckBox* b) {
      if (C* c = self.Get()) c->OnCheckSkipBuZhen(b);
    };
}

// The cell's start: the drawer closed, its buttons and portraits to BtnClick, the background run's
// button or mark, and the check boxes to OnCheck and OnCheckSkipBuZhen.
template <class C>
void StartCell(C& cell, std::initializer_list<Engine::GameObject*> buttons, bool houTai) {
  if (Ui::TweenPosition* tween = cell.tpJiLu.Get()) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  ShowObject(cell.btnJiLuOpen, true);
  ShowObject(cell.btnJiLuClose, false);
  Engine::Ref<C> self(&cell);
  const auto click = [self](Engine::GameObject* clicked) {
    if (C* c = self.Get()) c->BtnClick(clicked);
  };
  BindRecordIcons(cell, click);
  for (Engine::GameObject* button : buttons) BindClick(button, click);
  ShowObject(cell.btnHouTaiLianXu, !houTai);
  ShowObject(cell.groupHouTaiLianXu, houTai);
  BindChecks(cell);
}

// The level number and the two record holders.
template <class C>
void ShowRecords(C& cell, int32_t level) {
  for (const auto& label : cell.txtLevel) TowerParts::SetText(label, std::to_string(level));
  TowerParts::ShowRecordHolder(&cell, cell.assetHandles, cell.iconFast, cell.objNoFast, cell.txtFastName,
                               cell.wujinVo ? cell.wujinVo->fastInfoVo.get() : nullptr);
  TowerParts::ShowRecordHolder(&cell, cell.assetHandles, cell.iconZhanLi, cell.objNoZhanLi, cell.txtZhanLiName,
                               cell.wujinVo ? cell.wujinVo->zhanliInfoVo.get() : nullptr);
}

// The challenges and check boxes only on the current level; the skip-animation box as stored
// under `skipAnimKey`.
template <class C>
void ShowChallenges(C& cell, bool current, const std::string& skipAnimKey) {
  ShowObject(cell.btnChallenge, current);
  ShowObject(cell.btnLianXuChallenge, current);
  for (const Engine::Ref<SelfCheckBox>* box : {&cell.ckeckSkipAnim, &cell.checkSkipBuZhen})
    if (SelfCheckBox* b = box->Get()) b->gameObject()->SetActive(current);
  if (SelfCheckBox* box = cell.ckeckSkipAnim.Get()) box->SetSelected(Store::PlayerPrefs::GetInt(skipAnimKey, 0) == 1);
}

// Which record portrait was clicked: 1 the fastest clear, 2 the lowest power, 0 neither.
template <class C>
int RecordIconHit(const C& cell, Engine::GameObject* clicked) {
  if (cell.iconFast.Get() && clicked == cell.iconFast.Get()->gameObject()) return 1;
  if (cell.iconZhanLi.Get() && clicked == cell.iconZhanLi.Get()->gameObject()) return 2;
  return 0;
}

// Slides the records drawer open or shut for its two buttons; false for any other click.
template <class C>
bool SlideJiLu(C& cell, Engine::GameObject* clicked) {
  const bool open = clicked == cell.btnJiLuOpen.Get();
  if (!open && clicked != cell.btnJiLuClose.Get()) return false;
  if (Ui::TweenPosition* tween = cell.tpJiLu.Get()) open ? tween->PlayForward() : tween->PlayReverse();
  ShowObject(open ? cell.btnJiLuOpen : cell.btnJiLuClose, false);
  ShowObject(open ? cell.btnJiLuClose : cell.btnJiLuOpen, true);
  return true;
}

// The continuous run's count-down of a result panel: with a record to show, the record panel of
// `screen` first (after showRecordTime; with the screen gone meanwhile, the panel counts down
// itself); else the count shows from now. True when the count starts now; nothing happens while
// it already shows.
template <class Panel, class Screen>
bool StartCountDown(Panel& panel, Engine::Ref<Screen> Panel::*screen, const char* eventName) {
  if (Engine::GameObject* group = panel.groupWuJinLianXu.Get(); group && group->activeSelf()) return false;
  TimeLine* timeLine = TimeLine::GetInstance();
  if (panel.showRecord && timeLine) {
    Engine::Ref<Panel> self(&panel);
    timeLine->AddTimeEvent(TimeLineCall::Named(&panel, eventName,
                                               [self, screen](const Payload&) {
                                                 Panel* held = self.Get();
                                                 Screen* shown = held ? (held->*screen).Get() : nullptr;
                                                 if (shown) {
                                                   shown->PlayRecord(true);
                                                 } else if (held) {
                                                   held->showRecord = false;
                                                   held->StartCheckWuJinLianXu();
                                                 }
                                               }),
                           panel.showRecordTime, {}, panel.gameObject());
    return false;
  }
  ShowObject(panel.groupWuJinLianXu, true);
  panel.lianXuStartTime = Engine::Time::time();
  return true;
}

}  // namespace Veyrun::TowerScreenParts
