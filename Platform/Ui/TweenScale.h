#pragma once
// Scales its object's local scale between two values (one by default).

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenScale : public ValueTweener<Engine::Vector3> {
public:
    TweenScale()
        : ValueTweener(Engine::Vector3::One(), Engine::Vector3::One())
    { }

    static TweenScale* Begin(Engine::GameObject& object, float duration, const Engine::Vector3& scale)
    {
        return BeginTo<TweenScale>(object, duration, scale);
    }

    // With the flag, the table the object stands in lays itself out again
    // at each step of the scale, so its neighbours follow the growing size.
    bool UpdateTable() const { return m_UpdateTable; }
    void SetUpdateTable(bool update) { m_UpdateTable = update; }

    Engine::Vector3 CurrentValue() const override { return GetTransform().LocalScale(); }
    void SetCurrentValue(const Engine::Vector3& value) override
    {
        GetTransform().SetLocalScale(value);
        if (!m_UpdateTable)
            return;
        if (UITable* table = GetGameObject().GetComponentInParent<UITable>())
            table->SetRepositionNow(true);
    }
    void ReadFields(Engine::FieldReader& fields) override
    {
        ValueTweener::ReadFields(fields);
        fields.Read("updateTable", m_UpdateTable);
    }

private:
    bool m_UpdateTable = false;
};

}
