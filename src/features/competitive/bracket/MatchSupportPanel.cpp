/*
 * Builds the stake controls that two bracket screens share and carries a support press up to its
 * confirm dialog. A screen builds its tree with Layout and AddControls, then calls WireSupport on
 * the live object, so presses come back through the screen's own handlers. OfferStakes has to run
 * before the steps that need prices: it stores the round's row, and RememberStake, ShowControls
 * and AskSupport return at once while none is stored. AskSupport itself sends nothing; SendStake
 * is the step that puts a stake on the wire.
 */
#include "features/competitive/bracket/MatchSupportPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// `hiddenFirst` switches off `group` alone. The backdrop and the close button are its siblings, so
// they stay visible while the match is still undrawn.
template <class Self, class Row, class Packet>
Prefab::Node MatchSupportPanel<Self, Row, Packet>::Layout(const char* name, int32_t panelId,
                                                          std::vector<Prefab::Node> content, bool hiddenFirst) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::Layout, name, panelId, content, hiddenFirst);
  using namespace Prefab;
  Node holder = std::move(Node("group").Bind(&MatchSupportPanel::group));
  if (hiddenFirst) holder.Inactive();
  return std::move(Bracket::ScreenRoot<Self>(name, panelId)
                       .Children({
                           Node("bg").Add(Sprite().Size(720, 1280)),
                           Bracket::ScreenClose(),
                           std::move(holder.Children(std::move(content))),
                       }));
}

// Appends after whatever the screen has already put in `content`. The node numbers carry meaning:
// camps are 1 and 2 because 0 in chooseCamp means no side, while stakes run from 0 to 2 like
// lastChoose and the three price labels.
template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::AddControls(std::vector<Prefab::Node>& content) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::AddControls, content);
  using namespace Prefab;
  using P = MatchSupportPanel;
  const auto stake = [](int k, Engine::Ref<Ui::Label> P::*price) {
    return std::move(CompetitiveParts::StakeNode(k).Children(
        {std::move(CompetitiveParts::PriceNode(k).Add(Label().Size(140, 40).Depth(4), price))}));
  };
  content.push_back(std::move(Node("selectGroupCamp")
                                  .Add(Script<SelectGroup>(), &P::selectGroupCamp)
                                  .Children({CompetitiveParts::CampNode(1), CompetitiveParts::CampNode(2)})));
  content.push_back(
      std::move(Node("selectGroup")
                    .Add(Script<SelectGroup>(), &P::selectGroup)
                    .Children({stake(0, &P::txtPrice0), stake(1, &P::txtPrice1), stake(2, &P::txtPrice2)})));
  content.push_back(std::move(CompetitiveParts::SupportButton("btnSupport", 0, -605).Bind(&P::btnSupport)));
  // Sits on the same spot as btnSupport, so it starts inactive; otherwise both buttons would
  // overlap before the first ShowControls.
  content.push_back(
      std::move(CompetitiveParts::SupportButton("btnYiZhiChi", 0, -605).Bind(&P::btnYiZhiChi).Inactive()));
}

template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::WireSupport(const std::vector<Engine::GameObject*>& buttons) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::WireSupport, this, buttons);
  // The handlers stay registered after this call returns, so they hold a tracked Ref instead of
  // `this`. Once the screen is gone Get gives null and the press is dropped.
  Engine::Ref<Self> screen(&self());
  for (Engine::GameObject* button : buttons)
    BindClick(button, [screen](Engine::GameObject* clicked) {
      if (Self* s = screen.Get()) s->BtnClick(clicked);
    });
  if (SelectGroup* stakes = selectGroup.Get())
    stakes->callBack = [screen](int32_t value) {
      if (Self* s = screen.Get()) s->OnSelect(value);
    };
  if (SelectGroup* camps = selectGroupCamp.Get()) {
    camps->callBack = [screen](int32_t value) {
      if (Self* s = screen.Get()) s->OnSelectCamp(value);
    };
    // Index 0 belongs to neither camp, which leaves both sides unselected.
    camps->SetIndex(0);
  }
}

