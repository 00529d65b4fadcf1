#pragma once
// The contest's ranking list (ranking id 13): one row per ranked player with medal, portrait,
// name, main-character rank, points and their tier, and title; a row unfolds into the player's
// three teams, asked for when it opens. The player's own entry stands in a fixed row on the tab
// it serves.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/arena/ArenaParts.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class RankVo;
class SelectGroup;
class WeiMianZhanCommonTeamBar;

// What one row shows: the entry, the row-click callback (none for the own-entry rows) and the
// ranking id of the list.
struct WeiMianZhanRankingBarData {
  std::shared_ptr<RankVo> rankVo;
  std::function<void(int32_t index)> callBack;
  int32_t rankingType = 0;
};

class WeiMianZhanRankingBar : public TeamBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanRankingPanel/WeiMianZhanRankingBar";
  static constexpr int kFolded = 150;
  static constexpr int kUnfolded = 640;
  static constexpr int32_t kTitleDepth = 50;

  std::shared_ptr<RankVo> rankVo;
  std::function<void(int32_t index)> callBack;
  int32_t rankingType = 1;
  bool newData = false;

  Engine::Ref<Ui::Sprite> imgRankBg, imgRank, imgWeiJie, imgDuanWeiIcon;
  Engine::Ref<Ui::Label> txtRank, txtName, txtWeiJie, txtJiFen;
  Engine::Ref<Engine::GameObject> objWeiShangBang, objWait, objTeam;
  Engine::Ref<Engine::Transform> tsChengHao;
  Engine::Ref<WeiMianZhanCommonTeamBar> team1, team2, team3;

  // The row's object; `name` for the own-entry copies.
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a WeiMianZhanRankingBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;
  void RequestNewData();
  void ShowTeam(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
};

class WeiMianZhanRankingPanel : public BasePanel {
 public:
  static constexpr int32_t kContestRank = 13;

  int32_t nowType = kContestRank;
  bool inited = false;

  Engine::Ref<Engine::GameObject> groupRank;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;
  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<WeiMianZhanRankingBar>> rankingBarMe;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // An opener may call it before the screen is active to start on another list.
  void ChangeRank(int32_t rank);
  void OnSelect(int32_t index);
  void ChangeRank2(int32_t rank);
  void ShowView(const Payload& unused = {});
  void ShowMeRank();
  void OnClickBar(int32_t index);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
