#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using C = XueZhanDianFengCell;

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const char* name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void ShowWidget(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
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
  std::vector<Node> lines;
  for (int i = 0; i < C::kLines; ++i)
    lines.push_back(std::move(Node((first ? "lineUp" : "lineDown") + std::to_string(i))
                                  .At(110 + 20 * static_cast<float>(i), y)
                                  .Add(Sprite().Size(20, 4), first ? &C::lineUp : &C::lineDown)));
  std::vector<Node> children;
  children.push_back(std::move(
      Node("group" + k)
          .At(0, y)
          .Bind(first ? &C::group0 : &C::group1)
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
    for (Node& line : lines) children.push_back(std::move(line));
  return std::move(Node("side" + k).Children(std::move(children)));
}

}  // namespace

int32_t XueZhanDianFengCell::replayRank = 0;

Prefab::Node XueZhanDianFengCell::Describe(const std::string& name, bool next) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Describe, name, next);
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

Bracket::Calendar XueZhanDianFengCell::Calendar() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Calendar);
  return [](int32_t round, int32_t phase) -> int64_t {
    XueZhanModel* model = ModelOf(&ModelSet::xueZhanModel);
    return model ? model->GetTargetTime(round, phase) : 0;
  };
}

int64_t XueZhanDianFengCell::Now() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Now);
  return DataPool::instance ? DataPool::instance->GetServerTime() : 0;
}

void XueZhanDianFengCell::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Start, this);
  Engine::Ref<C> self(this);
  for (const auto& button : {btnZhiChi, btnYiZhiChi, btnVedio})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (C* cell = self.Get()) cell->BtnClick(clicked);
    });
}

void XueZhanDianFengCell::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::OnDestroy, this);
  // Portraits of this cell go with it.
  assetHandles.NewShow();
}

void XueZhanDianFengCell::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Create, this, vo, round);
  xueZhanBiWuVo = std::move(vo);
  rank = round;
  Show();
}

void XueZhanDianFengCell::Show() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Show, this);
  assetHandles.NewShow();
  const XueZhanBiWuVo* match = xueZhanBiWuVo.get();
  const bool present = match && match->index != 0 && match->index != -1;
  for (const auto* lines : {&lineUp, &lineDown})
    for (const auto& line : *lines) SetSprite(line, kLine);
  if (!present) {
    for (const auto& b : {btnZhiChi, btnYiZhiChi, btnVedio}) ShowObject(b, false);
    ShowObject(group0, false);
    ShowObject(group1, false);
    ShowObject(objUnknow0, true);
    ShowObject(objUnknow1, true);
    UpdateRedpoint();
    return;
  }
  for (const auto* lines : {&lineUp, &lineDown})
    for (const auto& line : *lines) ShowWidget(line.Get(), true);
  ShowObject(group0, true);
  ShowObject(group1, true);
  ShowObject(objUnknow0, false);
  ShowObject(objUnknow1, false);

  const Bracket::Calendar calendar = Calendar();
  const int64_t now = Now();
  if (next) {
    for (const auto* lines : {&lineUp, &lineDown})
      for (const auto& line : *lines) ShowWidget(line.Get(), false);
    for (const auto& b : {btnZhiChi, btnYiZhiChi, btnVedio}) ShowObject(b, false);
    SetSprite(imgBg0, kPlainBg);
    SetSprite(imgBg1, kPlainBg);
  } else if (calendar(32, 1) <= now && now <= calendar(rank, 3)) {
    if (Bracket::WindowOpen(calendar, rank, now)) {
      SetSprite(imgBg0, kPendingBg);
      SetSprite(imgBg1, kPendingBg);
      ShowObject(btnVedio, false);
      const bool staked = match->ya1 != 0 || match->ya2 != 0;
      ShowObject(btnYiZhiChi, staked);
      ShowObject(btnZhiChi, !staked);
    } else {
      // Between the tournament's start and this round's window: nothing to press yet.
      for (const auto& b : {btnZhiChi, btnYiZhiChi, btnVedio}) ShowObject(b, false);
    }
  } else if (match->winId.empty()) {
    for (const auto& b : {btnZhiChi, btnYiZhiChi, btnVedio}) ShowObject(b, false);
    SetSprite(imgBg0, kPendingBg);
    SetSprite(imgBg1, kPendingBg);
  } else {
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
  }
  ShowSide(0);
  ShowSide(1);
  UpdateRedpoint();
}

