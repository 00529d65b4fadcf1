#pragma once
// A fighter's derived battle values and capability tests. Nothing is cached: each call reads the
// current attributes, buffs, passives, halos and battle counters, so a value always reflects the
// buffs and halos of the moment. Sums run in the order the rules write them and round half to
// even, since the server's re-run must match to the last unit.

#include <cstdint>

namespace Veyrun {

class BaseActive;
class BattleControl;

class ActorLogicDataVo {
 public:
  virtual ~ActorLogicDataVo() = default;

  void Create(BaseActive* actor, BattleControl* batControl);

  // Capability tests.
  virtual bool GetIfCouldMove() const;
  virtual bool GetIFCouldDaZhao() const;
  virtual bool GetIfCouldPuGong() const;
  virtual bool GetIfCouldBeAddKongZhiBuff() const;
  // May spend a one-time protection buff.
  virtual bool GetIfMianYiDeBuff() const;

  // Panel values: the attribute as built, without buffs.
  virtual int64_t GetMianBanAtk() const;
  virtual int64_t GetMianBanPhyDef() const;
  virtual int64_t GetMianBanMagDef() const;

  // The attack used in battle; also left in StateVo.tempTheShowAtk.
  virtual int64_t GetShowAtk() const;
  virtual int64_t GetUsePhyDef() const;
  virtual int64_t GetUseMagDef() const;
  virtual int32_t GetBaoJiLv() const;
  virtual int32_t GetCriKangPercent() const;
  // Anger a normal-attack hit gives the attacker, and the one hit.
  virtual int32_t GetAtk_NuQi() const;
  virtual int32_t GetBeAtk_NuQi() const;
  // Percentages with a floor of 10.
  virtual int32_t GetNolAtkSpeed() const;
  virtual int32_t GetSkillCdSpeed() const;
  // Never below 0.
  virtual int32_t GetFengNuGaiLv() const;
  virtual int32_t GetShenShengAtk() const;
  virtual int32_t GetShenShengDef() const;
  // The extra attack percentage of the humans' lost hit points (passive 1227).
  virtual double GetBeiDong1227Take() const;
  virtual void UpdateFrameInDyIng() {}

  BaseActive* ownActive = nullptr;
  BattleControl* battleControl = nullptr;

 private:
  // Out of play: reviving, dying, dead or held by a grab.
  bool Out() const;
  bool Under(int32_t type) const;
  // Physical (true) or magic defence; both share one scheme.
  int64_t UseDef(bool phy) const;
};

}  // namespace Veyrun
