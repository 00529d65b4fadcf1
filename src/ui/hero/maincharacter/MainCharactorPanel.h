#pragma once
// The main character's own screen (61), tab 0 of the main screen: the rank with its experience
// bar and the next unlock, the worn title's badge, red dots, buttons to the main skills,
// ranking, friends, titles, the daily dungeons, the ways to raise the rank and the exploration
// tab, over the turning model of 3D scene 7.
//
// Beyond the plain rules: a role level without a rank row shows the level alone (logged), and a
// title the table lacks shows no badge (logged).

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticZhuJueWeiJieVo;

class MainCharactorPanel : public BasePanel {
 public:
  static constexpr int32_t kBadgeDepth = 50;
  static constexpr int32_t kTanSuoTab = 2;

  Engine::Ref<Engine::Transform> roleInfoBarTrans;  // where the role bar is placed
  Engine::Ref<Engine::GameObject> roleInfoBar;
  Engine::Ref<Engine::Transform> tsChengHao;
  Engine::Ref<Engine::GameObject> btnShengJiTuJing, btnTanSuo, btnFuBen, groupShengJiTuJing;
  Engine::Ref<Engine::GameObject> btnSkill, btnRanking, btnFriend, btnChengHao;
  Engine::Ref<Engine::GameObject> jinengPoint, friendPoint, chengHaoPoint;
  Engine::Ref<Ui::Label> txtWeiJieName, txtWeiJieLevel, txtExp;
  Engine::Ref<Ui::Sprite> imgProgress, imgWeiJie;
  Engine::Ref<Engine::GameObject> groupOpenSystem;
  Engine::Ref<Ui::Label> txtOpenSystem;
  std::shared_ptr<const StaticZhuJueWeiJieVo> staticZhuJueWeiJieVo;

  static Prefab::Node Describe();

  void Start() override;
  void RemovePanel() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused);
  void OnRoleSkill(const Payload& unused);
  void OnRoleInfo(const Payload& unused);
  void OnPackage(const Payload& unused);
  void OnFriend(const Payload& unused);
  void OnChengHaoTip(const Payload& unused);
  void OnChengHao(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  void PlaceRoleInfoBar();

  bool subscribed_ = false;
  uint64_t badgeGeneration_ = 0;
};

}  // namespace Veyrun
