/*
 * Draws one exhibit's detail and turns its growth buttons into requests. Create finds the
 * exhibit's table row, then ShowView rebuilds the screen from that row and the star row of the
 * current level. The buttons change no level here: they check the cost, send, and leave the redraw
 * to the exhibit response, which runs ShowView again. A break-through also locks itself through
 * busy_ and playingAnim until a redraw, a notice or the Busy callback frees it.
 */
#include "features/collections/exhibits/ChenLiePinPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/exhibits/DailyRewardPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {
namespace {

using P = ChenLiePinPanel;

// The exhibit response is listed twice because it both redraws the detail and may bring a daily
// reward. Start and OnDestroy pass this same table, so whatever is subscribed is also given back.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_CHENLIEPIN, &P::ShowView},
    {Opcodes::RESPONSE_CHENLIEPIN, &P::CheckDailyReward},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
};

constexpr int32_t kSoundChannel = 1;
constexpr int32_t kCostLayer = 1;

Prefab::Node ButtonNode(const char* name, float x, float y, const char* text, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(200, 70))
                       .Add(BoxCollider({200, 70, 0}))
                       .Add(Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label(text).Size(180, 40))}));
}

void Send(int32_t id, bool max) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ChenLiePin: no entry object; the star-up request is not sent");
    return;
  }
  ChenLiePinShengXingPacket packet;
  packet.id = id;
  packet.max = max;
  main->Send(packet);
}

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

}  // namespace

