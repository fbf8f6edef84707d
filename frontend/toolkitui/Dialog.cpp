/*
 * Shows queued requests one at a time in a single window and passes the pressed button's index to
 * the request's callback. ManageDialog queues a request and, if it is the only one, fills the
 * window; Press runs the answer, then CheckCacheDialog drops the head and shows the next or hides
 * the window. The queue and the current callback are static, so they do not depend on a Dialog
 * object. The head stays in the queue while it is on screen, which is how a later request knows it
 * must wait.
 */
#include "frontend/toolkitui/Dialog.h"

#include <exception>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The caption of a button, or null for none.
const std::string* CaptionOf(const std::any& caption) { return std::any_cast<std::string>(&caption); }

}

std::span<const WidgetPath> Dialog::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&Dialog::m_Message>("Sprite/Label", WidgetNeed::Required),
        Widget<&Dialog::m_Button0>("Sprite/Button0", WidgetNeed::Optional),
        Widget<&Dialog::m_Button1>("Sprite/Button1", WidgetNeed::Optional),
        Widget<&Dialog::m_Button2>("Sprite/Button2", WidgetNeed::Optional),
        Widget<&Dialog::m_Caption0>("Sprite/Button0/Label", WidgetNeed::Optional),
        Widget<&Dialog::m_Caption1>("Sprite/Button1/Label", WidgetNeed::Optional),
        Widget<&Dialog::m_Caption2>("Sprite/Button2/Label", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void Dialog::OnStart()
{
    // In front of the other windows, from its first frame.
    Guarded("Start", [this] { GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, -1000.0f)); });
}

void Dialog::OnShow() { Environment::Instance().InputSwitches->SetJoyStickActive(false); }

void Dialog::OnHide() { Environment::Instance().InputSwitches->SetJoyStickActive(true); }

void Dialog::OnInit()
{
    // The handlers capture nothing, as the state they act on is static. A layout may lack any of
    // the three buttons.
    if (Ui::UIButton* button = m_Button0.Resolve(*this))
        button->onClick.Add([] { Button0(); });
    if (Ui::UIButton* button = m_Button1.Resolve(*this))
        button->onClick.Add([] { Button1(); });
    if (Ui::UIButton* button = m_Button2.Resolve(*this))
        button->onClick.Add([] { Button2(); });
}

void Dialog::ClearQueue()
{
    s_DialogList.clear();
    s_DoSomething = {};
    s_IsLogic = false;
    s_IsSecond = false;
}

void Dialog::ManageDialog(std::string message, std::string caption0, std::any caption1, std::any caption2,
                          MyAction<std::int32_t> callback, bool onLogicThread)
{
    try {
        DialogMessageInfo info{std::move(message),  std::move(caption0), std::move(caption1),
                               std::move(caption2), std::move(callback), onLogicThread};
        // s_IsSecond means the request comes from CheckCacheDialog and is already the head, so it
        // is not pushed again. With A, B and C requested in turn, A is shown and the others return
        // here at sizes 2 and 3; after A is answered, B is shown without being added twice.
        if (!s_IsSecond) {
            s_DialogList.push_back(info);
            if (s_DialogList.size() > 1)
                return;
        }
        s_IsSecond = false;
        s_DoSomething = info.dofunction;
        s_IsLogic = info.islogic;
        UIManager& windows = UIManager::Instance();
        windows.ShowWindowByName(c_WindowName);
        Engine::GameObject* object = windows.GetWindowGoByName(c_WindowName);
        Dialog* dialog = object ? object->GetComponent<Dialog>() : nullptr;
        if (!dialog) {
            // Nobody could answer it: say so rather than wait for ever.
            LogicSystem::LogicErrorLog("Dialog: no window \"{0}\" to show \"{1}\"; the request is dropped",
                                       std::string(c_WindowName), info.message);
            // Requests waiting behind this one are dropped too. If the head stayed, later requests
            // would see a size above 1 and only queue up.
            s_DialogList.clear();
            s_DoSomething = {};
            return;
        }
        Fill(*dialog, info);
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void Dialog::Fill(Dialog& dialog, const DialogMessageInfo& info)
{
    // Captions 1 and 2 count only when the std::any holds exactly a std::string; an empty one, or
    // one with a const char*, gives null and hides the button. A std::string that is empty still
    // shows its button, with blank text, unlike an empty caption 0.
    const std::string* captions[3] = {info.button0.empty() ? nullptr : &info.button0, CaptionOf(info.button1),
                                      CaptionOf(info.button2)};
    Ui::WidgetRef<Ui::UIButton>* buttons[3] = {&dialog.m_Button0, &dialog.m_Button1, &dialog.m_Button2};
    Ui::WidgetRef<Ui::UILabel>* labels[3] = {&dialog.m_Caption0, &dialog.m_Caption1, &dialog.m_Caption2};
    for (int i = 0; i < 3; ++i) {
        Ui::UIButton* button = buttons[i]->Resolve(dialog);
        if (!button)
            continue;
        Engine::GameObject& object = button->GetGameObject();
        // The active state is set in both directions because the same window is refilled for the
        // next request, which may use other buttons.
        if (captions[i]) {
            if (!object.ActiveSelf())
                object.SetActive(true);
            if (Ui::UILabel* label = labels[i]->Resolve(dialog))
                label->SetText(*captions[i]);
        } else if (object.ActiveSelf()) {
            object.SetActive(false);
        }
    }
    if (Ui::UILabel* label = dialog.m_Message.Resolve(dialog))
        label->SetText(info.message);
}

void Dialog::Press(std::int32_t index)
{
    // The answered request is still the head while its callback runs. A dialog requested directly
    // from the callback is therefore queued behind it, and CheckCacheDialog shows it in turn.
    if (s_DoSomething) {
        if (!s_IsLogic)
            s_DoSomething(index);
        else if (GfxSystem::Instance().LogicInvoker())
            LogicSystem::QueueLogicAction(s_DoSomething, index);
        else
            LogicSystem::LogicErrorLog("Dialog: no logic thread to run the answer {0}", index);
    }
    // Must come before CheckCacheDialog, which stores the next request's callback in the same
    // variable; clearing afterwards would lose that answer.
    s_DoSomething = {};
    CheckCacheDialog();
}

void Dialog::CheckCacheDialog()
{
    // Nothing to drop, for example after ClearQueue has run.
    if (s_DialogList.empty())
        return;
    s_DialogList.pop_front();
    if (s_DialogList.empty()) {
        s_IsSecond = false;
        UIManager::Instance().HideWindowByName(c_WindowName);
        return;
    }
    s_IsSecond = true;
    // A copy, because its members are moved out below while the original must stay in the queue as
    // the head on screen.
    DialogMessageInfo next = s_DialogList.front();
    ManageDialog(std::move(next.message), std::move(next.button0), std::move(next.button1), std::move(next.button2),
                 std::move(next.dofunction), next.islogic);
}
