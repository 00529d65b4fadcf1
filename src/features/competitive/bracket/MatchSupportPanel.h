#pragma once
// The one form of a bracket match's support screen, in the contest (from the round of 32 on) and
// in the weekly arena: both players' names, portraits and supporter shares, the two side
// buttons, three diamond stakes from the round's stake row, and the support and
// already-supported buttons. The side chosen and the stake chosen last are kept per screen for
// the life of the process. A support press runs the checks in their order (side, the screen's
// round open for support, no earlier support, diamonds); one that passes asks for confirmation,
// and the side, stake and player fixed at the press travel with the dialog, so a refresh
// meanwhile cannot change or clear them. A round without a stake row offers and sends nothing.
//
// A screen derives as `class X : public MatchSupportPanel<X, StakeRow, MatchPacket>` and calls
// the steps below from its own methods; it gives BtnClick, OnSelect, OnSelectCamp and OnConfirm
// (taking the Stake). The steps' hot-fix slots carry each screen's own name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/competitive/CompetitiveParts.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelectGroup;

template <class Self, class Row, class Packet>
class MatchSupportPanel : public BasePanel {
 public:
  static constexpr const char* kNoSide = CompetitiveParts::kNoSide;
  static constexpr const char* kNotOpen = CompetitiveParts::kNotOpen;
  static constexpr const char* kSupported = CompetitiveParts::kSupported;
  static constexpr const char* kNoDiamonds = CompetitiveParts::kNoDiamonds;

  // What a confirmed dialog sends: fixed when the press passed the checks.
  struct Stake {
    int32_t camp = 0;
    int32_t rmb = 0;
    std::string roleId;
  };
  // A side of the match as the dialog names it.
  struct Player {
    std::string roleName;
    std::string roleId;
  };

  // Shared by every opening for the life of the process.
  inline static int32_t chooseCamp = 0;  // 0 none, 1 the first player, 2 the second
  inline static int32_t lastChoose = 0;  // 0 price1, 1 price2, 2 price3

  int32_t rank = 0;
  std::optional<Row> staticYaZhuVo;

  Engine::Ref<Engine::GameObject> group, btnSupport, btnYiZhiChi;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtYaZhu0, txtYaZhu1, txtPrice0, txtPrice1, txtPrice2;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  Engine::Ref<SelectGroup> selectGroupCamp, selectGroup;
  CellAssets assetHandles;

 protected:
  // The screen's root `name`: backdrop, close button and `group` holding `content`, which is
  // hidden until the first drawing when `hiddenFirst`.
  static Prefab::Node Layout(const char* name, int32_t panelId, std::vector<Prefab::Node> content, bool hiddenFirst);
  // The choices and buttons, added to `content` in this order: the side group, the stake group
  // with its price labels, support, already supported.
  static void AddControls(std::vector<Prefab::Node>& content);

  // When the screen first becomes active: `buttons` go to BtnClick, the stake and side groups to
  // OnSelect and OnSelectCamp, and no side is shown.
  void WireSupport(const std::vector<Engine::GameObject*>& buttons);
  // The stake row of `round` (null: logged naming `table`, and nothing can be chosen): its
  // prices on the stake buttons, the stake chosen last selected.
  void OfferStakes(const Row* row, const char* table, int32_t round);
  // The request for match `index` of round `round` as it stands.
  void AskMatch(int32_t index, int32_t round);
  // The stake request: `rmb` diamonds on `roleId` in match `index` of round `round`.
  void SendStake(int32_t index, int32_t round, int32_t rmb, const std::string& roleId);
  // Which stake a selected value is, for the next opening.
  void RememberStake(int32_t value);
  // The controls for the player's own stakes on the match, the screen's round open for support
  // or not; the side the stakes name becomes the chosen side.
  void ShowControls(int32_t ya1, int32_t ya2, bool inWindow, int32_t matchIndex);
  // A support press with `openRound` open (0 for none) and `supported` when the player has
  // staked already: the checks, then the confirm for the chosen side of the two.
  void AskSupport(int32_t openRound, bool supported, const Player& first, const Player& second);

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace Veyrun
