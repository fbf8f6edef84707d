#pragma once
// A toolkit label that shows a fixed text of the string dictionary: before
// its first frame it sets the label on its object to the text of `strId`,
// or to empty text while `strId` is -1.  An id without an entry shows what
// the dictionary answers for it (empty text).
//
// Fields: "strId".

#include "Platform/Engine/Core/Component.h"

class UIStaticStrDictionary : public Engine::Component {
public:
    int strId = -1;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
};
