/*
 * Finishes loaded battle effects. Each working operation ignores a null object, recovers its typed
 * record from the payload and configures the object from it. Flying, link and scene effects then
 * go through Finish, which registers the effect with the view centre unless it belongs to a main
 * skill and calls the requester back. The treasure box and the facing change end with their
 * configuration. The operations are static and share no state but the view centre's instance.
 */
#include "battle/view/EffectLoadTool.h"

#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/BattleProps.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/LineEffects.h"
#include "battle/view/effects/SceneEffects.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

// The record a completion was handed, when it is of the operation's type: as itself, or as the
// common base. Anything else is logged and configures nothing.
template <class Record>
std::shared_ptr<Record> RecordOf(const Payload& parm, Engine::GameObject* obj, std::string_view operation,
                                 std::string_view recordName) {
  // Two wrappings are accepted: a pointer to the exact record type, or one to the common base that
  // is then cast down. A Box3DLoadedVo passed as base to a flying operation casts to null and so
  // reaches the log, as does an empty pointer.
  std::shared_ptr<Record> record;
  if (const auto* exact = parm.As<std::shared_ptr<Record>>())
    record = *exact;
  else if (const auto* base = parm.As<std::shared_ptr<EffectLoadedVo>>())
    record = std::dynamic_pointer_cast<Record>(*base);
  if (!record)
    Engine::Debug::LogError("EffectLoadTool." + std::string(operation) + ": " + (obj ? obj->name() : "no object") +
                            " came without a " + std::string(recordName) + "; not configured");
  return record;
}

// The effect component the asset should carry; its absence is logged.
template <class Component>
Component* ComponentOf(Engine::GameObject* obj, std::string_view operation, std::string_view componentName) {
  // Reads the object without a null check, so callers test obj first.
  auto* component = obj->GetComponent<Component>();
  if (!component)
    Engine::Debug::LogError("EffectLoadTool." + std::string(operation) + ": " + obj->name() + " has no " +
                            std::string(componentName) + "; not configured");
  return component;
}

// Registration with the view centre, so the effect follows battle speed, pause and skip and is
// removed (or pooled again) with its timer. Without a centre nothing would ever take it away: it
// is removed now and false returned, so its requester is not called back.
bool Register(Engine::GameObject* obj) {
  if (BattleFxCenter* centre = BattleFxCenter::instance) {
    // From here the centre answers for the effect's lifetime, so the caller must not destroy it as
    // well.
    centre->AddFxObjToSkillFxList(obj);
    return true;
  }
  Engine::Debug::LogWarning("EffectLoadTool: no battle view centre; " + obj->name() + " is removed");
  Engine::Object::Destroy(obj);
  // The object is already marked for destruction, so a callback would hand the requester something
  // about to vanish.
  return false;
}

// The last steps of every configured effect: registration unless a main-skill effect, then the
// requester's callback.
template <class Record>
void Finish(Engine::GameObject* obj, const Record& record) {
  // The order of the test matters: a main-skill effect never reaches Register, so it gets its
  // callback even without a view centre. Other effects stop here when registration fails.
  if (!record.ifMainSkill && !Register(obj)) return;
  // Calling an empty std::function throws, so a record without a callback simply ends here.
  if (record.cb) record.cb(obj);
}

// The flying effects: fetch the component, configure it, finish.
template <class Component, class Configure>
void FlyLoaded(Engine::GameObject* obj, const Payload& parm, std::string_view operation, std::string_view componentName,
               Configure&& configure) {
  // A load that delivered no object ends quietly, and its requester is not called back.
  if (!obj) return;
  const auto record = RecordOf<FlySkillLoadedVo>(parm, obj, operation, "FlySkillLoadedVo");
  if (!record) return;
  // A missing component skips only the configuration. Finish still runs, so the effect is
  // registered and the requester still gets its object.
  if (Component* component = ComponentOf<Component>(obj, operation, componentName)) configure(*component, *record);
  Finish(obj, *record);
}

// The same path as FlyLoaded for effects between two fighters. Both link components take the same
// two arguments, so no configuring function is passed in.
template <class Component>
void LinkLoaded(Engine::GameObject* obj, const Payload& parm, std::string_view operation,
                std::string_view componentName) {
  if (!obj) return;
  const auto record = RecordOf<EftToTargetVo>(parm, obj, operation, "EftToTargetVo");
  if (!record) return;
  // The fighters go on as weak pointers, so the component has to cope with either one being gone.
  if (Component* component = ComponentOf<Component>(obj, operation, componentName))
    component->Create(record->eftShip, record->targetShip);
  Finish(obj, *record);
}

}  // namespace

void EffectLoadTool::BulletSkillLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::BulletSkillLoaded, obj, parm);
  // The bullet gets the fighters themselves instead of fixed points, and the record's startV3 and
  // endV3 are not used.
  FlyLoaded<BulletSkill>(obj, parm, "BulletSkillLoaded", "BulletSkill", [](BulletSkill& c, const FlySkillLoadedVo& r) {
    c.Create(r.attackActor, r.targetActor, r.fxUrl, r.flyFrames);
  });
}

