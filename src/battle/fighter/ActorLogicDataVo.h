#pragma once
// A fighter's derived battle values and capability tests, computed on each call from its
// record, buffs and passives. Until the attribute rules are built, the values are the record's
// own (speeds 100, the attribute attack) and the tests read the record, the state and the buffs.

#include <cstdint>

namespace Veyrun {

class BaseActive;
class BattleControl;

class ActorLogicDataVo {
 public:
  virtual ~ActorLogicDataVo() = default;

  void Create(BaseActive* actor, BattleControl* batControl);
  virtual bool GetIfCouldMove() const;
  virtual bool GetIFCouldDaZhao() const;
  virtual bool GetIfCouldPuGong() const;
  virtual int64_t GetShowAtk() const;
  virtual int32_t GetNolAtkSpeed() const;
  virtual int32_t GetSkillCdSpeed() const;

  BaseActive* ownActive = nullptr;
  BattleControl* battleControl = nullptr;

 private:
  // Out of play: reviving, dying, dead or held by a grab.
  bool Out() const;
};

}  // namespace Veyrun
