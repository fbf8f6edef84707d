#include "frontend/corps/CorpsIdentifier.h"

#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/Wine.h"
#include "frontend/toolkitui/OverheadPlacement.h"

namespace {

constexpr const char* c_Green = "[00ff00]";

}

std::span<const WidgetPath> CorpsIdentifier::WidgetPaths() const
{
    using W = CorpsIdentifier;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::nameLabel>("Name", WidgetNeed::Required, "nameLabel"),
        Widget<&W::Icon>("Icon", WidgetNeed::Optional, "Icon"),
    };
    return s_Widgets;
}

void CorpsIdentifier::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("height", height);
    fields.Read("offset", offset);
}

bool CorpsIdentifier::SetCorpsInfo(Engine::GameObject* playerObj, const std::string& corpsName, std::int32_t corpsIndex)
{
    if (corpsIndex == 0 || corpsName.empty() || !playerObj) {
        Remove();
        return false;
    }
    playerObject = playerObj;
    GetGameObject().SetActive(true);
    if (Ui::UILabel* label = nameLabel.Resolve(*this))
        label->SetText(c_Green + Ui::Markup::Escape(corpsName) + "[-]");
    const CorpsIconConfig* row = CorpsIconConfigProvider::Instance().GetDataById(corpsIndex);
    Ui::UISprite* icon = Icon.Resolve(*this);
    if (row && icon)
        icon->SetSpriteName(row->ImageName);
    Follow();
    return true;
}

void CorpsIdentifier::OnFrame() { Follow(); }

void CorpsIdentifier::Follow()
{
    Engine::GameObject* player = playerObject.Get();
    if (!player)
        return;
    const Engine::Vector3 p = player->GetTransform().Position();
    OverheadPlacement::Place(GetGameObject().GetTransform(), Engine::Vector3(p.x + offset, p.y + height, p.z));
}

// The base drops the receipts after this.
void CorpsIdentifier::OnUnsubscribe() { UnSubscribe(); }

void CorpsIdentifier::UnSubscribe()
{
    DropSubscriptions();
    playerObject = nullptr;
    // Gone from the screen at once; the object goes at the end of the frame,
    // once the handler has returned.
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

void CorpsIdentifier::Remove()
{
    // The root recycles its tags into a pool, so a tag without a corps only
    // leaves the screen and lets go of its player: destroying it here would
    // hand the pool an object about to go.  A later corps shows it again.
    playerObject = nullptr;
    GetGameObject().SetActive(false);
}

CorpsPlayerBadges& CorpsPlayerBadges::Instance()
{
    static CorpsPlayerBadges s_Badges;
    return s_Badges;
}

bool CorpsPlayerBadges::SetCorpsInfo(Engine::GameObject& badge, Engine::GameObject& player,
                                     const std::string& corpsName, std::int32_t iconIndex)
{
    auto* tag = badge.GetComponent<CorpsIdentifier>();
    return tag && tag->SetCorpsInfo(&player, corpsName, iconIndex);
}

bool CorpsPlayerBadges::SetWineInfo(Engine::GameObject& badge, std::uint64_t guid, Engine::GameObject& player,
                                    bool visible)
{
    auto* wine = badge.GetComponent<Wine>();
    if (!wine)
        return false;
    wine->SetWineInfo(guid, &player, visible);
    return true;
}
