#pragma once
// What the contest, the arena and the weekly arena share: the side and stake choices of a bracket
// match's support screen and the checks before a stake is sent; the tier table (a tab per tier, a
// row per tier step with its season rewards, the player's own tier marked); on the challenge
// screens, the tier emblem, the daily box and the formation screen; the tabs and list of the
// ranking screens.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BuZhenPanel;
class DropItem;
class DropVo;
class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class SelectGroup;
class StaticPVPPool;
struct StaticPVPVo;

namespace CompetitiveParts {

inline constexpr const char* kNoSide = "尚未选择支持玩家";
inline constexpr const char* kNotOpen = "不在支持时间内";
inline constexpr const char* kSupported = "当前已支持";
inline constexpr const char* kNoDiamonds = "钻石不足";

// The three diamond stakes of a round's row.
struct StakePrices {
  int32_t price1 = 0;
  int32_t price2 = 0;
  int32_t price3 = 0;
  bool Holds(int32_t value) const { return value == price1 || value == price2 || value == price3; }
};
template <class Row>
StakePrices PricesOf(const Row& row) {
  return {row.price1, row.price2, row.price3};
}

// The support screen's nodes: a confirm button (bound by the caller), the side button of camp
// 1 or 2 at height y, and the stake button k without its price label (the caller adds it as
// last child).
Prefab::Node SupportButton(const char* name, float x, float y);
Prefab::Node CampNode(int32_t camp, float y = -450);
Prefab::Node StakeNode(int k);
// The price label of stake k, bound by the caller.
Prefab::Node PriceNode(int k);

// What the support screen shows its choices with.
struct SupportView {
  SelectGroup* camps = nullptr;
  SelectGroup* stakes = nullptr;
  Engine::Ref<Engine::GameObject> btnSupport, btnYiZhiChi;
  Engine::Ref<Ui::Label> txtPrice0, txtPrice1, txtPrice2;
};

void SetSidesClickable(SelectGroup* camps, bool clickable);
void SetStakesEnabled(SelectGroup* stakes, bool enabled);
// The stake buttons take the row's prices (0 without a row) and the one last chosen is selected
// (0 price1, 1 price2, 2 price3).
void OfferStakes(SelectGroup* stakes, const StakePrices* row, int32_t lastChoose);
// Which of the three a selected value is; `lastChoose` stays for a value of none.
void RememberStake(const StakePrices& row, int32_t value, int32_t& lastChoose);
// The player's own support on the match (side 1 or 2 of a non-zero `ya1` / `ya2`, else 0): with
// none, sides and stakes are open while the round's window is; with one, only its stake is
// shown, or none when the row does not know it (logged for `panel`). Returns the side.
int32_t ShowSupport(const SupportView& view, const StakePrices& row, int32_t ya1, int32_t ya2, bool inWindow,
                    int32_t matchIndex, const char* panel);
// The checks of a support press in their order, each refusal a tip: a side, the round's window
// (`open` is the open round, 0 for none), no earlier support, diamonds. A stake of none of the
// row's prices is logged for `panel`. True when the stake may be confirmed.
bool CheckSupport(int32_t camp, int32_t open, int32_t rank, bool supported, const StakePrices& row, int32_t stake,
                  const char* panel);
// The confirm dialog's question for that stake on that player.
std::string ConfirmText(int32_t stake, const std::string& roleName);

// The tier table's tabs, from tier 6 down to tier 1 (position 6 - tier is that tier's tab), and
// its list node without the list script (the caller adds and binds it).
std::vector<Prefab::Node> TierTabs();
Prefab::Node TierList();
// A list node "scrollView" at height `y`, clipped to 680 × `height`, with its content node and
// without the list scripts (the caller adds and binds them).
Prefab::Node ClippedList(float y, int height);
// The season-reward cells of a tier row, as children named "dropItem<k>" (the caller binds them).
Prefab::Node TierDrops(int cells);
// The tab marker on the tab of the player's tier (hidden below one point; `tier` is the row of
// `points`), and the list filled with the rows of tier `level` as copies of `pool`'s rows.
void ShowTierTable(SelectGroup* tabs, const Engine::Ref<Engine::GameObject>& imgNow, EndlessScrollView* list,
                   int32_t points, const StaticPVPVo* tier, const StaticPVPPool* pool, int32_t level,
                   const char* rowPrefab);
// A tier row: its season rewards, its points band, the mark of the player's points strictly
// inside it, its name.
void ShowTierRow(const StaticPVPVo& row, const std::vector<Engine::Ref<DropItem>>& drops,
                 const Engine::Ref<Ui::Label>& txtJiFen, const Engine::Ref<Engine::GameObject>& groupYou,
                 const Engine::Ref<Ui::Label>& imgRankName, int32_t points);

// A button of a challenge screen (bound by the caller).
Prefab::Node ScreenButton(const char* name, float x, float y);
// The tier emblem: the rise animation of the tier `lLevel`, the icon and the step's name sprite
// of the sprite stem `icon`.
void ShowTierEmblem(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::Ref<Ui::Sprite>& imgIcon,
                    const Engine::Ref<Ui::Sprite>& imgRankName, const std::string& icon, int32_t lLevel,
                    int32_t sLevel);
// The daily box's animation: still before `needed` challenges, then open or already claimed.
const char* BoxAnimation(int32_t challenges, int32_t needed, bool claimed);
// The box's reward preview.
void OpenBoxPreview(const std::vector<DropVo>& preview, const char* name, const char* info);
// The formation screen on the map `map`, set up by `init` once the map has come (its absence is
// logged for `panel`).
void OpenFormation(const char* map, const char* panel, std::function<void(BuZhenPanel& formation)> init);

// A ranking screen's tab for the list `rankId`, at `x` in its row.
Prefab::Node RankTab(int32_t rankId, float x);
// The unfold step of a ranking list whose rows fold at `folded` and unfold to `unfolded`.
void SetUnfold(EndlessScrollUnfoldAddon& addon, int folded, int unfolded);

}  // namespace CompetitiveParts

}  // namespace Veyrun
