#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Common/DataTable/Item/ItemConfig.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/BagItemActions.h"
#include "frontend/windows/WindowBase.h"

class ItemPropertyManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "KnapsackItemProperty";
    static constexpr const char* c_UseText = "使用";
    static constexpr const char* c_SellText = "出售";
    static constexpr const char* c_SourcesText = "获取";
    static constexpr const char* c_CompoundText = "合成";
    static constexpr Engine::Color c_Grey{0.5f, 0.5f, 0.5f, 1.0f};

    ItemPropertyManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ItemPropertyManager(const ItemPropertyManager& other) = default;

    // Keeps the row, the bag item (may be null) and the count, and writes
    // them to the labels and the icon.  The entry's limit is what the role
    // holds of that id and property over every stack.
    void SetItemInfo(const ItemConfig* config, const ItemDataInfo* data, int count);
    void InitConsumablesButton();
    void InitDebrisButton();
    void InitRuneButton();
    void InitMaterialsButton();

    // Fills and lays out the pop-up for a bag item and shows it: runes (an
    // id written beginning with "4") get the rune layout, other items the
    // consumables' layout.  Nothing without a row for the id.
    static void OpenFor(int itemId, int propertyId, int count);
    static bool IsRune(int itemId);

    const ItemConfig* Config() const { return itemConfig; }
    int ItemNum() const { return itemNum; }
    int LimitNum() const { return limitNum; }
    CalculaterType CalType() const { return calType01; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UIButton> button01;
    Ui::WidgetRef<Ui::UIButton> button02;
    Ui::WidgetRef<Ui::UIButton> button03;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> description;
    Ui::WidgetRef<Ui::UILabel> money;
    Ui::WidgetRef<Ui::UILabel> num;
    Ui::WidgetRef<Ui::UISprite> icon;

protected:
    void OnHide() override;

private:
    using Action = void (ItemPropertyManager::*)();
    void ButtonSetEnable(Ui::UIButton* button, bool enabled);
    void SetButton(Ui::UIButton* button, const char* text);
    void OnClick(Ui::UIButton* button, const char* site, std::function<void(Ui::UIButton&)> action);
    void SellButton(Ui::UIButton* button, bool materials);
    void SourcesButton();
    void UseOne();
    void SellOne();
    void SellOneMaterial();
    void OpenRuneUpgrade();
    void OpenSources();
    void OpenCalculater(Ui::UIButton& clicked);
    void UseCount(int n);
    void SellCount(int n);
    int ItemId() const { return itemConfig ? itemConfig->m_ItemId : 0; }
    int RandomProperty() const { return itemData ? itemData->RandomProperty() : 0; }

    const ItemConfig* itemConfig = nullptr;
    std::shared_ptr<ItemDataInfo> itemData;
    int itemNum = 0;
    int limitNum = 0;
    CalculaterType calType01 = CalculaterType::Use;
};
