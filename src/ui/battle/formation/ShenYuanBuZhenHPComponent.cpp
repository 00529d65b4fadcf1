/*
 * Keeps a hit point and rage bar over each hero on the 3D formation grid. The component handles
 * BuZhenHPUpdate from Awake until OnDestroy and tracks grid cells in two lists: those with a
 * finished bar, and those whose bar is still loading. An update for an occupied cell redraws its
 * bar or starts a load, and the load's callback moves the cell from the second list to the first.
 * An emptied cell leaves both. A bar works out its fills when Create or ShowView runs; between
 * those calls LateUpdate only moves it.
 */
#include "ui/battle/formation/ShenYuanBuZhenHPComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"

namespace Veyrun {
namespace {

// Carried hit points can exceed the hero's present maximum: 1200 over 1000 is 1.2 and shows as a
// full bar. std::clamp does not turn NaN into a bound, so FillOf checks each divisor first.
float Clamped(float fill) { return std::clamp(fill, 0.0f, 1.0f); }

void Fill(const Engine::Ref<Ui::Sprite>& bar, float fill) {
  if (Ui::Sprite* sprite = bar.Get()) sprite->fillAmount = fill;
}

}  // namespace

// ---- ShenYuanBuZhenHPCell

Prefab::Node ShenYuanBuZhenHPCell::Describe() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::Describe);
  using namespace Prefab;
  using C = ShenYuanBuZhenHPCell;
  return std::move(Node("ShenYuanBuZhenHPCell")
                       .Add(Script<C>())
                       .Children({
                           Node("imgHP").Add(Sprite().Size(80, 8), &C::imgHP),
                           Node("imgNuQi").At(0, -10).Add(Sprite().Size(80, 6), &C::imgNuQi),
                       }));
}

ShenYuanFill ShenYuanBuZhenHPCell::FillOf(const HeroVo* hero) {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::FillOf, hero);
  // Starts as full hit points and empty rage. Every value that cannot be worked out below simply
  // keeps that default, so a null hero, an absent model and a hero without a record all look
  // untouched.
  ShenYuanFill fill;
  ShenYuanModel* abyss = ModelOf(&ModelSet::shenYuanModel);
  const HeroBattleDataVo* record = hero && abyss ? abyss->shenYuanData.GetHeroData(hero->templateId) : nullptr;
  if (!record) return fill;
  float maxHp = 0;
  // Without a matching attribute maxHp stays 0, which counts as unknown further down; if several
  // match, the last one wins.
  for (const AttributeVo& att : hero->atts)
    if (att.attLogic == kHpLogic) maxHp = static_cast<float>(att.attValue);
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo* row = hero->staticHeroVo();
  const StaticSkillVo* skill =
      row && t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(row->skillIdZhuDong) : nullptr;
  const float cost = skill ? static_cast<float>(skill->skillNuQi) : 0.0f;
  // Dividing by a missing or zero value would give NaN or infinity, and a NaN hp reads as dead.
  const bool hpKnown = std::isfinite(maxHp) && maxHp > 0;
  const bool costKnown = std::isfinite(cost) && cost > 0;
  // With 450 carried of 1500 the bar fills to 0.3. The two fills are independent, so an unknown
  // skill cost does not spoil a known hit point share.
  if (hpKnown) fill.hp = Clamped(static_cast<float>(record->hp) / maxHp);
  if (costKnown) fill.nuQi = Clamped(static_cast<float>(record->nuqi) / cost);
  // Logs once per call even if both divisors are unknown, and then names only the hit points.
  if (!hpKnown || !costKnown)
    Engine::Debug::LogError("ShenYuanBuZhen: hero " + std::to_string(hero->index) + " (template " +
                            std::to_string(hero->templateId) + ") has " +
                            (hpKnown ? "no active skill cost" : "no hit point attribute") +
                            "; shown as full hit points and empty rage where unknown");
  return fill;
}

