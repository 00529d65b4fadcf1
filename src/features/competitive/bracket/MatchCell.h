#pragma once
// One match cell of a knockout bracket, laid out and drawn the same way whatever the bracket: two
// sides (background, portrait, name, weakening, own-side marker, bye and unknown markers and the
// connector lines), then the support, already-supported and replay buttons. Templated over the
// cell class, whose field names every bracket shares; what the screens decide by their own
// schedule stays with them.

#include <string>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::Bracket {

inline void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const char* name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

inline void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

inline void ShowWidget(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
}

template <class Cell>
Prefab::Node CellButton(const char* name, float x, Engine::Ref<Engine::GameObject> Cell::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, 0).Add(Sprite().Size(80, 40)).Add(BoxCollider({80, 40, 0})).Add(Button()).Bind(field));
}

// One side; `groupHidden` makes the player group start inactive. A preview cell has no lines.
template <class Cell>
Prefab::Node CellSide(int side, bool next, bool groupHidden) {
  using namespace Prefab;
  using C = Cell;
  const std::string k = std::to_string(side);
  const float y = side == 0 ? 40.0f : -40.0f;
  const bool first = side == 0;
  Node group = std::move(Node("group" + k).At(0, y).Bind(first ? &C::group0 : &C::group1));
  if (groupHidden) group.Inactive();
  std::vector<Node> children;
  children.push_back(std::move(group.Children({
      Node("imgBg" + k).Add(Sprite().Size(200, 70), first ? &C::imgBg0 : &C::imgBg1),
      Node("icon" + k).At(-70, 0).Add(Texture().Size(60, 60), first ? &C::icon0 : &C::icon1),
      Node("txtName" + k).At(20, 10).Add(Label().Size(120, 28), first ? &C::txtName0 : &C::txtName1),
      Node("groupBuff" + k)
          .At(20, -18)
          .Bind(first ? &C::groupBuff0 : &C::groupBuff1)
          .Inactive()
          .Children({Node("txtBuff" + k).Add(Label().Size(80, 24), first ? &C::txtBuff0 : &C::txtBuff1)}),
      Node("objMe" + k).At(-95, 25).Add(Sprite().Size(20, 20)).Bind(first ? &C::objMe0 : &C::objMe1).Inactive(),
  })));
  children.push_back(std::move(Node("objLunKong" + k)
                                   .At(0, y)
                                   .Add(Sprite().Size(200, 70))
                                   .Bind(first ? &C::objLunKong0 : &C::objLunKong1)
                                   .Inactive()));
  children.push_back(std::move(
      Node("objUnknow" + k).At(0, y).Add(Sprite().Size(200, 70)).Bind(first ? &C::objUnknow0 : &C::objUnknow1)));
  if (!next)
    for (int i = 0; i < C::kLines; ++i)
      children.push_back(std::move(Node((first ? "lineUp" : "lineDown") + std::to_string(i))
                                       .At(110 + 20 * static_cast<float>(i), y)
                                       .Add(Sprite().Size(20, 4), first ? &C::lineUp : &C::lineDown)));
  return std::move(Node("side" + k).Children(std::move(children)));
}

// The whole cell under `name`; the owner adds the cell's script with its own field.
template <class Cell>
Prefab::Node CellLayout(const std::string& name, bool next, bool groupsHidden) {
  using namespace Prefab;
  using C = Cell;
  return std::move(
      Node(name)
          .Add(Widget().Size(240, 160))
          .Children({
              CellSide<C>(0, next, groupsHidden),
              CellSide<C>(1, next, groupsHidden),
              std::move(
                  CellButton<C>("btnZhiChi", 140, &C::btnZhiChi)
                      .Inactive()
                      .Children(
                          {Node("redpoint").At(35, 15).Add(Sprite().Size(16, 16)).Bind(&C::redpoint).Inactive()})),
              std::move(CellButton<C>("btnYiZhiChi", 140, &C::btnYiZhiChi).Inactive()),
              std::move(CellButton<C>("btnVedio", 140, &C::btnVedio).Inactive()),
          }));
}

// The cell's three buttons answered by its own BtnClick while the cell lives.
template <class Cell>
void BindCellButtons(Cell& cell) {
  Engine::Ref<Cell> self(&cell);
  for (const auto& button : {cell.btnZhiChi, cell.btnYiZhiChi, cell.btnVedio})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (Cell* live = self.Get()) live->BtnClick(clicked);
    });
}

template <class Cell>
void HideCellButtons(const Cell& cell) {
  for (const auto& b : {cell.btnZhiChi, cell.btnYiZhiChi, cell.btnVedio}) ShowObject(b, false);
}

template <class Cell>
void SetCellLines(const Cell& cell, const char* sprite) {
  for (const auto* lines : {&cell.lineUp, &cell.lineDown})
    for (const auto& line : *lines) SetSprite(line, sprite);
}

