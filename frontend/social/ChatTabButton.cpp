/*
 * Counts a tab's send cooldown down in whole seconds and rewrites the label only when its content
 * changes. SetCD loads currTime, OnUpdate lowers it, and ShowFree and ShowCounting switch what is
 * visible, while m_ShownCount and m_ShowsFree remember what the label holds.
 */
#include "frontend/social/ChatTabButton.h"

#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

ChatTabButton::ChatTabButton()
{
    ColdTime.SetPath("ColdTime");
    timeGo.SetPath("Time");
}

void ChatTabButton::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("tableIndex", tableIndex);
    fields.Read("ChatCD", ChatCD);
    ColdTime.Read(fields, "ColdTime");
    timeGo.Read(fields, "timeGo");
}

void ChatTabButton::ShowFree()
{
    if (Engine::Transform* count = timeGo.Resolve(*this); count && count->GetGameObject().ActiveSelf())
        count->GetGameObject().SetActive(false);
    // Forgetting the last count makes the next cooldown write its first number even if it equals
    // the one shown last.
    m_ShownCount = -1;
    if (m_ShowsFree)
        return;
    m_ShowsFree = true;
    if (Ui::UILabel* label = ColdTime.Resolve(*this))
        label->SetText(c_FreeText);
}

void ChatTabButton::ShowCounting()
{
    if (Engine::Transform* count = timeGo.Resolve(*this); count && !count->GetGameObject().ActiveSelf())
        count->GetGameObject().SetActive(true);
}

void ChatTabButton::OnUpdate()
{
    if (currTime < 1)
        return;
    timer -= Engine::Time::DeltaTime();
    // With ChatCD 3 the count steps 3, 2, 1, 0; the time past zero is dropped, and timer rests at
    // 1.0 until the next cooldown.
    if (timer < 0.0f) {
        timer = 1.0f;
        --currTime;
    }
    if (!showMe || m_ShownCount == currTime)
        return;
    m_ShownCount = currTime;
    m_ShowsFree = false;
    if (Ui::UILabel* label = ColdTime.Resolve(*this))
        label->SetText(std::to_string(currTime) + "秒");
}
