#pragma once
// The player's own preliminary fights, newest first: attacked or defended, the opponent, win or
// loss, the points the player gained and how long ago; a row unfolds into the opponent's three
// teams, one per battle. Display only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "features/competitive/arena/ArenaParts.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BatVideoRoleVo;
class BattleVideoModel;
class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class WeiMianZhanCommonTeamBar;
class WeiMianZhanZhanJiVo;

struct WeiMianZhanZhanJiBarData {
  std::shared_ptr<WeiMianZhanZhanJiVo> record;
  std::function<void(int32_t index)> callBack;
};

class WeiMianZhanZhanJiBar : public TeamBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanZhanJiPanel/WeiMianZhanZhanJiBar";
  static constexpr int kFolded = 150;
  static constexpr int kUnfolded = 640;

  std::shared_ptr<WeiMianZhanZhanJiVo> weiMianZhanZhanJiVo;
  std::function<void(int32_t index)> callBack;

  Engine::Ref<Ui::Label> txtName, txtJiFen, txtJiFen2, txtTime;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objWin, objLose;
  Engine::Ref<WeiMianZhanCommonTeamBar> bar0, bar1, bar2;

  static Prefab::Node Describe();
  // The "how long ago" text of a fight `elapsedMs` before now (negative: in the future).
  static std::string TimeText(int64_t elapsedMs);
  // The side of a replay that is not the player: side A, else side B, else none.
  static const BatVideoRoleVo* Opponent(const BattleVideoModel* battle, const std::string& me, int32_t* camp = nullptr);

  // Takes a WeiMianZhanZhanJiBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void ShowTime();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;
};

class WeiMianZhanZhanJiPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;

  static Prefab::Node Describe();
  // Newest first: -1 when a is later than b, 1 when earlier, 0 when equal.
  static int32_t Sort(const WeiMianZhanZhanJiVo& a, const WeiMianZhanZhanJiVo& b);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void OnClickBar(int32_t index);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
