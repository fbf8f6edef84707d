#pragma once
// What the equipment property panel asks of the forge window ("Forge"): open
// a page for an equipment position on its next showing.  The forge window's
// component derives from it; a loaded window without it is only shown.

#include "frontend/windows/WindowBase.h"

// The forge pages.
enum class ForgeType : int { QiangHua = 1, JinJie = 2, ShengXing = 3, HuanHua = 4 };

class ForgePageTarget : public WindowBase {
public:
    ForgePageTarget()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ForgePageTarget(const ForgePageTarget& other) = default;
    virtual void SetForgeType(ForgeType type, int pos) = 0;
};
