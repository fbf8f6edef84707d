/*
 * Runs one dialog window in five roles: two take a typed name, three ask for a plain confirmation.
 * InitOpenType stores the role and has a PanelLayout filled, which BuildPanel applies to the
 * window's children. Confirm later switches on the stored role, checks the input or the player's
 * corps, publishes the matching event and hides the window. InitOpenType must therefore run before
 * the buttons are used, and for a member's removal m_corpsMemberInfo must be set before it, since
 * the question quotes the nickname.
 */
#include "frontend/corps/UIVerification.h"

#include <optional>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/CorpsNameRule.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

constexpr int c_FriendLabelText = 551;
constexpr int c_FriendInputText = 552;
constexpr int c_EmptyFriendTip = 552;
constexpr int c_OwnNameTip = 550;
constexpr int c_AlreadyFriendTip = 556;
constexpr int c_CorpsNameText = 1701;
constexpr int c_QuitHint = 1712;
constexpr int c_DissolveHint = 1713;
constexpr int c_KickoutHint = 1715;

void Tip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(textId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Strips white space from both ends and keeps it inside: in "  ab c " first is 2 and last is 5, so
// four characters remain, "ab c". Text of white space alone becomes empty.
std::string Trimmed(const std::string& text)
{
    constexpr std::string_view c_Space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(c_Space);
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(c_Space);
    return text.substr(first, last - first + 1);
}

}

// One role's settings as data for BuildPanel. An optional left unset keeps the child's current
// visibility, which is not the same as false.
struct UIVerification::PanelLayout {
    // Texts: a dictionary id, 0 for unchanged.
    int LabelText = 0;
    int InputLabelText = 0;
    std::optional<bool> Label;
    std::optional<bool> Hint;
    std::optional<bool> HintLabel;
    std::optional<bool> InputField;
    // The hint label's text, set when not empty.
    std::string HintText;
};

std::span<const WidgetPath> UIVerification::WidgetPaths() const
{
    using W = UIVerification;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::uiInput>("InputField", WidgetNeed::Required),
        Widget<&W::confirmButton>("Confirm", WidgetNeed::Required),
        Widget<&W::cancelButton>("Cancel", WidgetNeed::Required),
        Widget<&W::lblHint>("TipLabel", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UIVerification::OnInit()
{
    if (Ui::UIButton* button = confirmButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Confirm", [this] { Confirm(); }); });
    if (Ui::UIButton* button = cancelButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Cancel", [this] { Cancel(); }); });
}

void UIVerification::InitOpenType(OpenType type)
{
    m_PanelType = type;
    switch (type) {
    case OpenType::AddFriend: InitFriendPanel(); break;
    case OpenType::AddCorps: InitAddCorpsPanel(); break;
    case OpenType::QuitCorps: InitQuitCorpsPanel(); break;
    case OpenType::DissloveCorps: InitDissloveCorpsPanel(); break;
    case OpenType::KickoutCorpsMember: InitKickoutMemberPanel(); break;
    default: break;
    }
}

void UIVerification::BuildPanel(const PanelLayout& layout)
{
    Engine::Transform& root = GetGameObject().GetTransform();
    auto child = [&root](std::string_view path) -> Engine::GameObject* {
        Engine::Transform* found = root.Find(std::string(path));
        return found ? &found->GetGameObject() : nullptr;
    };
    // A child that is absent is skipped, and so is one whose flag is unset.
    auto show = [&](std::string_view path, std::optional<bool> shown) {
        if (Engine::GameObject* object = child(path); object && shown)
            object->SetActive(*shown);
    };
    auto text = [&](std::string_view path, const std::string& value) {
        Engine::GameObject* object = child(path);
        if (Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr)
            label->SetText(value);
    };
    show("Submit", false);
    show("Confirm", true);
    show("Cancel", true);
    show("Label", layout.Label);
    show("Hint", layout.Hint);
    show("HintLabel", layout.HintLabel);
    show("InputField", layout.InputField);
    if (layout.LabelText != 0)
        text("Label", Dict::Get(layout.LabelText));
    if (layout.InputLabelText != 0) {
        // While the input is empty its label shows the input's default text.
        Engine::GameObject* object = child("InputField/Label");
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        Ui::UIInput* input = uiInput.Resolve(*this);
        // An input that drives this label gets the text as its default, so it shows only while
        // nothing is typed; without an input, or when it drives another label, the label is
        // written directly.
        if (input && label && input->Label() == label)
            input->SetDefaultText(Dict::Get(layout.InputLabelText));
        else if (label)
            label->SetText(Dict::Get(layout.InputLabelText));
    }
    if (!layout.HintText.empty())
        text("HintLabel", layout.HintText);
    if (Ui::UILabel* hint = lblHint.Resolve(*this))
        hint->GetGameObject().SetActive(false);
    if (Ui::UIInput* input = uiInput.Resolve(*this))
        input->SetIsSelected(true);
}

UIVerification::PanelLayout UIVerification::TypedPanel(int textId)
{
    PanelLayout layout;
    layout.LabelText = textId;
    layout.Label = true;
    layout.HintLabel = false;
    layout.InputField = true;
    return layout;
}

// The hint must not be empty: BuildPanel skips an empty one, and the label would keep the text of
// an earlier question.
UIVerification::PanelLayout UIVerification::QuestionPanel(std::string hint)
{
    PanelLayout layout;
    layout.Label = false;
    layout.Hint = false;
    layout.HintLabel = true;
    layout.InputField = false;
    layout.HintText = std::move(hint);
    return layout;
}

void UIVerification::InitFriendPanel()
{
    PanelLayout layout = TypedPanel(c_FriendLabelText);
    layout.InputLabelText = c_FriendInputText;
    BuildPanel(layout);
}

void UIVerification::InitAddCorpsPanel()
{
    PanelLayout layout = TypedPanel(c_CorpsNameText);
    layout.InputLabelText = c_CorpsNameText;
    BuildPanel(layout);
}

void UIVerification::InitQuitCorpsPanel() { BuildPanel(QuestionPanel(Dict::Get(c_QuitHint))); }

void UIVerification::InitDissloveCorpsPanel() { BuildPanel(QuestionPanel(Dict::Get(c_DissolveHint))); }

void UIVerification::InitKickoutMemberPanel()
{
    // A nickname is text chosen by a player, so its markup is escaped; otherwise it could change
    // how the question is drawn.
    const std::string quoted = "\"" + Ui::Markup::Escape(m_corpsMemberInfo.Nickname) + "\"";
    BuildPanel(QuestionPanel(Dict::Format(c_KickoutHint, quoted)));
}

// Returns true when the name must not be sent, not only for a friend: an empty name, the player's
// own and one already in the friend list each raise their tip and give true. Names must match
// exactly, case included.
bool UIVerification::CheckIsFriend(const std::string& name) const
{
    if (name.empty()) {
        Tip(c_EmptyFriendTip);
        return true;
    }
    bool own = false;
    bool friendAlready = false;
    // The results are carried out of the read in two flags, so the tips are published after it has
    // finished. The player's own name is tested first and wins if both flags are set.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        own = role.m_Nickname == name;
        for (const auto& [guid, info] : role.Social().m_Friends)
            if (info.Nickname == name)
                friendAlready = true;
    });
    if (own) {
        Tip(c_OwnNameTip);
        return true;
    }
    if (friendAlready) {
        Tip(c_AlreadyFriendTip);
        return true;
    }
    return false;
}

// Returns 0 when the role has no corps; the callers use the result as a condition, so 0 skips
// their event.
std::uint64_t UIVerification::RoleCorps() const
{
    std::uint64_t corps = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps.Guid; });
    if (corps == 0)
        LogSystem::Warn("UIVerification: the role has no corps; nothing is sent");
    return corps;
}

