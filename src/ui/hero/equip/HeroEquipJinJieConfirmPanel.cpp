#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"

#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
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
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPrefabs.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

using P = HeroEquipJinJieConfirmPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnRoleHeroInfo},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

}  // namespace

Prefab::Node HeroEquipJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Describe);
  using namespace Prefab;
  auto grade = [](const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*txt,
                  Engine::Ref<Ui::Label> P::*step) {
    const std::string s(suffix);
    return std::move(Node("weiJie" + s).At(x, 200).Children({
        Node("imgWeiJie" + s).Add(Prefab::Sprite().Size(120, 120), img),
        Node("txtWeiJie" + s).At(0, -80).Add(Prefab::Label().Size(160, 30), txt),
        Node("txtWeiJieLevel" + s).At(0, 10).Add(Prefab::Label().Size(40, 30), step),
    }));
  };
  return Node("HeroEquipJinJieConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroEquipJinJieConfirmPanel";
        panel.intPanelId = PANEL_ID::HeroEquipJinJieConfirmPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          grade("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
          grade("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
          Node("fitWidget")
              .At(0, 80)
              .Add(Prefab::Widget().Size(520, 240), &P::fitWidget)
              .Children({Node("cellContainer").Bind(&P::cellContainer)}),
          EquipPrefabs::NeedResource("needResource", 0, -200, &P::needResource),
          Node("btnTuPo")
              .At(0, -270)
              .Add(Prefab::Widget().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnTuPo),
      });
}

void HeroEquipJinJieConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Start, this);
  // The base start step is left out: this screen is never marked as started.
  Engine::Ref<P> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroEquipJinJieConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroEquipJinJieConfirmPanel::Create(HeroVo* hero, const StaticEquipVo* row) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  nowWeiJieVo = row;
  ShowView();
}

std::vector<AttributeVo> HeroEquipJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Gains, this);
  std::vector<AttributeVo> gains;
  if (!nowWeiJieVo || !nextWeiJieVo) return gains;
  for (const AttributeVo& next : nextWeiJieVo->atts) {
    const AttributeVo* now = nullptr;
    for (const AttributeVo& att : nowWeiJieVo->atts)
      if (att.attLogic == next.attLogic) {
        now = &att;
        break;
      }
    gains.emplace_back(next.attLogic, now ? next.attValue - now->attValue : next.attValue);
  }
  return gains;
}

void HeroEquipJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEquipPool* equips = tables ? tables->staticEquipPool.get() : nullptr;
  nextWeiJieVo = nowWeiJieVo && equips
                     ? equips->GetStaticDataVo(nowWeiJieVo->id, IntMath::WrappingAdd(nowWeiJieVo->level, 1))
                     : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Engine::Debug::LogError("HeroEquipJinJieConfirmPanel: no equipment row for " + std::to_string(nowWeiJieVo->id) +
                            " level " + std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  const auto show = [](const StaticEquipVo* row, const Engine::Ref<Ui::Sprite>& img, const Engine::Ref<Ui::Label>& txt,
                       const Engine::Ref<Ui::Label>& step) {
    if (!row) return;
    SetSprite(img, AITool::GetWeiJieIcon(row->lLevel));
    SetText(txt, AITool::GetWeiJie(row->lLevel) + "+" + std::to_string(row->sLevel));
    SetText(step, std::to_string(row->sLevel));
  };
  show(nowWeiJieVo, imgWeiJie1, txtWeiJie1, txtWeiJieLevel1);
  show(nextWeiJieVo, imgWeiJie2, txtWeiJie2, txtWeiJieLevel2);
  rowLoads_.NewShow();
  if (Engine::Transform* parent = cellContainer.Get())
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->gameObject());
  const std::vector<AttributeVo> gains = Gains();
  if (!gains.empty()) {
    Engine::Ref<P> self(this);
    rowLoads_.LoadTemplate(HeroShengXingConfirmShuXingBar::kPrefabPath, [self, gains](const CellAssets::Copier& copy) {
      P* panel = self.Get();
      if (!panel) return;
      UITool::Widgets rows;
      for (const AttributeVo& gain : gains) {
        Engine::GameObject* row = copy(panel->cellContainer.Get());
        auto* bar = row ? row->GetComponent<HeroShengXingConfirmShuXingBar>() : nullptr;
        if (!bar) continue;
        bar->Create(panel->heroVo, gain, ":");
        if (Ui::Widget* w = bar->widget.Get()) rows.push_back(w);
      }
      UITool::SetWidgetTop(panel->fitWidget.Get(), rows, 0);
    });
  }
  UpdateCost({});
}

void HeroEquipJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  if (!nowWeiJieVo) {
    cost->gameObject()->SetActive(false);
    return;
  }
  cost->gameObject()->SetActive(true);
  cost->Create(nowWeiJieVo->needResources, true);
}

void HeroEquipJinJieConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnTuPo.Get() || sent_ || !nowWeiJieVo) return;
  HeroEquipPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.equipType = EquipInfoItem::EquipType(heroVo, nowWeiJieVo->id);
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  sent_ = true;
  if (auto* area = btn->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  closeable = false;
}

void HeroEquipJinJieConfirmPanel::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::OnRoleHeroInfo, this, unused);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
