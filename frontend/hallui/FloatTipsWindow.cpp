/*
 * Runs a column of tip lines as a stack fed from a queue. Queue opens the window and stores a
 * text; OnFrame takes at most one text a frame and hands it to ShowMessage, which takes the first
 * line below the used ones, moves it to the top and starts its fade. StepFade then lowers the
 * alpha frame by frame until EndFade frees the line. m_ShowSize ties these steps together: it
 * counts the lines in use from the top and is also the position of the next line to take.
 */
#include "frontend/hallui/FloatTipsWindow.h"

#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/hallui/UIController.h"

namespace {
constexpr Engine::Color c_Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color c_Clear{0.0f, 0.0f, 0.0f, 0.0f};
}

std::span<const WidgetPath> FloatTipsWindow::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FloatTipsWindow::grid>("grid", WidgetNeed::Required),
    };
    return s_Widgets;
}

void FloatTipsWindow::AddMessage(std::string_view message)
{
    UIController::Instance().getUI<FloatTipsWindow>().Queue(message);
}

void FloatTipsWindow::Queue(std::string_view message)
{
    // Open comes before the two appends: OnInitMenu clears both lists, so a text stored ahead of
    // an open that builds the window would be lost.
    Open();
    m_Messages.emplace_back(message);
    messages.emplace_back(message);
}

void FloatTipsWindow::OnInitMenu()
{
    m_Messages.clear();
    messages.clear();
    messageTextsDic.clear();
    messageTextsDic.reserve(MAX_MESSAGE_SHOW);
    m_ShowSize = 0;
    Ui::RectTransform* column = grid.Resolve(*this);
    if (column == nullptr)
        return;
    Engine::Transform& lines = column->GetTransform();
    if (lines.ChildCount() < MAX_MESSAGE_SHOW)
        LogSystem::Error("FloatTipsWindow: the grid has {0} lines, not {1}; messages wait for the lines there are",
                         lines.ChildCount(), MAX_MESSAGE_SHOW);
    for (int i = 0; i < MAX_MESSAGE_SHOW && i < lines.ChildCount(); ++i) {
        Engine::Transform* child = lines.GetChild(i);
        MsgText line;
        line.index = i;
        line.trans = child;
        line.text = child->GetGameObject().GetComponent<Ui::Text>();
        if (line.text == nullptr)
            LogSystem::Error("FloatTipsWindow: grid line {0} has no text", i);
        else {
            line.text->SetColor(c_Clear);
            // The tips lie over every window: presses go through them.
            line.text->SetRaycastTarget(false);
        }
        // Keyed by transform, not by position, because ShowMessage reorders the children.
        messageTextsDic.emplace(child, line);
    }
}

void FloatTipsWindow::OnDestroyUIContainer()
{
    // The lines go with the container; the queue too.
    messageTextsDic.clear();
    messages.clear();
    m_ShowSize = 0;
}

const FloatTipsWindow::MsgText* FloatTipsWindow::LineAt(int position)
{
    Ui::RectTransform* column = grid.Resolve(*this);
    if (column == nullptr || position < 0 || position >= column->GetTransform().ChildCount())
        return nullptr;
    auto found = messageTextsDic.find(column->GetTransform().GetChild(position));
    return found == messageTextsDic.end() ? nullptr : &found->second;
}

void FloatTipsWindow::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    // The fades that ran before this frame step first; a line started
    // below has already taken its first step.
    std::vector<MsgText*> running;
    for (auto& [trans, line] : messageTextsDic)
        if (line.fadeHandle)
            running.push_back(&line);
    // With fewer than six lines in the grid, their number is the limit: at four lines a fifth
    // message waits in the queue.
    const std::int32_t free = static_cast<std::int32_t>(messageTextsDic.size());
    if (!messages.empty() && m_ShowSize <= MAX_MESSAGE_SHOW - 1 && m_ShowSize < free) {
        std::string next = std::move(messages.front());
        messages.pop_front();
        ShowMessage(std::move(next));
    }
    for (MsgText* line : running)
        if (line->fadeHandle)
            StepFade(*line, dt);
}

void FloatTipsWindow::ShowMessage(std::string message)
{
    Ui::RectTransform* column = grid.Resolve(*this);
    if (column == nullptr)
        return;
    Engine::Transform* child = column->GetTransform().GetChild(m_ShowSize);
    auto found = child == nullptr ? messageTextsDic.end() : messageTextsDic.find(child);
    if (found == messageTextsDic.end())
        return;
    MsgText& line = found->second;
    line.index = m_ShowSize;
    if (line.text != nullptr)
        line.text->SetText(std::move(message));
    // The hold is the count before this line is added: with two lines in use, the new one gets 2
    // and m_ShowSize becomes 3.
    line.holdTime = static_cast<float>(m_ShowSize);
    line.color = c_Green;
    if (line.text != nullptr)
        line.text->SetColor(line.color);
    line.fadeHandle = true;
    child->SetAsFirstSibling();
    ++m_ShowSize;
    StepFade(line, Engine::Time::DeltaTime());
}

void FloatTipsWindow::StepFade(MsgText& line, float dt)
{
    if (line.color.a <= 0.0f) {
        EndFade(line);
        return;
    }
    line.holdTime -= dt;
    // A holdTime of 2 keeps the line opaque for about one second; then alpha loses dt each frame
    // and reaches 0 about a second later. A holdTime of 0 or 1 starts fading at once.
    if (line.holdTime < 1.0f) {
        line.color = Engine::Color(c_Green.r, c_Green.g, c_Green.b, line.color.a - dt);
        if (line.text != nullptr)
            line.text->SetColor(line.color);
    }
}

void FloatTipsWindow::EndFade(MsgText& line)
{
    // The ended line's position becomes the count, so the next message takes this same line: when
    // the lowest of three ends at position 2, two stay in use.
    if (line.trans != nullptr)
        m_ShowSize = line.trans->SiblingIndex();
    line.color = c_Clear;
    if (line.text != nullptr)
        line.text->SetColor(c_Clear);
    line.fadeHandle = false;
}
