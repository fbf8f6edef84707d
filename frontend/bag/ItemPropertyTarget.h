#pragma once
// What the bag asks of the item pop-up ("ItemProperty"): show an item, here
// after an upgrade of a worn position.  The item pop-up's component derives
// from it; a loaded pop-up without it is left as it is.

#include "Platform/Engine/Core/Component.h"

class ItemPropertyTarget : public Engine::Component {
public:
    virtual void SetItemProperty(int itemid, int pos, int itemlevel, int propertyid, bool isUpgrade,
                                 bool hideBtnArea) = 0;
};