void XueZhanDianFengCell::ShowSide(int side) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::ShowSide, this, side);
  const XueZhanBiWuVo& match = *xueZhanBiWuVo;
  const bool first = side == 0;
  const std::string& roleId = first ? match.roleId1 : match.roleId2;
  const XueZhanBiWuRoleVo* card = (first ? match.roleVo1 : match.roleVo2).get();
  const Engine::Ref<Engine::GameObject>& me = first ? objMe0 : objMe1;
  const Engine::Ref<Engine::GameObject>& buff = first ? groupBuff0 : groupBuff1;
  const Engine::Ref<Engine::GameObject>& bye = first ? objLunKong0 : objLunKong1;
  const Engine::Ref<Ui::Texture>& icon = first ? icon0 : icon1;
  const Engine::Ref<Ui::Label>& name = first ? txtName0 : txtName1;
  if (roleId.empty()) {
    ShowObject(me, false);
    ShowObject(buff, false);
    ShowWidget(icon.Get(), false);
    ShowWidget(name.Get(), false);
    ShowObject(bye, true);
    for (const auto& b : {btnZhiChi, btnYiZhiChi, btnVedio}) ShowObject(b, false);
    return;
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  ShowObject(me, role && role->roleId == roleId);
  ShowWidget(icon.Get(), true);
  ShowWidget(name.Get(), true);
  ShowObject(bye, false);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  const int32_t run = model ? model->GetLastWinNum(roleId) : 0;
  ShowObject(buff, run != 0);
  if (run != 0)
    SetText(first ? txtBuff0 : txtBuff1,
            Bracket::WeakeningText(run, model->xueruoPercent, XueZhanBiWuModel::kMaxLastWins));
  if (!card) {
    Engine::Debug::LogWarning("XueZhanDianFengCell: match " + std::to_string(match.index) + " names " + roleId +
                              " without a card; the side is drawn without name or portrait");
    SetText(name, "");
    return;
  }
  SetText(name, UITool::EscapeMarkup(card->roleName));
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(card->templateId) : nullptr;
  if (hero)
    assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), icon);
  else
    Engine::Debug::LogWarning("XueZhanDianFengCell: portrait hero " + std::to_string(card->templateId) +
                              " has no Config/Hero row; only the name is shown");
}

void XueZhanDianFengCell::UpdateRedpoint() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::UpdateRedpoint, this);
  const Engine::GameObject* support = btnZhiChi.Get();
  ShowObject(redpoint, RedPointManager::Instance().blXueZhanBiWu && support && support->activeSelf());
}

void XueZhanDianFengCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::BtnClick, this, button);
  if (!button || !xueZhanBiWuVo) return;
  if (button == btnVedio.Get()) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("XueZhanDianFengCell: no entry object; the replay is not asked for");
      return;
    }
    XueZhanBiWuPacket packet;
    packet.operate = XueZhanBiWuPacket::LUXIANG;
    packet.index = xueZhanBiWuVo->index;
    packet.rank = rank;
    replayRank = rank;
    XueZhanBiWuResultPanel::nowRank = rank;  // the replay result names the round it was
    main->Send(packet);
    return;
  }
  if (button != btnZhiChi.Get() && button != btnYiZhiChi.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  std::shared_ptr<XueZhanBiWuVo> match = xueZhanBiWuVo;
  const int32_t round = rank;
  ui->CreateAsync(PANEL_ID::XueZhanYaZhuPanel, [match, round](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<XueZhanYaZhuPanel>() : nullptr) panel->Create(match, round);
  });
}

}  // namespace Veyrun
