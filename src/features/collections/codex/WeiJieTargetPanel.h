#pragma once
// The rank targets: the achievements of group 19 over their own 3D backdrop (scene 103), the
// unclaimed ones first, each claimable when finished or sending the player to the rank jump
// (4007) when not. The first opening per login and server plays a voice line with a bubble.
// Claims go to the server; the list redraws on its answer (1085).

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengJiuVo;
class EndlessScrollView;

// The backdrop of the rank-target screen; no behaviour of its own.
class WeiJieTargetScene : public Base3DScene {
 public:
  static Prefab::Node Describe();
};

class WeiJieTargetBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/WeiJieTargetPanel/WeiJieTargetBar";
  static constexpr int kStars = 5;

  std::shared_ptr<ChengJiuVo> chengJiuVo;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Engine::GameObject> txtGet;
  Engine::Ref<Engine::GameObject> objStar;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objKeLingQu;
  Engine::Ref<Engine::GameObject> objJinXingZhong;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> btnJinXingZhong;

  static Prefab::Node Describe();
  // Takes a std::shared_ptr<ChengJiuVo>; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* clicked) override;
  void Start() override;
};

class WeiJieTargetPanel : public BasePanel {
 public:
  static constexpr int32_t kGroup = 19;
  static constexpr const char* kTalkKey = "showWeiJieTargetTalk_";

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::TweenScale> tweenScale;

  static Prefab::Node Describe();
  // Unclaimed before claimed, then by id.
  static bool Sort(const std::shared_ptr<ChengJiuVo>& a, const std::shared_ptr<ChengJiuVo>& b);
  void ShowView(const Payload& unused = {});
  void Start() override;
  void OnDestroy() override;

 private:
  void Talk();
  bool listening_ = false;
  std::set<int32_t> loggedRowless_;  // records without a row, logged once each
};

}  // namespace Veyrun
