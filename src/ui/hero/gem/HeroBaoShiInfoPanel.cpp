/*
 * Draws a single gem in three panels that share the Draw and PictureNodes helpers, and turns their
 * buttons into gem requests. The card takes its hero from the open HeroPanel, chooses its buttons
 * by where the gem sits, and passes setting or replacing back to its opener through onChaRu. The
 * simple card only draws. The reforge panel keeps the price in nowCost: ShowCost fills it on each
 * redraw or tick, and BtnClick checks and quotes it before XiLian sends. Server replies come back
 * as events that redraw the panels.
 */
#include "ui/hero/gem/HeroBaoShiInfoPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/HeroPanel.h"

namespace Veyrun {
namespace {

using GemDisplay::Gem;
using Engine::Debug;

constexpr int32_t kXiLianQuality = 5;  // reforging starts at this quality

// The gem reply redraws the record already held, while the hero reply first looks up a new record
// and then redraws.
constexpr EventSubscription<HeroBaoShiInfoPanel> kInfoEvents[] = {
    {Opcodes::RESPONSE_BAOSHI, &HeroBaoShiInfoPanel::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &HeroBaoShiInfoPanel::OnRoleHero},
};
constexpr EventSubscription<HeroBaoShiXiLianPanel> kXiLianEvents[] = {
    {Opcodes::RESPONSE_BAOSHI, &HeroBaoShiXiLianPanel::ShowView},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

// The picture every gem panel draws. The reforge panel keeps its frame for a quality above 7
// and has no background.
struct Picture {
  // These are references to the panel's own fields, so a Picture is meant to last no longer than
  // the Draw call it is built for.
  const Engine::Ref<Ui::Texture>& imgIcon;
  const Engine::Ref<Ui::Sprite>& imgColor;
  const Engine::Ref<Ui::Sprite>* imgColorBg;
  const Engine::Ref<Ui::Label>& txtName;
  const Engine::Ref<Ui::Label>& txtColor;
  const Engine::Ref<Ui::Label>& txtDesc;
  bool keepFrameAbove7;
};

// Without a table row the name is empty and the quality counts as 0, but the attribute lines still
// appear, since they come from the gem itself.
void Draw(const Picture& p, const BaoShiVo& gem, CellAssets& loads, std::set<int32_t>& logged, const char* where) {
  loads.NewShow();
  const StaticBaoShiVo* row = GemDisplay::Row(gem, &logged, where);
  if (Ui::Texture* icon = p.imgIcon.Get()) icon->mainTexture.clear();
  if (row) loads.LoadTexture(GemDisplay::IconPath(*row), p.imgIcon);
  const int32_t quality = row ? row->color : 0;
  SetText(p.txtName, row ? row->name : "");
  SetText(p.txtColor, AITool::GetWeiJie(quality));
  // With keepFrameAbove7 set, quality 7 still sets the frame, while quality 8 leaves whatever
  // sprite the frame already has.
  if (!(p.keepFrameAbove7 && quality > 7)) SetSprite(p.imgColor, GemDisplay::RarityFrame(quality));
  if (p.imgColorBg) SetSprite(*p.imgColorBg, GemDisplay::ColorBg(quality));
  SetText(p.txtDesc, GemDisplay::AttributeLines(gem.atts));
}

template <class Panel>
std::vector<Prefab::Node> PictureNodes(bool withBg) {
  using namespace Prefab;
  std::vector<Node> nodes;
  // The requires test lets a panel type without an imgColorBg field compile; for a type that has
  // one, withBg decides at run time.
  if constexpr (requires { &Panel::imgColorBg; })
    if (withBg) nodes.push_back(Node("imgColorBg").At(0, 200).Add(Sprite().Size(400, 160), &Panel::imgColorBg));
  nodes.push_back(Node("imgColor").At(-120, 200).Add(Sprite().Size(110, 110), &Panel::imgColor));
  nodes.push_back(Node("imgIcon").At(-120, 200).Add(Texture().Size(100, 100), &Panel::imgIcon));
  nodes.push_back(Node("txtName").At(40, 230).Add(Label().Size(200, 30), &Panel::txtName));
  nodes.push_back(Node("txtColor").At(40, 180).Add(Label().Size(200, 30), &Panel::txtColor));
  nodes.push_back(Node("txtDesc").At(0, 40).Add(Label().Size(360, 160), &Panel::txtDesc));
  return nodes;
}

template <class Panel>
Prefab::Node ActionButton(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> Panel::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Widget().Size(150, 60)).Add(BoxCollider({150, 60, 0})).Add(Button()).Bind(field));
}

template <class Panel>
Prefab::Node Root(const std::string& name, int32_t id, std::vector<Prefab::Node> children) {
  using namespace Prefab;
  // Goes in front of the nodes passed in, so each panel built here gets the full-size closing
  // button as its first child.
  children.insert(children.begin(),
                  Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
  return std::move(Node(name)
                       .Add(Prefab::Panel(0))
                       .Add(Script<Panel>([name, id](Panel& panel) {
                         // The name and id are captured by value because the script setup can run
                         // after Root has returned.
                         panel.panelIdString = name;
                         panel.intPanelId = id;
                         panel.useDestroyTween = false;
                       }))
                       .Children(std::move(children)));
}

// Compares pointers, not contents: a copy of a bag gem with the same index is not found. OnHero
// relies on this to tell the two kinds of record apart.
bool Holds(const std::vector<Gem>& list, const Gem& gem) {
  return std::find(list.begin(), list.end(), gem) != list.end();
}

}  // namespace

// ---- Gem card.

Prefab::Node HeroBaoShiInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::Describe);
  using namespace Prefab;
  using P = HeroBaoShiInfoPanel;
  std::vector<Node> nodes = PictureNodes<P>(true);
  // The two lock icons share one position, and ShowView shows one of them according to suo.
  nodes.push_back(Node("objLock").At(150, 230).Add(Sprite().Size(30, 30)).Bind(&P::objLock));
  nodes.push_back(Node("objUnlock").At(150, 230).Add(Sprite().Size(30, 30)).Bind(&P::objUnlock));
  nodes.push_back(ActionButton<P>("btnLock", -180, -120, &P::btnLock));
  // Shares its place with btnXieXia, as btnChaRu does with btnTiHuan at 180. ShowView never shows
  // both buttons of a pair, so a change to its conditions must keep that true or they overlap.
  nodes.push_back(ActionButton<P>("btnXiLian", 0, -120, &P::btnXiLian));
  nodes.push_back(ActionButton<P>("btnChaRu", 180, -120, &P::btnChaRu));
  nodes.push_back(ActionButton<P>("btnTiHuan", 180, -120, &P::btnTiHuan));
  nodes.push_back(ActionButton<P>("btnXieXia", 0, -120, &P::btnXieXia));
  return Root<P>("HeroBaoShiInfoPanel", PANEL_ID::HeroBaoShiInfoPanel, std::move(nodes));
}

