/*
 * Binds the public fields of the hero, equipment and main-character requests to their JSON keys
 * and request codes. Each VEYRUN_PACKET line expands to a key list, a constructor that stores the
 * code in pktId, a GetData and a Describe. On a send, GetData starts from the JSON of
 * BasePacket::GetData and writes the listed keys from the field values of that moment. Describe
 * goes through the same key list for the names to hide in logs, and HeroFamily gathers the
 * resulting entries.
 */
#include "core/packets/HeroPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// Wire name and field may differ: with index 7 and upTime 3 this class adds "targetIndex": 7 and
// "upTime": 3 to the base's JSON. Renaming a field leaves the message alone as long as the quoted
// name stays. Put replaces an existing key, so a name equal to one of the base's keys would
// overwrite the base's value. The key list is a namespace-scope vector filled during static
// initialisation, so GetData and Describe must not run from another file's static initialiser,
// where the list may still be empty.
VEYRUN_PACKET(HeroWeiJiePacket, BasePacket, Opcodes::REQUEST_HERO_WEIJIE, KEY("targetIndex", index),
              KEY("upTime", upTime))

VEYRUN_PACKET(HeroShengXingPacket, BasePacket, Opcodes::REQUEST_HERO_STAR, KEY("targetIndex", index))

VEYRUN_PACKET(HeroShouHuXingPacket, BasePacket, Opcodes::REQUEST_HERO_SHOUHUSTAR, KEY("targetIndex", index),
              KEY("upTime", upTime))

VEYRUN_PACKET(HeroShenQiPacket, BasePacket, Opcodes::REQUEST_HERO_SHENQI, KEY("targetIndex", index),
              KEY("upTime", upTime))

VEYRUN_PACKET(HeroEquipPacket, BasePacket, Opcodes::REQUEST_HERO_EQUIP, KEY("targetIndex", index),
              KEY("equipType", equipType), KEY("upTime", upTime))

VEYRUN_PACKET(HeroShenQiTaskPacket, BasePacket, Opcodes::REQUEST_HERO_SHENQI_TASK,
              KEY("heroTemplateId", heroTemplateId), KEY("operate", operate))

VEYRUN_PACKET(HeroHeChengPacket, BasePacket, Opcodes::REQUEST_HERO_HECHENG, KEY("id", id), KEY("operate", operate),
              KEY("pos", pos), KEY("heroTemplateId", heroTemplateId), KEY("heros", heros))

VEYRUN_PACKET(HeroDanYaoPacket, BasePacket, Opcodes::REQUEST_HERO_DANYAO, KEY("heroIndex", heroIndex),
              KEY("itemId", itemId), KEY("num", num))

VEYRUN_PACKET(HeroJiangJiePacket, BasePacket, Opcodes::REQUEST_HERO_JIANGJIE, KEY("heroIndex", heroIndex))

VEYRUN_PACKET(HeroShenHuaPacket, BasePacket, Opcodes::REQUEST_HERO_SHENHUA, KEY("id", id), KEY("upTime", upTime))

VEYRUN_PACKET(HeroSuoPacket, BasePacket, Opcodes::REQUEST_HERO_SUO, KEY("heroIndex", heroIndex))

VEYRUN_PACKET(HeroPiFuPacket, BasePacket, Opcodes::REQUEST_HERO_PIFU, KEY("pifuId", pifuId),
              KEY("heroIndex", heroIndex), KEY("operate", operate))

VEYRUN_PACKET(HeroResetPacket, BasePacket, Opcodes::REQUEST_HERO_RESET, KEY("targetIndex", targetIndex))

VEYRUN_PACKET(HeroTiQuJiBanPacket, BasePacket, Opcodes::REQUEST_HERO_TIQUJIBAN, KEY("lianhuaHeros", lianhuaHeros))

VEYRUN_PACKET(QingYiPacket, BasePacket, Opcodes::REQUEST_QINGYI, KEY("id", id), KEY("index", index))

VEYRUN_PACKET(JueXingPacket, BasePacket, Opcodes::REQUEST_JUEXING, KEY("operate", operate),
              KEY("heroTemplateId", heroTemplateId))

VEYRUN_PACKET(SkillZhuanJingPacket, BasePacket, Opcodes::REQUEST_ZHUANSHEN6, KEY("operate", operate),
              KEY("heroTemplateId", heroTemplateId))

VEYRUN_PACKET(SkillCostPacket, BasePacket, Opcodes::REQUEST_SKILL, KEY("heroIndex", heroIndex), KEY("skillId", skillId),
              KEY("operate", operate), KEY("pos", pos))

VEYRUN_PACKET(TianFuPacket, BasePacket, Opcodes::REQUEST_TIANFU, KEY("id", id), KEY("operate", operate))

VEYRUN_PACKET(XingShouJingYanPacket, BasePacket, Opcodes::REQUEST_XINGSHOUJINGYAN, KEY("id", id))

VEYRUN_PACKET(UseExpItemPacket, BasePacket, Opcodes::REQUEST_USE_EXPITEM, KEY("targetIndex", targetIndex),
              KEY("itemIds", itemIds), KEY("itemNums", itemNums))

