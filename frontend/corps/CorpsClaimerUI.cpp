/*
 * Fills a scroll list with one row per corps applicant and keeps a record of each. OnInit copies
 * the applicants out of the role data, and AddRow builds and records the rows. removeClaimer later
 * takes a row off the screen but leaves its record, so getClaimerName can still answer while
 * RowCount goes down. A change to the rows has to end in Reposition, which lays the grid out
 * again.
 */
#include "frontend/corps/CorpsClaimerUI.h"

#include <algorithm>
#include <functional>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/corps/Claimer.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/UIVerification.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

void CorpsClaimerUI::OnInit()
{
    Subscribe(GfxTopics::GeCorpsClaimerDelete, [this](std::uint64_t guid) { removeClaimer(guid); });
    std::vector<CorpsClaimerInfo> applicants;
    // Copies the list out, so that the rows are built after the read has ended. A role whose corps
    // guid is 0 leaves it empty and no rows appear.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (role.Social().m_Corps.Guid != 0)
            applicants = role.Social().m_Corps.Confirms;
    });
    for (const CorpsClaimerInfo& info : applicants)
        AddRow(info);
    // One layout pass after the loop serves the whole batch, as AddRow does none.
    Reposition();
}

void CorpsClaimerUI::AddRow(const CorpsClaimerInfo& info)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(Claimer::c_TemplatePath, true);
    Engine::Transform* grid = GetGameObject().GetTransform().Find(c_GridPath);
    if (!original || !grid)
        return;
    Engine::GameObject* row = Engine::Instantiate(*original, grid);
    if (!row)
        return;
    if (auto* claimer = row->GetComponent<Claimer>())
        claimer->setClaimerInfo(info);
    // Recorded only once the row exists, so a missing template or grid leaves no entry and
    // getClaimerName knows nothing of that applicant.
    myCorpsClaimer.push_back({row, info});
    SetText(*row, "name", Ui::Markup::Escape(info.Nickname));
    SetText(*row, "lv", "Lv." + std::to_string(info.Level));
    SetPortrait(*row, info.HeroId);
    SetText(*row, "zhanli", std::to_string(info.FightScore));
}

std::optional<std::string> CorpsClaimerUI::getClaimerName(std::uint64_t guid) const
{
    for (const Entry& entry : myCorpsClaimer)
        if (entry.Info.Guid == guid)
            return entry.Info.Nickname;
    return std::nullopt;
}

// Goes through the whole list rather than stopping at the first match, so a guid entered twice
// loses both rows.
void CorpsClaimerUI::removeClaimer(std::uint64_t guid)
{
    // The entries stay without their rows, so a later notice still names the
    // applicant; they go with this list.
    bool removed = false;
    for (Entry& entry : myCorpsClaimer) {
        Engine::GameObject* row = entry.Info.Guid == guid ? entry.Row.Get() : nullptr;
        if (!row)
            continue;
        Engine::DestroyNow(row);
        // An emptied reference makes a second notice for the same guid skip this entry, and
        // RowCount stop counting it.
        entry.Row = {};
        removed = true;
    }
    if (removed)
        Reposition();
}

std::size_t CorpsClaimerUI::RowCount() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(myCorpsClaimer, [](const Entry& entry) { return entry.Row.Get() != nullptr; }));
}

void CorpsClaimerUI::Reposition()
{
    if (Engine::Transform* grid = GetGameObject().GetTransform().Find(c_GridPath))
        if (auto* layout = grid->GetGameObject().GetComponent<Ui::UIGrid>())
            layout->Reposition();
}
