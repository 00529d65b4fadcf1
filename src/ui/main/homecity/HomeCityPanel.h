#pragma once
// The home city hub (tab 1 of the main screen): one button per feature building over the city's
// 3D scene, each shown while its feature is unlocked and carrying its red dot. Taps and drags go
// to the scene, which owns the camera and the flights; while the camera flies (the scene's
// `playing`), or before the scene has loaded, taps are dropped. The limited-time entries sit in
// the layout as a component of their own that the panel never calls.
//
// The buttons are public: the tutorial finds them through the panel manager as guide targets.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Collider;
class GameObject;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HomeCityScene;
class NormalMapTrackingComponent;

class HomeCityPanel : public BasePanel {
 public:
  static constexpr const char* kAtlas = "HomeCityPanel";

  // `withScene` false: the flat city of builds without the 3D scene.
  static Prefab::Node Describe(bool withScene = true);

  // Authored.
  bool bl3d = true;
  Engine::Ref<NormalMapTrackingComponent> normalMapTrackingComponent;
  Engine::Ref<Engine::GameObject> groupUIButton;
  std::vector<Engine::Ref<Engine::Collider>> dragObjs;

  Engine::Ref<Engine::GameObject> btnChenLieGuan;
  Engine::Ref<Engine::GameObject> btnDaZaoGuan;
  Engine::Ref<Engine::GameObject> btnTuJianGuan;
  Engine::Ref<Engine::GameObject> btnZhaoMu;
  Engine::Ref<Engine::GameObject> btnWuJin;
  Engine::Ref<Engine::GameObject> btnWuJinJinJie;
  Engine::Ref<Engine::GameObject> btnPVP;
  Engine::Ref<Engine::GameObject> btnShenYuan;
  Engine::Ref<Engine::GameObject> btnFuBen;
  Engine::Ref<Engine::GameObject> btnShop;
  Engine::Ref<Engine::GameObject> btnShenGeShiLian;
  Engine::Ref<Engine::GameObject> btnQunXingZanGe;
  Engine::Ref<Engine::GameObject> btnShenHuaShiLian;
  Engine::Ref<Engine::GameObject> btnXueZhan;
  Engine::Ref<Engine::GameObject> btnXueZhanDianFeng;
  Engine::Ref<Engine::GameObject> btnWeiMianZhan;
  Engine::Ref<Engine::GameObject> btnJiTan;
  Engine::Ref<Engine::GameObject> btnShouLingZhan;
  Engine::Ref<Engine::GameObject> btnMuShen;

  // No dot for btnWuJin, btnShop and btnMuShen.
  Engine::Ref<Engine::GameObject> ptChenLieGuan;
  Engine::Ref<Engine::GameObject> ptDaZao;
  Engine::Ref<Engine::GameObject> ptTuJianGuan;
  Engine::Ref<Engine::GameObject> ptZhaoMu;
  Engine::Ref<Engine::GameObject> ptWuJinJinJie;
  Engine::Ref<Engine::GameObject> ptPVP;
  Engine::Ref<Engine::GameObject> ptShenYuan;
  Engine::Ref<Engine::GameObject> ptFuBen;
  Engine::Ref<Engine::GameObject> ptShenGeShiLian;
  Engine::Ref<Engine::GameObject> ptQunXingZanGe;
  Engine::Ref<Engine::GameObject> ptShenHuaShiLian;
  Engine::Ref<Engine::GameObject> ptXueZhan;
  Engine::Ref<Engine::GameObject> ptXueZhanDianFeng;
  Engine::Ref<Engine::GameObject> ptWeiMianZhan;
  Engine::Ref<Engine::GameObject> ptJiTan;
  Engine::Ref<Engine::GameObject> ptShouLingZhan;

  // Set once the scene has loaded.
  Engine::Ref<HomeCityScene> homeCityScene;

  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;
  // The scene shows only while the panel does.
  void OnEnable() override;
  void OnDisable() override;

  // Every dot, then the buttons.
  void Init();
  // Each building button shown by its feature's unlock.
  void UpdateBtn();
  void BtnClick(Engine::GameObject* btn);
  // `delta`: current pointer position minus previous, as the toolkit reports a drag.
  void OnBtnDrag(Engine::GameObject* dragObj, Engine::Vector2 delta);

  // Event handlers; the payload is ignored except by OnMainModelHide.
  void UpdateChenLiePin(const Payload& payload);
  void UpdateHeroTuJian(const Payload& payload);
  void UpdateRoleHeroInfo(const Payload& payload);
  void UpdateShenGeShiLian(const Payload& payload);
  void UpdateQunXingZanGe(const Payload& payload);
  void UpdateShenHuaShiLian(const Payload& payload);
  void UpdateXueZhan(const Payload& payload);
  void UpdateXueZhanDianFeng(const Payload& payload);
  void UpdateShenYuan(const Payload& payload);
  void UpdatePVP(const Payload& payload);
  void UpdateFuBen(const Payload& payload);
  void OnPackage(const Payload& payload);
  void UpdateWeiMianZhan(const Payload& payload);
  void UpdateJiTan(const Payload& payload);
  void UpdateBossRaid(const Payload& payload);
  void UpdateWuJinJinJie(const Payload& payload);
  void OnRoleInfo(const Payload& payload);
  void OnMainTask(const Payload& payload);
  // A false payload: a feature panel covering the city has gone, and a guide may start now.
  void OnMainModelHide(const Payload& payload);

 private:
  // Adds or removes the handlers of the event table.
  void Subscribe(bool on);
  void OnSceneLoaded(Engine::GameObject* root);
  void ShowScene(bool shown);
};

}  // namespace Veyrun
