/*
 * Declares the shared base of panels that differ only in cell template and cell count, both handed
 * to the protected constructor by the derived class.
 */
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

// A panel of a fixed number of empty cells under its table.
class FixedCellsMallPanel : public WindowBase {
public:
    std::span<const WidgetPath> WidgetPaths() const override;
    Ui::WidgetRef<Ui::UITable> itemContainer;

protected:
    FixedCellsMallPanel(const char* cellTemplate, int count)
        : WindowBase(WindowFamily::Toolkit)
        , m_Template(cellTemplate)
        , m_Count(count)
    { }
    void OnInit() override;

private:
    // The pointer is kept, not the text, so the string must outlive the panel, as a literal does.
    const char* m_Template;
    int m_Count;
};
