/*
 * Declares the window component that keeps one item id and the entry objects built for it, from
 * the first AddSource until the window hides.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/toolkitui/UIGridForQOR.h"
#include "frontend/windows/WindowBase.h"

class ItemGetWayManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ItemGetWayUI";
    static constexpr const char* c_EntryTemplate = "UI/Bag/ItemGetWayItem";

    ItemGetWayManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // Copies the widget references only. The copy starts with id 0 and an empty list, so hiding
    // one window cannot destroy the entries of the other.
    ItemGetWayManager(const ItemGetWayManager& other)
        : WindowBase(other)
        , okButton(other.okButton)
        , Grid(other.Grid)
    { }

    void InitItemGetWay(int id);
    // A new entry for the current item under the grid; null without the grid
    // or the entry template.
    ItemGetWayItem* AddSource(int scene, int type, const std::string& targetid, const std::string& description);
    int ItemId() const { return m_ID; }
    std::size_t EntryCount() const { return itemList.size(); }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UIButton> okButton;
    Ui::WidgetRef<UIGridForQOR> Grid;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    // 0 until the first InitItemGetWay; hiding the window does not reset it.
    int m_ID = 0;
    // What AddSource created and OnHide must destroy; EntryCount() also counts entries without an
    // ItemGetWayItem.
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
};
