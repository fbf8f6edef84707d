/*
 * Puts up a yes/no prompt and passes the answer to a callback. Show copies the template, fills the
 * copy through SetMessageAndDO and activates it. OnInit ties the two buttons to Yes and Not, which
 * both end in Answer; that hides the prompt, queues its destruction and then runs the callback.
 */
#include "frontend/toolkitui/YesOrNot.h"

#include <memory>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"

std::span<const WidgetPath> YesOrNot::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&YesOrNot::m_Message>("Sprite/Label", WidgetNeed::Required),
        Widget<&YesOrNot::m_YesCaption>("Sprite/YES/Label", WidgetNeed::Required),
        Widget<&YesOrNot::m_YesButton>("Sprite/YES", WidgetNeed::Required),
        Widget<&YesOrNot::m_NoButton>("Sprite/NO", WidgetNeed::Required),
    };
    return s_Widgets;
}

YesOrNot* YesOrNot::Show(Engine::GameObject* parent, const std::string& message, const std::string& button,
                         MyAction<bool> dofunction)
{
    // The cast gives null for a resource of another type as well as for none, so both end in the
    // error branch below.
    auto original =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_TemplatePath, true));
    Engine::GameObject* copy =
        original ? Engine::Instantiate(*original, parent ? &parent->GetTransform() : nullptr) : nullptr;
    YesOrNot* prompt = copy ? copy->GetComponent<YesOrNot>() : nullptr;
    if (!prompt) {
        LogicSystem::LogicErrorLog("YesOrNot: no prompt from \"{0}\" for \"{1}\"", std::string(c_TemplatePath),
                                   message);
        // A copy without a YesOrNot component is destroyed here, or it would stay under the parent
        // with nothing to answer it.
        if (copy)
            Engine::Destroy(copy);
        return nullptr;
    }
    // The texts and the callback are set before SetActive, so the prompt is not activated still
    // holding the template's own.
    prompt->SetMessageAndDO(message, button, std::move(dofunction));
    copy->SetActive(true);
    return prompt;
}

void YesOrNot::OnInit()
{
    if (Ui::UIButton* yes = m_YesButton.Resolve(*this))
        yes->onClick.Add([this] { Yes(); });
    if (Ui::UIButton* no = m_NoButton.Resolve(*this))
        no->onClick.Add([this] { Not(); });
}

void YesOrNot::SetMessageAndDO(const std::string& message, const std::string& button, MyAction<bool> dofunction)
{
    Guarded("SetMessageAndDO", [&] {
        if (Ui::UILabel* label = m_Message.Resolve(*this))
            label->SetText(message);
        if (Ui::UILabel* label = m_YesCaption.Resolve(*this))
            label->SetText(button);
        // A second call on the same prompt replaces the earlier callback, which is then dropped
        // without being run.
        doSomething = std::move(dofunction);
    });
}

void YesOrNot::Answer(bool yes)
{
    Guarded(yes ? "Yes" : "Not", [&] {
        // The callback moves to a local and the member is emptied, so a second answer before the
        // object goes at the frame's end finds nothing to run.
        MyAction<bool> callback = std::move(doSomething);
        doSomething = {};
        // Gone at once (the click that answers is still being dispatched
        // through its buttons, so the object itself goes at the frame's end).
        Engine::GameObject& self = GetGameObject();
        self.SetActive(false);
        Engine::Destroy(&self);
        // Runs last, when the prompt is already hidden, so the callback can open another one. An
        // empty callback just closes the prompt.
        if (callback)
            callback(yes);
    });
}
