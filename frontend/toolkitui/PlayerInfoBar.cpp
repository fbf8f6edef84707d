/*
 * Copies role values into plain counts for a player info bar, works out where a level's experience
 * starts and how far it spans, and puts the portrait on a bar's widgets.
 */
#include "frontend/toolkitui/PlayerInfoBar.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"

namespace PlayerInfoBar {

void ReadCounts(const RoleInfo& role, Counts& counts)
{
    counts.Level = role.m_Level;
    counts.Exp = role.m_Exp;
    counts.Stamina = role.m_CurStamina;
    counts.StaminaMax = role.m_StaminaMax;
    counts.Money = role.m_Money;
    counts.Gold = role.m_Gold;
    counts.Vip = role.m_Vip;
}

bool RoleFightScore(int& score)
{
    // The lambda writes into score directly, so it holds a new value only when ReadRole ran it.
    return LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { score = static_cast<int>(role.m_FightingScore); });
}

void LevelExp(int level, int& previous, int& span)
{
    const PlayerConfigProvider& table = PlayerConfigProvider::Instance();
    previous = 0;
    // Rows hold running totals: with 100 for level 1 and 250 for level 2, level 2 gives previous
    // 100 and span 150.
    if (level != 1)
        if (const PlayerLevelupExpConfig* row = table.GetPlayerLevelupExpConfigById(level - 1))
            previous = row->m_ConsumeExp;
    const PlayerLevelupExpConfig* row = table.GetPlayerLevelupExpConfigById(level);
    span = row ? row->m_ConsumeExp - previous : 0;
}

void SetPortrait(Ui::UISprite* portrait, Ui::UIButton* button, const std::string& name)
{
    if (portrait)
        portrait->SetSpriteName(name);
    if (button)
        button->SetNormalSprite(name);
}

}
