/*
 * Builds and fills the card of one group member, together with the hero rows listed in it. Create
 * sends a request for the member's full record; the answer reaches ShowView through the event
 * centre, and ShowView reads the record from the ShenYuan model rather than from the event. It
 * redraws the portrait, title badge, name line, rank badge and figures, then rebuilds the scroll
 * list with one payload per hero, which the row's own Create unpacks. Start must have registered
 * the listener for an answer to be drawn, and OnDestroy takes it off again.
 */
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/PveParts.h"
#include "features/pve/abyss/ShenYuanRankingComponent.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = ShenYuanPlayerInfoPanel;
using B = ShenYuanPlayerInfoHeroBar;

// An unbound label is skipped, so one missing node does not stop the rest of a redraw.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// A label of the name line, sized to its printed text as the line lays out widths.
void SetFitted(const Engine::Ref<Ui::Label>& label, std::string text) {
  Ui::Label* l = label.Get();
  if (!l) return;
  l->text = std::move(text);
  l->overflowMethod = Ui::Label::Overflow::ResizeFreely;
  // Measured after the new text is set; taken earlier, it would be the width of the previous text
  // and the name line would be spaced for that.
  l->width = l->printedWidth();
}

// Binds one label twice: to its own field, through which the text is set, and into fitList,
// through which the line is laid out. Describe lists the name before the server, and ShowView
// keeps the order of fitList.
Prefab::Node FittedLabel(const char* name, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).Add(Label().Size(200, 30).Depth(2), field, &P::fitList));
}

// Maps a hero's color grade to a frame sprite name. Grades 3 and 4 share one frame; a grade
// outside 1 to 4 takes the default branch.
const char* QualityFrame(int32_t color) {
  switch (color) {
    case 1: return "TY_kuang_lan";
    case 2: return "TY_kuang_zi";
    case 3:
    case 4: return "TY_kuang_cheng";
    default: return "";
  }
}

}  // namespace

Prefab::Node ShenYuanPlayerInfoHeroBar::Describe() {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoHeroBar::Describe);
  using namespace Prefab;
  // The level number sits on the rank badge at the same point (40, 25), one depth higher so that
  // it is drawn over it. The portrait lies over its frame in the same way, depth 3 against 2.
  return Node("ShenYuanPlayerInfoHeroBar")
      .Add(Widget().Size(600, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("imgColor").At(-240, 0).Add(Sprite().Size(100, 100).Depth(2), &B::imgColor),
          Node("imgIcon").At(-240, 0).Add(Texture().Size(90, 90).Depth(3), &B::imgIcon),
          Node("txtName").At(-80, 25).Add(Label().Size(180, 28).Depth(3), &B::txtName),
          Node("txtZhanLi").At(-80, -20).Add(Label().Size(180, 28).Depth(3), &B::txtZhanLi),
          Node("imgWeiJie").At(40, 25).Add(Sprite().Size(40, 40).Depth(3), &B::imgWeiJie),
          Node("txtWeiJieLevel").At(40, 25).Add(Label().Size(30, 28).Depth(4), &B::txtWeiJieLevel),
          Node("txtWeiJie").At(40, -30).Add(Label().Size(80, 28).Depth(3), &B::txtWeiJie),
          Node("txtStar").At(120, 0).Add(Label().Size(60, 28).Depth(3), &B::txtStar),
          Node("txtShenGe").At(220, 0).Add(Label().Size(60, 28).Depth(3), &B::txtShenGe),
      });
}

// Unpacks the hero that the panel's ShowView put in the payload. A payload of another type leaves
// heroVo null, and ShowView then returns without touching the row.
void ShenYuanPlayerInfoHeroBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoHeroBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* hero = data.As<std::shared_ptr<HeroVo>>();
  heroVo = hero ? *hero : nullptr;
  ShowView();
}

// Turns the ids and levels in the HeroVo into display values through the static tables. A missing
// row is handled per field: name, frame, portrait and rank badge stay as they were, the guardian
// level shows 0, and the star label is cleared.
void ShenYuanPlayerInfoHeroBar::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoHeroBar::ShowView, this);
  const HeroVo* h = heroVo.get();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!h || !tables) return;
  const StaticHeroVo* row = tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(h->templateId) : nullptr;
  if (row) {
    // An empty frame name keeps the sprite that is already set.
    if (const std::string frame = QualityFrame(row->color); !frame.empty())
      if (Ui::Sprite* s = imgColor.Get()) s->spriteName = frame;
    SetText(txtName, row->name);
  }
  ShenYuanRankingCell::LoadPortrait(assetHandles, h->templateId, imgIcon);
  // The hero's level is the key of the rank row, which splits it into the lLevel and sLevel that
  // ShowRank takes.
  if (const StaticHeroWeiJieVo* rank =
          tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(h->level) : nullptr)
    PveParts::ShowRank(rank->lLevel, rank->sLevel, imgWeiJie, txtWeiJieLevel, txtWeiJie);
  SetText(txtZhanLi, std::to_string(h->zhanli));
  const StaticHeroShouHuXingLevelVo* guardian =
      tables->staticHeroShouHuXingLevelPool ? tables->staticHeroShouHuXingLevelPool->GetStaticDataVo(h->shouhuxing) : nullptr;
  SetText(txtShenGe, std::to_string(guardian ? guardian->lLevel : 0));
  const StaticHeroShengXingVo* star =
      tables->staticHeroShengXingPool ? tables->staticHeroShengXingPool->GetStaticDataVo(h->xing) : nullptr;
  // A star grade without its row shows no grade rather than a wrong one.
  if (!star) Engine::Debug::LogWarning("ShenYuanPlayerInfoHeroBar: no Config/HeroStar row for star " + std::to_string(h->xing));
  SetText(txtStar, star ? std::to_string(star->lLevel) : "");
}

Prefab::Node ShenYuanPlayerInfoPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoPanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanPlayerInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        // intPanelId is the same id that the ranking cell and the ranking bar pass to
        // UIManager::CreateAsync to open this card.
        panel.panelIdString = "ShenYuanPlayerInfoPanel";
        panel.intPanelId = PANEL_ID::ShenYuanPlayerInfoPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 460).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(660, 1000)),
          Node("imgIcon").At(-230, 380).Add(Texture().Size(100, 100).Depth(2), &P::imgIcon),
          Node("tsChengHao").At(0, 420).Bind(&P::tsChengHao),
          Node("fitWidget")
              .At(40, 360)
              .Add(Widget().Size(440, 30), &P::fitWidget)
              .Children({FittedLabel("txtName", &P::txtName), FittedLabel("txtServer", &P::txtServer)}),
          Node("imgWeiJie").At(-120, 320).Add(Sprite().Size(40, 40).Depth(2), &P::imgWeiJie),
          Node("txtWeiJieLevel").At(-120, 320).Add(Label().Size(30, 28).Depth(3), &P::txtWeiJieLevel),
          Node("txtWeiJie").At(0, 320).Add(Label().Size(160, 30).Depth(2), &P::txtWeiJie),
          Node("txtRank").At(-200, 290).Add(Label().Size(120, 30).Depth(2), &P::txtRank),
          Node("txtClearNum").At(0, 290).Add(Label().Size(120, 30).Depth(2), &P::txtClearNum),
          Node("txtDamage").At(200, 290).Add(Label().Size(160, 30).Depth(2), &P::txtDamage),
          EndlessListNode("scrollView", 620, 640).At(0, -80),
      });
}

void ShenYuanPlayerInfoPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoPanel::Start, this);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
}

// listening_ is set only by Start, so a card destroyed before Start ran has nothing to remove. The
// removal names the same opcode, object and method as the registration.
void ShenYuanPlayerInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = false;
}

// Only sends the request; drawing waits for the answer. The member supplies just the role id,
// while the group id comes from the model, so without a model there is nothing valid to ask for.
void ShenYuanPlayerInfoPanel::Create(std::shared_ptr<ShenYuanMemberVo> member) {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoPanel::Create, this, member);
  GameMain* main = GameMain::instance.Get();
  const ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  if (!main || !member || !model) {
    Engine::Debug::LogError("ShenYuanPlayerInfoPanel: no member or no entry object; the card is not asked for");
    return;
  }
  ShenYuanPacket packet;
  packet.operate = ShenYuanPacket::Get_Member_Full;
  packet.roleId = member->roleId;
  packet.groupId = model->shenYuanGroup.groupId;
  main->Send(packet);
}

// The payload is ignored: the answer must already be stored in shenYuanMemberFullData when the
// event is raised.
void ShenYuanPlayerInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanPlayerInfoPanel::ShowView, this, unused);
  const ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  if (!model) return;
  const ShenYuanMemberFullData& d = model->shenYuanMemberFullData;
  ShenYuanRankingCell::LoadPortrait(assetHandles, d.templateId, imgIcon);
  // The old badge always goes first.
  Engine::GameObject* holder = tsChengHao.Get();
  if (holder)
    for (const auto& child : holder->children()) Engine::Object::Destroy(child.get());
  const StaticDataPool* tables = StaticDataPool::instance;
  // A title needs a non-zero id and a table row. Failing either, no new badge is made, though the
  // old one has been destroyed above.
  const StaticChengHaoVo* title = d.chengHao && d.chengHao->id != 0 && tables && tables->staticChengHaoPool
                                      ? tables->staticChengHaoPool->GetStaticDataVo(d.chengHao->id)
                                      : nullptr;
  if (holder && title) {
    // Copied out because the callback may run after a later answer has replaced the member record.
    const int32_t level = d.chengHao->level;
    assetHandles.Instantiate(kTitleFolder + title->icon, holder->transform(), [title, level](Engine::GameObject* badge) {
      if (auto* component = badge ? badge->GetComponent<ChengHaoComponent>() : nullptr)
        component->Create(title, Ui::Pivot::Center, level, kTitleDepth);
    });
  }
  SetFitted(txtName, UITool::PlayerText(txtName.Get(), d.roleName));
  if (const StaticZhuJueWeiJieVo* rank =
          tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(d.level) : nullptr)
    PveParts::ShowRank(rank->lLevel, rank->sLevel, imgWeiJie, txtWeiJieLevel, txtWeiJie);
  SetFitted(txtServer, "（" + ShenYuanRules::ServerNameOf(d.serverId) + "）");
  UITool::Widgets line;
  // Both labels were fitted above, so their widths are final here. Unbound entries are dropped
  // before the line is laid out.
  for (const auto& widget : fitList)
    if (widget.Get()) line.push_back(widget.Get());
  if (Ui::Widget* box = fitWidget.Get()) UITool::SetWidgetLeft(box, line, kFitSpace);
  SetText(txtRank, std::to_string(d.rank));
  SetText(txtClearNum, std::to_string(d.progress));
  SetText(txtDamage, std::to_string(d.damage));
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The scroll offset is read before Remove and put back after the rows are rebuilt, so a repeated
  // answer does not throw the reader back to the start. Without a clip panel the offset is a
  // default vector.
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const auto& hero : d.heros) list->AddChild(B::kPrefabPath, Payload::Of(hero));
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
