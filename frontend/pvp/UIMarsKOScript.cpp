/*
 * Opens the KO banner when the gfx topic GeKoAnimation is published and closes it once its own
 * frames have counted showTime seconds of real time.
 */
#include "frontend/pvp/UIMarsKOScript.h"

#include <charconv>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

void UIMarsKOScript::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("PlayKOAnimation", &UIMarsKOScript::PlayKOAnimation);
}

void UIMarsKOScript::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("showTime", showTime); }

void UIMarsKOScript::OnInit()
{
    // Subscribed at init rather than on show, because the event is what opens the window and so
    // has to reach it while it is hidden.
    Subscribe(GfxTopics::GeKoAnimation, [this] { PlayKOAnimation(); });
}

void UIMarsKOScript::PlayKOAnimation() { UIManager::Instance().ShowWindowByName(c_WindowName); }

void UIMarsKOScript::UnSubscribe() { DropSubscriptions(); }

// Each showing counts from zero; a total left at 1.5 would close the next banner on its first
// frame.
void UIMarsKOScript::OnShow() { m_Shown = 0.0f; }

void UIMarsKOScript::OnFrame()
{
    m_Shown += Ui::RealTime::DeltaTime();
    if (m_Shown >= showTime)
        UIManager::Instance().HideWindowByName(c_WindowName);
}
