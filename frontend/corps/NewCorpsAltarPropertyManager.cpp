/*
 * Shows the altar's awards in two steps: the attribute texts come from the config table once, at
 * initialisation, while lock state and level come from the lobby after each showing. OnShow sends
 * the request with the guid of the role's corps, and the answer goes through
 * HandleRequestAltarInfo to SetAwardInfo, entry by entry.
 */
#include "frontend/corps/NewCorpsAltarPropertyManager.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

void NewCorpsAltarPropertyManager::OnInit()
{
    // The same number names the child and picks the config row, so it starts at 1:
    // "Award1/property" gets the text of id 1.
    for (int n = 1; n <= c_Awards; ++n) {
        const std::string path = "Award" + std::to_string(n) + "/property";
        CorpsWindowKit::SetTextAt(GetGameObject(), path.c_str(), GodAsylumAttrConfigProvider::Instance().GetAttrStr(n));
    }
    SubscribeWhileShown(GfxTopics::GeRequestAltarInfoResult,
                        [this](std::int32_t result, std::int32_t level, const std::vector<AltarInfo>& infos) {
                            HandleRequestAltarInfo(result, level, infos);
                        });
}

void NewCorpsAltarPropertyManager::OnShow()
{
    // The request needs the corps guid, so without a corps record nothing is sent and the panel
    // keeps what it showed.
    const std::optional<CorpsInfo> corps = CorpsWindowKit::RoleCorps();
    if (!corps)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestAltarInfo, corps->Guid);
}

void NewCorpsAltarPropertyManager::HandleRequestAltarInfo(std::int32_t result, std::int32_t altarLevel,
                                                          const std::vector<AltarInfo>& infos)
{
    (void)altarLevel;
    // On an error the awards keep their previous state and only the tip appears.
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // Position decides the award: infos[0] goes to Award1 and infos[5] to Award6. Awards beyond
    // the end of a shorter list are not touched.
    for (std::size_t at = 0; at < infos.size(); ++at)
        SetAwardInfo(static_cast<int>(at) + 1, &infos[at]);
}

void NewCorpsAltarPropertyManager::SetAwardInfo(int n, const AltarInfo* info)
{
    Engine::Transform* award = GetGameObject().GetTransform().Find("Award" + std::to_string(n));
    // An entry with no matching child is skipped, so a longer list does no harm.
    if (!info || !award)
        return;
    // The lock is the inverse of the opened flag; the level below is written for locked awards as
    // well.
    if (Engine::Transform* lock = award->Find("Lock"))
        lock->GetGameObject().SetActive(!info->m_IsOpened);
    CorpsWindowKit::SetTextAt(award->GetGameObject(), "Icon/Level",
                              std::to_string(info->m_Level) + Dict::Get(c_LevelText));
}
