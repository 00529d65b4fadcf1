#include "features/competitive/contest/bracket/WeiMianZhanDianFengCell.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/contest/bracket/PeakParts.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using C = WeiMianZhanDianFengCell;

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const char* name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void ShowWidget(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
}

void HideButtons(const C& cell) {
  for (const auto& b : {cell.btnZhiChi, cell.btnYiZhiChi, cell.btnVedio}) ShowObject(b, false);
}

Prefab::Node Btn(const char* name, float x, Engine::Ref<Engine::GameObject> C::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, 0).Add(Sprite().Size(80, 40)).Add(BoxCollider({80, 40, 0})).Add(Button()).Bind(field));
}

Prefab::Node Side(int side, bool next) {
  using namespace Prefab;
  const std::string k = std::to_string(side);
  const float y = side == 0 ? 40.0f : -40.0f;
  const bool first = side == 0;
  std::vector<Node> children;
  children.push_back(std::move(
      Node("group" + k)
          .At(0, y)
          .Bind(first ? &C::group0 : &C::group1)
          .Inactive()
          .Children({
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

// The winner drawn on a cell: side 1, side 2, or none for a winner of neither side.
const WeiMianZhanBiWuRoleVo* Winner(const WeiMianZhanBiWuVo& match) {
  if (match.winId.empty()) return nullptr;
  if (match.winId == match.roleId1) return match.roleVo1.get();
  if (match.winId == match.roleId2) return match.roleVo2.get();
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One match.

Prefab::Node WeiMianZhanDianFengCell::Describe(const std::string& name, bool next) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Describe, name, next);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Widget().Size(240, 160))
          .Children({
              Side(0, next),
              Side(1, next),
              std::move(
                  Btn("btnZhiChi", 140, &C::btnZhiChi)
                      .Inactive()
                      .Children(
                          {Node("redpoint").At(35, 15).Add(Sprite().Size(16, 16)).Bind(&C::redpoint).Inactive()})),
              std::move(Btn("btnYiZhiChi", 140, &C::btnYiZhiChi).Inactive()),
              std::move(Btn("btnVedio", 140, &C::btnVedio).Inactive()),
          }));
}

void WeiMianZhanDianFengCell::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Start, this);
  Engine::Ref<C> self(this);
  for (const auto& button : {btnZhiChi, btnYiZhiChi, btnVedio})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (C* cell = self.Get()) cell->BtnClick(clicked);
    });
}

void WeiMianZhanDianFengCell::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::OnDestroy, this);
  // Portraits of this cell go with it.
  assetHandles.NewShow();
}

void WeiMianZhanDianFengCell::Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Create, this, vo, round, log);
  weiMianZhanBiWuVo = std::move(vo);
  rank = round;
  ifLog = log;
  Show();
}

void WeiMianZhanDianFengCell::Show() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Show, this);
  assetHandles.NewShow();
  const WeiMianZhanBiWuVo* match = weiMianZhanBiWuVo.get();
  // The empty final and third-place records of a fresh bracket have index 0.
  const bool present = match && match->index != 0 && match->index != -1;
  for (const auto* lines : {&lineUp, &lineDown})
    for (const auto& line : *lines) SetSprite(line, kLine);
  if (!present) {
    HideButtons(*this);
    ShowObject(group0, false);
    ShowObject(group1, false);
    ShowObject(objUnknow0, true);
    ShowObject(objUnknow1, true);
    UpdateRedpoint();
    return;
  }
  for (const auto* lines : {&lineUp, &lineDown})
    for (const auto& line : *lines) ShowWidget(line.Get(), true);

  const auto decided = [this, match] {
    SetSprite(imgBg0, kDecidedBg);
    SetSprite(imgBg1, kDecidedBg);
    if (match->winId == match->roleId1) {
      for (const auto& line : lineUp) SetSprite(line, kWinLine);
    } else if (match->winId == match->roleId2) {
      for (const auto& line : lineDown) SetSprite(line, kWinLine);
    }
    ShowObject(btnZhiChi, false);
    ShowObject(btnYiZhiChi, false);
    ShowObject(btnVedio, true);
  };
  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  if (next) {
    for (const auto* lines : {&lineUp, &lineDown})
      for (const auto& line : *lines) ShowWidget(line.Get(), false);
    HideButtons(*this);
    SetSprite(imgBg0, kPlainBg);
    SetSprite(imgBg1, kPlainBg);
  } else if (ifLog) {
    decided();
  } else if (now > calendar(rank, 3) || now < calendar(64, 1)) {
    if (!match->winId.empty()) {
      decided();
    } else {
      HideButtons(*this);
      SetSprite(imgBg0, kPendingBg);
      SetSprite(imgBg1, kPendingBg);
    }
  } else if (Bracket::WindowOpen(calendar, rank, now)) {
    SetSprite(imgBg0, kPendingBg);
    SetSprite(imgBg1, kPendingBg);
    ShowObject(btnVedio, false);
    // The round of 64 has one support list for the whole round.
    bool supported = match->ya1 != 0 || match->ya2 != 0;
    if (match->rank == 64) {
      const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
      supported = contest && !contest->ya64.empty();
    }
    ShowObject(btnYiZhiChi, supported);
    ShowObject(btnZhiChi, !supported);
  } else {
    // Before support opens, or between its close and the battles: nothing to press yet.
    HideButtons(*this);
  }
  ShowSide(0);
  ShowSide(1);
  ShowObject(group0, true);
  ShowObject(group1, true);
  ShowObject(objUnknow0, false);
  ShowObject(objUnknow1, false);
  UpdateRedpoint();
}

