/*
 * Counts real time down in Delta and, when it runs out, rewrites the label with the next number of
 * dots, wrapping after Number.
 */
#include "frontend/UILoadingHint.h"

#include <string>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/RealTime.h"

std::span<const WidgetPath> UILoadingHint::WidgetPaths() const
{
    // Static because the returned span only points at the array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UILoadingHint::lblHint>(".", WidgetNeed::Optional, "lblHint"),
    };
    return s_Widgets;
}

void UILoadingHint::ReadWindowFields(Engine::FieldReader& fields)
{
    std::int32_t amount = m_Amount;
    if (fields.Read("m_Amount", amount)) {
        // A negative count would make a negative number of dots.
        if (amount < 0)
            fields.Fail("field m_Amount should be 0 or more, got " + std::to_string(amount));
        else
            m_Amount = amount;
    }
    fields.Read("Delta", Delta);
}

void UILoadingHint::OnFrame()
{
    Delta -= Ui::RealTime::DeltaTime();
    if (Delta > 0.0f)
        return;
    // Counts 1 to 6 pass unchanged; 7 % 7 gives 0, which becomes 1. A larger count read from a
    // field is folded too: 9 gives 2.
    std::int32_t dots = m_Amount % (Number + 1);
    if (dots == 0)
        dots = 1;
    m_Amount = dots + 1;
    if (Ui::UILabel* label = lblHint.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().GetDictString(c_HintTextId) +
                       std::string(static_cast<std::size_t>(dots), '.'));
    // Restarts from a full step, so one long frame adds one dot, not several.
    Delta = c_Step;
}