Prefab::Node ChenLiePinPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinPanel::Describe);
  using namespace Prefab;
  std::vector<Node> costs, lines;
  for (int i = 0; i < kCostCells; ++i)
    costs.push_back(std::move(Node("cost" + std::to_string(i))
                                  .At(-160.0f + 160.0f * static_cast<float>(i), 0)
                                  .BindAt("cell", &P::needResources)
                                  .Children({CommonNeedResourceCell::Describe("cell")})));
  for (int i = 0; i < kAttLines; ++i)
    lines.push_back(std::move(Node("att" + std::to_string(i))
                                  .At(0, -40.0f * static_cast<float>(i))
                                  .BindAt("CommonShuXingDeltaComponent", &P::deltaAttBars)
                                  .Children({CommonShuXingDeltaComponent::Describe()})));
  // btnTiSheng, btnShengXing and objYuanMan share the spot (0, -420), so ShowView has to leave at
  // most one of them visible; the red dot lies over the upper right corner of that spot.
  return std::move(
      Node("ChenLiePinPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "ChenLiePinPanel";
            panel.intPanelId = PANEL_ID::ChenLiePinPanel;
          }))
          .Children({
              Node("BtnClose")
                  .At(320, 600)
                  .Add(Sprite().Size(60, 60))
                  .Add(BoxCollider({60, 60, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("imgColor").At(0, 300).Add(Texture().Size(720, 600), &P::imgColor),
              Node("imgIcon").At(0, 300).Add(Texture().Size(300, 300).Depth(2), &P::imgIcon),
              Node("txtName").At(0, 560).Add(Label().Size(300, 40), &P::txtName),
              Node("stars").At(0, 60).Children(
                  {Node("star").Repeat(kStars).Add(Sprite().Size(40, 40), &P::imgStar)}),
              Node("imgProgress").At(0, 10).Add(Sprite().Size(400, 20).Fill(0), &P::imgProgress),
              Node("txtProgress").At(0, 10).Add(Label().Size(100, 30), &P::txtProgress),
              Node("deltaAtts").At(0, -60).Children(std::move(lines)),
              Node("needResources").At(0, -330).Children(std::move(costs)),
              Node("suiPianResource")
                  .At(220, 560)
                  .Add(Widget().Size(200, 40), &CommonResourceCell::widget)
                  .Add(Script<CommonResourceCell>(
                           [](CommonResourceCell& cell) { cell.resourceType = ResourceType::DROP_COMMONITEM; }),
                       &P::suiPianResource)
                  .Children({
                      Node("Icon").At(-70, 0).Add(Texture().Size(40, 40), &CommonResourceCell::texIcon),
                      Node("Num").Add(Label().Size(100, 30), &CommonResourceCell::txtNum),
                      Node("Add").At(80, 0).Bind(&CommonResourceCell::objAdd),
                  }),
              ButtonNode("btnTiSheng", 0, -420, "提升", &P::btnTiSheng),
              ButtonNode("btnShengXing", 0, -420, "突破", &P::btnShengXing),
              Node("redPoint").At(90, -395).Add(Sprite().Size(24, 24).Depth(5)).Bind(&P::redPoint),
              Node("objYuanMan").At(0, -420).Add(Label("已圆满").Size(200, 40)).Bind(&P::objYuanMan),
              ButtonNode("btnYuLan", 260, 300, "预览", &P::btnYuLan),
          }));
}

void ChenLiePinPanel::Start() {
  VEYRUN_HOTFIX(&ChenLiePinPanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a Ref and look the panel up on each press, so a handler that outlives
  // the panel does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnTiSheng.Get(), btnShengXing.Get(), btnYuLan.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Keeps a repeated Start from subscribing twice, which would run each handler twice per event.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
}

void ChenLiePinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  BasePanel::OnDestroy();
}

// May be called again with another exhibit: each call replaces both held rows. A null vo is logged
// as exhibit 0, and ShowView then returns before it draws anything.
void ChenLiePinPanel::Create(std::shared_ptr<ChenLiePinVo> vo) {
  VEYRUN_HOTFIX(&ChenLiePinPanel::Create, this, vo);
  chenLiePinVo = std::move(vo);
  staticChenLiePinVo = chenLiePinVo ? chenLiePinVo->HoldStaticChenLiePinVo() : nullptr;
  if (!staticChenLiePinVo)
    Engine::Debug::LogError("ChenLiePinPanel: exhibit " + std::to_string(chenLiePinVo ? chenLiePinVo->id : 0) +
                            " has no row in Config/ChenLiePin; the detail stays empty");
  // The id has to be set before Init, since Describe gives the cell only a resource type.
  if (CommonResourceCell* cell = suiPianResource.Get(); cell && staticChenLiePinVo) {
    cell->resourceId = staticChenLiePinVo->suipianId;
    cell->Init();
  }
  ShowView();
}

void ChenLiePinPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinPanel::ShowView, this, unused);
  // The lock is lifted before any early return, so a response frees the break-through button even
  // when there is no row to draw.
  busy_.Release();
  playingAnim = false;
  if (!staticChenLiePinVo) return;
  const StaticChenLiePinVo& row = *staticChenLiePinVo;
  const int32_t level = chenLiePinVo ? chenLiePinVo->starLevel : 0;
  // Looked up on each redraw because the level may have changed since the last one; a missing vo
  // counts as level 0.
  chenliepinStarVo = ExhibitParts::StarRow(row.id, level);

  pictures_.NewShow();
  pictures_.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePin(row.icon), {imgIcon});
  if (row.color < 1 || row.color > 4) ExhibitParts::LogBadColor("ChenLiePinPanel", row.id, row.color);
  pictures_.LoadTexture(ExhibitParts::DetailBackdrop(row.color), imgColor);
  if (Ui::Label* name = txtName.Get()) {
    name->text = row.name;
    name->gradientTop = AITool::GetItemRareColorTop(row.color);
  }
  // Cells and red dot start hidden and come back only where needed: a cost of two entries leaves
  // the third cell hidden, and a finished exhibit shows none.
  for (const auto& cell : needResources)
    if (CommonNeedResourceCell* c = cell.Get()) c->gameObject()->SetActive(false);
  ShowObject(redPoint, false);

  if (!chenliepinStarVo) {
    // Nothing to measure or pay against: the picture and name alone.
    if (!loggedNoRow_)
      Engine::Debug::LogError("ChenLiePinPanel: exhibit " + std::to_string(row.id) + " has no star row for level " +
                              std::to_string(level) + " in Config/ChenLiePinStar; costs and buttons are hidden");
    loggedNoRow_ = true;
    ShowObject(btnTiSheng, false);
    ShowObject(btnShengXing, false);
    ShowObject(objYuanMan, false);
    for (const auto& line : deltaAttBars)
      if (CommonShuXingDeltaComponent* l = line.Get()) l->gameObject()->SetActive(false);
    return;
  }
  const StaticChenLiePinStarVo& now = *chenliepinStarVo;
  const std::vector<const StaticChenLiePinStarVo*> rows = ExhibitParts::StarRows(row.id);
  // Filters without reordering, so back() below is the star's last step as long as StarRows lists
  // the steps in rising order.
  const auto ofStar = [&rows](int32_t lLevel) {
    std::vector<const StaticChenLiePinStarVo*> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [lLevel](const StaticChenLiePinStarVo* r) { return r->lLevel == lLevel; });
    return out;
  };
  std::vector<const StaticChenLiePinStarVo*> big = ofStar(now.lLevel);
  // A star with a single row has no steps to climb and marks the end of growth. The previous
  // star's rows then take its place as the measure for the progress bar.
  if (big.size() == 1) {
    big = ofStar(now.lLevel - 1);
    ShowObject(btnShengXing, false);
    ShowObject(btnTiSheng, false);
    ShowObject(objYuanMan, true);
  } else {
    if (now.needResources.size() > needResources.size())
      Engine::Debug::LogWarning("ChenLiePinPanel: exhibit " + std::to_string(row.id) + " level " +
                                std::to_string(level) + " costs " + std::to_string(now.needResources.size()) +
                                " entries; the first " + std::to_string(needResources.size()) + " are shown");
    for (size_t i = 0; i < now.needResources.size() && i < needResources.size(); ++i)
      if (CommonNeedResourceCell* c = needResources[i].Get()) {
        c->gameObject()->SetActive(true);
        c->Create(now.needResources[i]);
      }
    // One answer drives the grey look of both buttons and the red dot. BtnClick checks again,
    // because resources may have changed since this redraw.
    const bool enough = ResourceType::GetResourceEnough(now.needResources, false, kCostLayer);
    AITool::SetImgGrey(btnTiSheng.Get(), !enough);
    AITool::SetImgGrey(btnShengXing.Get(), !enough);
    ShowObject(redPoint, enough);
    // From the star's last step the next move leads into a new star, so break-through replaces
    // star-up. With steps 0 to 10, steps 0 to 9 show btnTiSheng and step 10 shows btnShengXing.
    const bool last = !big.empty() && now.sLevel == big.back()->sLevel;
    ShowObject(btnShengXing, last);
    ShowObject(btnTiSheng, !last);
    ShowObject(objYuanMan, false);
  }
  // The star shown has one row fewer steps than rows; a star of one row (or none) reads full.
  const int divisor = static_cast<int>(big.size()) - 1;
  // With 11 rows the divisor is 10, so sLevel 3 fills 0.3. The test on the divisor also prevents a
  // division by zero, and the clamp holds a step beyond the rows at 1.
  float fill = divisor > 0 ? static_cast<float>(now.sLevel) / static_cast<float>(divisor) : 1.0f;
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (Ui::Sprite* bar = imgProgress.Get()) {
    bar->fillAmount = fill;
    // Read back so that the percentage matches what the bar holds. The cast below cuts off the
    // fraction: two steps of three read 66%.
    fill = bar->fillAmount;
  }
  ExhibitParts::SetText(txtProgress, std::to_string(static_cast<int>(fill * 100)) + "%");
  ExhibitParts::ShowStars(imgStar, now.lLevel);
  ShowAtt();
}