void HeroBaoShiInfoPanel::Start() {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<HeroBaoShiInfoPanel> self(this);
  for (Engine::GameObject* button : {btnLock.Get(), btnChaRu.Get(), btnTiHuan.Get(), btnXiLian.Get(), btnXieXia.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (HeroBaoShiInfoPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  SubscribeAll(this, kInfoEvents, true);
  subscribed_ = true;
}

void HeroBaoShiInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (subscribed_) SubscribeAll(this, kInfoEvents, false);
  subscribed_ = false;
}

// An empty reason is the normal way out after an action and logs nothing; any other text is logged
// as an error before closing.
void HeroBaoShiInfoPanel::Close(const std::string& why) {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::Close, this, why);
  if (!why.empty()) Debug::LogError("HeroBaoShiInfoPanel: " + why + "; the card closes");
  ClosePanel(this);
}

void HeroBaoShiInfoPanel::Create(Gem gem, GemDisplay::GemCallback callback) {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::Create, this, gem, callback);
  baoShiVo = std::move(gem);
  onChaRu = std::move(callback);
  UIManager* ui = UIManager::Instance();
  HeroPanel* host = ui ? ui->GetPanelComponentById<HeroPanel>(PANEL_ID::HeroPanel) : nullptr;
  // Borrowed from the hero screen, not owned. The gem and callback are stored before the checks,
  // but nothing is drawn unless both hero and gem are present.
  heroVo = host ? host->heroVo : nullptr;
  if (!heroVo) {
    Close("opened without the hero detail screen");
    return;
  }
  if (!baoShiVo) {
    Close("opened without a gem");
    return;
  }
  ShowView();
}