template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::OfferStakes(const Row* row, const char* table, int32_t round) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::OfferStakes, this, row, table, round);
  if (row) {
    // Keeps a copy of the row, so later steps price from the panel's own data and need no pointer
    // into the table.
    staticYaZhuVo = *row;
  } else {
    // No stake can be offered for a round the table does not price.
    Engine::Debug::LogError(panelIdString + ": " + table + " has no row for round " + std::to_string(round) +
                            "; no stake is offered and nothing can be sent");
  }
  const CompetitiveParts::StakePrices prices = row ? CompetitiveParts::PricesOf(*row) : CompetitiveParts::StakePrices{};
  CompetitiveParts::OfferStakes(selectGroup.Get(), row ? &prices : nullptr, lastChoose);
  // Runs after the stakes are laid out, so the disabled state is the last one applied to both
  // groups.
  if (!row) {
    CompetitiveParts::SetStakesEnabled(selectGroup.Get(), false);
    CompetitiveParts::SetSidesClickable(selectGroupCamp.Get(), false);
  }
}

// Returns nothing to the caller: it only sends the query, and without an entry object it logs and
// sends nothing.
template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::AskMatch(int32_t index, int32_t round) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::AskMatch, this, index, round);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(panelIdString + ": no entry object; the match is not asked for");
    return;
  }
  Packet packet;
  packet.operate = Packet::GETONEDATA;
  packet.index = index;
  packet.rank = round;
  main->Send(packet);
}

// Uses the same packet type as AskMatch, told apart by `operate`. The side is not sent as a
// number; roleId alone names the backed player. No check is repeated here, so callers should come
// through AskSupport first.
template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::SendStake(int32_t index, int32_t round, int32_t rmb,
                                                     const std::string& roleId) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::SendStake, this, index, round, rmb, roleId);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(panelIdString + ": no entry object; the support is not sent");
    return;
  }
  Packet packet;
  packet.operate = Packet::XIAZHU;
  packet.index = index;
  packet.rank = round;
  packet.rmb = rmb;
  packet.roleId = roleId;
  main->Send(packet);
}

// A selected value is a diamond amount, whereas lastChoose is a position from 0 to 2. The row's
// prices are needed to turn one into the other, and the position still fits a round with other
// prices.
template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::RememberStake(int32_t value) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::RememberStake, this, value);
  if (staticYaZhuVo) CompetitiveParts::RememberStake(CompetitiveParts::PricesOf(*staticYaZhuVo), value, lastChoose);
}

template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::ShowControls(int32_t ya1, int32_t ya2, bool inWindow, int32_t matchIndex) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::ShowControls, this, ya1, ya2, inWindow, matchIndex);
  if (!staticYaZhuVo) return;
  const CompetitiveParts::SupportView view{
      selectGroupCamp.Get(), selectGroup.Get(), btnSupport, btnYiZhiChi, txtPrice0, txtPrice1, txtPrice2};
  // Overwrites chooseCamp on each drawing, so a refresh replaces a side that was picked but not
  // yet confirmed.
  chooseCamp = CompetitiveParts::ShowSupport(view, CompetitiveParts::PricesOf(*staticYaZhuVo), ya1, ya2, inWindow,
                                             matchIndex, panelIdString.c_str());
}

template <class Self, class Row, class Packet>
void MatchSupportPanel<Self, Row, Packet>::AskSupport(int32_t openRound, bool supported, const Player& first,
                                                      const Player& second) {
  VEYRUN_HOTFIX_OF(Self, &MatchSupportPanel::AskSupport, this, openRound, supported, first, second);
  if (!staticYaZhuVo) return;
  const SelectGroup* stakes = selectGroup.Get();
  // Without a stake group the amount is 0, and it still passes through CheckSupport below.
  const int32_t stake = stakes ? stakes->nowSelect : 0;
  if (!CompetitiveParts::CheckSupport(chooseCamp, openRound, rank, supported,
                                      CompetitiveParts::PricesOf(*staticYaZhuVo), stake, panelIdString.c_str()))
    return;
  // Copied because chooseCamp is static and can change while the dialog is open. With camp 2 and a
  // stake of 50, the payload is {2, 50, second.roleId}, even if a redraw then sets chooseCamp to
  // 0.
  const int32_t camp = chooseCamp;
  const Player& chosen = camp == 2 ? second : first;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = CompetitiveParts::ConfirmText(stake, chosen.roleName);
  request.OK = CallBackFunctionWithObject::Make(&self(), &Self::OnConfirm);
  request.paramOK = Payload::Of(Stake{camp, stake, chosen.roleId});
  ui->CreateConfirmPanel(std::move(request));
}

// The template bodies live in this source file, so each screen needs its own instantiation here. A
// new screen without one fails to link.
template class MatchSupportPanel<WeiMianZhanYaZhuPanel, StaticWeiMianZhanYaZhuVo, WeiMianZhanBiWuPacket>;
template class MatchSupportPanel<XueZhanYaZhuPanel, StaticXueZhanYaZhuVo, XueZhanBiWuPacket>;

}  // namespace Veyrun
