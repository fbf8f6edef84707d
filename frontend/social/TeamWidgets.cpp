/*
 * Publishes centred tips and fills row templates by child path. A missing child or component is
 * passed over in silence, so a template may leave parts out. Names reach a text through
 * FormatWithName, portraits come from the hero's config row, and ReadInviteStanding copies the
 * team facts out of the role record.
 */
#include "frontend/social/TeamWidgets.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace TeamWidgets {

void Tip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke, Dict::Get(textId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Only the name is escaped, before it is put in, so markup in a name has no effect while markup in
// the dictionary text still works.
std::string FormatWithName(int textId, std::string_view name) { return Dict::Format(textId, Ui::Markup::Escape(name)); }

void TipWithName(int textId, std::string_view name)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke, FormatWithName(textId, name),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

std::string Portrait(int heroId)
{
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    return row ? row->m_Portrait : std::string();
}

// Reads m_PortraitForCell where Portrait reads m_Portrait. An unknown hero gives "", which
// SetChildSprite takes as "change nothing".
std::string PortraitForCell(int heroId)
{
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    return row ? row->m_PortraitForCell : std::string();
}

Engine::GameObject* Child(Engine::GameObject& row, std::string_view path)
{
    if (path.empty())
        return &row;
    Engine::Transform* child = row.GetTransform().Find(path);
    return child ? &child->GetGameObject() : nullptr;
}

void SetChildActive(Engine::GameObject& row, std::string_view path, bool active)
{
    if (Engine::GameObject* child = Child(row, path))
        child->SetActive(active);
}

void SetChildText(Engine::GameObject& row, std::string_view path, const std::string& text)
{
    // The child and its label are looked up in two steps, since a child may exist without a label.
    Engine::GameObject* child = Child(row, path);
    if (Ui::UILabel* label = child ? child->GetComponent<Ui::UILabel>() : nullptr)
        label->SetText(text);
}

void SetChildSprite(Engine::GameObject& row, std::string_view path, const std::string& name)
{
    Engine::GameObject* child = Child(row, path);
    Ui::UISprite* sprite = child ? child->GetComponent<Ui::UISprite>() : nullptr;
    // An empty name keeps the sprite the template came with, as for a hero without a config row.
    if (sprite && !name.empty())
        sprite->SetSpriteName(name);
}

Engine::GameObject* AddRow(std::string_view owner, const std::string& path, Engine::Transform& parent)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
    if (!original) {
        LogSystem::Error("{0}: the row template {1} is missing", std::string(owner), path);
        return nullptr;
    }
    return Engine::Instantiate(*original, &parent);
}

InviteStanding ReadInviteStanding(const std::function<bool(const GroupMemberInfo&)>& isInvitee)
{
    InviteStanding team;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // Count is the record's own number and is not derived from the size of Members.
        team.Count = role.Social().m_Group.Count;
        team.Own = role.m_Guid;
        team.Leader = role.Social().m_Group.CreatorGuid;
        team.OwnNickname = role.m_Nickname;
        // After the first match the value stays true and isInvitee is not called again: with three
        // mates and a match on the second it runs twice.
        for (const GroupMemberInfo& mate : role.Social().m_Group.Members)
            team.Member = team.Member || isInvitee(mate);
    });
    return team;
}

}
