#pragma once
// The graphics channel's topics, one per event name and group (a name used
// in two groups is two topics), each with the types of the values it
// carries.  Publish and subscribe through these (see EventTopic.h); the texts
// are the system's own event names and stay exactly as they are.
//
// A topic that a window of the front end will publish or subscribe, and that
// has no partner in the tree yet, is listed in
// tests/GfxLogicBridge/topics-awaiting-windows.txt.
//
// A topic declared with FromRoom (a third argument) is one of the battle
// interface's that a window or HUD piece subscribes and that a room may
// publish by name (its publish-event message); the room relay refuses every
// other name.  The build makes the room's table from these marks
// (cmake/room_topics.py, GfxLogicBridge/RoomTopics.h).

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/ConfirmType.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "GfxLogicBridge/Teammate.h"
#include "GfxLogicBridge/TopicArgumentTypes.h"
#include "Platform/Engine/Math/Vector2.h"

// clang-format off
namespace GfxTopics {

template <class... Args>
using Topic = GfxTopic<Args...>;

// The mark of a topic that a room may publish by name.
inline constexpr TopicPublisher FromRoom = TopicPublisher::Room;

// ---- "Input"
inline constexpr Topic<std::int32_t, float, float, float> AiInputAttackCmd{"Ai_InputAttackCmd", "Input"};
inline constexpr Topic<std::int32_t, float, float, float, bool, bool> OpInputEffect{"Op_InputEffect", "Input"};
// From scene stories and rooms only: a skill's go-ahead and its pursuit (the
// skill id), and the touch and joystick input switched on or off.  The input
// binding checks each value.
inline constexpr Topic<std::int32_t> AiInputSkillCmd{"Ai_InputSkillCmd", "Input", FromRoom};
inline constexpr Topic<std::int32_t> AiInputSkillPursuitCmd{"Ai_InputSkillPursuitCmd", "Input", FromRoom};
inline constexpr Topic<bool> SetTouchEnable{"SetTouchEnable", "Input", FromRoom};
inline constexpr Topic<bool> SetJoystickEnable{"SetJoystickEnable", "Input", FromRoom};

// ---- "bag"
inline constexpr Topic<std::vector<std::int32_t>, std::vector<std::int32_t>, std::vector<std::int32_t>> GeAddItem{"ge_add_item", "bag"};
inline constexpr Topic<std::vector<std::int32_t>, std::vector<std::int32_t>, std::vector<std::int32_t>, GeneralOperationResult> GeDeleteItem{"ge_delete_item", "bag"};
inline constexpr Topic<GeneralOperationResult> GeItemsError{"ge_items_error", "bag"};
inline constexpr Topic<std::int32_t, std::int32_t> GeSellItemIncome{"ge_sell_item_income", "bag"};
inline constexpr Topic<> GeSortItems{"ge_sort_items", "bag"};

// ---- "chat"
inline constexpr Topic<std::int32_t, std::uint64_t, std::uint64_t, std::string, std::string> GeChatAddMsg{"ge_chat_add_msg", "chat"};

// ---- "control"
inline constexpr Topic<std::int32_t, std::int32_t> CreatePlayer{"create_player", "control"};
inline constexpr Topic<std::int32_t, ScriptRuntime::Vector3, float> MovePlayer{"move_player", "control"};

// ---- "corps"
inline constexpr Topic<std::vector<CorpsBattleRoomInfo>> GeHandleRequestBattleRoomInfo{"ge_handle_request_battle_room_info", "corps"};
inline constexpr Topic<std::int32_t, std::string, std::int32_t, CorpsBattleRankInfo, CorpsBattleRankInfo, std::vector<CorpsBattleRankInfo>, std::int32_t> GeHandleRequestCorpsBattleInfo{"ge_handle_request_corps_battle_info", "corps"};
inline constexpr Topic<std::int32_t> GeSignUpBattleResult{"ge_sign_up_battle_result", "corps"};
inline constexpr Topic<std::int32_t, std::vector<std::int32_t>> GeSyncSingleBattleResult{"ge_sync_single_battle_result", "corps"};

// ---- "compound"
// A chip compound's result.
inline constexpr Topic<GeneralOperationResult> GeCompoundEquip{"ge_compound_equip", "compound"};

// ---- "dare"
inline constexpr Topic<std::string> GeRequestDare{"ge_request_dare", "dare"};
inline constexpr Topic<std::string, GeneralOperationResult> GeRequestDareResult{"ge_request_dare_result", "dare"};

// ---- "equipment"
// Item id, equipment position, item level, random property, result.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeFitonEquipment{"ge_fiton_equipment", "equipment"};
// Equipment position, item id, item level, random property, result.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeUpgradeItem{"ge_upgrade_item", "equipment"};

// ---- "expedition"
// The expedition service's answers: a reset or start (the result alone), an
// award (money, item ids and counts when the service names items, result),
// and a finished stage (stage, won, health, energy, their maxima, rage).
// A room may send each (an award's item lists then as nulls).
inline constexpr Topic<std::int32_t, std::optional<std::vector<std::int32_t>>, std::optional<std::vector<std::int32_t>>, GeneralOperationResult> GeExpeditionAward{"ge_expedition_award", "expedition", FromRoom};
inline constexpr Topic<GeneralOperationResult> GeExpeditionInfo{"ge_expedition_info", "expedition", FromRoom};
inline constexpr Topic<std::int32_t, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeFinishExpedition{"ge_finish_expedition", "expedition", FromRoom};
inline constexpr Topic<GeneralOperationResult> GeRequestExpeditionFailure{"ge_request_expedition_failure", "expedition", FromRoom};
// ---- "effect"
// The skill unlock effect has shown its two pictures.
inline constexpr Topic<> SkillUnlockEffect{"skill_unlock_effect", "effect"};
// The stage-unlock effect has played: the stage selection window removes it.
inline constexpr Topic<> GuanqiaUnlockEffect{"guanqia_unlock_effect", "effect"};

// ---- "friend"
inline constexpr Topic<std::uint64_t, std::string, AddFriendResult> GeAddFriend{"ge_add_friend", "friend"};
inline constexpr Topic<InsertionOrderedMap<std::uint64_t, FriendInfo>> GeClientFriends{"ge_client_friends", "friend"};
inline constexpr Topic<std::uint64_t, std::int32_t> GeDelFriend{"ge_del_friend", "friend"};
inline constexpr Topic<std::uint64_t> GeFriendOffline{"ge_friend_offline", "friend"};
inline constexpr Topic<std::uint64_t> GeFriendOnline{"ge_friend_online", "friend"};
inline constexpr Topic<std::int32_t, PresentOrReceiveVigorType, std::uint64_t> GePresentFriendVigorResult{"ge_present_friend_vigor_result", "friend"};
inline constexpr Topic<std::vector<FriendInfo>> GeQueryFriendResult{"ge_query_friend_result", "friend"};
inline constexpr Topic<std::int32_t, PresentOrReceiveVigorType, std::uint64_t> GeReceiveFriendVigorResult{"ge_receive_friend_vigor_result", "friend"};
inline constexpr Topic<std::int32_t> GeRejectFriendRequest{"ge_reject_friend_request", "friend"};
inline constexpr Topic<FriendInfo> GeSearchFriendResult{"ge_search_friend_result", "friend"};
inline constexpr Topic<> GeSyncFriendList{"ge_sync_friend_list", "friend"};
inline constexpr Topic<std::vector<FriendInfo>> GeSyncRecommendFriendList{"ge_sync_recommend_friend_list", "friend"};
// A row of the older friend window, published by the row itself.
inline constexpr Topic<Engine::GameObject*> GeClickChatFriend{"ge_click_chat_friend", "friend"};
inline constexpr Topic<Engine::GameObject*> GeClickDeleteFriend{"ge_click_Delete_friend", "friend"};
inline constexpr Topic<Engine::GameObject*> GeClickItemFriend{"ge_click_Item_friend", "friend"};
inline constexpr Topic<Engine::GameObject*> GeClickTeamFriend{"ge_click_Team_friend", "friend"};
inline constexpr Topic<Engine::GameObject*> GeDragItemFriend{"ge_drag_Item_friend", "friend"};

// ---- "game"
// The common-attack button is pressed (true) or released (false).
inline constexpr Topic<bool> GeAttack{"ge_attack", "game"};
inline constexpr Topic<GeneralOperationResult> GeStartgameFailure{"ge_startgame_failure", "game"};
inline constexpr Topic<std::int32_t> PlbShakeCamera{"plb_shake_camera", "game"};
// The lobby answered the request for the role's place in the city scene it goes to.
inline constexpr Topic<> GeRequestPosResult{"ge_request_pos_result", "game"};

// ---- "fightui"
inline constexpr Topic<std::any> GeSceneKillCount{"ge_scene_kill_count", "fightui", FromRoom};

// ---- "gow"
inline constexpr Topic<GowMatchResult> GePvpmatchResult{"ge_pvpmatch_result", "gow"};
// The Gow prize claimed: money, gold, the items' ids and counts, and the
// outcome (a refusal carries nothing).
inline constexpr Topic<std::int32_t, std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>,
                       GeneralOperationResult>
    GeSyncGowPrize{"ge_sync_gow_prize", "gow"};

// ---- "gowstar"
inline constexpr Topic<std::vector<GowDataForMsg>> GeSyncGowstarList{"ge_sync_gowstar_list", "gowstar"};

// ---- "group"
inline constexpr Topic<> GeChangeCaptain{"ge_change_captain", "group"};
inline constexpr Topic<std::string, TeamOperateResult> GeConfirmJoinGroupResult{"ge_confirm_join_group_result", "group"};
inline constexpr Topic<std::string, TeamOperateResult> GeLeaveGroupResult{"ge_leave_group_result", "group"};
inline constexpr Topic<> GeMatchPrepare{"ge_match_prepare", "group"};
inline constexpr Topic<std::string, std::int32_t, std::int32_t> GeMpveMatchResult{"ge_mpve_match_result", "group"};
inline constexpr Topic<std::string, std::string> GePinviteTeamMessage{"ge_pinvite_team_message", "group"};
inline constexpr Topic<std::string, TeamOperateResult> GeRequestJoinGroupResult{"ge_request_join_group_result", "group"};
inline constexpr Topic<GroupInfo> GeSyncGroupInfo{"ge_sync_group_info", "group"};
inline constexpr Topic<std::int32_t> GeSyncGroupList{"ge_sync_group_list", "group"};
inline constexpr Topic<> GeSyncGroupPrepareState{"ge_sync_group_prepare_state", "group"};

// ---- "indicator"
inline constexpr Topic<> GeSetIndicatorInvisible{"ge_set_indicator_invisible", "indicator", FromRoom};
inline constexpr Topic<> GeSetIndicatorVisible{"ge_set_indicator_visible", "indicator", FromRoom};

// ---- "info"
inline constexpr Topic<> GeSyncMpveInfo{"ge_sync_mpve_info", "info"};
inline constexpr Topic<std::int32_t> GeSyncPlayerVigor{"ge_sync_player_vigor", "info"};
// The lobby's answer on a player's score line: name, level, score.
inline constexpr Topic<std::string, std::int32_t, std::int32_t> GeSyncPlayerInfo{"ge_sync_player_info", "info"};

// ---- "item"
inline constexpr Topic<> GeItemChange{"ge_item_change", "item"};

// ---- "lobby"
inline constexpr Topic<bool> GeCreateheroResult{"ge_createhero_result", "lobby"};
inline constexpr Topic<std::int32_t> GeEnterResult{"ge_enter_result", "lobby"};
inline constexpr Topic<float, float> GeFightscoreChange{"ge_fightscore_change", "lobby"};
// The lobby closed the link with a code that means "do not come back"
// (close code, the lobby's reason text): the log-in has stopped.
inline constexpr Topic<std::int32_t, std::string> GeLobbyKicked{"ge_lobby_kicked", "lobby"};
// A request lost with the link that is not sent again (request id).
inline constexpr Topic<std::int32_t> GeLobbyRequestFailed{"ge_lobby_request_failed", "lobby"};
inline constexpr Topic<std::int32_t, std::string> GeLoginResult{"ge_login_result", "lobby"};
inline constexpr Topic<> GeLoginTimeout{"ge_login_timeout", "lobby"};
inline constexpr Topic<std::vector<std::string>> GeNicknameResult{"ge_nickname_result", "lobby"};
inline constexpr Topic<> GeRoleEnterResult{"ge_roleEnter_result", "lobby"};
inline constexpr Topic<> GeRoleenterTimeout{"ge_roleenter_timeout", "lobby"};
inline constexpr Topic<bool> GeRolelistResult{"ge_rolelist_result", "lobby"};
inline constexpr Topic<> GeServerShutdown{"ge_server_shutdown", "lobby"};

// ---- "log"
inline constexpr Topic<std::string, std::int32_t, std::string, std::uint64_t, std::int32_t, std::string> GeRoleEnterLog{"ge_role_enter_log", "log"};

// ---- "mail"
inline constexpr Topic<> GeNotifyNewMail{"ge_notify_new_mail", "mail"};
inline constexpr Topic<std::vector<MailInfo>> GeSyncMailList{"ge_sync_mail_list", "mail"};
// The lobby's answer to a receive request: the result code and the mail's guid.
inline constexpr Topic<std::int32_t, std::uint64_t> GeReceiveMailResult{"ge_receive_mail_result", "mail"};

// ---- "matching"
// A matching entrance's indicator: the kind of matching, shown or not.
inline constexpr Topic<MatchingType, bool> GeMatchStateChange{"ge_match_state_change", "matching"};

// ---- "midastouch"
inline constexpr Topic<GeneralOperationResult> GeMidasTouch{"ge_midas_touch", "midastouch"};

// ---- "mpve"
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>, MpveAwardResult> GeMpveAward{"ge_mpve_award", "mpve"};
inline constexpr Topic<> GeSyncGoldTollgateInfo{"ge_sync_gold_tollgate_info", "mpve"};

// ---- "music"
inline constexpr Topic<std::int32_t> GeInitBackgroudMusic{"ge_init_backgroud_music", "music"};
inline constexpr Topic<std::int32_t, std::int32_t> GePauseOrResumeBackgroudMusic{"ge_pause_or_resume_backgroud_music", "music"};
inline constexpr Topic<> GePlayBackgroudMusic{"ge_play_backgroud_music", "music"};
inline constexpr Topic<> GeStopBackgroudMusic{"ge_stop_backgroud_music", "music"};

// ---- "team"
inline constexpr Topic<bool> ShowPointingTeamNotice{"show_pointing_team_notice", "team"};
// A team row's own object, published by the row on a click of its part.
inline constexpr Topic<Engine::GameObject*> GeClickAgreeTeam{"ge_click_agree_team", "team"};
inline constexpr Topic<Engine::GameObject*> GeClickItemTeam{"ge_click_item_team", "team"};
inline constexpr Topic<Engine::GameObject*> GeClickLeaveTeam{"ge_click_leave_team", "team"};
inline constexpr Topic<Engine::GameObject*> GeClickRejectTeam{"ge_click_reject_team", "team"};
inline constexpr Topic<Engine::GameObject*> TeamApplyHandle{"team_apply_handle", "team"};
inline constexpr Topic<> GeUpdataMemberInfo{"ge_updata_member_info", "team"};
inline constexpr Topic<> HideRequestHint{"hide_request_hint", "team"};

// ---- "notice"
inline constexpr Topic<std::string, std::int32_t> GeNotice{"ge_notice", "notice"};

// ---- "property"
inline constexpr Topic<CharacterProperty, GeneralOperationResult> GeRequestRoleProperty{"ge_request_role_property", "property"};
inline constexpr Topic<std::int32_t> GeUserLevelup{"ge_user_levelup", "property"};

// ---- "recharge" (the recharge and rebate windows' own topics)
inline constexpr Topic<std::int32_t> ClickActivityRecharge{"click_activity_recharge", "recharge"};
inline constexpr Topic<std::int32_t> ClickVipRecharge{"click_vip_recharge", "recharge"};
inline constexpr Topic<> FirstpayToRecharge{"firstpay_to_recharge", "recharge"};

// ---- "skill"
inline constexpr Topic<> ExSkillEnd{"ex_skill_end", "skill"};
inline constexpr Topic<> ExSkillStart{"ex_skill_start", "skill"};
inline constexpr Topic<std::vector<std::shared_ptr<SkillInfo>>> GeInitSkills{"ge_init_skills", "skill"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeMountSkill{"ge_mount_skill", "skill"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, MerrowgateMessage::SlotPosMsg, MerrowgateMessage::SlotPosMsg, GeneralOperationResult> GeSwapSkill{"ge_swap_skill", "skill"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeUnmountSkill{"ge_unmount_skill", "skill"};

// ---- "stamina"
inline constexpr Topic<GeneralOperationResult> GeBuyStamina{"ge_buy_stamina", "stamina"};

// ---- "store"
inline constexpr Topic<std::int32_t, bool, GeneralOperationResult, std::int32_t, std::int32_t> GeExchangeGoods{"ge_exchange_goods", "store"};
inline constexpr Topic<std::int32_t, std::int32_t> GeRefreshExchangeNum{"ge_refresh_exchange_num", "store"};
inline constexpr Topic<std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>> GeSyncExchanges{"ge_sync_exchanges", "store"};

// ---- "talent"
inline constexpr Topic<std::int32_t, std::uint64_t, std::int32_t> EquipTalentResult{"equip_talent_result", "talent"};
inline constexpr Topic<> UnequipTalentResult{"unequip_talent_result", "talent"};

// ---- "task"
inline constexpr Topic<std::int32_t, MissionOperationType, std::string> GeAboutTask{"ge_about_task", "task"};

// ---- "ui"
inline constexpr Topic<std::int32_t> GeActorId{"ge_actor_id", "ui"};
inline constexpr Topic<std::int32_t> GeAdBullet{"ge_adBullet", "ui"};
inline constexpr Topic<std::int32_t> GeAddPartner{"ge_add_partner", "ui"};
inline constexpr Topic<std::int32_t> CheckPlayerInfo{"check_player_info", "ui"};
// A timed wait of the connection hint: its mode, shown or hidden, its seconds.
inline constexpr Topic<UIConnectEnumType, bool, float> GeConnectHint{"ge_connect_hint", "ui"};
inline constexpr Topic<bool> GeCreateHeroScene{"ge_create_hero_scene", "ui"};
inline constexpr Topic<float> GeDelayNewbieGuide{"ge_delay_newbie_guide", "ui"};
inline constexpr Topic<std::int32_t> GeHitcount{"ge_hitcount", "ui", FromRoom};
inline constexpr Topic<std::int32_t> GeJustCounttime{"ge_just_counttime", "ui", FromRoom};
inline constexpr Topic<float, float, float, float, std::int32_t> GeMonsterPower{"ge_monster_power", "ui"};
inline constexpr Topic<std::int32_t> GeNpcClick{"ge_npc_click", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeAddResearchPowerResult{"ge_add_research_power_result", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t> GeAgreeCorpsClaimerResult{"ge_agree_corps_claimer_result", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t, std::int32_t> GeAppointCorpsMemeberResult{"ge_appoint_corps_memeber_result", "ui"};
inline constexpr Topic<bool> GeBattleResult{"ge_battle_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::optional<MerrowgateMessage::RobotDataMessage>, std::optional<MerrowgateMessage::ItemDataMsg>> GeBuyItemResult{"ge_buy_item_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeBuySlotResult{"ge_buy_slot_result", "ui"};
// A skill group ("SkillA".."SkillE") and its cool-down in seconds.
inline constexpr Topic<std::string, float> GeCastSkillCd{"ge_cast_skill_cd", "ui"};
// Published only by scene scripts: a group name and a duration, checked by
// the handler.
inline constexpr Topic<std::any, std::any> GeCastInputTime{"ge_cast_input_time", "ui", FromRoom};
inline constexpr Topic<std::int32_t, std::string, std::string> GeChangeNickName{"ge_change_nick_name", "ui"};
inline constexpr Topic<std::int32_t> GeCheckCorpsName{"ge_check_corps_name", "ui"};
inline constexpr Topic<std::int32_t, bool> GeCorpsAutoAcceptClaimerResult{"ge_corps_auto_accept_claimer_result", "ui"};
inline constexpr Topic<std::uint64_t, std::uint64_t, std::string, std::string> GeCorpsBeingInvited{"ge_corps_being_invited", "ui"};
inline constexpr Topic<CorpsOpResult> GeCorpsOpResult{"ge_corps_op_result", "ui"};
inline constexpr Topic<std::int32_t> GeCorpsTrainingChallengeResult{"ge_corps_training_challenge_result", "ui"};
// The older corps window's results for listeners outside it, an applicant
// whose application was settled, and the statistics at the end of a
// training challenge (damage, rank, boss killed) and of a multi-player
// corps fight (kills, reward item ids and counts).
inline constexpr Topic<> GeCorpsAppointResult{"ge_corps_appoint_result", "ui"};
inline constexpr Topic<std::uint64_t> GeCorpsClaimerDelete{"ge_corps_claimer_delete", "ui"};
inline constexpr Topic<> GeCorpsContributeResult{"ge_corps_contribute_result", "ui"};
inline constexpr Topic<std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>> GeCorpsMpveStatistics{"ge_corps_mpve_statistics", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, bool> GeCorpsTrainingStatistics{"ge_corps_training_statistics", "ui"};
inline constexpr Topic<> GeCorpsUpgradeResult{"ge_corps_upgrade_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeCreateCorpsResult{"ge_create_corps_result", "ui"};
inline constexpr Topic<> GeCurMechaDead{"ge_CurMechaDead", "ui"};
inline constexpr Topic<std::int32_t> GeDelNpcHpbar{"ge_del_npc_hpbar", "ui"};
inline constexpr Topic<std::int32_t> GeDissloveCorpsResult{"ge_disslove_corps_result", "ui"};
inline constexpr Topic<std::int32_t> GeEndMonsterSheild{"ge_end_monster_sheild", "ui"};
inline constexpr Topic<> GeEnterCity{"ge_enter_city", "ui"};
inline constexpr Topic<std::int32_t> GeEnterScene{"ge_enter_scene", "ui"};
inline constexpr Topic<> GeEntranceGoldChange{"ge_entrance_gold_change", "ui"};
inline constexpr Topic<std::vector<std::shared_ptr<SkillInfo>>> GeEquipedSkills{"ge_equiped_skills", "ui"};
// A finger went down (true) or lifted (false) at a screen point.
inline constexpr Topic<Engine::Vector2, bool> GeFingerEvent{"ge_finger_event", "ui"};
inline constexpr Topic<GeneralOperationResult, std::int32_t> GeExchangeGiftResult{"ge_exchange_gift_result", "ui"};
// An ex skill starts or ends: the hero's picture name and whether it starts.
// From scene stories, so the values are checked by the cut-in.
inline constexpr Topic<std::any, std::any> GeExSkill{"ge_ex_skill", "ui", FromRoom};
inline constexpr Topic<std::int32_t> GeExtendBag{"ge_extend_bag", "ui"};
inline constexpr Topic<float, float, float, std::int32_t> GeGainMoney{"ge_gain_money", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeGetAchievementAward{"ge_get_achievement_award", "ui"};
// The achievements window's rows: a narrow row opens its achievement's
// detail, the broad row closes it.
inline constexpr Topic<AchievementConfig> AchievementDetailOpen{"achievement_detail_open", "ui"};
inline constexpr Topic<> AchievementDetailClose{"achievement_detail_close", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeGetActivityReward{"ge_get_activity_reward", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeGetChapterRewardResult{"ge_get_chapter_reward_result", "ui"};
inline constexpr Topic<std::int64_t, MerrowgateMessage::MSG_LC_GetPersonalInfoResult> GeGetPlayerInfo{"ge_get_player_info", "ui"};
inline constexpr Topic<std::int32_t> GeGetWeeklyReward{"ge_get_weekly_reward", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeGodAsylumResult{"ge_god_asylum_result", "ui"};
inline constexpr Topic<float, float, float, std::int32_t> GeHeroBlood{"ge_hero_blood", "ui"};
inline constexpr Topic<float, float, float, std::int32_t> GeHeroEnergy{"ge_hero_energy", "ui"};
inline constexpr Topic<std::int32_t> GeHideNamePlate{"ge_hide_name_plate", "ui"};
inline constexpr Topic<std::int32_t> GeHidePlayerCorpsInfo{"ge_hide_player_corps_info", "ui"};
inline constexpr Topic<std::int32_t> GeHidePvpHpbar{"ge_hide_pvp_hpbar", "ui"};
inline constexpr Topic<> GeHideSelectRobot{"ge_hide_select_robot", "ui"};
inline constexpr Topic<> GeHidenOperationUI{"ge_hidenOperationUI", "ui"};
inline constexpr Topic<std::string> GeHighlightPrompt{"ge_highlight_prompt", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t> GeJoinCorpsResult{"ge_join_corps_result", "ui"};
inline constexpr Topic<> GeKickUser{"ge_kick_user", "ui"};
inline constexpr Topic<> GeKoAnimation{"ge_ko_animation", "ui", FromRoom};
inline constexpr Topic<std::int32_t, std::uint64_t> GeKickoutCorpsMemberResult{"ge_kickout_corps_member_result", "ui"};
inline constexpr Topic<> GeLoadingFinish{"ge_loading_finish", "ui"};
inline constexpr Topic<> GeLoadingStart{"ge_loading_start", "ui"};
inline constexpr Topic<> GeLoadingTipRandom{"ge_loading_tip_random", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::optional<MerrowgateMessage::RobotDataMessage>, std::optional<MerrowgateMessage::ItemDataMsg>> GeLottoryResult{"ge_lottory_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeMagicReserachPowerResult{"ge_magic_reserach_power_result", "ui"};
inline constexpr Topic<CorpsMagicLearnResult> GeMagicReserachRewardResult{"ge_magic_reserach_reward_result", "ui"};
inline constexpr Topic<> GeMatchStart{"ge_matchStart", "ui"};
inline constexpr Topic<std::int32_t> GeMechaDead{"ge_mecha_dead", "ui"};
inline constexpr Topic<MoneyItemId, std::int32_t> GeMoneyChanged{"ge_money_changed", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeMountBattleRobotResult{"ge_mount_battle_robot_result", "ui"};
inline constexpr Topic<std::int32_t, std::int64_t, std::int32_t> GeMountRobotEquipResult{"ge_mount_robot_equip_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeNewBuyItemResult{"ge_new_buy_item_result", "ui"};
inline constexpr Topic<float, float, float, std::int32_t, bool> GeNpcCdamage{"ge_npc_cdamage", "ui"};
inline constexpr Topic<float, float, float, std::int32_t, bool> GeNpcOdamage{"ge_npc_odamage", "ui"};
inline constexpr Topic<> GeOnHintTarget{"ge_on_hint_target", "ui"};
inline constexpr Topic<std::string, std::string> GeOnKill{"ge_on_kill", "ui"};
inline constexpr Topic<float> GeOnMechaSelected{"ge_on_mechaSelected", "ui"};
inline constexpr Topic<> GeOnRoleRelive{"ge_on_role_relive", "ui"};
inline constexpr Topic<std::int32_t> GePartnerCompoundResult{"ge_partner_compound_result", "ui"};
inline constexpr Topic<std::int32_t> GePartnerSelectResult{"ge_partner_select_result", "ui"};
inline constexpr Topic<bool> GePartnerSummonResult{"ge_partner_summon_result", "ui"};
inline constexpr Topic<std::int32_t> GePartnerUpgradeLevelResult{"ge_partner_upgrade_level_result", "ui"};
inline constexpr Topic<std::int32_t> GePartnerUpgradeSkillResult{"ge_partner_upgrade_skill_result", "ui"};
inline constexpr Topic<std::string> GePlayerJoinCoprsResult{"ge_player_join_coprs_result", "ui"};
inline constexpr Topic<> GePlayerLeaveCoprsResult{"ge_player_leave_coprs_result", "ui"};
inline constexpr Topic<TeamOperateResult> GePublishErrorTip{"ge_publish_error_tip", "ui"};
// The fight info panel's kind and three values: the world sends kind 5,
// scene stories and rooms every kind.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GePveFightinfo{"ge_pve_fightinfo", "ui", FromRoom};
// The stage's result relay, scene stories and rooms send these.
inline constexpr Topic<> GeRoleDead{"ge_role_dead", "ui", FromRoom};
inline constexpr Topic<> GeMpveRoleDead{"ge_mpve_role_dead", "ui", FromRoom};
// A won single-player stage's card turn: the prize item and its count.
inline constexpr Topic<std::int32_t, std::int32_t> GeTurnoverCard{"ge_turnover_card", "ui", FromRoom};
// The card turn has ended: the victory panel comes up.
inline constexpr Topic<> GeUiShowVictoryPanel{"ge_ui_show_victory_panel", "ui"};
// The shared award pop-up has closed.
inline constexpr Topic<> GeUiAwardFinished{"ge_ui_award_finished", "ui"};
// The single-player victory record: the scene, the most hits, the hits
// taken, the deaths, the time, the experience, the gold, whether it is the
// first completion, and the new and the old star flags.  The flag is typed,
// so that a room's 0 or 1 arrives as a bool; the numbers and the lists stay
// boxed and the panel checks them (a room sends the lists as nulls).
inline constexpr Topic<std::any, std::any, std::any, std::any, std::any, std::any, std::any, bool, std::any, std::any> GeVictoryPanel{"ge_victory_panel", "ui", FromRoom};
inline constexpr Topic<std::any, std::any, std::any, std::any, std::any> GeMpveTollgateSucceed{"ge_mpve_tollgate_succeed", "ui", FromRoom};
inline constexpr Topic<std::any, std::any> GeMpveProgress{"ge_mpve_progress", "ui", FromRoom};
inline constexpr Topic<std::any, std::any, std::any, std::any, std::any> GeMpveGoldTollgateSucceed{"ge_mpve_gold_tollgate_succeed", "ui", FromRoom};
inline constexpr Topic<> GeMpveMissonFailed{"ge_mpve_misson_failed", "ui", FromRoom};
inline constexpr Topic<> GeTuxiTimeout{"ge_tuxi_timeout", "ui", FromRoom};
inline constexpr Topic<std::int32_t> GePvpCounttime{"ge_pvp_counttime", "ui"};
// result (0 won), enemy hero, old and new score, enemy old and new score, damage, enemy damage, best combo, enemy best combo, enemy nickname
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string> GePvpResult{"ge_pvp_result", "ui", FromRoom};
inline constexpr Topic<ChallengeInfo> GePartnerpvpResult{"ge_partnerpvp_result", "ui"};
inline constexpr Topic<std::int32_t> GeQuitCorpsResult{"ge_quit_corps_result", "ui"};
inline constexpr Topic<MerrowgateMessage::Msg_RC_BattleInfo> GeRefreshBattleInfo{"ge_refresh_BattleInfo", "ui"};
inline constexpr Topic<MerrowgateMessage::Msg_RC_SyncBattleResult> GeRefreshBattleResultInfo{"ge_refresh_BattleResultInfo", "ui"};
inline constexpr Topic<std::int32_t> GeRefreshShopResult{"ge_refresh_shop_result", "ui"};
inline constexpr Topic<std::int32_t> GeRefuseCorpsAllClaimerResult{"ge_refuse_corps_all_claimer_result", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t> GeRefuseCorpsClaimerResult{"ge_refuse_corps_claimer_result", "ui"};
inline constexpr Topic<std::int32_t> GeReload{"ge_reload", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::vector<AltarInfo>> GeRequestAltarInfoResult{"ge_request_altar_info_result", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t, std::int32_t, std::int32_t, std::int32_t, std::vector<CorpsDamageRank>> GeRequestCorpsChallengeDetailResult{"ge_request_corps_challenge_detail_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, bool> GeRequestCorpsTavernResult{"ge_request_corps_tavern_result", "ui"};
inline constexpr Topic<std::vector<bool>, std::vector<std::string>> GeRequestCorpsTrainingInfoResult{"ge_request_corps_training_info_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::vector<std::int32_t>> GeRequestGodAsylumInfoResult{"ge_request_god_asylum_info_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, bool, std::vector<std::int32_t>, std::vector<std::int32_t>> GeRequestLuckDrawResult{"ge_request_luck_draw_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeRequestRechargeResult{"ge_request_recharge_result", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t, std::int32_t> GeRequestShopInfoResult{"ge_request_shop_info_result", "ui"};
inline constexpr Topic<> GeRequestUserBaseInfoResult{"ge_request_user_base_info_result", "ui"};
inline constexpr Topic<> GeRestaminaTime{"ge_restamina_time", "ui"};
inline constexpr Topic<> GeReturnLogin{"ge_return_login", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeScreenLongTip{"ge_screen_long_tip", "ui"};
// "ge_screen_tip" carries two layouts under one name.  The world layout: the
// point (x, y, z), whether it is a world point, the text.
inline constexpr Topic<float, float, float, bool, std::string> GeScreenTip{"ge_screen_tip", "ui"};
// The aligned layout of the toolkit windows: the text, where it shows, the offset.
inline constexpr Topic<std::string, UIScreenTipPosEnum, ScriptRuntime::Vector3> GeScreenTipAligned{"ge_screen_tip", "ui"};
inline constexpr Topic<std::string, UIScreenTipPosEnum, ScriptRuntime::Vector3> GeScreenTipInvoke{"ge_screen_tip_invoke", "ui"};
inline constexpr Topic<std::int32_t, OperationItemType, std::int64_t> GeSellItemResult{"ge_sell_item_result", "ui"};
inline constexpr Topic<std::int64_t> GeSendScenestartTime{"ge_send_scenestart_time", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeSetBullet{"ge_setBullet", "ui"};
inline constexpr Topic<std::int32_t, bool> GeSetSkillEnable{"ge_set_skill_enable", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeSetmatchTime{"ge_setmatchTime", "ui"};
inline constexpr Topic<bool> GeShowBattle{"ge_show_battle", "ui"};
// "ge_show_dialog" carries two layouts under one name; a handler of one
// layout is skipped for a publication of the other.
// The toolkit layout: the message, the caption of button 0, the captions of
// buttons 1 and 2 (a text, or empty for no button), the callback with the
// pressed button's index, and whether it is queued onto the logic thread.
inline constexpr Topic<std::string, std::string, std::any, std::any, MyAction<std::int32_t>, bool> GeShowDialog{
    "ge_show_dialog", "ui"};
// The hall layout: the confirm kind, the content, the cancel action, the sure
// action (either may be empty), the cancel caption and the sure caption.
inline constexpr Topic<ConfirmType, std::string, MyAction<>, MyAction<>, std::string, std::string> GeShowDialogHall{
    "ge_show_dialog", "ui"};
// The message, the captions of buttons 0, 1 and 2 (a text, or empty for no button), whether the answer runs on the logic thread.
inline constexpr Topic<std::string, std::string, std::any, std::any, bool> GeShowExceptionDialog{"ge_show_exception_dialog", "ui"};
// False hides the input controls (the skill bar, the joystick), true shows them.
inline constexpr Topic<bool> GeShowInputUi{"ge_show_input_ui", "ui"};
inline constexpr Topic<> GeShowLogin{"ge_show_login", "ui"};
inline constexpr Topic<> GeShowMainwindow{"ge_show_mainwindow", "ui"};
inline constexpr Topic<> GeShowMarsloading{"ge_show_marsloading", "ui", FromRoom};
inline constexpr Topic<> GeShowMatch{"ge_show_match", "ui"};
inline constexpr Topic<GfxUserInfo> GeShowNamePlate{"ge_show_name_plate", "ui"};
inline constexpr Topic<std::shared_ptr<const std::vector<GfxUserInfo>>> GeShowNamePlates{"ge_show_name_plates", "ui"};
inline constexpr Topic<std::vector<std::int32_t>> GeShowNewbieguide{"ge_show_newbieguide", "ui"};
inline constexpr Topic<GfxUserInfo> GeShowNpcHpbar{"ge_show_npc_hpbar", "ui"};
inline constexpr Topic<GfxUserInfo> GeUpdateGfxuserinfo{"ge_update_gfxuserinfo", "ui"};
// The role's fighting properties were worked out again: the role panels
// refresh.
inline constexpr Topic<> GeUpdateRoleDynamicProperty{"ge_update_role_dynamic_property", "ui"};
inline constexpr Topic<GfxUserInfo> GeShowNpcNamePlate{"ge_show_npc_name_plate", "ui"};
inline constexpr Topic<> GeShowObserverUI{"ge_ShowObserverUI", "ui"};
inline constexpr Topic<bool> GeShowPalm{"ge_show_palm", "ui"};
inline constexpr Topic<std::int32_t> GeShowPathfinding{"ge_show_pathfinding", "ui"};
inline constexpr Topic<GfxUserInfo> GeShowPlayerCorpsInfo{"ge_show_player_corps_info", "ui"};
// Published only by scene scripts: a 32-bit int (1 shows the skip button),
// checked by the handler.
inline constexpr Topic<std::any> GeShowSkip{"ge_show_skip", "ui", FromRoom};
inline constexpr Topic<std::shared_ptr<const std::vector<GfxUserInfo>>> GeShowPlayerCorpsInfos{"ge_show_player_corps_infos", "ui"};
inline constexpr Topic<GfxUserInfo> GeShowPlayerHpbar{"ge_show_player_hpbar", "ui"};
inline constexpr Topic<std::shared_ptr<const std::vector<GfxUserInfo>>> GeShowPlayersHpbar{"ge_show_players_hpbar", "ui"};
inline constexpr Topic<float> GeShowSelectRobot{"ge_showSelectRobot", "ui"};
inline constexpr Topic<> GeShowSkill{"ge_showSkill", "ui"};
inline constexpr Topic<> GeShowPvpmap{"ge_show_pvpmap", "ui", FromRoom};
inline constexpr Topic<std::string, std::string, MyAction<bool>> GeShowYesornot{"ge_show_yesornot", "ui"};
inline constexpr Topic<bool> GeSignAwardResult{"ge_sign_award_result", "ui"};
inline constexpr Topic<SkillCannotCastType> GeSkillCannotCast{"ge_skill_cannot_cast", "ui"};
inline constexpr Topic<SkillCategory, std::int32_t, std::int32_t> GeSkillChangeIcon{"ge_skill_change_icon", "ui"};
inline constexpr Topic<SkillCategory> GeSkillInitIcon{"ge_skill_init_icon", "ui"};
inline constexpr Topic<> GeSkillFalse{"ge_skill_false", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::string> GeSmallMonsterHealthbar{"ge_small_monster_healthbar", "ui"};
// From scene stories and rooms only: health, its maximum, the last change,
// the name and the layers; the master bar checks the values.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::string, std::int32_t> GeMasterMonsterHealthbar{"ge_master_monster_healthbar", "ui", FromRoom};
inline constexpr Topic<std::int32_t, std::int32_t> GeStartMonsterSheild{"ge_start_monster_sheild", "ui"};
// While true, the direction arrow and the touch circle take every finger.
inline constexpr Topic<bool> GeTouchDir{"ge_touch_dir", "ui", FromRoom};
inline constexpr Topic<> GeStopCountdown{"ge_stop_countdown", "ui", FromRoom};
inline constexpr Topic<std::int32_t, std::vector<CorpsBrief>> GeSyncAllCorps{"ge_sync_all_corps", "ui"};
inline constexpr Topic<CorpsInfo> GeSyncCorpsBasementInfo{"ge_sync_corps_basement_info", "ui"};
inline constexpr Topic<CorpsInfo, bool> GeSyncCorpsClaimerInfo{"ge_sync_corps_claimer_info", "ui"};
inline constexpr Topic<CorpsInfo> GeSyncCorpsMemberInfo{"ge_sync_corps_member_info", "ui"};
inline constexpr Topic<CorpsInfo> GeSyncCorpsMemberInfoTeam{"ge_sync_corps_member_info_team", "ui"};
inline constexpr Topic<> GeSyncLuckyDrawInfo{"ge_sync_lucky_draw_info", "ui"};
inline constexpr Topic<CorpsInfo> GeSyncMyCorpsInfo{"ge_sync_my_corps_info", "ui"};
inline constexpr Topic<> GeSyncSignCount{"ge_sync_sign_count", "ui"};
inline constexpr Topic<> GeTriggerNewbieGuide{"ge_trigger_newbie_guide", "ui"};
// The lobby's newbie flags were synced: the guide manager hides the connection hint.
inline constexpr Topic<> GeSyncNewbieFlag{"ge_sync_newbie_flag", "newbie"};
// Published only by scene scripts: flips the auto-fight switch.
inline constexpr Topic<> GeUiAutofight{"ge_ui_autofight", "ui", FromRoom};
// A recognized stroke section: its start (screen pixels), its category and
// whether the skill is cooling down.
inline constexpr Topic<Engine::Vector2, SkillCategory, bool> GeUiAngle{"ge_ui_angle", "ui"};
// Story scripts publish it by name: the small story dialog closes silently.
inline constexpr Topic<> GeStopStory{"ge_stop_story", "ui", FromRoom};
inline constexpr Topic<bool> GeUiAutofightChangeui{"ge_ui_autofight_changeui", "ui"};
inline constexpr Topic<bool, bool> GeUiConnectHint{"ge_ui_connect_hint", "ui"};
inline constexpr Topic<> GeUiLeftpalm{"ge_ui_leftpalm", "ui"};
inline constexpr Topic<std::int32_t> GeUiPvpmapHideplayer{"ge_ui_pvpmap_hideplayer", "ui"};
inline constexpr Topic<> GeUiServerselectNetworkFailed{"ge_ui_serverselect_network_failed", "ui"};
// Published by the window manager just before it destroys every window.
inline constexpr Topic<> GeUiUnsubscribe{"ge_ui_unsubscribe", "ui"};
// A fashion item for the fashion window's compound slots (a copy of the bag entry).
inline constexpr Topic<ItemDataInfo> GeComponetPutonfashion{"ge_componet_putonfashion", "ui"};
// A fashion item was put on or taken off: result, item guid, item id, type.
inline constexpr Topic<GeneralOperationResult, std::uint64_t, std::int32_t, std::int32_t> GeFitonFashion{"ge_fiton_fashion", "ui"};
inline constexpr Topic<GeneralOperationResult, std::uint64_t, std::int32_t, std::int32_t> GeFitoffFashion{"ge_fitoff_fashion", "ui"};
// Two fashion items were compounded: result, the guids of the items used, the new item.
inline constexpr Topic<GeneralOperationResult, std::vector<std::uint64_t>, ItemDataInfo> GeCompoundFashionResult{"ge_compound_fashion_result", "ui"};
// The fight-score pop-up tells the player info bars to count their fight value.
inline constexpr Topic<> GeUiFightvaluechange{"ge_ui_fightvaluechange", "ui"};
inline constexpr Topic<> GeUiRightpalm{"ge_ui_rightpalm", "ui"};
inline constexpr Topic<> GeUnlockSkillResult{"ge_unlock_skill_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeUnmountRobotEquipResult{"ge_unmount_robot_equip_result", "ui"};
inline constexpr Topic<std::int32_t> GeUpdateAchievementState{"ge_update_achievement_state", "ui"};
inline constexpr Topic<std::int32_t, std::uint64_t, std::string, std::string> GeUpdateCorpsNoticeAndDeclarationResult{"ge_update_corps_notice_and_declaration_result", "ui"};
inline constexpr Topic<std::int32_t, std::string> GeUpdateMagicReserachProcess{"ge_update_magic_reserach_process", "ui"};
inline constexpr Topic<std::int32_t, float> GeUpdateMonsterSheild{"ge_update_monster_sheild", "ui"};
inline constexpr Topic<std::int64_t, bool, std::int64_t> GeUpgradeEquipSuccess{"ge_upgrade_equip_success", "ui"};
inline constexpr Topic<std::int32_t, OperationItemType, std::int64_t> GeUpgradeItemResult{"ge_upgrade_item_result", "ui"};
inline constexpr Topic<std::int64_t> GeUpgradeRobotSuccess{"ge_upgrade_robot_success", "ui"};
inline constexpr Topic<std::int32_t> GeWatchAdsResult{"ge_watch_ads_result", "ui"};
inline constexpr Topic<> PlayerSelfCreated{"player_self_created", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> QueryCorpsRankResult{"query_corps_rank_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> QueryFightscoreRankResult{"query_fightscore_rank_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> QueryLevelRankResult{"query_level_rank_result", "ui"};
inline constexpr Topic<> HideSkillTip{"hide_skill_tip", "ui"};
inline constexpr Topic<std::string> HideUi{"hide_ui", "ui"};
inline constexpr Topic<bool> SetGestureEnable{"set_gesture_enable", "ui"};
inline constexpr Topic<std::string> ShowUi{"show_ui", "ui"};
// Flips the whole toolkit UI hidden or shown.
inline constexpr Topic<> GeToggleAllUi{"ge_toggle_all_ui", "ui"};
// A plain waiting spinner on (true) or off.
inline constexpr Topic<bool> GeWaitHint{"ge_wait_hint", "ui"};
// The lobby's answer to a property view of another player: the result (0, or
// 20 when the player is offline), the player's record and its properties.
inline constexpr Topic<std::int32_t, std::shared_ptr<const MechaInfo>, CharacterProperty> GeRequestUserInfoResult{"ge_request_user_info_result", "ui"};
// An entrance button's red dot: its kind, shown or not.
inline constexpr Topic<SystemNewTipType, bool> GeSystemNewTipStateChange{"ge_systemnewtip_state_change", "ui"};

// A new partner joined: the partner windows refresh.
inline constexpr Topic<> GeRefreshPartner{"ge_refresh_partner", "ui"};
// A newly opened function's announcement ended: the guide of the main city runs.

// ---- "ui_data"
inline constexpr Topic<std::int32_t> GeChangeSceneIdUi{"ge_change_sceneId_ui", "ui_data"};

// ---- "ui_effect"
inline constexpr Topic<> GeCountDownAnimation{"ge_count_down_animation", "ui_effect", FromRoom};
inline constexpr Topic<std::int32_t> GeHasNewSkill{"ge_has_new_skill", "ui_effect"};
inline constexpr Topic<std::int32_t> PveAreaClear{"pve_area_clear", "ui_effect"};
// A boss enters: its name.  From scene stories and the room, so the values are
// checked by the scene listener (count and types).
inline constexpr Topic<std::any> PveBossEnter{"pve_boss_enter", "ui_effect", FromRoom};
// A checkpoint begins: its name, the chapter and the section (ints, or text
// that parses as one when the room sends them).
inline constexpr Topic<std::any, std::any, std::any> PveCheckpointBegin{"pve_checkpoint_begin", "ui_effect", FromRoom};
// The kind of the checkpoint that begins (0 to 3), from scene stories.
inline constexpr Topic<std::any> PveCheckpointType{"pve_checkpoint_type", "ui_effect", FromRoom};
// The level-up pop-up closed: the role's level.
inline constexpr Topic<std::int32_t> AfterLevelup{"after_levelup", "ui_effect"};
// A new-thing pop-up ended: the entrance name of the function it announced ("" for others).
inline constexpr Topic<std::string> GetNewFunctionEffect{"get_new_function_effect", "ui_effect"};

// ---- the skill and partner windows (NewSkillUI, SkillInfoUI, NewSkillLevelUpUI, SkillPanel, Partner)
// A skill upgrade's result for the skill window: preset, skill, its level now,
// the result, and an item id and count the lobby does not send (0, 0).
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult, std::int32_t, std::int32_t> GeUpgradeSkillUi{"ge_upgrade_skill", "ui"};
// The same result for the older skill panel: preset, skill, its level now, the result.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeUpgradeSkill{"ge_upgrade_skill", "skill"};
// A skill unlock's result: preset, skill, the role's level, the result.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult> GeUnlockSkill{"ge_unlock_skill", "skill"};
// A skill lift's result for the older skill panel: the source skill, the skill
// it became, the result.  The lobby's lift result names one skill only, so
// nothing publishes it yet.
inline constexpr Topic<std::int32_t, std::int32_t, GeneralOperationResult> GeLiftSkillResult{"ge_lift_skill", "skill"};
// The can-upgrade tip of the older skill panel's slots: skill, shown.
inline constexpr Topic<std::int32_t, bool> GeSkillSlotStateChange{"ge_skillslot_state_change", "skill"};
// The artifact panel: a level-up result (position 1 to 4, artifact, result)
// and a click of an artifact's button (its item id).
inline constexpr Topic<std::int32_t, std::int32_t, GeneralOperationResult> GeUpgradeLegacy{"ge_upgrade_legacy", "legacy"};
inline constexpr Topic<std::int32_t> ArtifactClickButton{"artifact_click_button", "artifact"};

// ---- "wine"
inline constexpr Topic<std::int32_t> GeHideWine{"ge_hide_wine", "wine"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeWineAddExp{"ge_wine_add_exp", "wine"};
inline constexpr Topic<std::uint64_t, std::int32_t, bool> GeWineAppear{"ge_wine_appear", "wine"};

// ---- login screen and server list (Login, UIServerSelect)
// The server the list picked, for the login screen (on a later tick).
inline constexpr Topic<std::int32_t> GeSetCurrentServer{"ge_set_current_server", "ui"};
// The login screen's current server, for the list's entry of the last one used.
inline constexpr Topic<std::int32_t> GeRecentServer{"ge_recent_server", "ui"};

// ---- "wipeout"
inline constexpr Topic<std::int32_t, std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>> GeSyncWipeoutBackInfo{"ge_sync_wipeout_backInfo", "wipeout"};
// A sweep the lobby refused (its result code), or one it answered without a
// ticket cost (0): the sweep window stops waiting.
inline constexpr Topic<std::int32_t> GeSweepStageFailed{"ge_sweep_stage_failed", "wipeout"};

// ---- the bag's pop-ups (ItemSourceTips, GoldEquipUI)
// Another window asks where an item comes from: its item id.
inline constexpr Topic<std::int32_t> GeItemComeFrom{"ge_item_come_from", "ui"};
// The rune inlay's results: result, artifact index, slot index, item id.
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeHandleMountLegacyStone{"ge_handle_mount_legacy_stone", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeHandleUnmountLegacyStone{"ge_handle_unmount_legacy_stone", "ui"};

// ---- The PvP windows (entrance, Mars matching, rankings)
// The arena ranking answered: switches the rankings to the arena tab.
inline constexpr Topic<> QueryRankResult{"query_rank_result", "arena"};
// The arena's answers (its service publishes them): the player's standing,
// the opponents of the match group, a fight-count purchase (result, time,
// fights left), a challenge's start and the challenge history.
inline constexpr Topic<> ArenaInfoResult{"arena_info_result", "arena"};
inline constexpr Topic<> MatchGroupResult{"match_group_result", "arena"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> BuyFightCountResult{"buy_fight_count_result", "arena"};
inline constexpr Topic<std::int32_t> StartChallengeResult{"start_challenge_result", "arena"};
inline constexpr Topic<> QueryHistoryResult{"query_history_result", "arena"};
// A row of the arena records was clicked: the row's own object.
inline constexpr Topic<Engine::GameObject*> ClickRecordItem{"click_record_item", "record"};
// ---- The chapter map and its stage nodes (SceneSelect, UIScene)
// A stage node was clicked: the stage, its grade and its chapter line.
inline constexpr Topic<std::int32_t, std::int32_t, SubSceneType> GeInitSceneintroduce{"ge_init_sceneintroduce", "ui"};
// ---- The forge (Forge) and the strengthen result of the lobby client
// The forge's results: result, item id, position (strengthen and evolution);
// the soul part's item use (result, part, item id); a star raised (result,
// item id, position, star, experience, material id, material count); a batch
// evolution (result, item id, position, level).
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeUpgradeEquipmentResult{"ge_upgrade_equipment_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeUpgradeEvolutionResult{"ge_upgrade_evolution_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t> GeXsoulUseItemResult{"ge_xsoul_use_item_result", "XSoul"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeUpgradeEquipmentStarResult{"ge_upgrade_equipment_star_result", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, std::int32_t, std::int32_t> GeUpgradeEvolutionBatchResult{"ge_upgrade_evolution_batch_result", "ui"};
// The star-up and evolution tabs ask the forge to refresh its soul parts.
inline constexpr Topic<> GeXsoulUpdateEquip{"ge_xsoul_update_equip", "ui"};


}
// clang-format on
