/*
 * Shows one trial boss and starts the fight against it. Describe lays out the nodes and ties them
 * to the fields; Create then sets the type, its record and its boss row, and ShowView draws from
 * these three. ShowView runs again on RESPONSE_ShenHuaBoss, rereads the record from the model and
 * closes the panel when the type is not open. The enter button and the battle result are both
 * passed on to ShenHuaShiLianReport, so no fight state is kept here.
 */
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/deification_trial/ShenHuaShiLianReport.h"
#include "features/pve/deification_trial/ShenHuaShiLianText.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = ShenHuaShiLianEnterPanel;

// The load may end after the widget is gone, so the callback holds a Ref and asks it again: a dead
// widget or a null asset changes nothing. The picture is set by its path, not through the asset
// pointer.
void LoadTexture(BasePanel* panel, const Engine::Ref<Ui::Texture>& target, const std::string& path) {
  Engine::Ref<Ui::Texture> slot = target;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
  });
}

}  // namespace

Prefab::Node ShenHuaShiLianEnterPanel::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::Describe);
  using namespace Prefab;
  // The holder stands at x -150 and cell i at i * 100 inside it, so the four cells come out at
  // -150, -50, 50 and 150, centred on the panel.
  Node rewards = Node("dropItems").At(-150, -80);
  std::vector<Node> slots;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 100.0f, 0));
    // Called in index order, so dropItems lists the cells from left to right. The name must match
    // the one given to DropItem::Describe above.
    rewards.BindAt(name, &P::dropItems);
  }
  rewards.Children(std::move(slots));
  return Node("ShenHuaShiLianEnterPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenHuaShiLianEnterPanel";
        panel.intPanelId = PANEL_ID::ShenHuaShiLianEnterPanel;
      }))
      .Children({
          Node("BtnClose").At(280, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 680)),
          Node("imgIcon").At(0, 160).Add(Texture().Size(300, 200).Depth(2), &P::imgIcon),
          Node("imgName").At(0, 40).Add(Texture().Size(200, 60).Depth(2), &P::imgName),
          Node("txtChallengeTime").At(0, -10).Add(Label().Size(200, 30).Depth(2), &P::txtChallengeTime),
          std::move(rewards),
          Node("btnEnter")
              .At(0, -240)
              .Add(Sprite().Size(200, 70).Depth(3))
              .Add(BoxCollider({200, 70, 0}))
              .Add(Button())
              .Bind(&P::btnEnter)
              .Children({Node("Label").Add(Label("挑战").Depth(4))}),
      });
}

void ShenHuaShiLianEnterPanel::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::Start, this);
  BasePanel::Start();
  // The handler keeps a Ref instead of this, so a click that comes after the panel is destroyed
  // does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnEnter.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::BattleOnResult, CallBackFunctionWithObject::Make(this, &P::BattleOnResult));
  bus.AddListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
}

void ShenHuaShiLianEnterPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::OnDestroy, this);
  // Make is given the same object and method as in Start, which is how the bus can find the
  // entries to take off. The flag skips this when Start never ran.
  if (listening_) {
    EventCenter& bus = EventCenter::instance();
    bus.RemoveListener(GameEventTypeDefine::BattleOnResult, CallBackFunctionWithObject::Make(this, &P::BattleOnResult));
    bus.RemoveListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &P::ShowView));
    listening_ = false;
  }
  BasePanel::OnDestroy();
}

// Call it once the panel object exists. The type, record and row have to be set before ShowView,
// which reads all three.
void ShenHuaShiLianEnterPanel::Create(int32_t t) {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::Create, this, t);
  type = t;
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  shenHuaShiLianVo = model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenHuaShiLianVo>();
  const StaticDataPool* tables = StaticDataPool::instance;
  const auto rows = tables && tables->staticShenHuaBossPool ? tables->staticShenHuaBossPool->GetStaticDataVo(type)
                                                            : std::vector<const StaticShenHuaBossVo*>{};
  // The first row for the type is used and the panel does not own it. With no row the panel still
  // opens, without pictures or rewards and with an attempt limit of 0.
  staticShenHuaBossVo = rows.empty() ? nullptr : rows.front();
  if (!staticShenHuaBossVo)
    Engine::Debug::LogError("ShenHuaShiLianEnterPanel: no boss row for type " + std::to_string(type));
  ShowView({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideContinue, Payload::Of(kGuideStep));
}

void ShenHuaShiLianEnterPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::ShowView, this, unused);
  if (ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel)) shenHuaShiLianVo = model->GetShenGeShiLianVo(type);
  // Each refresh would load the same pictures again: once per boss is enough.
  if (staticShenHuaBossVo && loadedIcon_ != staticShenHuaBossVo->icon) {
    // Noted before the loads end, so a refresh in the meantime does not start them a second time.
    loadedIcon_ = staticShenHuaBossVo->icon;
    LoadTexture(this, imgIcon, kIconFolder + staticShenHuaBossVo->icon);
    // The name picture is the icon's path with "a" added: icon "x" gives "PicRes/ShenHuaShiLian/x"
    // and "PicRes/ShenHuaShiLian/xa".
    LoadTexture(this, imgName, kIconFolder + staticShenHuaBossVo->icon + "a");
  }
  std::vector<IDropItem*> cells;
  // A destroyed cell goes in as null rather than being left out, so the others keep their places.
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  // The boss row's rewards as they are: no exhibit bonus here.
  DropVo::InitDropItemList(staticShenHuaBossVo ? staticShenHuaBossVo->reward : std::vector<DropVo>{}, cells);
  if (Ui::Label* label = txtChallengeTime.Get())
    label->text = ShenHuaShiLianText::AttemptsText(shenHuaShiLianVo ? shenHuaShiLianVo->time : 0,
                                                   staticShenHuaBossVo ? staticShenHuaBossVo->challengeTime : 0);
  // A missing record counts as closed. This stays last, after the widgets have been filled.
  if (!shenHuaShiLianVo || !shenHuaShiLianVo->open) ClosePanel(this);
}

void ShenHuaShiLianEnterPanel::BattleOnResult(const Payload& list) {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::BattleOnResult, this, list);
  ShenHuaShiLianReport::OnBattleResult(list);
}

void ShenHuaShiLianEnterPanel::BtnClick(Engine::GameObject* button) {
  // The null test matters: an unset btnEnter also gives null, and a null button would then match
  // it.
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterPanel::BtnClick, this, button);
  // The best damage is kept as the list cell does, so the count-up starts from it.
  if (button && button == btnEnter.Get()) ShenHuaShiLianReport::StartFight(type, true);
}

}  // namespace Veyrun
