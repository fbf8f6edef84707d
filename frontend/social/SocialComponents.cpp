/*
 * Enters the social windows and their row components in the engine's component registry, each
 * under a string name. The single function holds no state and makes no objects; it just pairs
 * types with names.
 */
#include "frontend/social/SocialComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/social/BattleTeamUI.h"
#include "frontend/social/ChangeTeamTypeManager.h"
#include "frontend/social/ChatMainPanel.h"
#include "frontend/social/ChatNameItem.h"
#include "frontend/social/ChatTabButton.h"
#include "frontend/social/ChatVoiceManager.h"
#include "frontend/social/ContactManItem.h"
#include "frontend/social/DynamicFriend.h"
#include "frontend/social/FriendManage.h"
#include "frontend/social/InviteToPartyUI.h"
#include "frontend/social/MailAward.h"
#include "frontend/social/MailManage.h"
#include "frontend/social/MainCityTeamUI.h"
#include "frontend/social/MainUITeamItemManager.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/NewFriendUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"
#include "frontend/social/PlayerNameClickInfoUI2.h"
#include "frontend/social/TeamApplyListManager.h"
#include "frontend/social/TeamEnterConfirmManager.h"
#include "frontend/social/TeamHallManager.h"
#include "frontend/social/TeamItem.h"
#include "frontend/social/TeamManager.h"

// Each string here is spelt like its class, but nothing derives one from the other: renaming a
// class leaves its string unchanged. A new component needs its header above and its own line
// below.
void RegisterSocialComponents()
{
    Engine::ComponentRegistry::Register<NewChatMainPanelUI>("NewChatMainPanelUI");
    Engine::ComponentRegistry::Register<ChatTabButton>("ChatTabButton");
    Engine::ComponentRegistry::Register<ChatNameItem>("ChatNameItem");
    Engine::ComponentRegistry::Register<ChatVoiceManager>("ChatVoiceManager");
    Engine::ComponentRegistry::Register<ChatMainPanel>("ChatMainPanel");
    // This type has no header of its own among the includes; it comes in with another one, as do
    // FriendItem and several row types further down.
    Engine::ComponentRegistry::Register<ChatMiniPanel>("ChatMiniPanel");
    Engine::ComponentRegistry::Register<ContactManItem>("ContactManItem");
    // PlayerActionsPopup, the base of this class and of PlayerNameClickInfoUI2, has no entry: its
    // OnPlayerAction is pure virtual, so no object of it can exist. Create looks for this
    // component on the copy it makes of the template.
    Engine::ComponentRegistry::Register<PlayerNameClickInfoUI>("PlayerNameClickInfoUI");
    Engine::ComponentRegistry::Register<DynamicFriend>("DynamicFriend");
    Engine::ComponentRegistry::Register<NewFriendUI>("NewFriendUI");
    Engine::ComponentRegistry::Register<MailManage>("MailManage");
    Engine::ComponentRegistry::Register<MailAward>("MailAward");
    // Declared in NewFriendUI.h beside the window, yet registered separately because a row is a
    // component in its own right.
    Engine::ComponentRegistry::Register<NewFriendItem>("NewFriendItem");
    Engine::ComponentRegistry::Register<FriendManage>("FriendManage");
    Engine::ComponentRegistry::Register<FriendItem>("FriendItem");
    Engine::ComponentRegistry::Register<PlayerNameClickInfoUI2>("PlayerNameClickInfoUI2");
    Engine::ComponentRegistry::Register<TeamManager>("TeamManager");
    Engine::ComponentRegistry::Register<TeamItem>("TeamItem");
    Engine::ComponentRegistry::Register<BattleTeamUI>("BattleTeamUI");
    Engine::ComponentRegistry::Register<TeamEnterConfirmManager>("TeamEnterConfirmManager");
    Engine::ComponentRegistry::Register<MainCityTeamUI>("MainCityTeamUI");
    Engine::ComponentRegistry::Register<MainUITeamItemManager>("MainUITeamItemManager");
    Engine::ComponentRegistry::Register<TeamHallManager>("TeamHallManager");
    Engine::ComponentRegistry::Register<HallTeamItemManager>("HallTeamItemManager");
    Engine::ComponentRegistry::Register<TeamApplyListManager>("TeamApplyListManager");
    // The component RefreshList in TeamApplyListManager looks for on each new row; a row without
    // it is still listed but never filled.
    Engine::ComponentRegistry::Register<TeamApplyItemManager>("TeamApplyItemManager");
    Engine::ComponentRegistry::Register<ChangeTeamTypeManager>("ChangeTeamTypeManager");
    Engine::ComponentRegistry::Register<ChangeTeamTypeItemManager>("ChangeTeamTypeItemManager");
    Engine::ComponentRegistry::Register<InviteToPartyUI>("InviteToPartyUI");
    Engine::ComponentRegistry::Register<InviteTeamItem>("InviteTeamItem");
}