void WeiMianZhanDianFengCell::ShowSide(int side) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::ShowSide, this, side);
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  const bool first = side == 0;
  const std::string& roleId = first ? match.roleId1 : match.roleId2;
  const WeiMianZhanBiWuRoleVo* card = (first ? match.roleVo1 : match.roleVo2).get();
  const Engine::Ref<Engine::GameObject>& me = first ? objMe0 : objMe1;
  const Engine::Ref<Engine::GameObject>& buff = first ? groupBuff0 : groupBuff1;
  const Engine::Ref<Engine::GameObject>& bye = first ? objLunKong0 : objLunKong1;
  const Engine::Ref<Ui::Texture>& icon = first ? icon0 : icon1;
  const Engine::Ref<Ui::Label>& name = first ? txtName0 : txtName1;
  ShowObject(buff, false);
  if (roleId.empty()) {
    ShowObject(me, false);
    ShowWidget(icon.Get(), false);
    ShowWidget(name.Get(), false);
    ShowObject(bye, true);
    HideButtons(*this);
    return;
  }
  ShowObject(me, roleId == PeakParts::OwnRoleId());
  ShowWidget(icon.Get(), true);
  ShowWidget(name.Get(), true);
  ShowObject(bye, false);
  if (!card) {
    Engine::Debug::LogWarning("WeiMianZhanDianFengCell: match " + std::to_string(match.index) + " names " + roleId +
                              " without a card; the side is drawn without name or portrait");
    SetText(name, "");
    return;
  }
  SetText(name, UITool::EscapeMarkup(card->roleName));
  PeakParts::Portrait(assetHandles, card->templateId, icon);
}

void WeiMianZhanDianFengCell::UpdateRedpoint() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::UpdateRedpoint, this);
  const Engine::GameObject* support = btnZhiChi.Get();
  ShowObject(redpoint, RedPointManager::Instance().blWeiMianZhanBiWu && support && support->activeSelf());
}

void WeiMianZhanDianFengCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::BtnClick, this, button);
  if (!button || !weiMianZhanBiWuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  if (button == btnVedio.Get()) {
    WeiMianZhanBattleModel* fight = ModelOf(&ModelSet::weiMianZhanBiWuBattleModel);
    if (ifLog) {
      if (!fight || !match.log) {
        Engine::Debug::LogError("WeiMianZhanDianFengCell: match " + std::to_string(match.index) +
                                " has no season log; no replay is shown");
        return;
      }
      fight->videoRank = match.rank;
      fight->SetBiWuLog(*match.log);
      EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_LUXIANG, Payload());
      return;
    }
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("WeiMianZhanDianFengCell: no entry object; the replay is not asked for");
      return;
    }
    WeiMianZhanBiWuPacket packet;
    packet.operate = WeiMianZhanBiWuPacket::LUXIANG;
    packet.index = match.index;
    packet.rank = match.rank;
    main->Send(packet);
    // The three-battle result after the replay names the round by it.
    if (fight) fight->videoRank = match.rank;
    return;
  }
  if (button != btnZhiChi.Get() && button != btnYiZhiChi.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (match.rank == 64) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhu64Panel);
    return;
  }
  std::shared_ptr<WeiMianZhanBiWuVo> vo = weiMianZhanBiWuVo;
  const int32_t round = rank;
  ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhuPanel, [vo, round](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<WeiMianZhanYaZhuPanel>() : nullptr) panel->Create(vo, round);
  });
}

// ---------------------------------------------------------------------------------------------
// A block of a round.

Prefab::Node WeiMianZhanDianFeng32Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng32Cell::Describe, name);
  using namespace Prefab;
  std::vector<Node> children;
  for (int i = 0; i < 4; ++i)
    children.push_back(std::move(WeiMianZhanDianFengCell::Describe("cell" + std::to_string(i), false)
                                     .At(-200, 240 - 160 * static_cast<float>(i))
                                     .Add(Script<WeiMianZhanDianFengCell>(), &WeiMianZhanDianFeng32Cell::cells0)));
  for (int i = 0; i < 2; ++i)
    children.push_back(std::move(WeiMianZhanDianFengCell::Describe("next" + std::to_string(i), false)
                                     .At(200, 160 - 320 * static_cast<float>(i))
                                     .Add(Script<WeiMianZhanDianFengCell>(), &WeiMianZhanDianFeng32Cell::cells1)));
  return std::move(Node(name).Add(Widget().Size(680, 640)).Children(std::move(children)));
}

