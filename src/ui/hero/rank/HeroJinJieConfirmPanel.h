#pragma once
// The rank breakthrough confirm screen (34): both ranks, the base attributes before and after,
// and the cost; the confirm button sends the rank-up request. After that the screen cannot be
// closed and it closes itself on the next hero list (1025).
//
// Beyond the plain rules: a request that gets no answer must not trap the player, so the screen
// becomes closeable again when the connection drops or after "hero.rankConfirmTimeoutSeconds"
// (default 15 s); a late hero list still closes it. A missing next rank row shows no rows
// (logged with the level).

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
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroWeiJieVo;

class HeroJinJieConfirmPanel : public BasePanel {
 public:
  static constexpr int64_t kDefaultTimeoutSeconds = 15;
  static constexpr const char* kTimeoutSetting = "hero.rankConfirmTimeoutSeconds";

  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJieLevel1, txtWeiJieLevel2;
  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<Engine::Transform> cellContainer;
  HeroVo* heroVo = nullptr;
  const StaticHeroWeiJieVo* nowWeiJieVo = nullptr;
  const StaticHeroWeiJieVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();
  // The rank text: tier name, step and "阶".
  static std::string WeiJieText(const StaticHeroWeiJieVo& row);

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticHeroWeiJieVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void OnRoleHeroInfo(const Payload& unused);
  void OnNetError(const Payload& unused);
  void OnSendTimeout(const Payload& unused);
  // The flat rises the rows show, in the next row's order.
  std::vector<AttributeVo> Increases() const;
  bool Sent() const { return sent_; }

 private:
  void ShowRows(const std::vector<AttributeVo>& amounts);
  void Reopen(const char* why);

  bool subscribed_ = false;
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
