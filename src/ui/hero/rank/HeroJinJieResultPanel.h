#pragma once
// The rank result screen (45) of a hero rank or an equipment grade: the emblem animation with
// its sound and effect, two delayed reveals, the attributes that rose, and a skip button that
// first finishes everything and then closes. A hero rank result that unlocks features opens the
// feature-unlock popup (95) when it closes.
//
// Beyond the plain rules: a rank row missing for the levels shown leaves those texts empty and
// plays the same-tier look (logged with the level).

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;
class HeroJinJieResultShuXingBar;

class HeroJinJieResultPanel : public BasePanel {
 public:
  static constexpr float kSkipSpeed = 100;
  static constexpr const char* kOpenSound = "UI/20-jstp";
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_weijieUpXiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_weijieUp";

  float delay1small = 1.5f, delay1big = 2.5f;
  float delay2small = 1.3f, delay2big = 2.4f;
  float delayEftsmall = 0, delayEftbig = 0;  // from the layout
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Engine::GameObject> objDelay1, objDelay2, objDelayEft;
  Engine::Ref<Engine::SkeletonAnimation> spineWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJieLevel1;
  Engine::Ref<Ui::Sprite> imgWeiJie1;
  Engine::Ref<Ui::Label> txtWeiJie2, txtWeiJieLevel2;
  Engine::Ref<Ui::Sprite> imgWeiJie2;
  Engine::Ref<Engine::Transform> attContainer;
  HeroVo* heroVo = nullptr;
  std::vector<AttributeVo> lastAtt;
  bool showWeiJie = false;
  bool blSkip = false;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CreateWeiJie(HeroVo* heroVo, const std::vector<AttributeVo>& lastAtt);
  void CreateEquip(HeroVo* heroVo, const std::vector<AttributeVo>& lastAtt, int32_t equipId, int32_t equipLevel);
  void ShowWeiJie();
  void ShowEquip(int32_t equipId, int32_t equipLevel);
  void ShowIcon(int32_t lastLevel, int32_t nowLevel);
  void ShowAtt();
  void ShowAnim1(const Payload& unused);
  void ShowAnim2(const Payload& unused);
  void ShowAnimEft(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  void ShowRanks(const std::string& text1, int32_t lLevel1, int32_t sLevel1, const std::string& text2, int32_t lLevel2,
                 int32_t sLevel2);

  CellAssets loads_;
  CellAssets rowLoads_;  // apart: a new show of the rows leaves the effects' loads alone
};

}  // namespace Veyrun
