/*
 * Implements the shared purchase body as a template on the concrete screen, plus the limit and
 * held count of the two screens that use it. Start fixes totalMaxTime, and from then on a change
 * of count passes through the input field: a button writes the field, OnInputChange settles the
 * text into buyNum, and ShowView recomputes both prices and the recharge bar to point at. The
 * purchase buttons compare the last computed price with the player's balance, and Buy sends the
 * count and closes the screen without waiting for an answer.
 */
#include "features/pve/boss_raid/ShouLingZhanBuyPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/CrystalBuyParts.h"
#include "features/pve/boss_raid/ShouLingZhanZhanDouBuyPanel.h"
#include "features/pve/boss_raid/ShouLingZhanZhaoHuanBuyPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Seconds between the shortage tip and the pointer at a recharge bar.
constexpr float kGuideDelay = 0.1f;

template <class P>
Prefab::Node Price(const char* name, Engine::Ref<CommonNeedResource> P::*field, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Widget().Size(200, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells(), field));
}

// Builds one tree for both screens; the name, panel id and count label come from Self, so a
// difference in layout needs a new member there.
template <class Self>
Prefab::Node Layout() {
  using namespace Prefab;
  using P = ShouLingZhanBuyPanel<Self>;
  return Node(Self::kName)
      .Add(Panel(0))
      .Add(Script<Self>([](Self& panel) {
        panel.panelIdString = Self::kName;
        panel.intPanelId = Self::kPanelId;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(960, 640)),
          Node(Self::kCountName).At(300, 270).Add(Label().Size(160, 30).FontSize(22), Self::CountField()),
          Node("txtDesc").At(0, 200).Add(Label().Size(800, 110).FontSize(26), &P::txtDesc),
          CrystalBuyParts::StepButton<P>("btnMin", &P::btnMin, -240, 100),
          CrystalBuyParts::StepButton<P>("btnMinus", &P::btnMinus, -140, 100),
          Node("inputNum").At(0, 100).Add(Sprite().Size(140, 60)).Add(Input("1", 10), &P::inputNum),
          CrystalBuyParts::StepButton<P>("btnAdd", &P::btnAdd, 140, 100),
          CrystalBuyParts::StepButton<P>("btnMax", &P::btnMax, 240, 100),
          Node("groupJieJing").Children({CrystalBuyParts::RechargeBars(&P::barList, P::kRechargeRows, -60)}),
          Price<P>("needZuanShi", &P::needZuanShi, -200, -200),
          Price<P>("needJieJing", &P::needJieJing, 200, -200),
          Node("btnBuyZuanShi")
              .At(-200, -260)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnBuyZuanShi),
          Node("btnBuyJieJing")
              .At(200, -260)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnBuyJieJing),
      });
}

}  // namespace

template <class Self>
Prefab::Node ShouLingZhanBuyPanel<Self>::Describe() {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::Describe);
  return Layout<Self>();
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::Start() {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ShouLingZhanBuyPanel> self(this);
  for (const Engine::Ref<Engine::GameObject>& button : {btnMin, btnMinus, btnAdd, btnMax, btnBuyZuanShi, btnBuyJieJing})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (ShouLingZhanBuyPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (Ui::Input* input = inputNum.Get())
    input->onChange.push_back([self](const std::string& text) {
      if (ShouLingZhanBuyPanel* panel = self.Get()) panel->OnInputChange(text);
    });
  ShowStatic();
  ShowView();
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::OnDestroy() {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::ShowStatic() {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::ShowStatic, this);
  // A held count above the limit gives a negative most, for example 10 - 12 = -2, which becomes 0;
  // Buy then refuses every count. Start takes the value once and it is not refreshed while the
  // screen is open.
  totalMaxTime = std::max(0, Self::MostOf(Self::Held()));
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::ShowView, this, unused);
  // Widened before multiplying: a price of 2,000,000 times 2,000 is 4,000,000,000, which no longer
  // fits in a signed 32-bit number.
  finalPriceJieJing = static_cast<int64_t>(jiejingPrice) * buyNum;
  finalPriceZuanShi = static_cast<int64_t>(zuanshiPrice) * buyNum;
  // The amount is the third field of the drop text, so a price of 150 becomes "3|0|150".
  if (CommonNeedResource* need = needZuanShi.Get())
    need->Create(DropVo::GetList("3|0|" + std::to_string(finalPriceZuanShi)), true);
  if (CommonNeedResource* need = needJieJing.Get())
    need->Create(DropVo::GetList("99|0|" + std::to_string(finalPriceJieJing)), true);
  if (Ui::Label* desc = txtDesc.Get())
    desc->text = "[B5956D]是否消耗\n[F1971E]" + std::to_string(finalPriceZuanShi) + "钻石[-]或者[F1971E]" +
                 std::to_string(finalPriceJieJing) + "位面结晶[-]\n购买[1EF11E]" + std::to_string(buyNum) +
                 Self::kDescTail;
  // The count label is a member of the concrete screen, reached through the member pointer that
  // CountField returns. Held is read again here, unlike totalMaxTime.
  if (Ui::Label* count = (static_cast<Self&>(*this).*Self::CountField()).Get())
    count->text = "[00B51E]" + std::to_string(Self::Held()) + Self::kCountTail;

  // Without recharge 6 nothing is pointed at.
  const CrystalBuyParts::Offer offer =
      CrystalBuyParts::PickRecharge(Self::kName, finalPriceJieJing, CrystalBuyParts::Crystals(), barList, false);
  // Kept in step with the price just shown, because ShowGuide points at this bar later without
  // choosing again.
  nowStaticChongZhiJieJingVo = offer.row;
  nowChongZhiCellTrans = offer.bar;
}

// Turns typed text into a valid count. A non-zero rewrite means the field needs other text:
// WriteField puts it in, and the call that follows carries the corrected value, which has to
// settle with rewrite 0 for the chain to end.
template <class Self>
void ShouLingZhanBuyPanel<Self>::OnInputChange(const std::string& text) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::OnInputChange, this, text);
  const CrystalBuyParts::Typed typed = CrystalBuyParts::Settle(text, totalMaxTime);
  if (typed.rewrite != 0) {
    WriteField(typed.rewrite);
    return;
  }
  buyNum = typed.count;
  ShowView();
}

