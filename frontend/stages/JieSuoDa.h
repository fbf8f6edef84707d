#pragma once
// The unlock effect a trial entry places under itself when it unlocks
// ("UI/Trial/JieSuoDa"): how long it plays ("finishiTime") and the entry's
// lock text in its label ("lblLv").  Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

#include <string>

class JieSuoDa : public Engine::Component {
public:
    JieSuoDa() { lblLv.SetPath("Label"); }
    JieSuoDa(const JieSuoDa& other) = default;

    void SetLblLv(const std::string& txt)
    {
        if (Ui::UILabel* label = lblLv.Resolve(*this))
            label->SetText(txt);
    }
    void ReadFields(Engine::FieldReader& fields) override
    {
        fields.Read("finishiTime", finishiTime);
        lblLv.Read(fields, "lblLv");
    }

    float finishiTime = 1.0f;
    Ui::WidgetRef<Ui::UILabel> lblLv;
};
