#include "ui/hero/rank/HeroJinJieConfirmPanel.h"

#include <memory>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/HeroPackets.h"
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
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroJinJieConfirmPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnRoleHeroInfo},
    {GameEventTypeDefine::NetConnectError, &P::OnNetError},  // only while a request is out
};

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

const AttributeVo* FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return &att;
  return nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

}  // namespace

std::string HeroJinJieConfirmPanel::WeiJieText(const StaticHeroWeiJieVo& row) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::WeiJieText, row);
  return AITool::GetWeiJie(row.lLevel) + std::to_string(row.sLevel) + "阶";
}

Prefab::Node HeroJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Describe);
  using namespace Prefab;
  auto rank = [](const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*txt,
                 Engine::Ref<Ui::Label> P::*step) {
    const std::string s(suffix);
    return std::move(Node("weiJie" + s).At(x, 200).Children({
        Node("imgWeiJie" + s).Add(Sprite().Size(120, 120), img),
        Node("txtWeiJie" + s).At(0, -80).Add(Prefab::Label().Size(160, 30), txt),
        Node("txtWeiJieLevel" + s).At(0, 10).Add(Prefab::Label().Size(40, 30), step),
    }));
  };
  return Node("HeroJinJieConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroJinJieConfirmPanel";
        panel.intPanelId = PANEL_ID::HeroJinJieConfirmPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          rank("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
          rank("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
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

void HeroJinJieConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroJinJieConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnSendTimeout));
  BasePanel::OnDestroy();
}

void HeroJinJieConfirmPanel::Create(HeroVo* hero, const StaticHeroWeiJieVo* row) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  nowWeiJieVo = row;
  ShowView();
}

std::vector<AttributeVo> HeroJinJieConfirmPanel::Increases() const {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Increases, this);
  if (!nowWeiJieVo || !nextWeiJieVo) return {};
  std::vector<AttributeVo> increases;
  for (const AttributeVo& next : nextWeiJieVo->atts) {
    const AttributeVo* now = FirstOf(nowWeiJieVo->atts, next.attLogic);
    increases.emplace_back(next.attLogic, now ? next.attValue - now->attValue : next.attValue);
  }
  const StaticDataPool* tables = StaticTables();
  const StaticHeroVo* hero =
      heroVo && tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroVo->templateId) : nullptr;
  if (!hero) {
    // Without the template there is no multiplier: every amount is 0, the rows still show.
    Debug::LogError("HeroJinJieConfirmPanel: no hero template " + std::to_string(heroVo ? heroVo->templateId : 0));
    return HeroShuXingTool::GetWeiJieShuXing(StaticHeroVo{}, increases);
  }
  return HeroShuXingTool::GetWeiJieShuXing(*hero, increases);
}

void HeroJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::ShowView, this);
  const StaticDataPool* tables = StaticTables();
  const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
  nextWeiJieVo = nowWeiJieVo && ranks ? ranks->GetStaticDataVo(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Debug::LogError("HeroJinJieConfirmPanel: no rank row for level " +
                    std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  if (nowWeiJieVo) {
    SetSprite(imgWeiJie1, AITool::GetWeiJieIcon(nowWeiJieVo->lLevel));
    SetText(txtWeiJie1, WeiJieText(*nowWeiJieVo));
    SetText(txtWeiJieLevel1, std::to_string(nowWeiJieVo->sLevel));
  }
  if (nextWeiJieVo) {
    SetSprite(imgWeiJie2, AITool::GetWeiJieIcon(nextWeiJieVo->lLevel));
    SetText(txtWeiJie2, WeiJieText(*nextWeiJieVo));
    SetText(txtWeiJieLevel2, std::to_string(nextWeiJieVo->sLevel));
  }
  ShowRows(Increases());
  UpdateCost({});
}

void HeroJinJieConfirmPanel::ShowRows(const std::vector<AttributeVo>& amounts) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::ShowRows, this, amounts);
  Engine::Ref<P> self(this);
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), amounts,
      [self](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (P* panel = self.Get()) bar.Create(panel->heroVo, gain, ":");
      },
      [self](const std::vector<Ui::Widget*>& widgets) {
        if (P* panel = self.Get()) UITool::SetWidgetTop(panel->fitWidget.Get(), widgets, 0);
      });
}

void HeroJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  if (!nowWeiJieVo) {
    cost->gameObject()->SetActive(false);
    return;
  }
  cost->gameObject()->SetActive(true);
  cost->Create(nowWeiJieVo->needResources, true);
}

void HeroJinJieConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnTuPo.Get() || sent_) return;
  HeroWeiJiePacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  sent_ = true;
  if (auto* area = btn->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  closeable = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const int64_t seconds = Settings::Current().GetInt(kTimeoutSetting, kDefaultTimeoutSeconds);
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnSendTimeout), static_cast<float>(seconds), {}, gameObject());
  }
}

void HeroJinJieConfirmPanel::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::OnRoleHeroInfo, this, unused);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

void HeroJinJieConfirmPanel::Reopen(const char* why) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Reopen, this, why);
  if (!sent_ || closeable) return;
  Debug::LogWarning(std::string("HeroJinJieConfirmPanel: rank-up request unanswered (") + why +
                    "), the screen can be closed again");
  closeable = true;
}

void HeroJinJieConfirmPanel::OnNetError(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::OnNetError, this, unused);
  Reopen("connection lost");
}

void HeroJinJieConfirmPanel::OnSendTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::OnSendTimeout, this, unused);
  Reopen("time-out");
}

}  // namespace Veyrun