// Puts a number in the field and makes sure OnInputChange runs for it either way, so callers may
// rely on buyNum and the prices being up to date afterwards.
template <class Self>
void ShouLingZhanBuyPanel<Self>::WriteField(int64_t value) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::WriteField, this, value);
  // Writing the text the field holds raises no change; the count is settled all the same.
  if (!CrystalBuyParts::Write(inputNum.Get(), value)) OnInputChange(std::to_string(value));
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::BtnClick, this, button);
  if (!button) return;
  if (button == btnBuyZuanShi.Get()) {
    // finalPriceZuanShi is the value from the last ShowView, the same one the player sees.
    if (CrystalBuyParts::Diamonds() < finalPriceZuanShi) {
      CrystalBuyParts::Tip("钻石不足");
      return;
    }
    Buy(Self::kOperateZuanShi);
  } else if (button == btnBuyJieJing.Get()) {
    if (CrystalBuyParts::Crystals() < finalPriceJieJing) {
      CrystalBuyParts::Tip("位面结晶不足");
      // Tied to the game object so that destroying the screen within the delay removes the pending
      // pointer with it.
      if (TimeLine* timeLine = TimeLine::GetInstance())
        timeLine->AddTimeEvent(TimeLineCall::Make(this, &ShouLingZhanBuyPanel::ShowGuide), kGuideDelay, {},
                               gameObject());
      return;
    }
    Buy(Self::kOperateJieJing);
  } else if (button == btnMin.Get()) {
    buyNum = 1;
    WriteField(buyNum);
    ShowView();
  } else if (button == btnMax.Get()) {
    // buyNum is not set here: OnInputChange takes it from the settled text.
    WriteField(totalMaxTime);
    ShowView();
  } else if (button == btnAdd.Get()) {
    // Stops at the most: with a most of 10, 9 gives 10 and 10 stays 10. The outer max keeps the
    // count at 1 when the most is 0, and Buy turns that purchase away.
    buyNum = std::max(1, std::min(buyNum + 1, totalMaxTime));
    WriteField(buyNum);
  } else if (button == btnMinus.Get()) {
    buyNum = std::max(buyNum - 1, 1);
    WriteField(buyNum);
    ShowView();
  }
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::Buy(int32_t operate) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::Buy, this, operate);
  // The count is settled within [1, most] before it leaves.
  if (totalMaxTime < 1 || buyNum < 1 || buyNum > totalMaxTime) {
    Debug::LogError(std::string(Self::kName) + ": count " + std::to_string(buyNum) + " is outside 1.." +
                    std::to_string(totalMaxTime) + "; nothing is bought");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError(std::string(Self::kName) + ": no entry object; the purchase is not sent");
    return;
  }
  ShouLingZhanPacket packet;
  packet.operate = operate;
  packet.num = buyNum;
  main->Send(packet);
  ClosePanel(this);
}

template <class Self>
void ShouLingZhanBuyPanel<Self>::ShowGuide(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &ShouLingZhanBuyPanel::ShowGuide, this, unused);
  // A bar is held only with its offer.
  CrystalBuyParts::ShowGuide(Self::kName, nowChongZhiCellTrans.Get());
}

// The limit is the same however many attacks are held.
int32_t ShouLingZhanZhanDouBuyPanel::MostOf(int32_t held) {
  VEYRUN_HOTFIX(&ShouLingZhanZhanDouBuyPanel::MostOf, held);
  return kMost;
}

// Without a raid model the held count is 0, as in the other screen's Held.
int32_t ShouLingZhanZhanDouBuyPanel::Held() {
  VEYRUN_HOTFIX(&ShouLingZhanZhanDouBuyPanel::Held);
  const ShouLingZhanModel* model = ModelOf(&ModelSet::shouLingZhanModel);
  return model ? model->challengeNum : 0;
}

// The most shrinks with what is held: a limit of 10 with 4 held leaves 6. The subtraction
// saturates, so an extreme held value cannot wrap round to a large limit.
int32_t ShouLingZhanZhaoHuanBuyPanel::MostOf(int32_t held) {
  VEYRUN_HOTFIX(&ShouLingZhanZhaoHuanBuyPanel::MostOf, held);
  return IntMath::SaturatingSub(kMost, held);
}

int32_t ShouLingZhanZhaoHuanBuyPanel::Held() {
  VEYRUN_HOTFIX(&ShouLingZhanZhaoHuanBuyPanel::Held);
  const ShouLingZhanModel* model = ModelOf(&ModelSet::shouLingZhanModel);
  return model ? model->zhaohuanNum : 0;
}

// The template's bodies live in this source file, so each screen needs its explicit instantiation
// here; a further screen without one would fail to link.
template class ShouLingZhanBuyPanel<ShouLingZhanZhanDouBuyPanel>;
template class ShouLingZhanBuyPanel<ShouLingZhanZhaoHuanBuyPanel>;

}  // namespace Veyrun
