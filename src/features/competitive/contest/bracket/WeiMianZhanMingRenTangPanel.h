#pragma once
// The contest's hall of fame: the final standings of a past season of the player's zone, the
// latest first, the podium above the list; and the season picker that lists every past season
// by its dates. A season's standings, once received, stay in the log model and show again at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class WeiMianZhanBiWuLogRoleVo;
class WeiMianZhanLogTimeVo;

using WeiMianZhanSeason = std::shared_ptr<WeiMianZhanLogTimeVo>;
// What the picker hands back: the season tapped.
using WeiMianZhanSeasonPick = std::function<void(const WeiMianZhanSeason& season)>;

// One place of the standings, in the list or on the podium.
class WeiMianZhanMingRenTangBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanMingRenTangPanel/WeiMianZhanMingRenTangBar";

  Engine::Ref<Ui::Label> txtRank, txtName;
  Engine::Ref<Engine::GameObject> objDianJun;
  Engine::Ref<Ui::Texture> imgIcon;
  std::shared_ptr<WeiMianZhanBiWuLogRoleVo> roleVo;
  CellAssets assetHandles;  // released with the row

  static Prefab::Node Describe(const std::string& name = "WeiMianZhanMingRenTangBar");
  // "冠军", "亚军", "季军" for the first three places, "" for fourth (its badge), else the number.
  static std::string RankText(int32_t rank);
  // Takes a standing (a null one: an empty place, name and portrait cleared); anything else is
  // logged and leaves the row as it was.
  void Create(const Payload& data) override;
};

// One season of the picker: its dates; a tap hands the season back and closes the picker.
class WeiMianZhanMingRenTangSelectBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanMingRenTangPanel/WeiMianZhanMingRenTangSelectBar";

  // A row's data.
  struct Row {
    WeiMianZhanSeason season;
    WeiMianZhanSeasonPick cb;
  };

  Engine::Ref<Ui::Label> txtTime;
  WeiMianZhanSeasonPick cb;
  WeiMianZhanSeason timeVo;

  static Prefab::Node Describe();
  // Takes a Row; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class WeiMianZhanMingRenTangSelectPanel : public BasePanel {
 public:
  Engine::Ref<Engine::Transform> tsContainer;
  Engine::Ref<EndlessScrollView> scrollView;
  WeiMianZhanSeasonPick cb;

  static Prefab::Node Describe();
  // Keeps the callback, puts the list's frame just above `localPosition` (its own x kept) and
  // lists every past season in the model's order.
  void Create(WeiMianZhanSeasonPick callback, Engine::Vector3 localPosition);
};

class WeiMianZhanMingRenTangPanel : public BasePanel {
 public:
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  Engine::Ref<Ui::Label> txtZhanQu, txtTime;
  Engine::Ref<Engine::GameObject> groupList, btnTime, objEmpty;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<WeiMianZhanMingRenTangBar> rank1, rank2, rank3;
  int32_t nowJie = 0;
  // The zone of the player's server and level; none when the zone table has no row for them.
  std::optional<StaticWeiMianZhanServerVo> staticWeiMianZhanServerVo;

  static Prefab::Node Describe();
  // Start date at UTC+8 "至" the 28th of that month, each as year/month/day without zeros.
  static std::string SeasonText(int64_t startTimeMs);

  void Start() override;
  void OnDestroy() override;
  void Init();
  void OnLogTime(const Payload& payload);
  void OnSelect(const WeiMianZhanSeason& season);
  void ShowTime(const WeiMianZhanSeason& season);
  void ShowView(const Payload& payload);
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
