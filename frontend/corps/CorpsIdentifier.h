#pragma once
// The corps tag over a player's character ("CorpsIdentifier"): the corps
// name in pure green (escaped: it is another player's text) and the corps
// icon from CorpsIconConfig.  After each frame it stands at the UI point of
// the world point (`offset`, `height`, 0) from its character; with the
// character gone or without a camera it stays where it was.  A set-up
// without a corps (icon 0 or no name) takes the tag off the screen and
// from its player (the window root recycles it); "ge_ui_unsubscribe"
// destroys it.  Main thread.
//
// Also the badges the window root hands out (IPlayerBadges): the corps tag
// and the wine cup (Wine.h), bound by component.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/IPlayerBadges.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class FieldReader;
class GameObject;
}

class CorpsIdentifier final : public WindowBase {
public:
    static constexpr float c_DefaultHeight = 3.35f;
    static constexpr float c_DefaultOffset = 0.2f;

    CorpsIdentifier()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CorpsIdentifier(const CorpsIdentifier& other)
        : WindowBase(other)
        , nameLabel(other.nameLabel)
        , Icon(other.Icon)
        , height(other.height)
        , offset(other.offset)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // False (and the tag removed) when the player has no corps.
    bool SetCorpsInfo(Engine::GameObject* playerObj, const std::string& corpsName, std::int32_t corpsIndex);
    void UnSubscribe();

    Engine::GameObject* PlayerObject() const { return playerObject.Get(); }

    Ui::WidgetRef<Ui::UILabel> nameLabel;
    Ui::WidgetRef<Ui::UISprite> Icon;
    float height = c_DefaultHeight;
    float offset = c_DefaultOffset;

protected:
    void OnFrame() override;
    void OnUnsubscribe() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Follow();
    void Remove();

    Engine::ObjectRef<Engine::GameObject> playerObject;
};

// The badges of the window root, by the components of the badge objects.
class CorpsPlayerBadges final : public IPlayerBadges {
public:
    static CorpsPlayerBadges& Instance();

    bool SetCorpsInfo(Engine::GameObject& badge, Engine::GameObject& player, const std::string& corpsName,
                      std::int32_t iconIndex) override;
    bool SetWineInfo(Engine::GameObject& badge, std::uint64_t guid, Engine::GameObject& player, bool visible) override;
};