VEYRUN_PACKET(LevelUpPacket, BasePacket, Opcodes::REQEUST_LEVELUP, KEY("recordId", recordId), KEY("num", num),
              KEY("templateId", templateId))

VEYRUN_PACKET(BaoShiPacket, BasePacket, Opcodes::REQUEST_BAOSHI, KEY("operate", operate), KEY("heroIndex", heroIndex),
              KEY("equipIndex", equipIndex), KEY("equipIndex2", equipIndex2), KEY("baoshis", baoshis))

VEYRUN_PACKET(EquipPacket, BasePacket, Opcodes::REQUEST_EQUIP, KEY("templateId", templateId),
              KEY("equipIndex", equipIndex), KEY("level", level))

VEYRUN_PACKET(EquipSuoPacket, BasePacket, Opcodes::REQUEST_EQUIP_SUO, KEY("equipIndex", equipIndex),
              KEY("heroIndex", heroIndex))

VEYRUN_PACKET(EquipStrengSuoPacket, BasePacket, Opcodes::REQUEST_EQUIP_STRENGSUO, KEY("equipIndex", equipIndex),
              KEY("heroIndex", heroIndex))

VEYRUN_PACKET(SendEquipInfoPacket, BasePacket, Opcodes::REQUEST_SEND_EQUIP_INFO, KEY("heroIndex", heroIndex),
              KEY("equipIndex", equipIndex))

VEYRUN_PACKET(EquipSavePacket, BasePacket, Opcodes::REQUEST_EQUIPSAVE, KEY("operate", operate), KEY("index", index),
              KEY("name", name), KEY("equipIndexs", equipIndexs))

VEYRUN_PACKET(EquipSaveHeroPacket, BasePacket, Opcodes::REQUEST_EQUIPSAVE_HERO, KEY("operate", operate),
              KEY("index", index), KEY("heroIndex", heroIndex), KEY("pageName", pageName))

VEYRUN_PACKET(EquipSaveUsePacket, BasePacket, Opcodes::REQUEST_EQUIPSAVE_USE, KEY("heroIndex", heroIndex),
              KEY("pageIndex", pageIndex))

VEYRUN_PACKET(EquipXiLianPacket, BasePacket, Opcodes::REQUEST_EQUIPXILIAN, KEY("equipIndex", equipIndex),
              KEY("heroIndex", heroIndex), KEY("operate", operate), KEY("xilianIndex", xilianIndex))

VEYRUN_PACKET(HeroYiJianEquipPacket, BasePacket, Opcodes::REQUEST_YIJIAN_EQUIP, KEY("heroIndex", heroIndex),
              KEY("operate", operate), KEY("equipIndexs", equipIndexs))

VEYRUN_PACKET(SkillMainPacket, BasePacket, Opcodes::REQUEST_ZHUJUE_SKILL, KEY("skillId", skillId))

VEYRUN_PACKET(ZhuJueWeiJiePacket, BasePacket, Opcodes::REQUEST_ZHUJUE_WEIJIE, KEY("operate", operate))

Packets::Family Packets::HeroFamily() {
  // Each Describe builds its entry on the first call and then returns the same function-local
  // static, so the pointers outlive this call and a second call yields the same addresses. None of
  // the macro lines above uses SECRET_KEY, so the secret list of these entries holds just the
  // envelope's "key". A new class needs an entry here besides its macro line; without it the code
  // still compiles, but the family lacks the class.
  return {&HeroWeiJiePacket::Describe(),  &HeroShengXingPacket::Describe(),   &HeroShouHuXingPacket::Describe(),
          &HeroShenQiPacket::Describe(),  &HeroEquipPacket::Describe(),       &HeroShenQiTaskPacket::Describe(),
          &HeroHeChengPacket::Describe(), &HeroDanYaoPacket::Describe(),      &HeroJiangJiePacket::Describe(),
          &HeroShenHuaPacket::Describe(), &HeroSuoPacket::Describe(),         &HeroPiFuPacket::Describe(),
          &HeroResetPacket::Describe(),   &HeroTiQuJiBanPacket::Describe(),   &QingYiPacket::Describe(),
          &JueXingPacket::Describe(),     &SkillZhuanJingPacket::Describe(),  &SkillCostPacket::Describe(),
          &TianFuPacket::Describe(),      &XingShouJingYanPacket::Describe(), &UseExpItemPacket::Describe(),
          &LevelUpPacket::Describe(),     &BaoShiPacket::Describe(),          &EquipPacket::Describe(),
          &EquipSuoPacket::Describe(),    &EquipStrengSuoPacket::Describe(),  &SendEquipInfoPacket::Describe(),
          &EquipSavePacket::Describe(),   &EquipSaveHeroPacket::Describe(),   &EquipSaveUsePacket::Describe(),
          &EquipXiLianPacket::Describe(), &HeroYiJianEquipPacket::Describe(), &SkillMainPacket::Describe(),
          &ZhuJueWeiJiePacket::Describe()};
}

}  // namespace Veyrun
