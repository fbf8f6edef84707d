/*
 * Keeps one shared pop-up for a clicked player name and makes its button 1 start a private chat.
 * Create builds the object from its template, OnInit records it as the shared instance, and the
 * destructor clears that record again.
 */
#include "frontend/social/PlayerNameClickInfoUI.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/NewChatMainPanelUI.h"

namespace {

PlayerNameClickInfoUI* s_Instance = nullptr;

}

PlayerNameClickInfoUI::~PlayerNameClickInfoUI()
{
    // Another object of this class may be destroyed while the recorded one lives on, so only the
    // recorded one clears the pointer.
    if (s_Instance == this)
        s_Instance = nullptr;
}

PlayerNameClickInfoUI* PlayerNameClickInfoUI::Instance()
{
    // A destroyed window keeps its memory until the engine frees it, and
    // its destructor forgets it then.
    return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr;
}

PlayerNameClickInfoUI* PlayerNameClickInfoUI::Create(Engine::Transform* parent)
{
    // An existing pop-up is returned as it is, and parent is then ignored.
    if (auto* made = Instance())
        return made;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_TemplatePath, true);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, parent) : nullptr;
    PlayerNameClickInfoUI* popup = copy ? copy->GetComponent<PlayerNameClickInfoUI>() : nullptr;
    if (!popup) {
        LogicSystem::LogicErrorLog("PlayerNameClickInfoUI: no pop-up from \"{0}\"", std::string(c_TemplatePath));
        // A copy without the component is of no use here and would otherwise stay under parent.
        if (copy)
            Engine::Destroy(copy);
    }
    return popup;
}

void PlayerNameClickInfoUI::OnInit()
{
    s_Instance = this;
    PlayerActionsPopup::OnInit();
}

void PlayerNameClickInfoUI::OnPlayerAction()
{
    // The target is set even when no chat panel exists. The stored id is still valid here, as
    // OnButtonClick closes the pop-up afterwards.
    ChatSystem::Instance().SetCurPrivateTarget(m_CurrPlayerID);
    if (NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance())
        chat->PrivateChat(m_CurrPlayerID, m_CurrPlayerName);
}