// First rules out a record that is the bag's own object, then looks for the index among the hero's
// gems. A copy with index 7 counts as on the hero if the hero lists a gem 7; the bag's own record
// with index 7 does not.
bool HeroBaoShiInfoPanel::OnHero() const {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::OnHero, this);
  if (!baoShiVo || !heroVo) return false;
  // A bag record is the model's own; the hero's records are copies made from its list.
  if (BaoShiModel* model = GemDisplay::Model(); model && Holds(model->baoshis, baoShiVo)) return false;
  const int32_t index = baoShiVo->index;
  return std::any_of(heroVo->baoshis.begin(), heroVo->baoshis.end(),
                     [index](const BaoShiVo& gem) { return gem.index == index; });
}

void HeroBaoShiInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::ShowView, this, unused);
  if (!baoShiVo) return;
  const bool onHero = OnHero();
  // Matters only for a bag gem: below the limit btnChaRu is offered, at the limit btnTiHuan takes
  // its place. A gem on the hero gets btnXieXia alone, whatever the count.
  const bool full = heroVo && heroVo->baoshis.size() >= GemDisplay::kMaxHeroGems;
  ShowObject(btnXieXia, onHero);
  ShowObject(btnLock, !onHero);
  ShowObject(btnXiLian, !onHero);
  ShowObject(btnChaRu, !onHero && !full);
  ShowObject(btnTiHuan, !onHero && full);
  ShowObject(objLock, baoShiVo->suo);
  ShowObject(objUnlock, !baoShiVo->suo);
  Draw({imgIcon, imgColor, &imgColorBg, txtName, txtColor, txtDesc, false}, *baoShiVo, assetHandles_, loggedGaps_,
       "HeroBaoShiInfoPanel");
}

void HeroBaoShiInfoPanel::OnRoleHero(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::OnRoleHero, this, unused);
  if (!baoShiVo) return;
  // Saved first, because baoShiVo may be replaced below and the index is still needed for the bag
  // lookup and the log text.
  const int32_t index = baoShiVo->index;
  if (heroVo) {
    for (const BaoShiVo& gem : heroVo->baoshis)
      if (gem.index == index) {
        // The hero holds its gems by value, so the card keeps its own copy, which stays valid if
        // that list changes later. Being a copy, it also passes the bag test in OnHero.
        baoShiVo = std::make_shared<BaoShiVo>(gem);
        ShowView();
        return;
      }
  }
  // A bag gem is not in the hero's list: its own record is still the one to show.
  BaoShiModel* model = GemDisplay::Model();
  if (Gem inBag = model ? model->GetBaoShiVoByIndex(index) : nullptr) {
    baoShiVo = std::move(inBag);
    ShowView();
    return;
  }
  Close("gem " + std::to_string(index) + " is neither on the hero nor in the bag");
}

void HeroBaoShiInfoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiInfoPanel::BtnClick, this, btn);
  if (!btn || !baoShiVo) return;
  // Keeps the record alive through the branches below, even if baoShiVo is replaced meanwhile.
  const Gem gem = baoShiVo;
  if (btn == btnLock.Get()) {
    // OnHero is false without a hero, so heroVo can be read here; a bag gem is sent with hero
    // index 0.
    const int32_t heroIndex = OnHero() ? heroVo->index : 0;
    // Neither branch changes suo. The tip appears as soon as the request is sent, but the lock
    // icons follow only when a redraw reads a changed record.
    if (gem->suo) {
      GemDisplay::Send(GemDisplay::kUnlock, gem->index, 0, heroIndex);
      GemDisplay::Tip("已解锁");
    } else {
      GemDisplay::Send(GemDisplay::kLock, gem->index, 0, heroIndex);
      GemDisplay::Tip("已上锁");
    }
  } else if (btn == btnXieXia.Get()) {
    GemDisplay::Send(GemDisplay::kTakeOff, gem->index, 0, heroVo ? heroVo->index : 0);
    Close({});
  } else if (btn == btnChaRu.Get() || btn == btnTiHuan.Get()) {
    // Both buttons do the same here: the opener's callback decides what happens to the gem, and
    // the card itself sends nothing. The local copy keeps the callable alive if the call replaces
    // onChaRu.
    const GemDisplay::GemCallback callback = onChaRu;
    if (callback) callback(gem);
    Close({});
  } else if (btn == btnXiLian.Get()) {
    // Quality 4 stops here and quality 5 goes on. Quality is tested before the lock, so a locked
    // gem of low quality gets the quality tip and no request to unlock it.
    if (GemDisplay::Quality(*gem) < kXiLianQuality) {
      GemDisplay::Tip("史诗品质以上的宝石才能洗练");
      return;
    }
    if (gem->suo) {
      GemDisplay::Tip("请先解锁");
      return;
    }
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroBaoShiXiLianPanel, [gem](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<HeroBaoShiXiLianPanel>() : nullptr) panel->Create(gem);
      });
  }
}

