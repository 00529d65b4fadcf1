#pragma once
// The codex hero page (74, and 138 for the recruitment's replacement cards): a hero, owned or
// not, at its maximum growth (artifact, deification and guardian star at the table maxima from
// colour 3), its skills at their top levels, its completion and tip flag, browsing over the list's
// heroes with wrap-around, and the quick guide of the heroes with something to claim. The quick
// guide shows only on a page every Create of which asked for it: its press expects the codex's
// hero stage, which other screens need not have opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class HeroSkillBodyCell;
class HeroStaticInfoComponent;
class HeroVo;
class TuJianHeroVo;
struct StaticHeroVo;

class HuoBanTuJianPanel : public BasePanel, public IHeroAlbumTarget {
 public:
  static constexpr int32_t kMaxStar = 50;

  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  std::function<void()> destroyCallBack;
  std::unique_ptr<HeroVo> tempVo;      // the preview hero
  std::vector<int32_t> staticHeroVos;  // the quick-guide heroes

  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<Ui::Texture> imgHeroIcon;
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Label> txtShengMing, txtGongJi, txtWuFang, txtFaFang, txtWanChengDu;
  std::vector<Engine::Ref<HeroSkillBodyCell>> heroSkillBodyCells;
  Engine::Ref<Ui::Widget> skillContainer;
  int skillIconSpace = 44;
  Engine::Ref<Engine::GameObject> redpoint;
  Engine::Ref<Engine::GameObject> btnShuXing, btnZhuanJi, btnShouJiDu, btnLeft, btnRight;
  Engine::Ref<Engine::GameObject> groupQuickGuide;
  std::vector<Engine::Ref<Engine::GameObject>> btnQuickGuide;
  std::vector<Engine::Ref<HeroIcon>> heroIcons;

  HuoBanTuJianPanel();
  ~HuoBanTuJianPanel() override;

  // The page under either id: 74 from the codex and the other screens, 138 from replacement cards.
  static Prefab::Node Describe(int32_t panelId);

  void Start() override;
  void OnDestroy() override;
  // A null hero is logged and changes nothing.
  void Create(const StaticHeroVo* hero, std::function<void()> onClose, bool showGroupGuide) override;
  void Show();
  void OnTuJian(const Payload& unused = {});
  void ShowGroupGuide(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void BtnQuickGuideClick(Engine::GameObject* pressed);
  // The hero before (-1) or after (+1) the shown one in the list's order, wrapping at the ends.
  static int32_t Neighbour(int32_t heroId, int step);

 private:
  bool listening_ = false;
  bool guideAllowed_ = true;  // cleared for good by a Create without the quick guide
  CellAssets pictures_;
};

}  // namespace Veyrun
