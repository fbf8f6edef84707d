#pragma once
// What the bag asks of the item pop-up ("ItemProperty"): show an item, here
// after an upgrade of a worn position.  The item pop-up's window derives from
// it; a loaded pop-up without it is left as it is.

#include "frontend/windows/WindowBase.h"

class ItemPropertyTarget : public WindowBase {
public:
    ItemPropertyTarget()
        : WindowBase(WindowFamily::Toolkit)
    { }
    virtual void SetItemProperty(int itemid, int pos, int itemlevel, int propertyid, bool isUpgrade,
                                 bool hideBtnArea) = 0;
};
