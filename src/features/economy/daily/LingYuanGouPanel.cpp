#include "features/economy/daily/LingYuanGouPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/IResourceHoldings.h"
#include "exploration/ui/LingYuanGouTanSuoButton.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/tasks/TanSuoSmallTaskBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/DaTieModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using P = LingYuanGouPanel;
using Engine::Debug;

constexpr Engine::Color kClaimable{1, 1, 1, 1};
constexpr Engine::Color kWaiting{0, 0, 0, 1};

int64_t ServerNow() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

bool SendOffer(int32_t oprate, int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("LingYuanGouPanel: no entry object; operation " + std::to_string(oprate) + " of offer " +
                    std::to_string(id) + " is not sent");
    return false;
  }
  ShouChongPacket packet;
  packet.oprate = oprate;
  packet.id = id;
  main->Send(packet);
  return true;
}

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(field));
}

}  // namespace

std::string LingYuanGouPanel::GetTimeDesc(int32_t sec) {
  VEYRUN_HOTFIX(&LingYuanGouPanel::GetTimeDesc, sec);
  if (sec < 60) return std::to_string(sec) + "秒";
  if (sec < 3600) return std::to_string(sec / 60) + "分钟";
  return std::to_string(sec / 3600) + "小时";
}

Prefab::Node LingYuanGouPanel::Describe() {
  VEYRUN_HOTFIX(&LingYuanGouPanel::Describe);
  using namespace Prefab;
  Node items = std::move(Node("widgetItem").At(120, 40).Add(Widget().Size(460, 130), &P::widgetItem));
  std::vector<Node> contents;
  for (int32_t i = 0; i < kContentCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    items.BindAt(name, &P::dropItems);
    contents.push_back(DropItem::Describe(name));
  }
  items.Children(std::move(contents));
  Node refund = DropItem::Describe("itemZuanShi");
  refund.At(-260, 40);
  return Node("LingYuanGouPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "LingYuanGouPanel";
        panel.intPanelId = PANEL_ID::LingYuanGouPanel;
      }))
      .BindAt("itemZuanShi", &P::itemZuanShi)
      .Children({
          Node("BtnClose")
              .At(400, 260)
              .Add(Sprite().Size(70, 70))
              .Add(BoxCollider({70, 70, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(860, 600)),
          std::move(refund),
          Node("txtTime").At(-260, -50).Add(Label().Size(260, 30), &P::txtTime),
          std::move(items),
          Node("groupBuy")
              .At(0, -200)
              .Bind(&P::groupBuy)
              .Children({
                  Node("needResource")
                      .At(0, 60)
                      .Add(Widget().Size(200, 40), &CommonNeedResource::widget)
                      .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
                  ButtonNode("btnBuy", 0, 0, &P::btnBuy),
              }),
          Node("groupLingQu")
              .At(0, -200)
              .Bind(&P::groupLingQu)
              .Children({
                  ButtonNode("btnLingQu", 0, 0, &P::btnLingQu),
                  Node("imgKeLingQu").At(0, 0).Add(Sprite().Size(180, 44).Depth(2), &P::imgKeLingQu),
                  Node("txtCountDown").At(0, 60).Add(Label().Size(260, 30), &P::txtCountDown),
              }),
      });
}

void LingYuanGouPanel::Start() {
  VEYRUN_HOTFIX(&LingYuanGouPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnBuy.Get(), btnLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  ShowView();
  Listen(true);
}

void LingYuanGouPanel::OnDestroy() {
  VEYRUN_HOTFIX(&LingYuanGouPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  CheckOldAccoundGuide();
}

void LingYuanGouPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&LingYuanGouPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

std::shared_ptr<const StaticLingYuanGouVo> LingYuanGouPanel::GetNowVo() const {
  VEYRUN_HOTFIX(&LingYuanGouPanel::GetNowVo, this);
  return LingYuanGouTanSuoButton::FindNowVo();
}

void LingYuanGouPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&LingYuanGouPanel::ShowView, this, unused);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (buyingId_ != 0 && pay && Contains(pay->zeroBuyIds, buyingId_)) {
    buyingId_ = 0;
    Tip("购买成功");
  }
  staticLingYuanGouVo = GetNowVo();
  if (!staticLingYuanGouVo) {
    ClosePanel(this);
    return;
  }
  const StaticLingYuanGouVo& vo = *staticLingYuanGouVo;
  const std::optional<int64_t> refund = LingYuanGouTanSuoButton::RefundTime(vo);
  if (refund) targetTime = *refund;
  ShowObject(groupBuy, !refund);
  ShowObject(groupLingQu, refund.has_value());
  const std::vector<DropVo> contents(vo.reward.size() > 1 ? vo.reward.begin() + 1 : vo.reward.end(), vo.reward.end());
  std::vector<IDropItem*> cells;
  for (const Engine::Ref<DropItem>& cell : dropItems) cells.push_back(cell.Get());
  UITool::SetWidgetCenter(widgetItem.Get(), DropVo::InitDropItemList(contents, cells), true, 0);
  if (Ui::Label* label = txtTime.Get()) label->text = "购买" + GetTimeDesc(vo.sec) + "后返还";
  if (DropItem* cell = itemZuanShi.Get()) cell->Create(vo.reward.empty() ? nullptr : &vo.reward.front());
  if (CommonNeedResource* cost = needResource.Get())
    cost->Create({DropVo(ResourceType::DROP_ZUANSHI, 0, vo.price)}, true);
  if (refund) Update();
}

void LingYuanGouPanel::Update() {
  VEYRUN_HOTFIX(&LingYuanGouPanel::Update, this);
  Engine::GameObject* group = groupLingQu.Get();
  if (!group || !group->activeSelf()) return;
  const bool claimable = targetTime < ServerNow();
  if (Ui::Label* label = txtCountDown.Get())
    label->text = claimable ? "可领取" : AITool::GetCountDownString5(targetTime) + "后可领取";
  if (Ui::Sprite* mark = imgKeLingQu.Get()) mark->color = claimable ? kClaimable : kWaiting;
}

void LingYuanGouPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&LingYuanGouPanel::BtnClick, this, btn);
  if (!btn || !staticLingYuanGouVo) return;
  const StaticLingYuanGouVo& vo = *staticLingYuanGouVo;
  if (btn == btnBuy.Get()) {
    if (HoldingsSeam::Get().GetResByType(ResourceType::DROP_ZUANSHI) < vo.price) {
      Tip("钻石不足");
      return;
    }
    if (SendOffer(ShouChongPacket::ZERO_BUY, vo.id)) buyingId_ = vo.id;
    return;
  }
  if (btn != btnLingQu.Get()) return;
  if (!(targetTime < ServerNow())) {
    Tip("领取时间未到");
    return;
  }
  SendOffer(ShouChongPacket::ZERO_BUY_LINGQU, vo.id);
}

