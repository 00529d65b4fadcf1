#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"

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
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/artifact/ArtifactLayout.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

using P = HeroShenQiJinJieConfirmPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnRoleHeroInfo},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

const AttributeVo* FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return &att;
  return nullptr;
}

}  // namespace

Prefab::Node HeroShenQiJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Describe);
  using namespace Prefab;
  auto step = [](const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*txt,
                 Engine::Ref<Ui::Label> P::*level) {
    const std::string s(suffix);
    return std::move(Node("weiJie" + s).At(x, 200).Children({
        Node("imgWeiJie" + s).Add(Sprite().Size(120, 120), img),
        Node("txtWeiJie" + s).At(0, -80).Add(Prefab::Label().Size(160, 30), txt),
        Node("txtWeiJieLevel" + s).At(0, 10).Add(Prefab::Label().Size(40, 30), level),
    }));
  };
  Node root = Node("HeroShenQiJinJieConfirmPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "HeroShenQiJinJieConfirmPanel";
                    panel.intPanelId = PANEL_ID::HeroShenQiJinJieConfirmPanel;
                  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      step("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
      step("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
      Node("fitWidget")
          .At(0, 80)
          .Add(Prefab::Widget().Size(520, 240), &P::fitWidget)
          .Children({Node("cellContainer").Bind(&P::cellContainer)}),
      ArtifactLayout::CostList("needResource").At(0, -200),
      Node("btnTuPo")
          .At(0, -270)
          .Add(Prefab::Widget().Size(200, 64))
          .Add(BoxCollider({200, 64, 0}))
          .Add(Button())
          .Bind(&P::btnTuPo),
  });
  root.BindAt("needResource", &P::needResource);
  return root;
}

void HeroShenQiJinJieConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Start, this);
  Engine::Ref<P> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShenQiJinJieConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroShenQiJinJieConfirmPanel::Create(HeroVo* hero, const StaticHeroShenQiUpVo* now) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Create, this, hero, now);
  heroVo = hero;
  nowWeiJieVo = now;
  ShowView();
}

std::vector<AttributeVo> HeroShenQiJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Gains, this);
  if (!nowWeiJieVo || !nextWeiJieVo) return {};
  std::vector<AttributeVo> gains;
  for (const AttributeVo& next : nextWeiJieVo->atts) {
    const AttributeVo* now = FirstOf(nowWeiJieVo->atts, next.attLogic);
    gains.emplace_back(next.attLogic, now ? next.attValue - now->attValue : next.attValue);
  }
  const StaticHeroVo* hero = heroVo ? heroVo->staticHeroVo() : nullptr;
  if (!hero) {
    Engine::Debug::LogError("HeroShenQiJinJieConfirmPanel: no hero template; every gain shows 0");
    return HeroShuXingTool::GetShenQiShuXing(StaticHeroVo{}, gains);
  }
  return HeroShuXingTool::GetShenQiShuXing(*hero, gains);
}

void HeroShenQiJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::ShowView, this);
  nextWeiJieVo = nowWeiJieVo ? ShenQiDisplay::Row(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Engine::Debug::LogError("HeroShenQiJinJieConfirmPanel: no artifact level row " +
                            std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) + "; no gains shown");
  for (auto [row, img, txt, level] : {std::tuple{nowWeiJieVo, &imgWeiJie1, &txtWeiJie1, &txtWeiJieLevel1},
                                      std::tuple{nextWeiJieVo, &imgWeiJie2, &txtWeiJie2, &txtWeiJieLevel2}}) {
    if (!row) continue;
    SetSprite(*img, AITool::GetWeiJieIcon(row->lLevel));
    SetText(*txt, AITool::GetWeiJie(row->lLevel) + "+" + std::to_string(row->sLevel));
    SetText(*level, std::to_string(row->sLevel));
  }
  Engine::Ref<P> self(this);
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), Gains(),
      [self](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (P* panel = self.Get()) bar.Create(panel->heroVo, gain, ":");
      },
      [self](const std::vector<Ui::Widget*>& widgets) {
        if (P* panel = self.Get()) UITool::SetWidgetTop(panel->fitWidget.Get(), widgets, 0);
      });
  UpdateCost({});
}

void HeroShenQiJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  cost->gameObject()->SetActive(nowWeiJieVo != nullptr);
  if (nowWeiJieVo) cost->Create(nowWeiJieVo->needResources, true);
}

void HeroShenQiJinJieConfirmPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::BtnClick, this, button);
  if (!button || button != btnTuPo.Get() || sent_) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, 1);
  HeroShenQiPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  sent_ = true;
  if (auto* area = button->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  closeable = false;
}

void HeroShenQiJinJieConfirmPanel::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::OnRoleHeroInfo, this, unused);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
