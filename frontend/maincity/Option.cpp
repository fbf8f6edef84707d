/*
 * Connects the window's three buttons to their actions and moves the work on the player and the
 * session to the logic thread. OnInit binds the clicks, and each click runs its member through
 * Guarded. Resetting the position queues its action at once, while switching account publishes a
 * dialog first and goes on from the dialog's answer. Closing just hides the window by name.
 */
#include "frontend/maincity/Option.h"

#include <any>
#include <string>

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

std::string Dict(std::int32_t id) { return StrDictionaryProvider::Instance().GetDictString(id); }

}

// Without a player character nothing happens. It must run on the logic thread, which is why
// OnResetPostion queues it instead of calling it.
void Option::ResetPlayerPosition(WorldSystem& world)
{
    // The character's logic position: its scene object follows it, where a
    // scene object moved alone would be put back by the next update.
    if (MechaInfo* player = world.Characters().GetPlayerSelf())
        player->GetMovementStateInfo().SetPosition(world.Missions().GetNpcPosition(c_ResetUnitId));
}

// Click handlers are not taken over here: they are added in OnInit and capture this, so a copy's
// buttons act on the copy once its own OnInit has run.
Option::Option(const Option& other)
    : WindowBase(other)
    , btnSwitchID(other.btnSwitchID)
    , btnResetPosition(other.btnResetPosition)
    , btnClose(other.btnClose)
{ }

std::span<const WidgetPath> Option::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&Option::btnSwitchID>("Panel/btnSwitchID", WidgetNeed::Required),
        Widget<&Option::btnResetPosition>("Panel/btnResetPosition", WidgetNeed::Required),
        Widget<&Option::btnClose>("Panel/btnClose", WidgetNeed::Required),
    };
    return s_Widgets;
}

void Option::Bind(Ui::WidgetRef<Ui::UIButton>& button, const char* site, void (Option::*action)())
{
    // A widget that does not resolve gets no handler. The closure stores the site pointer, not its
    // characters, so callers must pass text that outlives the button, as the literals in OnInit
    // do.
    if (Ui::UIButton* widget = button.Resolve(*this))
        widget->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
}

void Option::OnInit()
{
    Bind(btnSwitchID, "SwitchID", &Option::SwitchID);
    Bind(btnResetPosition, "OnResetPostion", &Option::OnResetPostion);
    Bind(btnClose, "OnCloseButtonClick", &Option::OnCloseButtonClick);
}

void Option::SwitchID()
{
    // The next login opens no notice until a new one is fetched.
    NoticeConfigLoader::s_NoticeContent.clear();
    GfxSystem::Instance().EventChannelForGfx().Publish(
        GfxTopics::GeShowDialog, Dict(c_QuestionText), std::string(), std::any(Dict(c_ConfirmText)),
        std::any(Dict(c_CancelText)), MyAction<std::int32_t>([](std::int32_t which) { SwitchIDButtonWhich(which); }),
        false);
}

void Option::SwitchIDButtonWhich(std::int32_t which)
{
    // An answer other than 1 ends here, with no logout queued and the player still in the session.
    if (which != c_ConfirmButton)
        return;
    // The player model is the logic thread's: the logouts and the way back
    // to the login run there, in this order.
    LogicSystem::QueueLogicActionWithDelegation(MyAction<>([] {
                                                    // The first score report after the switch raises no pop-up.
                                                    LobbyClient& lobby = LobbyClient::Instance();
                                                    if (RoleInfo* role = lobby.CurrentRole()) {
                                                        const auto lock = lobby.LockForWrite();
                                                        role->m_FightingScore = 0;
                                                    }
                                                    Environment::Instance().LobbyClient->QuitClient();
                                                    WorldSystem::Instance().Scenes().ReturnToLogin(false);
                                                }),
                                                {});
}

void Option::OnResetPostion()
{
    // The world is looked up inside the action, so the lookup also happens on the logic thread,
    // and the closure captures nothing of the window.
    LogicSystem::QueueLogicActionWithDelegation(MyAction<>([] { ResetPlayerPosition(WorldSystem::Instance()); }), {});
}

void Option::OnCloseButtonClick() { UIManager::Instance().HideWindowByName(c_WindowName); }
