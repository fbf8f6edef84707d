/*
 * Works out which side of a challenge the current player is on and shows both fighters
 * accordingly. ArenaSidesOfPlayer yields the sides that ShowArenaFighters reads, and
 * ArenaDamageItems gathers the objects that the header's FillArenaDamageItems paints. The sides
 * point into the ChallengeInfo passed in, so that record must outlive them.
 */
#include "frontend/pvp/ArenaResultSides.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/pvp/UIPartnerPvpVictory.h"

std::optional<ArenaResultSides> ArenaSidesOfPlayer(const ChallengeInfo& cInfo)
{
    std::optional<std::uint64_t> guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { guid = role.m_Guid; });
    if (!guid)
        return std::nullopt;
    // A role that matches neither guid is laid out as the challenger.
    const bool playerIsTarget = cInfo.Target.Guid == *guid;
    ArenaResultSides sides;
    sides.Left = playerIsTarget ? &cInfo.Target : &cInfo.Challenger;
    sides.Right = playerIsTarget ? &cInfo.Challenger : &cInfo.Target;
    // The target loses when the challenger succeeded (true == true), the challenger when it did
    // not (false == false).
    sides.Lost = cInfo.IsChallengerSuccess == playerIsTarget;
    return sides;
}

std::vector<Engine::ObjectRef<Engine::GameObject>> ArenaDamageItems(Engine::Transform& root, const char* path)
{
    std::vector<Engine::ObjectRef<Engine::GameObject>> items;
    if (Engine::Transform* list = root.Find(path))
        for (int i = 0; i < list->ChildCount(); ++i)
            items.emplace_back(&list->GetChild(i)->GetGameObject());
    return items;
}

void ShowArenaFighters(const ArenaResultSides& sides, Ui::UISprite* headLeft, Ui::UISprite* headRight,
                       Ui::UILabel* nameLeft, Ui::UILabel* nameRight)
{
    if (headLeft)
        headLeft->SetSpriteName(UIPartnerPvpVictory::GetHeadSpName(sides.Left->HeroId));
    if (headRight)
        headRight->SetSpriteName(UIPartnerPvpVictory::GetHeadSpName(sides.Right->HeroId));
    if (nameLeft)
        nameLeft->SetText(Ui::Markup::Escape(sides.Left->NickName));
    if (nameRight)
        nameRight->SetText(Ui::Markup::Escape(sides.Right->NickName));
}
