#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"

#include <memory>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/HeroPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/deify/ShenHuaTool.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroShenHuaJinJieConfirmPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnRoleHeroInfo},
};
constexpr int32_t kSoundChannel = 1;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node HeroShenHuaJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Describe);
  using namespace Prefab;
  return Node("HeroShenHuaJinJieConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShenHuaJinJieConfirmPanel";
        panel.intPanelId = PANEL_ID::HeroShenHuaJinJieConfirmPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtPercent1").At(-160, 200).Add(Prefab::Label().Size(120, 40), &P::txtPercent1),
          Node("txtPercent2").At(160, 200).Add(Prefab::Label().Size(120, 40), &P::txtPercent2),
          Node("fitWidget")
              .At(0, 80)
              .Add(Prefab::Widget().Size(520, 240), &P::fitWidget)
              .Children({Node("cellContainer").Bind(&P::cellContainer)}),
          Node("needResource")
              .At(0, -200)
              .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          Node("btnTuPo")
              .At(0, -270)
              .Add(Prefab::Widget().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnTuPo),
      });
}

void HeroShenHuaJinJieConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Start, this);
  // The base start step is left out on purpose: this screen is never marked as started, so the
  // tutorial's wait for an open screen does not see it.
  Engine::Ref<P> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShenHuaJinJieConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroShenHuaJinJieConfirmPanel::Create(HeroVo* hero, const StaticShenHuaVo* row) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  heldHero_ = Engine::Ref<HeroVo>(hero);
  nowWeiJieVo = row;
  ShowView();
}

std::vector<AttributeVo> HeroShenHuaJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Gains, this);
  HeroVo* hero = heldHero_.Get();
  if (!hero || !nowWeiJieVo || !nextWeiJieVo) return {};
  const StaticHeroVo* tpl = hero->staticHeroVo();
  if (!tpl) {
    Debug::LogError("HeroShenHuaJinJieConfirmPanel: hero " + std::to_string(hero->index) + " has no template row");
    return {};
  }
  return ShenHuaTool::Gains(*hero, *tpl, nowWeiJieVo->atts, nextWeiJieVo->atts);
}

void HeroShenHuaJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::ShowView, this);
  nextWeiJieVo = nowWeiJieVo ? ShenHuaTool::Row(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Debug::LogError("HeroShenHuaJinJieConfirmPanel: no deification row for level " +
                    std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  SetText(txtPercent1, nowWeiJieVo ? std::to_string(ShenHuaTool::Percent(*nowWeiJieVo)) + "%" : "");
  SetText(txtPercent2, nextWeiJieVo ? std::to_string(ShenHuaTool::Percent(*nextWeiJieVo)) + "%" : "");
  ShowRows(Gains());
  UpdateCost({});
}

void HeroShenHuaJinJieConfirmPanel::ShowRows(const std::vector<AttributeVo>& gains) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::ShowRows, this, gains);
  Engine::Ref<P> self(this);
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), gains,
      [self](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (P* panel = self.Get()) bar.Create(panel->heldHero_.Get(), gain, ":");
      },
      [self](const std::vector<Ui::Widget*>& widgets) {
        if (P* panel = self.Get()) UITool::SetWidgetTop(panel->fitWidget.Get(), widgets, 0);
      });
}

void HeroShenHuaJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  if (!nowWeiJieVo) {
    cost->gameObject()->SetActive(false);
    return;
  }
  cost->gameObject()->SetActive(true);
  cost->Create(nowWeiJieVo->needResources, true);
}

void HeroShenHuaJinJieConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnTuPo.Get() || sent_) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
  HeroShenHuaPacket pkt;
  HeroVo* hero = heldHero_.Get();
  pkt.id = hero ? hero->index : 0;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  sent_ = true;
  if (auto* area = btn->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  closeable = false;
}

void HeroShenHuaJinJieConfirmPanel::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::OnRoleHeroInfo, this, unused);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