void WeiMianZhanDianFeng32Cell::Create(int32_t index, int32_t round, bool log,
                                       std::shared_ptr<WeiMianZhanBiWuModel> model) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng32Cell::Create, this, index, round, log, model);
  ifLog = log;
  rank = round;
  biwuModel = std::move(model);
  if (!biwuModel || index < 0) return;
  const WeiMianZhanBiWuModel& bracket = *biwuModel;
  const std::vector<WeiMianZhanBiWuModel::Match>* list = nullptr;
  const std::vector<WeiMianZhanBiWuModel::Match>* following = nullptr;
  switch (rank) {
    case 64: list = &bracket.biwu64, following = &bracket.biwu32; break;
    case 32: list = &bracket.biwu32, following = &bracket.biwu16; break;
    case 16: list = &bracket.biwu16, following = &bracket.biwu8; break;
    case 8: list = &bracket.biwu8, following = &bracket.biwu4; break;
    default:
      Engine::Debug::LogWarning("WeiMianZhanDianFeng32Cell: no block for round " + std::to_string(rank) +
                                "; nothing drawn");
      return;
  }
  const auto a = static_cast<std::size_t>(4 * index);
  const auto b = static_cast<std::size_t>(2 * index);
  for (std::size_t i = 0; i < cells0.size(); ++i)
    if (WeiMianZhanDianFengCell* cell = cells0[i].Get()) cell->Create(Bracket::At(*list, a + i), rank, ifLog);
  for (std::size_t j = 0; j < cells1.size(); ++j)
    if (WeiMianZhanDianFengCell* cell = cells1[j].Get()) {
      cell->Create(Bracket::At(*following, b + j), rank, ifLog);
      ShowObject(cell->btnVedio, false);
      ShowObject(cell->btnZhiChi, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Semi-finals and final.

Prefab::Node WeiMianZhanDianFeng4Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng4Cell::Describe, name);
  using namespace Prefab;
  using F = WeiMianZhanDianFeng4Cell;
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(WeiMianZhanDianFengCell::Describe("cell0", false)
                                         .At(-200, 160)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell0)),
                           std::move(WeiMianZhanDianFengCell::Describe("cell1", false)
                                         .At(-200, -160)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell1)),
                           std::move(WeiMianZhanDianFengCell::Describe("cell2", false)
                                         .At(200, 0)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell2)),
                       }));
}

void WeiMianZhanDianFeng4Cell::ShowView(const std::shared_ptr<WeiMianZhanBiWuModel>& model, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng4Cell::ShowView, this, model, log);
  const std::vector<WeiMianZhanBiWuModel::Match> none;
  const std::vector<WeiMianZhanBiWuModel::Match>& semis = model ? model->biwu4 : none;
  if (WeiMianZhanDianFengCell* c = cell0.Get()) c->Create(Bracket::At(semis, 0), 4, log);
  if (WeiMianZhanDianFengCell* c = cell1.Get()) c->Create(Bracket::At(semis, 1), 4, log);
  if (WeiMianZhanDianFengCell* c = cell2.Get()) {
    c->Create(model ? model->biwu2 : nullptr, 2, log);
    ShowObject(c->btnVedio, false);
    ShowObject(c->btnZhiChi, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Final or third place with its winner.

Prefab::Node WeiMianZhanDianFeng2Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::Describe, name);
  using namespace Prefab;
  using F = WeiMianZhanDianFeng2Cell;
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(WeiMianZhanDianFengCell::Describe("cell0", false)
                                         .At(-120, 0)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell0)),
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

void WeiMianZhanDianFeng2Cell::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::OnDestroy, this);
  assetHandles.NewShow();
}

void WeiMianZhanDianFeng2Cell::Create(int32_t round, std::shared_ptr<WeiMianZhanBiWuModel> model, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::Create, this, round, model, log);
  biwuModel = std::move(model);
  ifLog = log;
  xuezhanVo = biwuModel ? (round == 2 ? biwuModel->biwu2 : biwuModel->biwu3) : nullptr;
  // The third-place match follows the final's schedule.
  if (WeiMianZhanDianFengCell* c = cell0.Get()) c->Create(xuezhanVo, 2, ifLog);
  const auto hide = [this] {
    ShowObject(group0, false);
    ShowObject(groupUnknow, true);
  };
  if (!xuezhanVo) return hide();
  const WeiMianZhanBiWuRoleVo* winner = Winner(*xuezhanVo);
  if (!winner) return hide();
  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  const bool secret = !ifLog && calendar(32, 1) <= now && now <= calendar(2, 3) + kChampionDelayMs;
  if (secret) return hide();
  assetHandles.NewShow();
  PeakParts::Portrait(assetHandles, winner->templateId, icon1);
  if (Ui::Label* name = txtName1.Get()) name->text = UITool::EscapeMarkup(winner->roleName);
  ShowObject(group0, true);
  ShowObject(groupUnknow, false);
}

}  // namespace Veyrun
