#pragma once
// The ranking screen: one server-kept list at a time by rank id, over the whole server or the
// viewer's own rank band (remembered per list on the device), its rows unfolding into the
// entry's team, and the viewer's own entry in a fixed row below. `RankingBar` is the base row
// of every ranking list.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/arena/ArenaParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class RankVo;
class SelectGroup;
class SelfCheckBox;

// What one ranking row shows: the entry, the row-click callback (none for the own-entry rows)
// and the list's rank id.
struct RankingBarData {
  std::shared_ptr<RankVo> rankVo;
  std::function<void(int32_t index)> callBack;
  int32_t rankId = 0;
};

class RankingBar : public TeamBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingBar";
  // The rune-trial lists' rows: the base row's behaviour on their own asset.
  static constexpr const char* kShenGePrefabPath = "UI/RankingPanel/RankingShenGeBar";
  static constexpr int kFolded = 150;
  static constexpr int kUnfolded = 414;
  static constexpr int kUnfoldedTwoTeams = 564;

  int32_t rankingType = 1;
  std::shared_ptr<RankVo> rankVo;
  std::function<void(int32_t index)> callBack;

  Engine::Ref<Ui::Sprite> imgRankBg;
  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRank;
  Engine::Ref<Engine::GameObject> objWeiShangBang;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Engine::Transform> tsChengHao;

  // The row's object with the base widgets; `own` adds the mode's widgets to its children.
  static Prefab::Node Body(const std::string& name, std::vector<Prefab::Node> own = {}, int heroes = 6,
                           int unfolded = kUnfolded);
  static Prefab::Node Describe();
  // The asset of a list's rows and the unfolded height.
  static std::string PathOf(int32_t rankId);
  static int UnfoldedHeightOf(int32_t rankId);

  void Start() override;
  void OnDestroy() override;
  // Takes a RankingBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  virtual void Show();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;
};

class RankingPanel : public BasePanel {
 public:
  static constexpr const char* kScopeKey = "worldRank";

  int32_t nowType = 4;
  int32_t nowWorldRank = 1;
  bool inited = false;

  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<SelfCheckBox> checkWorld;
  Engine::Ref<Ui::Label> txtWeiJie1;
  Engine::Ref<Ui::Label> txtWeiJie2;
  Engine::Ref<Engine::GameObject> groupRank;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;
  std::vector<Engine::Ref<RankingBar>> rankingBarMe;

  // The screen with its tabs (rank ids) and own-entry rows (rank id, row description).
  static Prefab::Node Layout(const std::string& name, int32_t panelId, std::vector<int32_t> tabs,
                             std::vector<Prefab::Node> ownRows);
  static Prefab::Node Describe();
  static Prefab::Node DescribeShenGe();
  static Prefab::Node DescribeShenHua();
  // The scope stored for a list: 2 when "2" is stored, else 1.
  static int32_t StoredScope(int32_t rankId);

  void Start() override;
  void OnDestroy() override;

  void ChangeRank(int32_t rank);
  void ChangeRank(int32_t rank, int32_t worldRank);
  void OnTab(int32_t value);
  void OnCheck(SelfCheckBox* box);
  void ShowView(const Payload& unused = {});
  void OnClickBar(int32_t index);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
