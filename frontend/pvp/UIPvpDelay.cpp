/*
 * Writes the average round-trip time into a label at a fixed interval, counted down in OnFrame
 * from RefreshTime, which ReadWindowFields can set from the window's fields.
 */
#include "frontend/pvp/UIPvpDelay.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/toolkitui/UIManager.h"

void UIPvpDelay::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("RefreshTime", RefreshTime); }

void UIPvpDelay::OnInit()
{
    if (!lblDelayValue.Get())
        lblDelayValue = GetGameObject().GetComponent<Ui::UILabel>();
}

void UIPvpDelay::OnFrame()
{
    // CountDown starts at 0, so the first frame writes at once. The frame that uses it up only
    // returns; with 1.0 and frames of 0.25, four count down and the fifth writes.
    if (CountDown > 0.0f) {
        CountDown -= Engine::Time::DeltaTime();
        return;
    }
    CountDown = RefreshTime;
    if (Ui::UILabel* label = lblDelayValue.Get()) {
        label->SetText(std::to_string(TimeUtility::AverageRoundtripTime()));
        ++m_Refreshes;
    }
}
