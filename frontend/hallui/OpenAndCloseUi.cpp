/*
 * Drives three lists of tweens, filled once by SetUp, when the window is shown and when it closes.
 * A close also starts a delayed call to HideWindow, which asks UIManager to hide the window. The
 * name stored in windowName carries the target across that wait.
 */
#include "frontend/hallui/OpenAndCloseUi.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "frontend/toolkitui/UIManager.h"

void OpenAndCloseUi::DeclareMethods(Engine::MethodTable& methods)
{
    // The delayed call is started and cancelled by this string, so it must stay the same in
    // OnShow, OnCloseUI and IsHidePending.
    methods.Add("HideWindow", &OpenAndCloseUi::HideWindow);
}

// Copies only the settings. The lists and hasStart keep their defaults, so the copy collects the
// tweens of its own object instead of driving the source's.
OpenAndCloseUi::OpenAndCloseUi(const OpenAndCloseUi& other)
    : DelayCloseTweens(other)
    , openTweenGroup(other.openTweenGroup)
    , closeTweenGroup(other.closeTweenGroup)
    , revertTweenGroup(other.revertTweenGroup)
    , closeWaitTime(other.closeWaitTime)
    , windowName(other.windowName)
{ }

void OpenAndCloseUi::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("openTweenGroup", openTweenGroup);
    fields.Read("closeTweenGroup", closeTweenGroup);
    fields.Read("revertTweenGroup", revertTweenGroup);
    fields.Read("closeWaitTime", closeWaitTime);
    fields.Read("windowName", windowName);
}

void OpenAndCloseUi::SetUp()
{
    if (hasStart)
        return;
    hasStart = true;
    for (Ui::UITweener* tween : GetGameObject().GetComponents<Ui::UITweener>()) {
        // The first matching group wins, so a tween enters at most one list; one in no listed
        // group is left alone.
        const int group = tween->TweenGroup();
        if (group == openTweenGroup)
            m_OpenTweenList.emplace_back(tween);
        else if (group == closeTweenGroup)
            m_CloseTweenList.emplace_back(tween);
        else if (group == revertTweenGroup)
            m_RevertTweenList.emplace_back(tween);
    }
}

void OpenAndCloseUi::OnShow()
{
    // Does nothing if OnInit has already filled the lists.
    SetUp();
    // A hide left over from an earlier close would otherwise hide the window just shown.
    CancelInvoke("HideWindow");
    for (const auto& ref : m_OpenTweenList)
        if (Ui::UITweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    for (const auto& ref : m_RevertTweenList)
        if (Ui::UITweener* tween = ref.Get()) {
            tween->PlayForward();
            tween->ResetToBeginning();
        }
}

void OpenAndCloseUi::PlayClose()
{
    for (const auto& ref : m_CloseTweenList)
        if (Ui::UITweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    for (const auto& ref : m_RevertTweenList)
        if (Ui::UITweener* tween = ref.Get()) {
            tween->SetEnabled(true);
            tween->PlayReverse();
        }
}

void OpenAndCloseUi::OnCloseUI(const std::string& name)
{
    // Stored before the wait because HideWindow takes no argument and reads the name only when it
    // runs.
    windowName = name;
    PlayClose();
    InvokeLater("HideWindow", closeWaitTime);
}

void OpenAndCloseUi::HideWindow()
{
    Guarded("HideWindow", [this] { UIManager::Instance().HideWindowByNameDelay(windowName); });
}

void RegisterOpenAndCloseUi() { Engine::ComponentRegistry::Register<OpenAndCloseUi>("OpenAndCloseUi"); }