template <class Cell>
void ShowCellLines(const Cell& cell, bool shown) {
  for (const auto* lines : {&cell.lineUp, &cell.lineDown})
    for (const auto& line : *lines) ShowWidget(line.Get(), shown);
}

template <class Cell>
void SetCellBackground(const Cell& cell, const char* sprite) {
  SetSprite(cell.imgBg0, sprite);
  SetSprite(cell.imgBg1, sprite);
}

// Both player groups shown and the unknown markers hidden, or the other way round.
template <class Cell>
void ShowCellPlayers(const Cell& cell, bool shown) {
  ShowObject(cell.group0, shown);
  ShowObject(cell.group1, shown);
  ShowObject(cell.objUnknow0, !shown);
  ShowObject(cell.objUnknow1, !shown);
}

// A decided match: the winner's lines lit, and the replay offered instead of support.
template <class Cell, class Match>
void ShowCellDecided(const Cell& cell, const Match& match) {
  SetCellBackground(cell, Cell::kDecidedBg);
  if (match.winId == match.roleId1) {
    for (const auto& line : cell.lineUp) SetSprite(line, Cell::kWinLine);
  } else if (match.winId == match.roleId2) {
    for (const auto& line : cell.lineDown) SetSprite(line, Cell::kWinLine);
  }
  ShowObject(cell.btnZhiChi, false);
  ShowObject(cell.btnYiZhiChi, false);
  ShowObject(cell.btnVedio, true);
}

// An open support window: support, or already-supported once the player has.
template <class Cell>
void ShowCellSupport(const Cell& cell, bool supported) {
  SetCellBackground(cell, Cell::kPendingBg);
  ShowObject(cell.btnVedio, false);
  ShowObject(cell.btnYiZhiChi, supported);
  ShowObject(cell.btnZhiChi, !supported);
}

// A side's player: without a role the side is a bye (and the cell offers nothing to press), which
// returns false; otherwise portrait and name are shown, the own-side marker by `mine`.
template <class Cell>
bool ShowCellPlayer(const Cell& cell, int side, const std::string& roleId, bool mine) {
  const bool first = side == 0;
  const auto& me = first ? cell.objMe0 : cell.objMe1;
  const auto& bye = first ? cell.objLunKong0 : cell.objLunKong1;
  const auto& icon = first ? cell.icon0 : cell.icon1;
  const auto& name = first ? cell.txtName0 : cell.txtName1;
  const bool present = !roleId.empty();
  ShowObject(me, present && mine);
  ShowWidget(icon.Get(), present);
  ShowWidget(name.Get(), present);
  ShowObject(bye, !present);
  if (!present) HideCellButtons(cell);
  return present;
}

// A side's name from its card; a side naming a role without a card is logged under `who` and
// drawn nameless, which returns null.
template <class Cell, class Match>
auto ShowCellCard(const Cell& cell, int side, const Match& match, const char* who) {
  const bool first = side == 0;
  const auto* card = (first ? match.roleVo1 : match.roleVo2).get();
  const auto& name = first ? cell.txtName0 : cell.txtName1;
  if (!card) {
    Engine::Debug::LogWarning(std::string(who) + ": match " + std::to_string(match.index) + " names " +
                              (first ? match.roleId1 : match.roleId2) +
                              " without a card; the side is drawn without name or portrait");
    SetText(name, "");
    return card;
  }
  UITool::SetPlayerText(name.Get(), card->roleName);
  return card;
}

// The winner of a match: side 1's or side 2's card, none while undecided or for a winner of
// neither side.
template <class Match>
auto WinnerOf(const Match& match) -> decltype(match.roleVo1.get()) {
  if (match.winId.empty()) return nullptr;
  if (match.winId == match.roleId1) return match.roleVo1.get();
  if (match.winId == match.roleId2) return match.roleVo2.get();
  return nullptr;
}

// A final beside its winner: the match cell, and the winner's portrait and name in place of an
// unknown marker once shown.
template <class Holder, class Cell>
Prefab::Node WinnerCellLayout(const std::string& name) {
  using namespace Prefab;
  using F = Holder;
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(Cell::Describe("cell0", false).At(-120, 0).Add(Script<Cell>(), &F::cell0)),
                           Node("group0")
                               .At(200, 0)
                               .Bind(&F::group0)
                               .Inactive()
                               .Children({
                                   Node("icon1").Add(Texture().Size(120, 120), &F::icon1),
                                   Node("txtName1").At(0, -80).Add(Label().Size(200, 32), &F::txtName1),
                               }),
                           Node("groupUnknow").At(200, 0).Add(Sprite().Size(120, 120)).Bind(&F::groupUnknow),
                       }));
}

template <class Holder>
void ShowWinnerGroup(const Holder& holder, bool shown) {
  ShowObject(holder.group0, shown);
  ShowObject(holder.groupUnknow, !shown);
}

}  // namespace Veyrun::Bracket
