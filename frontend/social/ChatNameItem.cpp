/*
 * Filling a row goes in a fixed order: KeepStart saves the template's layout, the text is shifted
 * to make room for the name, long text is broken, and escaping comes last so that markup added by
 * it is not counted as typed characters. The shifts are relative to the current position, so a
 * used row must pass through Recycle before it is filled again, or they would add up.
 */
#include "frontend/social/ChatNameItem.h"

#include "Common/Foundation/Utf8.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"

namespace {

constexpr std::size_t c_ListBreak = 15;
constexpr std::size_t c_StripLine = 10;
constexpr std::size_t c_StripMax = 25;
constexpr int c_OwnRowTallHeight = 60;
constexpr int c_StripLineHeight = 20;

// Markup in a player's text prints as typed; the line breaks stay breaks.
std::string EscapeLines(std::string_view text)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        out += Ui::Markup::Escape(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}

}

ChatNameItem::ChatNameItem()
{
    uiname.SetPath("Name");
    _type.SetPath("Type");
    words.SetPath("Words");
    hui.SetPath("Hui");
}

void ChatNameItem::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &ChatNameItem::OnClick); }

std::string ChatNameItem::AddTab(std::string_view word)
{
    // Exactly 15 characters stay on one line; 20 become 15 and 5. There is only one break, so 40
    // become 15 and 25.
    if (Utf8::Utf16Length(word) < c_ListBreak + 1)
        return std::string(word);
    return Utf8::LeftUtf16(word, c_ListBreak) + "\n" + Utf8::SubstringUtf16(word, c_ListBreak);
}

// With 10 characters nothing changes and grows is 0; 14 give lines of 10 and 4 and grows 20; 30
// give 10, 10 and 5 and grows 40, with the last 5 characters dropped.
std::string ChatNameItem::AddTab2(std::string_view word, int* grows)
{
    const std::size_t length = Utf8::Utf16Length(word);
    if (grows)
        *grows = 0;
    if (length <= c_StripLine)
        return std::string(word);
    if (length <= 2 * c_StripLine) {
        if (grows)
            *grows = c_StripLineHeight;
        return Utf8::LeftUtf16(word, c_StripLine) + "\n" + Utf8::SubstringUtf16(word, c_StripLine);
    }
    if (grows)
        *grows = 2 * c_StripLineHeight;
    return Utf8::LeftUtf16(word, c_StripLine) + "\n" + Utf8::SubstringUtf16(word, c_StripLine, c_StripLine) + "\n" +
           Utf8::SubstringUtf16(word, 2 * c_StripLine, c_StripMax - 2 * c_StripLine);
}

void ChatNameItem::MoveWords(float dx)
{
    if (Ui::UILabel* label = words.Resolve(*this)) {
        Engine::Transform& transform = label->GetTransform();
        Engine::Vector3 position = transform.LocalPosition();
        position.x += dx;
        transform.SetLocalPosition(position);
    }
}

void ChatNameItem::GrowRow(int height, bool absolute)
{
    // An absolute height replaces the current one; otherwise the height is added to it.
    if (Ui::UIWidget* widget = GetGameObject().GetComponent<Ui::UIWidget>())
        widget->SetHeight(absolute ? height : widget->Height() + height);
}

void ChatNameItem::KeepStart()
{
    // Runs once per row: a later call would save a layout that messages have already changed, and
    // Recycle would then restore the wrong one.
    if (m_StartKept)
        return;
    m_StartKept = true;
    if (Ui::UILabel* label = words.Resolve(*this))
        m_WordsStart = label->GetTransform().LocalPosition();
    if (Ui::UIWidget* widget = GetGameObject().GetComponent<Ui::UIWidget>())
        m_StartHeight = widget->Height();
    if (Engine::Transform* mark = hui.Resolve(*this))
        m_HuiStart = mark->GetGameObject().ActiveSelf();
    if (Ui::UILabel* mark = _type.Resolve(*this))
        m_TypeStart = mark->Text();
}

void ChatNameItem::Recycle()
{
    pid = 0;
    WordShow = false;
    m_Name.clear();
    // A row that was never filled still has its template layout, and the saved values are only
    // defaults; restoring them would set its height to 0.
    if (!m_StartKept)
        return;
    if (Ui::UILabel* label = words.Resolve(*this))
        label->GetTransform().SetLocalPosition(m_WordsStart);
    GrowRow(m_StartHeight, true);
    if (Engine::Transform* mark = hui.Resolve(*this))
        mark->GetGameObject().SetActive(m_HuiStart);
    if (Ui::UILabel* mark = _type.Resolve(*this))
        mark->SetText(m_TypeStart);
}

void ChatNameItem::setMe(const std::string& name, const std::string& word, int type)
{
    KeepStart();
    m_Name = name;
    if (Ui::UILabel* label = uiname.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
    const auto length = static_cast<float>(Utf8::Utf16Length(name));
    // The own row's text moves left by 20 for each name character past the second: a name of 5
    // moves it by 60.
    if (length > 2)
        MoveWords(-(length * 20.0f - 40.0f));
    // The private mark takes another 40 to the left, on top of the shift for the name.
    if (type == 3) {
        MoveWords(-40.0f);
        if (Engine::Transform* mark = hui.Resolve(*this))
            mark->GetGameObject().SetActive(true);
    }
    std::string shown = word;
    if (Utf8::Utf16Length(word) > c_ListBreak) {
        shown = AddTab(word);
        // The height is set, not added, since AddTab makes at most two lines.
        GrowRow(c_OwnRowTallHeight, true);
    }
    if (Ui::UILabel* label = words.Resolve(*this))
        label->SetText(EscapeLines(shown));
}

void ChatNameItem::SetProperty(int type, std::uint64_t sid, const std::string& name, const std::string& word, bool he)
{
    KeepStart();
    pid = sid;
    m_Name = name;
    if (type >= 0)
        if (Ui::UILabel* mark = _type.Resolve(*this))
            mark->SetText(std::string(ChatChannel::Mark(type)));
    std::string shown = word;
    const auto length = static_cast<float>(Utf8::Utf16Length(name));
    if (length > 2) {
        if (he) {
            // The text moves right here, by 15 per name character past the second on a strip row
            // and by 20 on a list row: a name of 5 gives 45 or 60.
            MoveWords(length * 15.0f - 30.0f);
            int grows = 0;
            shown = AddTab2(word, &grows);
            // Added to the present height: 20 for a second line, 40 for a third.
            if (grows > 0)
                GrowRow(grows, false);
        } else {
            MoveWords(length * 20.0f - 40.0f);
            shown = AddTab(word);
        }
    }
    if (Ui::UILabel* label = uiname.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
    if (Ui::UILabel* label = words.Resolve(*this))
        label->SetText(EscapeLines(shown));
}

void ChatNameItem::OnClick()
{
    // A strip row never opens the name pop-up, even when there is no chat window to open.
    if (WordShow) {
        if (NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance())
            chat->OutShowChtGoClick();
        return;
    }
    if (!_type.Resolve(*this))
        return;
    // The pop-up gets the name as it was given, not the escaped text of the label.
    if (PlayerNameClickInfoUI* popup = PlayerNameClickInfoUI::Instance())
        popup->ShowMe(pid, m_Name);
}
