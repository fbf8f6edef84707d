/*
 * Supplies only a cell template path and a count of seven to FixedCellsMallPanel, whose OnInit
 * builds the cells under the table.
 */
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/shops/FixedCellsMallPanel.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

class ExpMallManager : public FixedCellsMallPanel {
public:
    ExpMallManager()
        : FixedCellsMallPanel("UI/Store/MallExpItem", 7)
    { }
};