// Serves a new bar and the redraw of an existing one alike. The camera may be null: Place then
// looks for the scene manager's camera on every call.
void ShenYuanBuZhenHPCell::Create(BuZhen3DCell* followed, Engine::Camera* camera) {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::Create, this, followed, camera);
  cell = followed;
  followedCamera = camera;
  ShowView();
}

void ShenYuanBuZhenHPCell::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::ShowView, this);
  // The followed cell is tracked, not owned; once it is gone the bar falls back to the default
  // fills.
  const BuZhen3DCell* followed = cell.Get();
  const ShenYuanFill fill = FillOf(followed ? followed->heroVo.get() : nullptr);
  Fill(imgHP, fill.hp);
  Fill(imgNuQi, fill.nuQi);
  Place();
}

// Repeats the placing because the cell or the camera may have moved since the last frame. The
// fills are left alone here, which keeps the table and record lookups out of the frame loop.
void ShenYuanBuZhenHPCell::LateUpdate() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::LateUpdate, this);
  Place();
}

void ShenYuanBuZhenHPCell::Place() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPCell::Place, this);
  BuZhen3DCell* followed = cell.Get();
  Engine::Camera* camera = followedCamera.Get();
  if (!camera)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) camera = scenes->_3DCamera.Get();
  // With nothing to follow or no camera, the bar stays where it last was.
  if (!followed || !camera) return;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(followed->transform()->position());
  // The scale is a divisor below, so a missing manager or a zero scale falls back to 1.
  const UIManager* ui = UIManager::Instance();
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  // Turns screen pixels into UI units measured from the screen centre. On a 1920 by 1080 screen at
  // scale 1.5, the point (1260, 690) gives x = 300 / 1.5 = 200 and y = 150 / 1.5 + 60 = 160. The
  // height is added after the division, so the gap is the same number of UI units at any scale.
  transform()->SetLocalPosition({(screen.x - static_cast<float>(Engine::Screen::width()) / 2) / scale,
                                 (screen.y - static_cast<float>(Engine::Screen::height()) / 2) / scale + height, 0});
}

// ---- ShenYuanBuZhenHPComponent

Prefab::Node ShenYuanBuZhenHPComponent::Describe() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::Describe);
  using namespace Prefab;
  return std::move(Node("ShenYuanBuZhenHPComponent").Add(Script<ShenYuanBuZhenHPComponent>()));
}

void ShenYuanBuZhenHPComponent::Awake() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::Awake, this);
  // OnDestroy builds its callback from the same object and method to take this listener off again;
  // change both together.
  EventCenter::instance().AddListener(
      GameEventTypeDefine::BuZhenHPUpdate,
      CallBackFunctionWithObject::Make(this, &ShenYuanBuZhenHPComponent::OnBuZhenHPUpdate));
  listening_ = true;
}

void ShenYuanBuZhenHPComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::OnDestroy, this);
  if (listening_)
    EventCenter::instance().RemoveListener(
        GameEventTypeDefine::BuZhenHPUpdate,
        CallBackFunctionWithObject::Make(this, &ShenYuanBuZhenHPComponent::OnBuZhenHPUpdate));
  listening_ = false;
  // Handles gather here for the component's whole life; removing a single bar does not release its
  // handle.
  assetHandles.clear();
  loading_.clear();
}

ShenYuanBuZhenHPCell* ShenYuanBuZhenHPComponent::BarOf(const BuZhen3DCell* followed) const {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::BarOf, this, followed);
  // A bar may have been destroyed elsewhere while its entry remains, so it is tested before its
  // cell is read.
  for (const Engine::Ref<ShenYuanBuZhenHPCell>& bar : cells)
    if (bar.Get() && bar->cell.Get() == followed) return bar.Get();
  return nullptr;
}

