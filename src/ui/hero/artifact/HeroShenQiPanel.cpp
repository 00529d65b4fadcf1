/*
 * Shows a hero's artifact in a panel of its own and lets the player raise it one step per tap.
 * Create stores the hero and artifact, ShowStatic fills what does not depend on the level, and
 * ShowView draws the rest; ShowView also runs on every hero info response while the panel is
 * subscribed. It leaves the present and next level rows in fields, and BtnClick judges a tap by
 * them. A plain step is sent from here, while a breakthrough goes through the confirm panel.
 */
#include "ui/hero/artifact/HeroShenQiPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/artifact/ArtifactLayout.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/artifact/ShenQiZhuanJiPanel.h"

namespace Veyrun {
namespace {

using P = HeroShenQiPanel;

// Start and OnDestroy both use this one table, so whatever is subscribed is also unsubscribed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
void Grey(const Engine::Ref<Engine::GameObject>& object, bool grey) {
  if (Engine::GameObject* go = object.Get()) AITool::SetImgGrey(go, grey);
}
// The collider has the same 180 by 64 size as the sprite, so the area that takes a tap matches the
// picture.
Prefab::Node ButtonNode(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(field));
}

}  // namespace

Prefab::Node HeroShenQiPanel::DescribeRow() {
  VEYRUN_HOTFIX(&HeroShenQiPanel::DescribeRow);
  using namespace Prefab;
  return std::move(Node("ShenQiShuXingBar")
                       .Add(Prefab::Widget().Size(400, 40))
                       .Children({CommonShuXingDeltaComponent::Describe()}));
}

Prefab::Node HeroShenQiPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiPanel::Describe);
  using namespace Prefab;
  Node root = Node("HeroShenQiPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "HeroShenQiPanel";
                    panel.intPanelId = PANEL_ID::HeroShenQiPanel;
                  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("imgShenQi").At(0, 300).Add(Prefab::Texture().Size(256, 256), &P::imgShenQi),
      Node("txtName").At(0, 480).Add(Prefab::Label().Size(240, 40), &P::txtName),
      Node("txtShotDesc").At(0, 440).Add(Prefab::Label().Size(300, 30), &P::txtShotDesc),
      Node("imgZhiYe").At(-250, 480).Add(Sprite().Size(40, 40), &P::imgZhiYe),
      Node("imgZhenYing").At(-200, 480).Add(Sprite().Size(40, 40), &P::imgZhenYing),
      Node("txtDuty").At(-220, 430).Add(Prefab::Label().Size(200, 30), &P::txtDuty),
      Node("imgWeiJie").At(-260, 140).Add(Sprite().Size(60, 60), &P::imgWeiJie),
      Node("txtWeiJie").At(-200, 140).Add(Prefab::Label().Size(160, 30), &P::txtWeiJie),
      Node("imgProgress").At(0, 100).Add(Sprite().Size(400, 20), &P::imgProgress),
      Node("txtProgress").At(0, 100).Add(Prefab::Label().Size(100, 24), &P::txtProgress),
      Node("tsShuXing").At(0, 40).Bind(&P::tsShuXing),
      Node("txtSkillName").At(-200, -140).Add(Prefab::Label().Size(200, 30), &P::txtSkillName),
      Node("txtDesc").At(0, -200).Add(Prefab::Label().Size(560, 80), &P::txtDesc),
      Node("objSkillOpen").At(0, -250).Add(Prefab::Label().Size(300, 30)).Bind(&P::objSkillOpen),
      ButtonNode("btnZhuanJi", 260, 300, &P::btnZhuanJi),
      Node("groupShengJie")
          .At(0, -330)
          .Bind(&P::groupShengJie)
          .Children({ArtifactLayout::CostList("needResource1").At(0, 60), ButtonNode("btnShengJie", 0, 0, &P::btnShengJie)}),
      Node("groupTuPo")
          .At(0, -330)
          .Bind(&P::groupTuPo)
          .Children({ArtifactLayout::CostList("needResource2").At(0, 60), ButtonNode("btnTuPo", 0, 0, &P::btnTuPo)}),
  });
  // CostList builds these nodes elsewhere, so their components are bound by path once the tree is
  // complete. Renaming a group or a list means changing its path here too.
  root.BindAt("groupShengJie/needResource1", &P::needResource1);
  root.BindAt("groupTuPo/needResource2", &P::needResource2);
  return root;
}

