#pragma once
// A name plate: a label in the toolkit's dynamic widget layer that floats
// `height` above one character and follows it on screen, placed after the
// frame's movement.  For some NPCs the label shows only while the
// character's object is active.  The window root makes plates from the
// "NickName" template, binds them, and resets and pools them when the
// character goes; "ge_ui_unsubscribe" destroys a started plate.  A plate
// whose character is gone stays where it was.  Main thread.
//
// Template field: "height" (float, 2.5 by default).  The label is the
// UILabel on the plate's own object.

#include <optional>
#include <string_view>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/toolkitui/NamePlateWidget.h"

namespace Engine {
class CharacterController;
class GameObject;
}

class NickName final : public NamePlateWidget {
public:
    NickName() = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void StartForShow() override;
    void SetPlayerGameObjectAndNickName(Engine::GameObject* character, std::optional<std::string_view> nickname,
                                        float r, float g, float b, float a, bool needHide) override;
    void Reset() override;
    void SetLabelText(std::string_view text) override;
    // The handler of "ge_ui_unsubscribe": drops the receipts and destroys
    // the plate's object.
    void UnSubscribe();

    float height = 2.5f;
    // The plate's own label.
    Ui::WidgetRef<Ui::UILabel> m_Label;
    // The world point the plate was last anchored at (the character's
    // position raised by height).
    const std::optional<Engine::Vector3>& Anchor() const { return m_Anchor; }
    Engine::GameObject* Character() const { return playergo.Get(); }
    bool NeedHide() const { return needHide; }

protected:
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void UpdateVisibility();
    void Place();

    Engine::ObjectRef<Engine::GameObject> playergo;
    Engine::ObjectRef<Engine::CharacterController> characterContr;
    Engine::ObjectRef<Ui::UILabel> nicklabel;
    bool needHide = false;
    std::optional<Engine::Vector3> m_Anchor;
};
