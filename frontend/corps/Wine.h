#pragma once
// The cup of wine over a player in the tavern ("Wine"): a button that
// follows its player's character after each frame, (`offset`, `height`, 0)
// from it, and on a tap sends "ge_drink_wine" with that player's guid (none
// while the guid is 0).  SetWineInfo binds it to a player and shows or hides
// it; a hidden cup keeps following, so it stands right when shown again.
// With the character gone it stays where it was.  "ge_ui_unsubscribe"
// destroys it.  Main thread.

#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class FieldReader;
class GameObject;
}

class Wine final : public WindowBase {
public:
    static constexpr float c_DefaultHeight = 4.0f;
    static constexpr float c_DefaultOffset = 0.2f;

    Wine()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Wine(const Wine& other)
        : WindowBase(other)
        , button(other.button)
        , height(other.height)
        , offset(other.offset)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetWineInfo(std::uint64_t guid, Engine::GameObject* playerObj, bool visible);
    void DrinkWine();
    void UnSubscribe();

    std::uint64_t Guid() const { return m_guid; }
    Engine::GameObject* PlayerObject() const { return playerObject.Get(); }

    // The cup's button: the object itself unless the template says otherwise.
    Ui::WidgetRef<Ui::UIButton> button;
    float height = c_DefaultHeight;
    float offset = c_DefaultOffset;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void OnUnsubscribe() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Follow();

    Engine::ObjectRef<Engine::GameObject> playerObject;
    std::uint64_t m_guid = 0;
};