void HeroShenQiPanel::Start() {
  VEYRUN_HOTFIX(&HeroShenQiPanel::Start, this);
  Engine::Ref<P> self(this);
  // The three buttons share one handler, and BtnClick tells them apart by comparing the clicked
  // object with the fields.
  for (const Engine::Ref<Engine::GameObject>* button : {&btnShengJie, &btnTuPo, &btnZhuanJi})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The flag keeps a repeated Start from subscribing twice, and OnDestroy from unsubscribing a
  // panel that never started.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShenQiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroShenQiPanel::Create(HeroVo* hero, const StaticShenQiVo* artifact) {
  VEYRUN_HOTFIX(&HeroShenQiPanel::Create, this, hero, artifact);
  heroVo = hero;
  staticShenQiVo = artifact;
  // The template is fetched once here. Later redraws by ShowView go on using this pointer until
  // the next Create.
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  ShowStatic();
  ShowView({});
}

void HeroShenQiPanel::ShowStatic() {
  VEYRUN_HOTFIX(&HeroShenQiPanel::ShowStatic, this);
  // Without a template, the two icons and the duty text keep what they showed; the name and short
  // text below are emptied when there is no artifact.
  if (staticHeroVo) {
    SetSprite(imgZhiYe, HeroStaticInfoComponent::GetZhiYeIcon(staticHeroVo->duty));
    SetSprite(imgZhenYing, HeroStaticInfoComponent::GetZhenYingIcon(staticHeroVo->zhongzu));
    SetText(txtDuty, staticHeroVo->desc);
  }
  SetText(txtName, staticShenQiVo ? staticShenQiVo->name : "");
  SetText(txtShotDesc, staticShenQiVo ? "(" + staticShenQiVo->desc + ")" : "");
  if (staticShenQiVo) rows_.LoadTexture(ResourcePathStartDefine::GetShenQiIcon(staticShenQiVo->icon), imgShenQi);
}

void HeroShenQiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiPanel::ShowView, this, unused);
  HeroVo* hero = heroVo;
  if (!hero) return;
  staticHeroShenQiUpVo = ShenQiDisplay::Row(hero->shenqi);
  // No present row means no next row either, so a set next row always has a present one beside it.
  nextHeroShenQiUpVo = staticHeroShenQiUpVo ? ShenQiDisplay::Row(IntMath::WrappingAdd(hero->shenqi, 1)) : nullptr;
  const StaticHeroShenQiUpVo* now = staticHeroShenQiUpVo;
  const StaticHeroShenQiUpVo* next = nextHeroShenQiUpVo;
  if (now && next) {
    // Stock and hero level must both suffice. With an openLevel of 60, a hero at level 59 stays
    // grey even with a full stock.
    const bool ready = ResourceType::GetResourceEnough(now->needResources, false, 1) && hero->level >= now->openLevel;
    // Both buttons are set, also the one about to be hidden. BtnClick checks level and stock again
    // and does not rely on the grey look.
    Grey(btnTuPo, !ready);
    Grey(btnShengJie, !ready);
    const bool breakthrough = ShenQiDisplay::IsBreakthrough(*now, *next);
    // The two groups share the position (0, -330), so only one may be visible. Only the cost list
    // of the visible one is filled.
    ShowObject(groupShengJie, !breakthrough);
    ShowObject(groupTuPo, breakthrough);
    if (CommonNeedResource* list = (breakthrough ? needResource2 : needResource1).Get())
      list->Create(now->needResources, true);
  } else {
    // With no present row, or no row above it, there is no step to offer. BtnClick refuses on the
    // same two pointers.
    ShowObject(groupShengJie, false);
    ShowObject(groupTuPo, false);
  }
  // Going from the last child to the first keeps the remaining indexes valid even if a child
  // leaves the list at once.
  if (Engine::Transform* parent = tsShuXing.Get())
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->gameObject());
  rows_.NewShow();
  if (now) {
    const ShenQiDisplay::Progress progress = ShenQiDisplay::ProgressOf(*now);
    if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = progress.fill;
    SetText(txtProgress, progress.text);
    SetText(txtWeiJie, progress.weiJie);
    SetSprite(imgWeiJie, ShenQiDisplay::WeiJieBadge(now->lLevel));
    // Rows are placed in list order once all have arrived.
    const std::vector<AttributeVo> gains = ShenQiDisplay::ShownGains(*hero, staticHeroVo, *now, next);
    // Each redraw gets its own slots and counter, shared by its callbacks and alive until the last
    // of them is gone. Late rows of an older redraw therefore cannot disturb the count of a newer
    // one.
    auto made = std::make_shared<std::vector<Engine::Ref<Engine::GameObject>>>(gains.size());
    auto placed = std::make_shared<size_t>(0);
    Engine::Ref<P> self(this);
    for (size_t i = 0; i < gains.size(); ++i) {
      // The gain is copied into the callback because the gains list ends with this block, possibly
      // before the row arrives.
      const AttributeVo gain = gains[i];
      rows_.Instantiate(kRowPath, tsShuXing.Get(), [self, made, placed, i, gain](Engine::GameObject* row) {
        P* panel = self.Get();
        if (!panel || !row) return;
        if (auto* cell = row->GetComponentInChildren<CommonShuXingDeltaComponent>(true))
          cell->Create(panel->heroVo, gain, false);
        (*made)[i] = row;
        // If three rows arrive in the order 2, 0, 1, the first two only fill their slots and
        // return; the third brings the counter to 3 and places them all.
        if (++*placed < made->size()) return;
        float height = 0;
        for (const Engine::Ref<Engine::GameObject>& r : *made) {
          if (!r) continue;
          // A row is placed before its own height is added, so the first sits at 0. Three rows of
          // height 40 land at 0, -40 and -80; a row destroyed meanwhile takes up no space.
          r->transform()->SetLocalPosition({0, -height, 0});
          if (const auto* frame = r->GetComponent<Ui::Widget>()) height += static_cast<float>(frame->height);
        }
      });
    }
  }
  // Without a level row, the skill is looked up for major step 1, so the panel can still describe
  // it.
  const StaticSkillVo* skill = ShenQiDisplay::Skill(staticHeroVo, now ? now->lLevel : 1);
  // The skill counts as open from artifact level 1. At level 0 its text is still shown, but both
  // of its colours turn grey and the objSkillOpen note appears.
  const bool open = hero->shenqi >= 1;
  ShowObject(objSkillOpen, !open);
  const std::string c1 = UITool::ColorHex(open ? color1 : colorGrey);
  const std::string c2 = UITool::ColorHex(open ? color2 : colorGrey);
  SetText(txtDesc, skill ? SkillDefine::GetSkillDesc(*skill, false, c1, c2) : "");
  SetText(txtSkillName, skill ? skill->name : "");
}

void HeroShenQiPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&HeroShenQiPanel::BtnClick, this, button);
  if (!button || !heroVo) return;
  UIManager* ui = UIManager::Instance();
  if (button == btnZhuanJi.Get()) {
    // The callback takes the artifact pointer and not this panel, so the story is filled even if
    // this panel closes first.
    const StaticShenQiVo* artifact = staticShenQiVo;
    if (ui)
      ui->CreateAsync(PANEL_ID::ShenQiZhuanJiPanel, [artifact](Engine::GameObject* panel) {
        if (auto* story = panel ? panel->GetComponent<ShenQiZhuanJiPanel>() : nullptr) story->Create(artifact);
      });
    return;
  }
  if (button != btnShengJie.Get() && button != btnTuPo.Get()) return;
  const StaticHeroShenQiUpVo* now = staticHeroShenQiUpVo;
  if (!now || !nextHeroShenQiUpVo) return;
  // The level is checked before the cost, so a hero short of both gets only the level tip.
  if (heroVo->level < now->openLevel) {
    if (ui) ui->CreateTipsPanel(ShenQiDisplay::LevelTip(now->openLevel));
    return;
  }
  if (!ResourceType::GetResourceEnough(now->needResources, true, 1)) return;
  // The tapped button alone decides the path, which works because ShowView shows btnTuPo only when
  // the next step is a breakthrough. Nothing is sent here: the confirm panel sends the step
  // itself.
  if (button == btnTuPo.Get()) {
    HeroVo* hero = heroVo;
    if (ui)
      ui->CreateAsync(PANEL_ID::HeroShenQiJinJieConfirmPanel, [hero, now](Engine::GameObject* panel) {
        if (auto* confirm = panel ? panel->GetComponent<HeroShenQiJinJieConfirmPanel>() : nullptr)
          confirm->Create(hero, now);
      });
    return;
  }
  // The sound answers the tap and does not wait for the reply.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(HeroShenQiComponent::kSound, 1);
  // The hero's level is not touched here. The new level shows when the next hero info response
  // runs ShowView.
  HeroShenQiPacket pkt;
  pkt.index = heroVo->index;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

}  // namespace Veyrun
