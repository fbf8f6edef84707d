#pragma once
// The role property view ("ShowRoleProperty"): another player's name, level,
// VIP level, combat properties and model.  The friend and ranking windows
// fill it (InitUI) with the player's record and properties, then show it.
// The property lines follow the forge's panel except for the movement line
// (the plain value) and the energy line's key ("nengliang").  Each filling
// replaces the model: exactly one stays under the model point, none for a
// player whose model name is empty.  The stand clip is chosen by the viewed
// player's class.  Main thread.

#include <array>
#include <span>
#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/IShowRoleProperty.h"
#include "frontend/windows/WindowBase.h"

class ShowRolePropertyManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ShowRoleProperty";
    static constexpr float c_ModelScale = 320.0f;
    static constexpr std::array<const char*, 18> c_PropertyKeys = {
        "shanghai", "shengming", "baoji",     "hujia",  "baojishanghai", "mokang",
        "beiji",    "shengminghuifu", "pozhao", "nengliang", "yidong",   "nuqi",
        "huoshang", "huokang",   "bingshang", "bingkang", "dushang",     "dukang"};

    ShowRolePropertyManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ShowRolePropertyManager(const ShowRolePropertyManager& other) = default;

    void InitUI(const MechaInfo* user, const CharacterProperty* prop);
    void SetProperty();
    void SetModel();
    void SetEquipment() { }
    static float FormatDecimal(float f);
    static int GetEquipStar() { return 6; }
    // A line of the view for a key.
    static std::string PropertyText(const CharacterProperty& info, std::string_view key);
    // The stand clip of a hero class; none for another class.
    static const char* StandClip(int heroClass);

    Engine::GameObject* Avatar() const { return avatar.Get(); }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> level;
    Ui::WidgetRef<Ui::UILabel> vip;
    Ui::WidgetRef<Engine::Transform> avatarPoint;
    Ui::WidgetRef<Engine::Transform> closeButton;

protected:
    void OnInit() override;

private:
    // The viewed player's data, copied when the view is filled.
    std::string m_NickName;
    int m_Level = 0;
    int m_Vip = 0;
    int m_Class = 0;
    std::string m_Model;
    std::array<std::string, c_PropertyKeys.size()> m_Lines{};
    bool m_Filled = false;
    Engine::ObjectRef<Engine::GameObject> avatar;
};

// The social windows' way into the view.
class ShowRoleProperty final : public IShowRoleProperty {
public:
    bool InitUI(Engine::GameObject& propertyWindow, const MechaInfo& info,
                const CharacterProperty& property) override;
};