void EffectLoadTool::PaiJiPaoSkillLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::PaiJiPaoSkillLoaded, obj, parm);
  // Flies between the two points fixed in the record; the fighters are not passed, so their later
  // moves do not reach it through this call.
  FlyLoaded<PaiJiPaoSkill>(
      obj, parm, "PaiJiPaoSkillLoaded", "PaiJiPaoSkill",
      [](PaiJiPaoSkill& c, const FlySkillLoadedVo& r) { c.Create(r.startV3, r.endV3, r.flyFrames); });
}

void EffectLoadTool::NvYaoBulletLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::NvYaoBulletLoaded, obj, parm);
  // Only the two fighters are handed over; flyFrames and fxUrl of the record have no effect here.
  FlyLoaded<NvYaoBullet>(obj, parm, "NvYaoBulletLoaded", "NvYaoBullet",
                         [](NvYaoBullet& c, const FlySkillLoadedVo& r) { c.Create(r.attackActor, r.targetActor); });
}

void EffectLoadTool::ZhiFeiSkillLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::ZhiFeiSkillLoaded, obj, parm);
  FlyLoaded<ZhiFeiSkill>(obj, parm, "ZhiFeiSkillLoaded", "ZhiFeiSkill",
                         [](ZhiFeiSkill& c, const FlySkillLoadedVo& r) { c.Create(r.startV3, r.endV3, r.flyFrames); });
}

void EffectLoadTool::PingPangSkillLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::PingPangSkillLoaded, obj, parm);
  FlyLoaded<PingPangSkill>(
      obj, parm, "PingPangSkillLoaded", "PingPangSkill",
      [](PingPangSkill& c, const FlySkillLoadedVo& r) { c.Create(r.startV3, r.endV3, r.flyFrames); });
}

void EffectLoadTool::SeceneSkillLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::SeceneSkillLoaded, obj, parm);
  if (!obj) return;
  const auto record = RecordOf<SeceneSkillLoadedVo>(parm, obj, "SeceneSkillLoaded", "SeceneSkillLoadedVo");
  if (!record) return;
  // The flag picks the component type here and, in Finish, also decides whether the effect is
  // registered.
  if (record->ifMainSkill) {
    // A MainAboutAtbSkillFx on the asset answers as the main-skill effect.
    auto* main = obj->GetComponent<MainSkillFx>();
    // Scene effects add a missing component instead of logging it, so a plain asset without a
    // script still works.
    if (!main) main = obj->AddComponent<MainSkillFx>();
    main->Create(record->posV3, record->forwardV3, record->fromeCamp);
  } else {
    // Looked up before adding, so a pooled object that comes back with its component does not gain
    // a second one.
    auto* scene = obj->GetComponent<SceneSkill>();
    if (!scene) scene = obj->AddComponent<SceneSkill>();
    scene->Create(record->posV3, record->forwardV3, record->fromeCamp);
  }
  Finish(obj, *record);
}

void EffectLoadTool::LineEffectLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::LineEffectLoaded, obj, parm);
  LinkLoaded<LineEffect>(obj, parm, "LineEffectLoaded", "LineEffect");
}

void EffectLoadTool::LineEffectTunShiLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::LineEffectTunShiLoaded, obj, parm);
  LinkLoaded<LineTunShiEffect>(obj, parm, "LineEffectTunShiLoaded", "LineTunShiEffect");
}

void EffectLoadTool::LineShaShaEffectLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::LineShaShaEffectLoaded, obj, parm);
  // Does not use LinkLoaded, because no component is configured here and Finish would skip
  // registration for a main-skill effect.
  if (!obj) return;
  const auto record = RecordOf<EftToTargetVo>(parm, obj, "LineShaShaEffectLoaded", "EftToTargetVo");
  if (!record) return;
  // The requester configures the fan in its callback; even a main-skill fan is registered.
  if (Register(obj) && record->cb) record->cb(obj);
}

void EffectLoadTool::Battle3DBoxLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::Battle3DBoxLoaded, obj, parm);
  if (!obj) return;
  const auto record = RecordOf<Box3DLoadedVo>(parm, obj, "Battle3DBoxLoaded", "Box3DLoadedVo");
  if (!record) return;
  // This record has neither a callback nor a main-skill flag, so the operation ends here without
  // Finish and the box is not registered with the centre.
  if (auto* box = ComponentOf<Battle3DBaoXiang>(obj, "Battle3DBoxLoaded", "Battle3DBaoXiang"))
    box->Create(record->startV3, record->endV3, record->jiaoDu);
}

void EffectLoadTool::LookChangeLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::LookChangeLoaded, obj, parm);
  if (!obj) return;
  const auto record = RecordOf<LookChangeLoadedVo>(parm, obj, "LookChangeLoaded", "LookChangeLoadedVo");
  if (!record) return;
  Engine::Transform* trs = obj->transform();
  // The direction runs from the object to the point, so the object must already stand in its
  // place. At (1,0,1) with lookV3 (1,0,5) the difference is (0,0,4) and the object faces +z.
  trs->SetRotation(Engine::Quaternion::LookRotation(record->lookV3 - trs->position()));
}

void EffectLoadTool::Battle3DWuXianBiLoaded(Engine::GameObject* obj, const Payload& parm) {
  VEYRUN_HOTFIX(&EffectLoadTool::Battle3DWuXianBiLoaded, obj, parm);
  (void)obj;
  (void)parm;
}

}  // namespace Veyrun