// Pairs each attribute of the current row with its growth towards the row one level up. Without a
// next row the current attributes are compared with themselves, and the line learns of it through
// the next == nullptr argument.
void ChenLiePinPanel::ShowAtt() {
  VEYRUN_HOTFIX(&ChenLiePinPanel::ShowAtt, this);
  if (!chenliepinStarVo) return;
  const std::vector<AttributeVo>& now = chenliepinStarVo->atts;
  const StaticChenLiePinStarVo* next = ExhibitParts::StarRow(chenliepinStarVo->id, chenliepinStarVo->level + 1);
  const std::vector<AttributeVo> delta = HeroShuXingTool::GetDeltaAtts(now, next ? next->atts : now);
  for (size_t i = 0; i < deltaAttBars.size(); ++i) {
    CommonShuXingDeltaComponent* line = deltaAttBars[i].Get();
    if (!line) continue;
    line->gameObject()->SetActive(i < now.size());
    if (i >= now.size()) continue;
    const int32_t code = now[i].attLogic;
    // Matched by code, not by position, so the delta list may differ in order or length; an
    // attribute without a delta gets 0 under its own code.
    auto found = std::find_if(delta.begin(), delta.end(), [code](const AttributeVo& d) { return d.attLogic == code; });
    line->Create(now, found != delta.end() ? *found : AttributeVo(code, 0), next == nullptr, line->replaceString);
  }
}

