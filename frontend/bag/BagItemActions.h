#pragma once
// The item-action pop-up ("KnapsackItemProperty") of a bag item that is not
// worn equipment: its name, description, count and icon, and up to three
// buttons whose texts and actions follow the item's kind (consumables,
// debris, runes, materials): use, sell, open the rune upgrade tab, or list
// the item's sources.  Counts of two or more go through the number entry
// ("CalculaterUI"), which keys in a count between 0 and a limit and hands it
// to a callback on confirmation.  The caller fills the pop-up (SetItemInfo),
// applies the layout of the item's kind, then shows it.  Main thread.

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
#include "frontend/windows/WindowBase.h"

enum class CalculaterType : int { Use = 0, Compound = 1, Sell = 2 };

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

// The number entry ("CalculaterUI").  Its digit buttons are the children of
// "Keys" named "0" to "9"; "Keys/Back", "Keys/OK", "Keys/Add" and "Keys/Sub"
// drop the last digit, confirm, add and subtract one.
class CalculaterManage : public WindowBase {
public:
    static constexpr const char* c_WindowName = "CalculaterUI";

    CalculaterManage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CalculaterManage(const CalculaterManage& other) = default;

    void NumberClick(const std::string& digitName);
    void BackClick();
    void AddClick();
    void SubClick();
    void OkClick();

    int limitNum = 0;
    int currentNum = 0;
    std::function<void(int)> CalCallBack;

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Engine::Transform> keys;
    Ui::WidgetRef<Ui::UIButton> backButton;
    Ui::WidgetRef<Ui::UIButton> okButton;
    Ui::WidgetRef<Ui::UIButton> addButton;
    Ui::WidgetRef<Ui::UIButton> subButton;
    Ui::WidgetRef<Ui::UILabel> input;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void ShowInput();
};

// The close buttons of the two windows: a click hides the window (the number
// entry without calling its callback).
class ItemPropertyButtonEvents : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCloseButtonClick();
};

class CalculaterButtonEvents : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCloseButtonClick();
};