// ---- Simple card.

Prefab::Node HeroBaoShiSimpleInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiSimpleInfoPanel::Describe);
  using P = HeroBaoShiSimpleInfoPanel;
  return Root<P>("HeroBaoShiSimpleInfoPanel", PANEL_ID::HeroBaoShiSimpleInfoPanel, PictureNodes<P>(true));
}

void HeroBaoShiSimpleInfoPanel::Create(std::shared_ptr<BaoShiVo> gem) {
  VEYRUN_HOTFIX(&HeroBaoShiSimpleInfoPanel::Create, this, gem);
  baoShiVo = std::move(gem);
  // A missing gem is logged and the panel stays open with whatever it showed before.
  if (!baoShiVo) {
    Debug::LogError("HeroBaoShiSimpleInfoPanel: no gem to show");
    return;
  }
  Draw({imgIcon, imgColor, &imgColorBg, txtName, txtColor, txtDesc, false}, *baoShiVo, assetHandles_, loggedGaps_,
       "HeroBaoShiSimpleInfoPanel");
}

// ---- Reforge.

Prefab::Node HeroBaoShiXiLianPanel::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::Describe);
  using namespace Prefab;
  using P = HeroBaoShiXiLianPanel;
  std::vector<Node> nodes = PictureNodes<P>(false);
  nodes.push_back(Node("checkBox")
                      .At(-150, -60)
                      .Add(Sprite().Size(40, 40))
                      .Add(BoxCollider({40, 40, 0}))
                      .Add(Script<SelfCheckBox>(), &P::checkBox)
                      .Children({
                          Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                          Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
                      }));
  nodes.push_back(Node("txtExtraCost").At(30, -60).Add(Label().Size(300, 30), &P::txtExtraCost));
  nodes.push_back(Node("commonNeedResource")
                      .At(0, -130)
                      .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                      .Add(CommonNeedResource::WithStandardCells(), &P::commonNeedResource));
  nodes.push_back(ActionButton<P>("btnXiLian", 0, -210, &P::btnXiLian));
  return Root<P>("HeroBaoShiXiLianPanel", PANEL_ID::HeroBaoShiXiLianPanel, std::move(nodes));
}

std::string HeroBaoShiXiLianPanel::DayTag() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::DayTag);
  // Tied to account and server, so skipping the question for one does not skip it for another.
  return GameMain::AccountServerKey() + kDayTagKey;
}

void HeroBaoShiXiLianPanel::Start() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<HeroBaoShiXiLianPanel> self(this);
  BindClick(btnXiLian.Get(), [self](Engine::GameObject* clicked) {
    if (HeroBaoShiXiLianPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (SelfCheckBox* box = checkBox.Get())
    box->callback = [self](SelfCheckBox* b) {
      if (HeroBaoShiXiLianPanel* panel = self.Get()) panel->OnCheck(b);
    };
  SubscribeAll(this, kXiLianEvents, true);
  subscribed_ = true;
}

void HeroBaoShiXiLianPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (subscribed_) SubscribeAll(this, kXiLianEvents, false);
  subscribed_ = false;
}

void HeroBaoShiXiLianPanel::Create(Gem gem) {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::Create, this, gem);
  baoShiVo = std::move(gem);
  ShowView();
}

// False as well when the gem, its row or the item tables are absent, or when xilianId is zero or
// negative. ShowCost depends on a true result to read the row without further checks.
bool HeroBaoShiXiLianPanel::ReagentKnown() const {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::ReagentKnown, this);
  const StaticBaoShiVo* row = baoShiVo ? baoShiVo->staticBaoShiVo() : nullptr;
  if (!row || row->xilianId <= 0) return false;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  return items && items->GetStaticDataVo(row->xilianId);
}

void HeroBaoShiXiLianPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::ShowView, this, unused);
  if (!baoShiVo) return;
  const StaticBaoShiVo* row = GemDisplay::Row(*baoShiVo, &loggedGaps_, "HeroBaoShiXiLianPanel");
  // States the extra amount whether or not the box is ticked, and 0 when the gem has no row; the
  // total to pay is worked out in ShowCost.
  SetText(txtExtraCost, "（额外需要" + std::to_string(row ? row->xilianExtraNum : 0) + "个洗练剂）");
  Draw({imgIcon, imgColor, nullptr, txtName, txtColor, txtDesc, true}, *baoShiVo, assetHandles_, loggedGaps_,
       "HeroBaoShiXiLianPanel");
  ShowCost();
}

void HeroBaoShiXiLianPanel::ShowCost() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::ShowCost, this);
  // Emptied before anything can return, so an unknown reagent leaves no old price behind; BtnClick
  // takes an empty nowCost as a refusal.
  nowCost.clear();
  CommonNeedResource* cost = commonNeedResource.Get();
  if (!ReagentKnown()) {
    const StaticBaoShiVo* row = baoShiVo ? baoShiVo->staticBaoShiVo() : nullptr;
    // Only a row that names an unknown item is reported here. A missing gem row is left to the
    // GemDisplay::Row call in ShowView.
    if (row)
      Debug::LogError("HeroBaoShiXiLianPanel: no item row for reagent " + std::to_string(row->xilianId) + " of gem " +
                      std::to_string(baoShiVo->index) + "; no cost shown, reforging refused");
    if (cost) cost->gameObject()->SetActive(false);
    return;
  }
  const StaticBaoShiVo& row = *baoShiVo->staticBaoShiVo();
  const SelfCheckBox* box = checkBox.Get();
  // With xilianNum 3 and xilianExtraNum 2 the price is 3, or 5 when the box is ticked. The first
  // operand is widened so that the sum is made in 64 bits.
  const int64_t count = int64_t{row.xilianNum} + (box && box->Selected() ? row.xilianExtraNum : 0);
  nowCost.push_back(DropVo(ResourceType::DROP_COMMONITEM, row.xilianId, count));
  if (cost) {
    // Needed because an earlier gem with an unknown reagent may have hidden the widget.
    cost->gameObject()->SetActive(true);
    cost->Create(nowCost, true);
  }
}

// Only the price depends on the tick, so the picture is left alone.
void HeroBaoShiXiLianPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::OnCheck, this, box);
  ShowCost();
}

void HeroBaoShiXiLianPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::BtnClick, this, btn);
  if (!btn || btn != btnXiLian.Get() || !baoShiVo) return;
  if (nowCost.empty()) {
    Debug::LogError("HeroBaoShiXiLianPanel: gem " + std::to_string(baoShiVo->index) +
                    " has no known reagent; nothing sent");
    return;
  }
  // Works on the price from the last ShowCost, extra included, so the check and the question use
  // the same total. Too few reagents end the click before any question is asked.
  if (!ResourceType::GetResourceEnough(nowCost, true, 1)) return;
  const std::string question =
      "是否消耗" + std::to_string(nowCost.front().itemNum) + "个洗练剂对宝石进行洗炼，洗炼结果将无法回退。";
  const std::string key = DayTag();
  // When today's question is already settled under this key, the request goes out at once;
  // otherwise it waits for the confirm callback.
  if (TagConfirmPanel::AskedToday(key)) {
    XiLian();
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The answer may come after this panel is gone, so the callback holds a Ref and sends nothing
  // once it is empty.
  Engine::Ref<HeroBaoShiXiLianPanel> self(this);
  ui->CreateAsync(PANEL_ID::TagConfirmPanel, [self, question, key](Engine::GameObject* go) {
    if (auto* confirm = go ? go->GetComponent<TagConfirmPanel>() : nullptr)
      confirm->Create(
          question,
          [self] {
            if (HeroBaoShiXiLianPanel* panel = self.Get()) panel->XiLian();
          },
          nullptr, key, "取消", "确认");
  });
}

// Reached directly or through the confirmation. The box is read at the moment of sending to choose
// between the plain and the extra request, and the panel stays open for the reply to redraw it.
void HeroBaoShiXiLianPanel::XiLian() {
  VEYRUN_HOTFIX(&HeroBaoShiXiLianPanel::XiLian, this);
  if (!baoShiVo) return;
  const SelfCheckBox* box = checkBox.Get();
  GemDisplay::Send(box && box->Selected() ? GemDisplay::kReforgeExtra : GemDisplay::kReforge, baoShiVo->index, 0, 0);
}

}  // namespace Veyrun
