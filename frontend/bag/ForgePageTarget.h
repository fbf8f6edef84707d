#pragma once
// What the equipment property panel asks of the forge window ("Forge"): open
// a page for an equipment position on its next showing.  The forge window's
// component derives from it; until it exists the panel's forge buttons find
// no target on the loaded window and do nothing more than show it.

#include "Platform/Engine/Core/Component.h"

// The forge pages.
enum class ForgeType : int { QiangHua = 1, JinJie = 2, ShengXing = 3, HuanHua = 4 };

class ForgePageTarget : public Engine::Component {
public:
    virtual void SetForgeType(ForgeType type, int pos) = 0;
};
