#pragma once
// The record a bag item cell carries: the item it shows and the change of
// fighting score equipping it would bring.  It sits with the toolkit because
// the toolkit's grid orders cells by it; the bag's cells fill it in.
//
// Template fields: "ID", "PropertyId", "fightScoreChange".
//
// Its child "CheckBox" (a toggle, when the cell has one) ticks the cell for
// the bag's bulk sale: on, the cell joins `UIManager::CheckItemForDelete`;
// off, it leaves it.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/FieldReader.h"

class ItemClick : public Engine::Component {
public:
    int ID = 0;
    int PropertyId = 0;
    int fightScoreChange = 0;

    void ReadFields(Engine::FieldReader& fields) override
    {
        fields.Read("ID", ID);
        fields.Read("PropertyId", PropertyId);
        fields.Read("fightScoreChange", fightScoreChange);
    }

    void OnStart() override;
    // The cell's button: a tap has no effect.
    void OnButtonClick() { }
    // The "CheckBox" toggle changed: the cell joins or leaves the ticked list.
    void CheckBoxValueChange();
};