void LingYuanGouPanel::CheckOldAccoundGuide() {
  VEYRUN_HOTFIX(&LingYuanGouPanel::CheckOldAccoundGuide, this);
  const TanSuoModel* exploration = ModelOf(&ModelSet::tanSuoModel);
  const DaTieModel* smithing = ModelOf(&ModelSet::daTieModel);
  if (!exploration || !smithing || !Contains(exploration->finishedTaskIds, kGuideFinishedTask) ||
      smithing->gameTime != 1)
    return;
  UIManager* ui = UIManager::Instance();
  TanSuoPanel2* screen = ui ? ui->GetPanelComponentById<TanSuoPanel2>(PANEL_ID::TanSuoPanel2) : nullptr;
  TanSuoSmallTaskComponent* tasks = screen ? screen->tanSuoSmallTaskComponent.Get() : nullptr;
  const EndlessScrollView* list = tasks ? tasks->taskScrollView.Get() : nullptr;
  if (!list) return;
  for (const Engine::Ref<EndlessScrollBar>& bar : list->bars) {
    auto* row = dynamic_cast<TanSuoSmallTaskBar*>(bar.Get());
    if (row && row->tanSuoTaskVo && row->tanSuoTaskVo->id == kGuideRowTask && row->gameObject()->activeSelf()) {
      row->BtnClick(row->gameObject());
      return;
    }
  }
}

}  // namespace Veyrun
