#pragma once
// The equipment property panel ("EquipProperty"): one equipment or fashion
// item in detail (its cell, name, fight value and two property blocks) and
// the button group of its kind, whose buttons jump to a forge page for the
// position, hand a fashion item to the fashion window, open the fashion book
// or put a fashion item on or off.  Callers set the record with
// SetEquipProperty, then show the window; every showing rebuilds the panel.
// Main thread.

#include <optional>
#include <span>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/EquipmentInfo.h"
#include "frontend/bag/ForgePageTarget.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/windows/WindowBase.h"

enum class EquipPropertyType : int { Armor = 0, Weapon = 1, Clothes = 2, Wing = 3 };

class EquipPropertyManage : public WindowBase {
public:
    static constexpr const char* c_WindowName = "EquipProperty";

    EquipPropertyManage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    EquipPropertyManage(const EquipPropertyManage& other)
        : WindowBase(other)
        , armorToggle(other.armorToggle)
        , weaponToggle(other.weaponToggle)
        , clothesToggle(other.clothesToggle)
        , wingToggle(other.wingToggle)
        , icon(other.icon)
        , name(other.name)
        , baseTitle(other.baseTitle)
        , baseProperty(other.baseProperty)
        , starTitle(other.starTitle)
        , starProperty(other.starProperty)
        , fightValue(other.fightValue)
    { }

    void SetEquipProperty(const Bag::EquipmentInfo& ei, EquipPropertyType type, bool isDressed);
    void ExitClick();

    // The property lines of an item: "name  +value" (truncated), "%" for a
    // percentage, one a line, no line break at the end.
    static std::string GetItemProperty(std::span<const EquipProperty> properties);

    const std::optional<Bag::EquipmentInfo>& CurrentEquip() const { return currentEquip; }
    EquipPropertyType EquipType() const { return equipType; }
    bool IsDressed() const { return isDressed; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UISprite> armorToggle;
    Ui::WidgetRef<Ui::UISprite> weaponToggle;
    Ui::WidgetRef<Ui::UISprite> clothesToggle;
    Ui::WidgetRef<Ui::UISprite> wingToggle;
    Ui::WidgetRef<Ui::UISprite> icon;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> baseTitle;
    Ui::WidgetRef<Ui::UILabel> baseProperty;
    Ui::WidgetRef<Ui::UILabel> starTitle;
    Ui::WidgetRef<Ui::UILabel> starProperty;
    Ui::WidgetRef<Ui::UILabel> fightValue;

protected:
    void OnShow() override;

private:
    void InitUI();
    void InitToggle();
    void WireButtons(Engine::GameObject& group);
    void OpenForgePage(ForgeType type);
    void PutOnFashionCompound();
    void Dress(bool dressed);

    EquipPropertyType equipType = EquipPropertyType::Armor;
    std::optional<Bag::EquipmentInfo> currentEquip;
    bool isDressed = false;
};
