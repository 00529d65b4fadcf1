/*
 * Fixes one number for each event name, so the code that raises an event and the code that listens
 * for it agree through the constant alone. The main run goes from 100001 to 100173 with two holes,
 * 100039 and 100071 to 100098, and one id stands apart at 110001. One number carries two names, so
 * 146 names cover 145 numbers. Name and All lead back from numbers to text; the constants are
 * plain declarations with no list to expand, so a new one needs its own entry there as well.
 */
#pragma once
// Ids of the events the client raises for itself on the event bus. They start at 100001 so they
// never meet the response codes (1000 to 1228) that share the bus; none of them crosses the wire.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/defines/NamedCode.h"

namespace Veyrun {

// The ids are plain int32_t values rather than an enum, so they travel through the same integer
// parameter as a response code without a cast. The compiler therefore accepts any other integer in
// their place.
class GameEventTypeDefine {
 public:
  static constexpr int32_t SCROLL_BAR_CLICK = 100001;
  static constexpr int32_t UPDATE_PROGRESS = 100002;
  static constexpr int32_t UPDATE_FINISH = 100003;
  static constexpr int32_t GuideEvent = 100004;
  // Login events are not neighbours: 100005, 100006, 100029 and 100144 all belong to them. Code
  // that wants every login has to list the constants, since a range test would take in unrelated
  // events.
  static constexpr int32_t OnQQLogin = 100005;
  static constexpr int32_t OnWeixinLogin = 100006;
  static constexpr int32_t FRIEND_CHAT = 100007;
  static constexpr int32_t NetConnect = 100008;
  static constexpr int32_t SKILL_CLICK = 100009;
  static constexpr int32_t ONCLICK = 100010;
  // Not next to NetConnect: 100008 and 100011 have two click events between them, so the pair must
  // be matched by name and not as a range.
  static constexpr int32_t NetConnectError = 100011;
  static constexpr int32_t ChangeMainPanel = 100012;
  static constexpr int32_t ShareSuccess = 100013;
  static constexpr int32_t ShareFail = 100014;
  static constexpr int32_t PaySuccess = 100015;
  static constexpr int32_t PayFail = 100016;
  static constexpr int32_t UpdateAchievement = 100017;
  static constexpr int32_t ChatChannelClose = 100018;
  static constexpr int32_t FRIEND_QieCuo = 100019;
  static constexpr int32_t ShowLoginEft = 100020;
  static constexpr int32_t ShowJiBanEft = 100021;
  static constexpr int32_t ChatMsg = 100022;
  static constexpr int32_t CloseMainBtns = 100023;
  static constexpr int32_t OpenMainBtns = 100024;
  static constexpr int32_t ShowGuanQiaMiaoShu = 100025;
  static constexpr int32_t PnClose = 100026;
  static constexpr int32_t PnOpen = 100027;
  static constexpr int32_t SaveChatLog = 100028;
  static constexpr int32_t QuDaoLogin = 100029;
  static constexpr int32_t SDKLogout = 100030;
  static constexpr int32_t RealNameVerify = 100031;
  static constexpr int32_t ShowZhuanShengEft = 100032;
  static constexpr int32_t ChangeMusic = 100033;
  static constexpr int32_t LoginTalkFirst = 100034;
  static constexpr int32_t CheckPaymentQueue = 100035;
  // Two users that never coexist: the login scene's SDK call and taps on map cells.
  static constexpr int32_t CallSDKLogin = 100036;
  // A listener that sees 100036 cannot tell from the number which of the two events was raised, so
  // only one kind may be listened for at a time. One switch cannot hold a case for both names
  // either, because equal case labels do not compile. In logs a tap raised here reads as
  // CallSDKLogin. The table check InValueOrder accepts the pair, as equal neighbours still count
  // as sorted.
  static constexpr int32_t TanSuoItemClick = 100036;
  static constexpr int32_t TanSuoMapClick = 100037;
  // The next number, 100039, is unused, so the sequence continues at 100040 and Name(100039) gives
  // "".
  static constexpr int32_t TanSuoFinishMove = 100038;
  static constexpr int32_t TanSuoCellAdd = 100040;
  static constexpr int32_t TanSuoCellRemove = 100041;
  static constexpr int32_t TanSuoUpdateFog = 100042;
  static constexpr int32_t TanSuoMapViewMove = 100043;
  // Sits inside the long TanSuo stretch, as ClickPrivateRoleNameEvent does at 100046. Being
  // between two TanSuo ids does not make an event one of them.
  static constexpr int32_t DropMenuEvent = 100044;
  static constexpr int32_t TanSuoTrackingTask = 100045;
  static constexpr int32_t ClickPrivateRoleNameEvent = 100046;
  static constexpr int32_t TanSuoFinishTempMove = 100047;
  static constexpr int32_t TanSuoUpdateNowNode = 100048;
  // TanSuoTimelineSignal2 is a separate id at 100112, not this one plus one: 100049 + 1 is
  // TanSuoMapListSelect.
  static constexpr int32_t TanSuoTimelineSignal = 100049;
  static constexpr int32_t TanSuoMapListSelect = 100050;
  static constexpr int32_t TanSuoSelfTalkCutDown = 100051;
  static constexpr int32_t OnChenLiePinScrollCellClick = 100052;
  static constexpr int32_t TanSuoLockView = 100053;
  // Five BuZhen ids run from here to 100058, but later ones are spread out, at 100105, 100111,
  // 100121, 100131 and 100149.
  static constexpr int32_t BuZhenHeroCellClick = 100054;
  static constexpr int32_t BuZhenUpdate = 100055;
  static constexpr int32_t BuZhenShowHeroInfo = 100056;
  static constexpr int32_t BuZhenSkillCellClick = 100057;
  static constexpr int32_t BuZhenSaveChange = 100058;
  static constexpr int32_t PrivateChatChannelChange = 100059;
  static constexpr int32_t UpdateCollectDegree = 100060;
  static constexpr int32_t BattleCreateBattleUI = 100061;
  static constexpr int32_t BattleUpdateBattleUI = 100062;
  static constexpr int32_t ButOpenBossNotOpenPVE = 100063;
  static constexpr int32_t BossCreateHpUI = 100064;
  static constexpr int32_t BossUpdateHpUI = 100065;
  // The number that ends this name and the next repeats the last two digits of the id: 66 goes
  // with 100066 and 67 with 100067.
  static constexpr int32_t BianSuQiYong66 = 100066;
  static constexpr int32_t BianSuQiYong67 = 100067;
  static constexpr int32_t CeShiShowDmgWhenBattle = 100068;
  static constexpr int32_t TanSuoAutoRetrackingTask = 100069;
  static constexpr int32_t TanSuoCheckUnLockFog = 100070;
  // The numbering jumps here from 100070, leaving 100071 to 100098 without a name.
  static constexpr int32_t BattlePanelWhileResult = 100099;
  static constexpr int32_t BattleOnResult = 100100;
  static constexpr int32_t XueZhanAutoBattle = 100101;
  static constexpr int32_t TanSuoJoyStickShow = 100102;
  static constexpr int32_t AddTalkBubble = 100103;
  static constexpr int32_t ShowTaskFinishEffect = 100104;
  static constexpr int32_t BuZhenUIShow = 100105;
  static constexpr int32_t BattleEnd = 100106;
  static constexpr int32_t ChangeYinXiao = 100107;
  static constexpr int32_t TanSuoPlayDefeatAnim = 100108;
  static constexpr int32_t TanSuoCollectFly = 100109;
  static constexpr int32_t TanSuoMainTriggerEnter = 100110;
  static constexpr int32_t BuZhenHPUpdate = 100111;
  static constexpr int32_t TanSuoTimelineSignal2 = 100112;
  static constexpr int32_t TanSuoTaskBubbleStart = 100113;
  // The Normal ids mirror TanSuo ones, but at no fixed distance: this one is
  // TanSuoMainTriggerEnter + 4, while NormalFinishMove is TanSuoFinishMove + 77. Code that serves
  // both sets must pick the constant by name and never compute it.
  static constexpr int32_t NormalMainTriggerEnter = 100114;
  static constexpr int32_t NormalFinishMove = 100115;
  static constexpr int32_t NormalLockView = 100116;
  static constexpr int32_t NormalJoyStickShow = 100117;
  static constexpr int32_t NormalUpdateNowNode = 100118;
  static constexpr int32_t NormalMapViewMove = 100119;
  static constexpr int32_t ShenGeShiLianMapChange = 100120;
  static constexpr int32_t BuZhenYiJianUpdate = 100121;
  static constexpr int32_t NormalMapTracking = 100122;
  static constexpr int32_t EverydayFubenMapChange = 100123;
  static constexpr int32_t GuideEventCommon = 100124;
  static constexpr int32_t GuideContinue = 100125;
  static constexpr int32_t ShadowQualityChange = 100126;
  static constexpr int32_t FailGuideEventCommon = 100127;
  static constexpr int32_t TanSuoAutoTracking = 100128;
  static constexpr int32_t TanSuoChooseCell = 100129;
  static constexpr int32_t StartChangeMap = 100130;
  static constexpr int32_t BuZhenChangeEnd = 100131;
  static constexpr int32_t ChangeScene = 100132;
  // Add, remove and click have Normal versions three higher, such as 100134 and 100137, while the
  // clear events at 100140 and 100141 differ by one. This check event has no Normal version.
  static constexpr int32_t TanSuoCheckTaskState = 100133;
  static constexpr int32_t TanSuoAddTaskState = 100134;
  static constexpr int32_t TanSuoRemoveTaskState = 100135;
  static constexpr int32_t TanSuoTaskStateClick = 100136;
  static constexpr int32_t NormalAddTaskState = 100137;
  static constexpr int32_t NormalRemoveTaskState = 100138;
  static constexpr int32_t NormalTaskStateClick = 100139;
  static constexpr int32_t TanSuoClearTaskState = 100140;
  static constexpr int32_t NormalClearTaskState = 100141;
  static constexpr int32_t TanSuoNPCRush = 100142;
  static constexpr int32_t NormalNPCRush = 100143;
  static constexpr int32_t OnTapLogin = 100144;
  static constexpr int32_t TalkBubbleAudioPlay = 100145;
  static constexpr int32_t TalkBubbleAudioAdd = 100146;
  static constexpr int32_t ZhaoMuRewardFinish = 100147;
  static constexpr int32_t OnHomecityHide = 100148;
  static constexpr int32_t OnBuZhenPosChange = 100149;
  static constexpr int32_t HideTanSuoModels = 100150;
  static constexpr int32_t TanSuoClearDefaultTalk = 100151;
  static constexpr int32_t TanSuoChangeTrackingCell = 100152;
  static constexpr int32_t WuJinLianXuNext = 100153;
  static constexpr int32_t CheckJoyStickState = 100154;
  static constexpr int32_t TanSuoSkipEvent = 100155;
  static constexpr int32_t ShowChuanSongEffect = 100156;
  static constexpr int32_t OnNotichChange = 100157;
  static constexpr int32_t StartRelink = 100158;
  static constexpr int32_t OnGoNextGuide = 100159;
  static constexpr int32_t NormalAutoTracking = 100160;
  static constexpr int32_t UpdateTanSuoTaskList = 100161;
  static constexpr int32_t UpdateChatSimpleComponent = 100162;
  static constexpr int32_t ChangeLeftHand = 100163;
  static constexpr int32_t OnMobileADRedpoint = 100164;
  static constexpr int32_t OnZhaoMuEndGuideTrigger = 100165;
  static constexpr int32_t XueZhanLianXuChallenge = 100166;
  static constexpr int32_t DaTieUIEffect = 100167;
  static constexpr int32_t DaTie3DEffect = 100168;
  static constexpr int32_t BattleSimpleResult = 100169;
  static constexpr int32_t ChengHaoTip = 100170;
  static constexpr int32_t ShouLingZhanTip = 100171;
  static constexpr int32_t BAOSHI_HECHENG = 100172;
  // Last id of the main run, so 100174 is the next free number. The table behind All must stay in
  // value order, which puts a new highest id after this entry and before 110001.
  static constexpr int32_t WuJinJinJieBattle1Reset = 100173;
  // The battle test bench's record refresh, kept apart from the main run.
  static constexpr int32_t ZhanDouCeShiShuaXinJiLu = 110001;

  // Name for logs; "" for an unused id. 100036 gives CallSDKLogin.
  static std::string_view Name(int32_t id);

  // Every name in value order, one entry per name.
  static std::span<const NamedCode> All();
};

}  // namespace Veyrun
