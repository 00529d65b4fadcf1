/*
 * Carries the arguments of shop, recharge, recruitment and event requests from the caller to
 * GetData, which adds them to the common envelope. A request is chosen in two steps: the class
 * fixes the request code, and an "operate" field, where there is one, picks the action under that
 * code. What 0 means depends on the class: in some it is a real action, in others it matches no
 * constant and has to be replaced. Counts also start differently, at 0 or at 1, so check the
 * defaults before leaving a field unset.
 */
#pragma once
// Requests of the shops, recharge, recruitment and events.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

// A purchase: "id" is the recharge row.
class ChongZhiPacket : public BasePacket {
 public:
  ChongZhiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

// Claims of first charge, cards and reward screens; the server's key is spelled "oprate".
class ShouChongPacket : public BasePacket {
 public:
  static constexpr int32_t SHOUCHONG = 1;
  static constexpr int32_t YUEKA = 2;
  static constexpr int32_t JIKA = 3;
  static constexpr int32_t ZSKA = 4;
  // The numbering skips 5, so the named values are not one continuous range.
  static constexpr int32_t DANCHONG_EVERYDAY = 6;
  static constexpr int32_t QIANDAO = 7;
  static constexpr int32_t LINKLOGIN = 8;
  static constexpr int32_t BUYJIJIN = 9;
  static constexpr int32_t JIJINREWARD = 10;
  static constexpr int32_t BUYCHENGZHANGJIHUA = 11;
  static constexpr int32_t CHENGZHANGJIHUAREWARD = 12;
  static constexpr int32_t DANCHONG = 13;
  static constexpr int32_t LEICHONG = 14;
  static constexpr int32_t LEIXIAO = 15;
  static constexpr int32_t VIP = 16;
  static constexpr int32_t SHARE = 17;
  static constexpr int32_t READ_ZHUANJI = 18;
  static constexpr int32_t DOWNLOAD_REWARD = 19;
  static constexpr int32_t PHONE_REWARD = 20;
  static constexpr int32_t SHOUCHONGLIBAO = 21;
  static constexpr int32_t EVERYDAY_FREELIBAO = 22;
  static constexpr int32_t ZERO_BUY = 23;
  static constexpr int32_t ZERO_BUY_LINGQU = 24;

  ShouChongPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as SHOUCHONG; a claim of another kind that leaves it unchanged goes out as 1.
  int32_t oprate = 1;
  int32_t id = 0;
};

// The daily sign-in: the envelope alone.
class MeiRiQianDaoPacket : public BasePacket {
 public:
  MeiRiQianDaoPacket();
  // The override is declared although it adds no key, to match the VEYRUN_PACKET line that defines
  // it.
  Json GetData() override;
  static const Packets::Description& Describe();
};

// The weekly sign-in: the envelope alone.
class ZhouQianDaoPacket : public BasePacket {
 public:
  ZhouQianDaoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();
};

// The battle pass.
class ZhanLingPacket : public BasePacket {
 public:
  static constexpr int32_t FINISH_TASK = 1;
  static constexpr int32_t LINGQU_NORMAL = 2;
  static constexpr int32_t LINGQU_PAY = 3;
  static constexpr int32_t LEVEL_UP = 4;
  static constexpr int32_t YIJIAN_TASK = 5;
  static constexpr int32_t YIJIAN_REWARD = 6;

  ZhanLingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // 0 is none of the named actions 1 to 6, so it has to be set along with any id.
  int32_t operate = 0;
  int32_t id = 0;
};

class ShopPacket : public BasePacket {
 public:
  static constexpr int32_t BUY = 1;
  static constexpr int32_t DAY_FLASH = 2;

  ShopPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as BUY, but num below starts at 0: to buy three of a row, a caller sets id and num 3
  // and can leave this alone.
  int32_t operate = 1;
  int32_t id = 0;
  int32_t num = 0;
};

class BuyInfoPacket : public BasePacket {
 public:
  static constexpr int32_t BUY_TILI = 1;
  static constexpr int32_t BUY_GOLD = 2;

  BuyInfoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The only field this request adds, and 0 names neither purchase, so it has to be set.
  int32_t operate = 0;
};

// The bag: sell or use a record.
class PackagePacket : public BasePacket {
 public:
  static constexpr int32_t SELL = 1;
  static constexpr int32_t USE = 2;
  static constexpr int32_t UseBoxItem = 3;

  PackagePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t recordId = 0;
  // Starts at 1, so selling or using a single piece needs only operate and recordId.
  int32_t num = 1;
};

// The altar.
class JiTanPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_OPENSYSTEM = 1;
  static constexpr int32_t OPERATE_OPENPOS = 2;

  JiTanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // 0 is neither of the two named actions; num starts at 0 as well, so an untouched packet asks
  // for nothing named here.
  int32_t operate = 0;
  int32_t num = 0;
};

// The exhibit altar's offering; the constants exist but no "operate" is sent.
class MuShenPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_OPENSYSTEM = 1;
  static constexpr int32_t OPERATE_OPENPOS = 2;

  MuShenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Ids and counts travel as two lists under separate keys, not as pairs. The class does not
  // compare their lengths.
  std::vector<int32_t> itemIds;
  std::vector<int32_t> nums;
};

class LianZhiPacket : public BasePacket {
 public:
  static constexpr int32_t ADDIN = 1;
  static constexpr int32_t REMOVE = 2;
  static constexpr int32_t GETITEM = 3;

  LianZhiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as ADDIN with num 1, so adding one item needs only id and itemTemlateId.
  int32_t operate = 1;
  int32_t id = 0;
  // The key on the wire has this same spelling; correcting it in the quoted text would change the
  // message.
  int32_t itemTemlateId = 0;
  int32_t num = 1;
};

class LaXiangPacket : public BasePacket {
 public:
  // The actions of this class count from 0, so 0 is a real choice here and not a sign of an unset
  // field.
  static constexpr int32_t OPERATE_JIHUO = 0;
  static constexpr int32_t OPERATE_LEVELUP = 1;
  static constexpr int32_t OPERATE_TUPO = 2;
  static constexpr int32_t OPERATE_CHOUJIANG = 3;
  static constexpr int32_t OPERATE_FORCE_FLASH = 4;
  static constexpr int32_t OPERATE_CHOUJIANG_ALL = 5;

  LaXiangPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  // An untouched packet therefore asks for OPERATE_JIHUO on id 0.
  int32_t operate = 0;
};

class LaXiangDuiHuanPacket : public BasePacket {
 public:
  LaXiangDuiHuanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t targetItemId = 0;
  int32_t useItemId = 0;
  // Unlike the two item ids, which must be filled in, the count already stands for one exchange.
  int32_t num = 1;
};

// Hero recruitment: "id" is the draw pool.
class ChouJiangHeroPacket : public BasePacket {
 public:
  // Start is 0 and thus the default of operate; 1 has no name, and the other actions run from 2 to
  // 4.
  static constexpr int32_t Start = 0;
  static constexpr int32_t ChangeHero = 2;
  static constexpr int32_t End = 3;
  static constexpr int32_t UseTiHuanQuan = 4;

  ChouJiangHeroPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  int32_t operate = 0;
  int32_t heroId = 0;
  int32_t targetId = 0;
  // Starts at 0, not 1 as in PackagePacket, so a caller that means a count has to give it.
  int32_t num = 0;
};

// Limited recruitment; the open event's model id picks the request code (1: the first event).
class XianDingZhaoMuPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_CHOUJIANG = 1;
  static constexpr int32_t OPERATE_REPLACE_HERO = 2;
  static constexpr int32_t OPERATE_LINGQU_TASK = 3;
  static constexpr int32_t OPERATE_PASS_BATTLE = 4;
  static constexpr int32_t OPERATE_LINGQU_BATTLE = 5;

  // There is no default constructor, so every creator has to decide on a model id; explicit keeps
  // a bare integer from turning into a packet unnoticed.
  explicit XianDingZhaoMuPacket(int32_t modelId);
  Json GetData() override;
  static const Packets::Description& Describe();

  // The named actions start at 1, so this has to be set. XianDingZhaoMu2Packet inherits both the
  // field and its default.
  int32_t operate = 0;
  int32_t id = 0;
};

// The second event's packet.
class XianDingZhaoMu2Packet : public XianDingZhaoMuPacket {
 public:
  // Takes no argument because the model id is fixed to 2. GetData is not declared again: the
  // inherited one already writes the code stored in pktId.
  XianDingZhaoMu2Packet();
  static const Packets::Description& Describe();
};

// Limited forging.
class XianShiDaZaoPacket : public BasePacket {
 public:
  // These constants are taken from XianDingZhaoMuPacket, so a changed number there changes this
  // request too, and that class has to stay defined above this one. The classes are otherwise
  // unrelated: this one derives from BasePacket and has its own fields and code.
  static constexpr int32_t OPERATE_CHOUJIANG = XianDingZhaoMuPacket::OPERATE_CHOUJIANG;
  static constexpr int32_t OPERATE_REPLACE_HERO = XianDingZhaoMuPacket::OPERATE_REPLACE_HERO;
  static constexpr int32_t OPERATE_LINGQU_TASK = XianDingZhaoMuPacket::OPERATE_LINGQU_TASK;
  static constexpr int32_t OPERATE_PASS_BATTLE = XianDingZhaoMuPacket::OPERATE_PASS_BATTLE;
  static constexpr int32_t OPERATE_LINGQU_BATTLE = XianDingZhaoMuPacket::OPERATE_LINGQU_BATTLE;

  XianShiDaZaoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
};

// The smithing mini-game; "beishu" is the multiplier or the count bought.
class DaTiePacket : public BasePacket {
 public:
  static constexpr int32_t START_GAME = 1;
  static constexpr int32_t END_GAME = 2;
  static constexpr int32_t ZUANSHI_BUY = 3;
  static constexpr int32_t JIEJING_BUY = 4;

  DaTiePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // 0 is no action; the two purchases are 3 and 4, next to START_GAME and END_GAME.
  int32_t operate = 0;
  int32_t score = 0;
  int32_t tie = 0;
  // Starts at 1, so a caller that never touches it sends a neutral multiplier, or a count of one.
  int32_t beishu = 1;
};

// Active7Packet, Active15Packet and Active30Packet have the same two fields and differ in their
// request codes, so the class chosen decides which event is addressed.
class Active7Packet : public BasePacket {
 public:
  Active7Packet();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  int32_t operate = 0;
};

class Active15Packet : public BasePacket {
 public:
  Active15Packet();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  int32_t operate = 0;
};

class Active30Packet : public BasePacket {
 public:
  Active30Packet();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  // None of the three Active classes names its actions; an unset operate is sent as 0.
  int32_t operate = 0;
};

}  // namespace Veyrun
