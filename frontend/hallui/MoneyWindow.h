#pragma once
// The hall's money bar: the role's four currencies in plain digits, kept
// current from "ge_money_changed" while open and refreshed whole on each
// opening; its add buttons open the money shop on silver or gold.  Main
// thread only.

#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class MoneyWindow : public UIWindow {
public:
    std::span<const WidgetPath> WidgetPaths() const override;

    void OnMoneyNumChanged(MoneyItemId id, std::int32_t amount);

protected:
    void OnInitMenu() override;
    void OnOpened() override;

private:
    Ui::Text* LabelOf(MoneyItemId id);

    Ui::WidgetRef<Ui::RectTransform> m_Obj;
    Ui::WidgetRef<Ui::Text> m_SilverNum;
    Ui::WidgetRef<Ui::Text> m_GlodNum;
    Ui::WidgetRef<Ui::Text> m_FactoryNum;
    Ui::WidgetRef<Ui::Text> m_PurpleNum;
    Ui::WidgetRef<Ui::Button> m_SilverAddBtn;
    Ui::WidgetRef<Ui::Button> m_GlodAddBtn;
};