// Opens the reward screen when something waits there. IsOpen covers a screen that is already up
// and dailyOpening_ the time while it still loads, so two quick responses do not open it twice.
void ChenLiePinPanel::CheckDailyReward(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinPanel::CheckDailyReward, this, unused);
  const ChenLiePinModel* model = ExhibitParts::Model();
  if (!model) return;
  if (DailyRewardPanel::Waiting(*model) <= 0 || ExhibitParts::IsOpen(PANEL_ID::DailyRewardPanel) || dailyOpening_) return;
  dailyOpening_ = true;
  Engine::Ref<P> self(this);
  ExhibitParts::Open(PANEL_ID::DailyRewardPanel, [self](Engine::GameObject&) {
    if (P* panel = self.Get()) panel->dailyOpening_ = false;
  });
}

// Busy decides whether the notice ends the break-through; playingAnim only copies its answer.
void ChenLiePinPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinPanel::OnNotice, this, unused);
  busy_.OnNotice();
  playingAnim = busy_.busy();
}

// The preview needs only the exhibit's row, so it is handled before the star row is required; both
// growth buttons need the star row for its cost.
void ChenLiePinPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinPanel::BtnClick, this, clicked);
  if (!clicked || !staticChenLiePinVo) return;
  if (clicked == btnYuLan.Get()) {
    const int32_t id = staticChenLiePinVo->id;
    ExhibitParts::Open(PANEL_ID::ChenLiePinYuLanPanel, [id](Engine::GameObject& panel) {
      auto* preview = panel.GetComponentInChildren<IExhibitPreviewTarget>(true);
      if (!preview) {
        Engine::Debug::LogError("ChenLiePinPanel: screen 2024 is no exhibit preview; exhibit " + std::to_string(id) +
                                " is not shown");
        return;
      }
      // Looked up again: the tables may have been reloaded while the screen loaded.
      const StaticDataPool* t = StaticDataPool::instance;
      preview->Create(t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(id) : nullptr);
    });
    return;
  }
  if (!chenliepinStarVo) return;
  if (clicked == btnTiSheng.Get()) {
    if (!ResourceType::GetResourceEnough(chenliepinStarVo->needResources, true, kCostLayer)) return;
    ChenLiePinTaoZhuangPanel::showAtts = true;
    PlaySound("UI/19-jssj");
    Send(staticChenLiePinVo->id, false);
  } else if (clicked == btnShengXing.Get()) {
    // A second press while a break-through is under way is ignored; star-up neither sets nor tests
    // this flag.
    if (playingAnim) return;
    if (ResourceType::GetResourceEnough(chenliepinStarVo->needResources, true, kCostLayer)) TuPo();
  }
}

// Expects the caller to have checked the cost. The lock is set before the request goes out, so
// nothing that answers the request can run ahead of it; ShowView, OnNotice or the callback given
// to Busy clears it.
void ChenLiePinPanel::TuPo() {
  VEYRUN_HOTFIX(&ChenLiePinPanel::TuPo, this);
  if (!staticChenLiePinVo) return;
  playingAnim = true;
  Engine::Ref<P> self(this);
  busy_.Start(gameObject(), [self] {
    if (P* panel = self.Get()) panel->playingAnim = false;
  });
  Send(staticChenLiePinVo->id, false);
  PlaySound("UI/20-jstp");
  ChenLiePinTaoZhuangPanel::showAtts = true;
}

}  // namespace Veyrun
