/*
 * Ties an event name and a group to an ordered list of value types at compile time, so that a
 * publisher and a subscriber using the same constant agree on both the event and its payload.
 * LogicSystem::PublishLogicEvent has an overload that takes such a constant, deduces the type list
 * from it and forwards the values to GfxSystem. The constants hold no changing state, and being
 * inline they are one object across the program, however many sources include the header. The
 * group passed in the braces decides where an entry belongs; the section headings only sort the
 * list.
 */
#pragma once
// The logic channel's topics, one per event name and group (a name used
// in two groups is two topics), each with the types of the values it
// carries.  Publish and subscribe through these (see EventTopic.h); the texts
// are the system's own event names and stay exactly as they are.
//
// A topic that a window of the front end will publish or subscribe, and that
// has no partner in the tree yet, is listed in
// tests/GfxLogicBridge/topics-awaiting-windows.txt.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/TopicArgumentTypes.h"

// clang-format off
namespace LogicTopics {

// A plain alias, so a Topic<...> is the same type as the LogicTopic<...> that PublishLogicEvent
// deduces its argument types from. The order of Args is the order of the values. The constants are
// constexpr, so name and group must be known at compile time; an event named at run time goes
// through the string overload, whose ObjectArray says nothing about the types expected.
template <class... Args>
using Topic = LogicTopic<Args...>;

// ---- "client"
inline constexpr Topic<std::string, std::string> GeSetIpAndChannel{"ge_set_ip_and_channel", "client"};

// ---- "game"
inline constexpr Topic<std::int32_t> GeAreaClear{"ge_area_clear", "game"};
// An empty type list means the event itself is the whole message. Switching off is a separate
// topic, GeStopAutoFight, not a flag on this one.
inline constexpr Topic<> GeAutoFight{"ge_auto_fight", "game"};
inline constexpr Topic<> GeChangeHero{"ge_change_hero", "game"};
// Two integers here, but one in GeChangePlayerMovemode, so code for one of them cannot be copied
// to the other unchanged. Both values have the same type: swapping them still compiles.
inline constexpr Topic<std::int32_t, std::int32_t> GeChangeNpcMovemode{"ge_change_npc_movemode", "game"};
inline constexpr Topic<std::int32_t> GeChangePlayerMovemode{"ge_change_player_movemode", "game"};
inline constexpr Topic<std::int32_t> GeChangeScene{"ge_change_scene", "game"};
// Has the same shape as GeExecscript, a single string. The compiler accepts either constant for
// the same text, so the choice of constant alone decides which event is raised.
inline constexpr Topic<std::string> GeExeccommand{"ge_execcommand", "game"};
inline constexpr Topic<std::string> GeExecscript{"ge_execscript", "game"};
inline constexpr Topic<> GeLockFrame{"ge_lock_frame", "game"};
inline constexpr Topic<std::int32_t> GeMissionDlgOver{"ge_mission_dlg_over", "game"};
inline constexpr Topic<std::int32_t> GeMissionPathfindingArrived{"ge_mission_pathfinding_arrived", "game"};
inline constexpr Topic<> GeResetdsl{"ge_resetdsl", "game"};
inline constexpr Topic<std::int32_t> GeSelectMecha{"ge_select_mecha", "game"};
// The state travels as a bare 32-bit integer, so the type places no limit on the values a
// publisher can send.
inline constexpr Topic<std::int32_t> GeSetStoryState{"ge_set_story_state", "game"};
inline constexpr Topic<> GeStopAutoFight{"ge_stop_auto_fight", "game"};
inline constexpr Topic<std::int32_t> GeSwitchActorid{"ge_switch_actorid", "game"};
// Both positions are 32-bit integers, so their order is a convention between publisher and
// subscriber that the type list cannot enforce.
inline constexpr Topic<std::int32_t, std::int32_t> GeSwitchCombatstate{"ge_switch_combatstate", "game"};

// ---- "lobby"
inline constexpr Topic<std::int32_t, std::int32_t> CompoundItem{"compound_item", "lobby"};
// A chip cell's compound request: the chip's item id.
inline constexpr Topic<std::int32_t> CompoundEquip{"compound_equip", "lobby"};
// Not the mirror image of UnequipTalent: this one carries a 64-bit unsigned number, the other an
// EquipSlot. The event text has no "ge_" prefix, so the prefix cannot be assumed when looking up a
// name in this group.
inline constexpr Topic<std::uint64_t> EquipTalent{"equip_talent", "lobby"};
inline constexpr Topic<std::string> GeAcceptedDare{"ge_accepted_dare", "lobby"};
inline constexpr Topic<std::int32_t> GeAchievementReward{"ge_achievement_reward", "lobby"};
// Takes text, while GeAddFriendByGuid takes a 64-bit guid. They are two events, not two forms of
// one, so a subscriber to one does not receive the other.
inline constexpr Topic<std::string> GeAddFriend{"ge_add_friend", "lobby"};
inline constexpr Topic<std::uint64_t> GeAddFriendByGuid{"ge_add_friend_by_guid", "lobby"};
// Both values are 64-bit unsigned, in the same shape as GeRefuseCorpsClaimer. Neither a swapped
// pair nor the wrong one of the two constants is caught by the types.
inline constexpr Topic<std::uint64_t, std::uint64_t> GeAgreeCorpsClaimer{"ge_agree_corps_claimer", "lobby"};
// The third value is a 32-bit integer, whereas GeConfirmFriend and GeCorpsAutoAcceptClaimer carry
// a bool.
inline constexpr Topic<std::uint64_t, std::uint64_t, std::int32_t> GeAnswerCorpsInvite{"ge_answer_corps_invite", "lobby"};
// The LegionTitle stands between the two 64-bit numbers, so it cannot be appended at the end. The
// numbers share a type, and exchanging the first with the third still compiles.
inline constexpr Topic<std::uint64_t, LegionTitle, std::uint64_t> GeAppointCorpsMember{"ge_appoint_corps_member", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeBuyItem{"ge_buy_item", "lobby"};
inline constexpr Topic<std::int32_t> GeBuySlot{"ge_buy_slot", "lobby"};
inline constexpr Topic<> GeBuyStamina{"ge_buy_stamina", "lobby"};
// Carries the match scene, although GeEnterMatch carries nothing; the two are not symmetrical.
inline constexpr Topic<MatchSceneEnum> GeCancelMatch{"ge_cancel_match", "lobby"};
inline constexpr Topic<std::uint64_t> GeChangeGroupLeader{"ge_change_group_leader", "lobby"};
inline constexpr Topic<GroupType> GeChangeGroupType{"ge_change_group_type", "lobby"};
inline constexpr Topic<std::string> GeCheckCorpsName{"ge_check_corps_name", "lobby"};
inline constexpr Topic<std::uint64_t, bool> GeConfirmFriend{"ge_confirm_friend", "lobby"};
// Text first, then the 64-bit number, exactly as in GeRequestJoinGroup. The shared shape means
// that only the constant tells a request from its confirmation.
inline constexpr Topic<std::string, std::uint64_t> GeConfirmJoinGroup{"ge_confirm_join_group", "lobby"};
inline constexpr Topic<std::uint64_t, bool> GeCorpsAutoAcceptClaimer{"ge_corps_auto_accept_claimer", "lobby"};
// The guid form of the invitation; GeCorpsInviteOthersByName is the text form and a separate
// event.
inline constexpr Topic<std::uint64_t> GeCorpsInviteOthers{"ge_corps_invite_others", "lobby"};
inline constexpr Topic<std::string> GeCorpsInviteOthersByName{"ge_corps_invite_others_by_name", "lobby"};
inline constexpr Topic<std::int32_t> GeCorpsTrainingChallenge{"ge_corps_training_challenge", "lobby"};
inline constexpr Topic<std::string, std::string, std::int32_t> GeCreateCorps{"ge_create_corps", "lobby"};
// Five values, three of them 32-bit integers in positions one, three and four. The GroupType in
// position two separates the first from the rest, but the third and fourth can be exchanged
// without a compile error.
inline constexpr Topic<std::int32_t, GroupType, std::int32_t, std::int32_t, bool> GeCreateGroup{"ge_create_group", "lobby"};
inline constexpr Topic<> GeCreateNickname{"ge_create_nickname", "lobby"};
// Shares its shape, an integer and then text, with GeDeleteRole. Using the wrong constant would
// compile and turn a creation into a deletion, so check the name whenever this call is copied.
inline constexpr Topic<std::int32_t, std::string> GeCreateRole{"ge_create_role", "lobby"};
inline constexpr Topic<std::uint64_t> GeDeleteFriend{"ge_delete_friend", "lobby"};
inline constexpr Topic<std::int32_t, std::string> GeDeleteRole{"ge_delete_role", "lobby"};
inline constexpr Topic<std::string, std::string, std::string> GeDeviceInfo{"ge_device_info", "lobby"};
inline constexpr Topic<> GeDirectLogin{"ge_direct_login", "lobby"};
// Three lists of one type, told apart by position alone. A list with nothing in it still takes its
// place as an empty vector; leaving it out would move the later lists forward.
inline constexpr Topic<std::vector<std::int32_t>, std::vector<std::int32_t>, std::vector<std::int32_t>> GeDiscardItem{"ge_discard_item", "lobby"};
inline constexpr Topic<std::uint64_t> GeDissolveCorps{"ge_dissolve_corps", "lobby"};
inline constexpr Topic<std::uint64_t> GeDrinkWine{"ge_drink_wine", "lobby"};
inline constexpr Topic<> GeEnterMatch{"ge_enter_match", "lobby"};
inline constexpr Topic<> GeEnterTrain{"ge_enter_train", "lobby"};
// To the expedition service: reset (1000, 1000, 0, 0, true, false as the
// treasure map sends it) and start a level (mode 4001, level index).
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool> GeExpeditionReset{"ge_expedition_reset", "lobby"};
inline constexpr Topic<std::string> GeExchangeGift{"ge_exchange_gift", "lobby"};
inline constexpr Topic<std::int32_t, bool> GeExchangeGoods{"ge_exchange_goods", "lobby"};
inline constexpr Topic<> GeExtendBag{"ge_extend_bag", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeGetActivityReward{"ge_get_activity_reward", "lobby"};
// One integer more than GeGetActivityReward, and all three have the same type, so position is
// their only distinction.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeGetChapterReward{"ge_get_chapter_reward", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeGetGowstarList{"ge_get_gowstar_list", "lobby"};
inline constexpr Topic<std::int32_t> GeGetMagicResearchReward{"ge_get_magic_research_reward", "lobby"};
inline constexpr Topic<> GeGetMailList{"ge_get_mail_list", "lobby"};
inline constexpr Topic<std::int32_t> GeGetOnlineDurationReward{"ge_get_online_duration_reward", "lobby"};
inline constexpr Topic<> GeGetScenestartTime{"ge_get_scenestart_time", "lobby"};
inline constexpr Topic<> GeGetWeeklyLoginReward{"ge_get_weekly_login_reward", "lobby"};
inline constexpr Topic<std::int32_t> GeGodAsylum{"ge_god_asylum", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeItemUse{"ge_item_use", "lobby"};
inline constexpr Topic<std::uint64_t> GeJoinCorps{"ge_join_corps", "lobby"};
inline constexpr Topic<std::uint64_t, std::uint64_t> GeKickoutCorpsMember{"ge_kickout_corps_member", "lobby"};
inline constexpr Topic<std::int32_t> GeLiftSkill{"ge_lift_skill", "lobby"};
inline constexpr Topic<> GeMidasTouch{"ge_midas_touch", "lobby"};
// Signed 64-bit, unlike the unsigned numbers used for fashion items and friends. An unsigned value
// of 2^63 converted to this type becomes -9223372036854775808, so large values do not survive as
// the same number.
inline constexpr Topic<std::int64_t, std::int32_t> GeMountBattleRobot{"ge_mount_battle_robot", "lobby"};
// Two signed 64-bit numbers come first and can be exchanged unnoticed. GeUnmountRobotEquip has a
// single 64-bit number before its integer, so the two payloads are not interchangeable.
inline constexpr Topic<std::int64_t, std::int64_t, std::int32_t> GeMountRobotEquip{"ge_mount_robot_equip", "lobby"};
// Item id, random property, equipment position (0 to 8).
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeMountEquipment{"ge_mount_equipment", "lobby"};
// Item guid, item id, -1.
inline constexpr Topic<std::uint64_t, std::int32_t, std::int32_t> GeMountFashion{"ge_mount_fashion", "lobby"};
// The SlotPosition is the third of four values here, but the second of three in GeUnmountSkill.
// Build each payload from its own declaration.
inline constexpr Topic<std::int32_t, std::int32_t, SlotPosition, std::int32_t> GeMountSkill{"ge_mount_skill", "lobby"};
// Has the same three types as GeMountFashion, so the constant is what separates taking off from
// putting on.
inline constexpr Topic<std::uint64_t, std::int32_t, std::int32_t> GeUnmountFashion{"ge_unmount_fashion", "lobby"};
// Two fashion items to compound: guid and id of the first, guid and id of the second, 0.
inline constexpr Topic<std::uint64_t, std::int32_t, std::uint64_t, std::int32_t, std::int32_t> GeCompoundFashion{"ge_compound_fashion", "lobby"};
// A separate event from GeBuyItem, with three integers instead of two; publishing one does not
// reach subscribers of the other.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeNewBuyItem{"ge_new_buy_item", "lobby"};
inline constexpr Topic<> GeNewbieEnd{"ge_newbie_end", "lobby"};
inline constexpr Topic<std::string, std::string> GePinviteTeam{"ge_pinvite_team", "lobby"};
inline constexpr Topic<std::uint64_t> GePinviteTeamByGuid{"ge_pinvite_team_by_guid", "lobby"};
inline constexpr Topic<UserPrepareState> GePrepareEnterBattle{"ge_prepare_enter_battle", "lobby"};
inline constexpr Topic<> GeQueryCorpsBasementInfo{"ge_query_corps_basement_info", "lobby"};
inline constexpr Topic<> GeQueryCorpsClaimerInfo{"ge_query_corps_claimer_info", "lobby"};
inline constexpr Topic<> GeQueryCorpsInfo{"ge_query_corps_info", "lobby"};
// Takes an integer, unlike the three corps queries above it, which carry no values.
inline constexpr Topic<std::int32_t> GeQueryCorpsMemberInfo{"ge_query_corps_member_info", "lobby"};
// Six values: the QueryType, a text and four integers. The last four share one type, so a shift or
// swap among them compiles; count positions when changing a call.
inline constexpr Topic<QueryType, std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeQueryFriendInfo{"ge_query_friend_info", "lobby"};
inline constexpr Topic<bool> GeQuitBattle{"ge_quit_battle", "lobby"};
inline constexpr Topic<std::uint64_t> GeQuitCorps{"ge_quit_corps", "lobby"};
inline constexpr Topic<std::string> GeQuitGroup{"ge_quit_group", "lobby"};
// A 32-bit integer, whereas GeReadMail and GeReceiveMail take 64-bit unsigned numbers. A mail
// number passed here could lose its upper half: 4294967297 would become 1.
inline constexpr Topic<std::int32_t> GeReadFinish{"ge_read_finish", "lobby"};
inline constexpr Topic<std::uint64_t> GeReadMail{"ge_read_mail", "lobby"};
inline constexpr Topic<std::uint64_t> GeReceiveMail{"ge_receive_mail", "lobby"};
inline constexpr Topic<std::int32_t> GeReceiveMission{"ge_receive_mission", "lobby"};
inline constexpr Topic<std::int32_t> GeRecordNewbieFlag{"ge_record_newbie_flag", "lobby"};
inline constexpr Topic<std::int32_t> GeRefreshExchanges{"ge_refresh_exchanges", "lobby"};
inline constexpr Topic<std::int32_t> GeRefreshShop{"ge_refresh_shop", "lobby"};
// Refusing everyone needs no values; GeRefuseCorpsClaimer, for a single claimer, carries two
// 64-bit numbers.
inline constexpr Topic<> GeRefuseCorpsAllClaimer{"ge_refuse_corps_all_claimer", "lobby"};
inline constexpr Topic<std::uint64_t, std::uint64_t> GeRefuseCorpsClaimer{"ge_refuse_corps_claimer", "lobby"};
inline constexpr Topic<std::uint64_t> GeRefuseRequest{"ge_refuse_request", "lobby"};
inline constexpr Topic<> GeReloadMissions{"ge_reload_missions", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t, std::string> GeRequestAllCorps{"ge_request_all_corps", "lobby"};
inline constexpr Topic<std::uint64_t> GeRequestAltarInfo{"ge_request_altar_info", "lobby"};
inline constexpr Topic<std::int32_t, bool> GeRequestAutoMatch{"ge_request_auto_match", "lobby"};
inline constexpr Topic<> GeRequestBattleRoomInfo{"ge_request_battle_room_info", "lobby"};
inline constexpr Topic<std::string, std::string> GeRequestChangeNickName{"ge_request_change_nick_name", "lobby"};
inline constexpr Topic<> GeRequestCorpsBattleInfo{"ge_request_corps_battle_info", "lobby"};
inline constexpr Topic<std::int32_t> GeRequestCorpsChallengeDetail{"ge_request_corps_challenge_detail", "lobby"};
inline constexpr Topic<> GeRequestCorpsTavern{"ge_request_corps_tavern", "lobby"};
inline constexpr Topic<> GeRequestCorpsTrainingInfo{"ge_request_corps_training_info", "lobby"};
inline constexpr Topic<std::string> GeRequestDareByNickname{"ge_request_dare_by_nickname", "lobby"};
// Two integers, matching the level start described at GeExpeditionReset: mode first, then level
// index. Level index 3 is therefore sent as 4001, 3.
inline constexpr Topic<std::int32_t, std::int32_t> GeRequestExpedition{"ge_request_expedition", "lobby"};
inline constexpr Topic<> GeRequestFriends{"ge_request_friends", "lobby"};
// Three similarly named requests differ in what they carry: a signed 64-bit number here, text in
// GeRequestPlayerInfo, and an unsigned 64-bit number followed by text in GeRequestUserInfo.
inline constexpr Topic<std::int64_t> GeRequestGetPlayerInfo{"ge_request_get_player_info", "lobby"};
inline constexpr Topic<> GeRequestGodAsylumInfo{"ge_request_god_asylum_info", "lobby"};
inline constexpr Topic<> GeRequestGroupInfo{"ge_request_group_info", "lobby"};
inline constexpr Topic<GroupType> GeRequestGroupList{"ge_request_group_list", "lobby"};
inline constexpr Topic<std::string, std::uint64_t> GeRequestJoinGroup{"ge_request_join_group", "lobby"};
inline constexpr Topic<std::int32_t> GeRequestLottory{"ge_request_lottory", "lobby"};
inline constexpr Topic<std::int32_t, bool> GeRequestLuckDraw{"ge_request_luck_draw", "lobby"};
inline constexpr Topic<> GeRequestLuckDrawInfo{"ge_request_luck_draw_info", "lobby"};
inline constexpr Topic<> GeRequestMagicPower{"ge_request_magic_power", "lobby"};
inline constexpr Topic<std::int32_t> GeRequestMatchMpve{"ge_request_match_mpve", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeRequestMpveAward{"ge_request_mpve_award", "lobby"};
inline constexpr Topic<std::string> GeRequestPlayerInfo{"ge_request_player_info", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeRequestPos{"ge_request_pos", "lobby"};
inline constexpr Topic<RankListType, std::int32_t, std::int32_t> GeRequestRankList{"ge_request_rank_list", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeRequestRecharge{"ge_request_recharge", "lobby"};
inline constexpr Topic<> GeRequestRecommendFriends{"ge_request_recommend_friends", "lobby"};
// Not the same event as GePlayerRelive, which is in the "player" group and carries nothing. This
// one is in "lobby" and needs a bool.
inline constexpr Topic<bool> GeRequestRelive{"ge_request_relive", "lobby"};
inline constexpr Topic<std::int32_t> GeRequestShopInfo{"ge_request_shop_info", "lobby"};
inline constexpr Topic<> GeRequestUserBaseInfo{"ge_request_user_base_info", "lobby"};
inline constexpr Topic<std::uint64_t, std::string> GeRequestUserInfo{"ge_request_user_info", "lobby"};
inline constexpr Topic<> GeRequestVigor{"ge_request_vigor", "lobby"};
inline constexpr Topic<> GeReturnMaincity{"ge_return_maincity", "lobby"};
inline constexpr Topic<std::int32_t> GeRoleEnter{"ge_role_enter", "lobby"};
inline constexpr Topic<std::string> GeSearchFriends{"ge_search_friends", "lobby"};
inline constexpr Topic<std::int32_t> GeSelectScene{"ge_select_scene", "lobby"};
inline constexpr Topic<std::string, std::int32_t> GeSelectServer{"ge_select_server", "lobby"};
// The 32-bit integer comes first and the 64-bit one second. Reversing them could cut the wide
// value down to 32 bits.
inline constexpr Topic<std::int32_t, std::int64_t> GeSellItem{"ge_sell_item", "lobby"};
inline constexpr Topic<std::int32_t, std::uint64_t, std::string> GeSendChat{"ge_send_chat", "lobby"};
// Same shape as GeSetNewbieFlag, two integers, so a call aimed at the wrong one of the two still
// compiles.
inline constexpr Topic<std::int32_t, std::int32_t> GeSetNewbieActionFlag{"ge_set_newbie_action_flag", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeSetNewbieFlag{"ge_set_newbie_flag", "lobby"};
inline constexpr Topic<std::int32_t> GeSetPreset{"ge_set_preset", "lobby"};
inline constexpr Topic<> GeSignUpCorpsBattle{"ge_sign_up_corps_battle", "lobby"};
inline constexpr Topic<> GeSigninAndGetReward{"ge_signin_and_get_reward", "lobby"};
inline constexpr Topic<std::int32_t> GeStageClear{"ge_stage_clear", "lobby"};
inline constexpr Topic<> GeStartGame{"ge_start_game", "lobby"};
inline constexpr Topic<std::int32_t> GeStartMpve{"ge_start_mpve", "lobby"};
inline constexpr Topic<> GeStopLogin{"ge_stop_login", "lobby"};
// Seven values in the order three integers, two SlotPositions, two integers. The types guard only
// the borders between these runs; inside a run, such as the two positions, an exchange goes
// unnoticed.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, SlotPosition, SlotPosition, std::int32_t, std::int32_t> GeSwapSkill{"ge_swap_skill", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeSweepStage{"ge_sweep_stage", "lobby"};
inline constexpr Topic<> GeSyncCombatdata{"ge_sync_combatdata", "lobby"};
inline constexpr Topic<std::int32_t> GeSyncExchanges{"ge_sync_exchanges", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t> GeUnlockSkill{"ge_unlock_skill", "lobby"};
inline constexpr Topic<std::int32_t> GeUnlockSkillSlot{"ge_unlock_skill_slot", "lobby"};
inline constexpr Topic<std::int64_t, std::int32_t> GeUnmountRobotEquip{"ge_unmount_robot_equip", "lobby"};
// One value fewer than GeMountSkill, with the SlotPosition in the middle between the two integers.
inline constexpr Topic<std::int32_t, SlotPosition, std::int32_t> GeUnmountSkill{"ge_unmount_skill", "lobby"};
// The 64-bit number comes first, then two texts of the same type whose order the compiler cannot
// check.
inline constexpr Topic<std::uint64_t, std::string, std::string> GeUpdateCorpsNoticeAndDeclaration{"ge_update_corps_notice_and_declaration", "lobby"};
// The frame-rate text after entering the city, and the device model.
inline constexpr Topic<std::string, std::string> GeUploadFps{"ge_upload_fps", "lobby"};
inline constexpr Topic<std::int32_t, std::int32_t, bool> GeUpgradeItem{"ge_upgrade_item", "lobby"};
// The 64-bit numbers and the bools alternate after the OperationItemType: number, bool, number,
// bool. Each bool directly follows a number, so do not group the numbers together when building
// the call.
inline constexpr Topic<OperationItemType, std::int64_t, bool, std::int64_t, bool> GeUpgradeItemRobot{"ge_upgrade_item_robot", "lobby"};
// Same types as GeUpgradeItem, two integers and a bool, but a different event.
inline constexpr Topic<std::int32_t, std::int32_t, bool> GeUpgradeSkill{"ge_upgrade_skill", "lobby"};
inline constexpr Topic<> GeWatchAds{"ge_watch_ads", "lobby"};
// Identifies its target by EquipSlot, not by the 64-bit number that EquipTalent carries, so a
// caller holding just that number has to find the slot first.
inline constexpr Topic<EquipSlot> UnequipTalent{"unequip_talent", "lobby"};

// ---- "partner"
inline constexpr Topic<std::int32_t> GeCompoundPartner{"ge_compound_partner", "partner"};
inline constexpr Topic<std::int32_t> GeSelectPartner{"ge_select_partner", "partner"};
// The one entry of the "partner" group without a value; the others carry a 32-bit integer.
inline constexpr Topic<> GeSummonPartner{"ge_summon_partner", "partner"};
inline constexpr Topic<std::int32_t> GeUpgradePartnerLevel{"ge_upgrade_partner_level", "partner"};
inline constexpr Topic<std::int32_t> GeUpgradePartnerStage{"ge_upgrade_partner_stage", "partner"};

// ---- "player"
// The relive panel asks the logic to revive the player.
inline constexpr Topic<> GePlayerRelive{"ge_player_relive", "player"};

// ---- "pvp"
inline constexpr Topic<> PvpBeginFight{"pvp_begin_fight", "pvp"};

// ---- "ui"
inline constexpr Topic<std::uint64_t, PresentOrReceiveVigorType> GePresentFriendVigor{"ge_present_friend_vigor", "ui"};
// Same payload as GePresentFriendVigor, including the PresentOrReceiveVigorType. The type value is
// sent in addition to the choice of topic, so keep the two consistent.
inline constexpr Topic<std::uint64_t, PresentOrReceiveVigorType> GeReceiveFriendVigor{"ge_receive_friend_vigor", "ui"};
// Differs from GeRequestFriends in both name and group: that one is published to "lobby", this one
// to "ui".
inline constexpr Topic<> GeRequestClientFriends{"ge_request_client_friends", "ui"};
inline constexpr Topic<> GeRequestEquipedSkills{"ge_request_equiped_skills", "ui"};
inline constexpr Topic<> GeRequestItems{"ge_request_items", "ui"};
inline constexpr Topic<> GeRequestRoleProperty{"ge_request_role_property", "ui"};
inline constexpr Topic<> GeRequestSkills{"ge_request_skills", "ui"};
// The skip button was used while a story plays.
inline constexpr Topic<> GeSkipStory{"ge_skip_story", "ui"};


// ---- "arena": the arena window's and records' requests to the arena service.
inline constexpr Topic<> QueryMatchGroup{"query_match_group", "arena"};
// The events of this group are named without the "ge_" prefix and carry no values.
inline constexpr Topic<> BuyFightCount{"buy_fight_count", "arena"};
inline constexpr Topic<> QueryHistory{"query_history", "arena"};

// ---- the bag's rune inlay (GoldEquipUI): artifact index, slot index, rune item id.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeLegacyMountStone{"ge_legacy_mount_stone", "lobby"};
// Takes the same three integers in the same order as the mount request: artifact 1, slot 2 and
// rune item 5001 go as 1, 2, 5001. Since they share a type, a swapped slot and artifact compile.
// Both stone topics belong to the "lobby" group, although they are listed after the "arena" ones,
// so a by-name lookup must use "lobby".
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeLegacyUnmountStone{"ge_legacy_unmount_stone", "lobby"};
}
// clang-format on