// A refused name ends here without an event; Confirm still clears the input and hides the window.
void UIVerification::SendCreateCorps(const std::string& name) const
{
    // Typed text is held to the creation window's name rule here too: sent
    // unchecked, a name with script-quoting characters or of any length would
    // pass by this one road.
    if (!CorpsNameRule::VerifyCorpsName(name))
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateCorps, name, std::string(), c_NewCorpsIcon);
}

void UIVerification::Confirm()
{
    Ui::UIInput* input = uiInput.Resolve(*this);
    // A missing input counts as empty text, which CheckIsFriend refuses with its tip.
    const std::string text = input ? Trimmed(input->Value()) : std::string();
    switch (m_PanelType) {
    case OpenType::AddFriend:
        if (!CheckIsFriend(text))
            LogicSystem::PublishLogicEvent(LogicTopics::GeAddFriend, text);
        break;
    case OpenType::AddCorps: SendCreateCorps(text); break;
    case OpenType::QuitCorps:
        if (std::uint64_t corps = RoleCorps())
            LogicSystem::PublishLogicEvent(LogicTopics::GeQuitCorps, corps);
        break;
    case OpenType::DissloveCorps:
        if (std::uint64_t corps = RoleCorps())
            LogicSystem::PublishLogicEvent(LogicTopics::GeDissolveCorps, corps);
        break;
    case OpenType::KickoutCorpsMember:
        // The member is read now, not when the question was built, so m_corpsMemberInfo must stay
        // unchanged while the panel is open or the event would name someone other than the
        // question did.
        if (std::uint64_t corps = RoleCorps())
            LogicSystem::PublishLogicEvent(LogicTopics::GeKickoutCorpsMember, m_corpsMemberInfo.Guid, corps);
        break;
    default: break;
    }
    // Cleared so that the next opening starts empty; this and the hiding also run when a check
    // refused the text or no event was sent.
    if (input)
        input->SetValue(std::string());
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Publishes nothing and, unlike Confirm, leaves the typed text in the input.
void UIVerification::Cancel() { UIManager::Instance().HideWindowByName(c_WindowName); }
