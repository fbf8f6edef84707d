#pragma once
// The record a bag item cell carries: the item it shows and the change of
// fighting score equipping it would bring.  It sits with the toolkit because
// the toolkit's grid orders cells by it; the bag's cells fill it in.
//
// Template fields: "ID", "PropertyId", "fightScoreChange".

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
};