void ShenYuanBuZhenHPComponent::RemoveBar(const BuZhen3DCell* followed) {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::RemoveBar, this, followed);
  ShenYuanBuZhenHPCell* bar = BarOf(followed);
  if (!bar) return;
  // Leaves the list before it is destroyed, so no later lookup can return a bar that is on its way
  // out.
  std::erase_if(cells, [bar](const Engine::Ref<ShenYuanBuZhenHPCell>& c) { return c.Get() == bar; });
  Engine::Object::Destroy(bar->gameObject());
}

void ShenYuanBuZhenHPComponent::OnBuZhenHPUpdate(const Payload& payload) {
  VEYRUN_HOTFIX(&ShenYuanBuZhenHPComponent::OnBuZhenHPUpdate, this, payload);
  // Looked up on demand and tried again at each update until the formation scene has a camera to
  // give.
  if (!followCamera)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
      if (Base3DScene* scene = scenes->Get3DScene(Scenes::BuZhenScene)) followCamera = scene->overlayCamera;
  // A payload without a cell, or with one that no longer exists, means the whole grid is cleared.
  const auto* ref = payload.As<Engine::Ref<BuZhen3DCell>>();
  BuZhen3DCell* followed = ref ? ref->Get() : nullptr;
  if (!followed) {
    for (const Engine::Ref<ShenYuanBuZhenHPCell>& bar : cells)
      if (bar.Get()) Engine::Object::Destroy(bar->gameObject());
    cells.clear();
    loading_.clear();  // a bar still loading is dropped when it arrives
    return;
  }
  // Dropping the loading entry is what cancels a load under way: its callback finds no entry and
  // destroys the new object.
  if (followed->heroIndex == -1) {
    RemoveBar(followed);
    std::erase_if(loading_, [followed](const Engine::Ref<BuZhen3DCell>& c) { return c.Get() == followed; });
    return;
  }
  if (ShenYuanBuZhenHPCell* bar = BarOf(followed)) {
    bar->Create(followed, followCamera.Get());
    return;
  }
  // One load per cell: the arriving bar draws the cell as it then is.
  if (std::any_of(loading_.begin(), loading_.end(),
                  [followed](const Engine::Ref<BuZhen3DCell>& c) { return c.Get() == followed; }))
    return;
  // Entered before the load starts, so a callback that runs at once would still find it.
  loading_.emplace_back(followed);
  // Both are tracked references because the component or the cell may be destroyed before the load
  // ends.
  Engine::Ref<ShenYuanBuZhenHPComponent> self(this);
  Engine::Ref<BuZhen3DCell> target(followed);
  Tools::CreateGameObjectAsync2(
      ShenYuanBuZhenHPCell::kPrefabPath, transform(), Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, target](Engine::GameObject* go, std::shared_ptr<Assets::AssetHandle> handle) {
        ShenYuanBuZhenHPComponent* owner = self.Get();
        if (!owner) {
          if (go) Engine::Object::Destroy(go);
          return;
        }
        if (handle) owner->assetHandles.push_back(std::move(handle));
        auto& pending = owner->loading_;
        const auto at = std::find_if(pending.begin(), pending.end(),
                                     [&target](const Engine::Ref<BuZhen3DCell>& c) { return c == target; });
        // Emptied, cleared or gone while loading: no bar.
        const bool wanted = at != pending.end() && target.Get() && target->heroIndex != -1;
        // The entry goes whether or not the bar is kept, else later updates for this cell would
        // wait for a load that is over. It must follow the test above, since erasing invalidates
        // the iterator. If a cell is emptied and refilled during a load, two loads run for one
        // entry: the first to arrive takes it, and the second finds none and is destroyed.
        if (at != pending.end()) pending.erase(at);
        auto* bar = go ? go->GetComponent<ShenYuanBuZhenHPCell>() : nullptr;
        if (!wanted || !bar) {
          if (go) Engine::Object::Destroy(go);
          return;
        }
        owner->cells.emplace_back(bar);
        bar->Create(target.Get(), owner->followCamera.Get());
      });
}

}  // namespace Veyrun
