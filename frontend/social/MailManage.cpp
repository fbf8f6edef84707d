/*
 * Lists the player's mails, shows the one clicked and collects its attachments. OnInit subscribes
 * and asks for the list; SyncMailList adds a row per new mail, a click opens a mail and reports it
 * read, and the receive button asks for the mail held in nowread. The row goes only when
 * ReceiveMailResult reports success. mailDic ties row objects to mail records, mailStateDic holds
 * the current read flags, and CheckMailMark hands both to UISystemTip.
 */
#include "frontend/social/MailManage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_Unread = "mail1";
constexpr const char* c_Read = "mail2";

// Optional widgets may resolve to null; this helper and SetText then do nothing.
void SetShown(Engine::Transform* object, bool shown)
{
    if (object)
        object->GetGameObject().SetActive(shown);
}

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

}

std::span<const WidgetPath> MailManage::WidgetPaths() const
{
    using W = MailManage;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::scrollView>("MetalFrame/Container/ScrollView", O),
        Widget<&W::grid>("MetalFrame/Container/ScrollView/Grid", R),
        Widget<&W::content>("MetalFrame/RoleInfo/DragThing", R),
        Widget<&W::contentLabel>("MetalFrame/RoleInfo/DragThing/Label", O),
        Widget<&W::separator>("MetalFrame/RoleInfo/DragThing/sp_fengexian", O),
        Widget<&W::dateLabel>("MetalFrame/RoleInfo/DragThing/sp_fengexian/date", O),
        Widget<&W::receiveButton>("MetalFrame/RoleInfo/DragThing/ReceiveButton", O),
        Widget<&W::attachment>("MetalFrame/RoleInfo/DragThing/Attachment", O),
        Widget<&W::money>("MetalFrame/RoleInfo/DragThing/Money", O),
        Widget<&W::diamond>("MetalFrame/RoleInfo/DragThing/Diamond", O),
        Widget<&W::exp>("MetalFrame/RoleInfo/DragThing/Exp", O),
        Widget<&W::poster>("MetalFrame/RoleInfo/Poster", O),
        Widget<&W::hongdi1>("sp_hongdi1", O),
        Widget<&W::hongdi1Label>("sp_hongdi1/Label", O),
        Widget<&W::hongdi2Label>("sp_hongdi2/Label", O),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

// Under 24 hours the result is in hours with one decimal, otherwise in whole days: 5400 s gives
// 1.5 hours, while 129600 s is 36 hours or 1.5 days and rounds to 2. The unit is chosen before
// rounding, so 86399 s still reads as 24.0 hours and 86400 s as 1 day. A negative value takes the
// hour branch.
std::string MailManage::CalculateRemainingTime(std::int64_t seconds)
{
    const float hours = static_cast<float>(seconds) / 60.0f / 60.0f;
    char text[32];
    if (hours < 24.0f) {
        // One decimal, a half rounded away from zero (0.25 h shows 0.3).
        std::snprintf(text, sizeof text, "%.1f", std::round(static_cast<double>(hours) * 10.0) / 10.0);
        return std::string(text) + "小时";
    }
    const float days = hours / 24.0f;
    return std::to_string(std::lround(days)) + "天";
}

void MailManage::OnInit()
{
    if (Ui::UIButton* receive = receiveButton.Resolve(*this))
        receive->onClick.Add([this] { Guarded("ReceiveButton", [this] { ReceiveButton(); }); });
    if (Ui::UIButton* close = closeButton.Resolve(*this))
        close->onClick.Add([this] { Guarded("CloseMail", [this] { CloseMail(); }); });
    // Both handlers are in place before the request goes out, so an answer delivered at once is
    // not missed.
    Subscribe(GfxTopics::GeSyncMailList, [this](const std::vector<MailInfo>& list) { SyncMailList(list); });
    Subscribe(GfxTopics::GeReceiveMailResult,
              [this](std::int32_t result, std::uint64_t mailGuid) { ReceiveMailResult(result, mailGuid); });
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetMailList);
}

void MailManage::OnUnsubscribe()
{
    mailDic.clear();
    mailStateDic.clear();
}

void MailManage::CloseMail() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Returns a pointer into mailDic, so it must not be kept across a change to that container. The
// null test stops a null argument from matching an entry whose object has gone.
MailManage::Row* MailManage::RowOf(const Engine::GameObject* row)
{
    for (Row& entry : mailDic)
        if (row && entry.first.Get() == row)
            return &entry;
    return nullptr;
}

// Merges rather than replaces: a guid already listed is skipped without refreshing its row, and
// mails absent from the list stay. Because mailDic grows inside the loop, a guid repeated within
// one list is also added once.
void MailManage::SyncMailList(const std::vector<MailInfo>& list)
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    if (!rows)
        return;
    for (const MailInfo& mail : list) {
        const bool shown = std::any_of(mailDic.begin(), mailDic.end(),
                                       [&](const Row& entry) { return entry.second.m_MailGuid == mail.m_MailGuid; });
        if (shown)
            continue;
        Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_ItemPath, rows->GetTransform());
        // A mail whose row could not be made is not recorded, so a later list can try it again.
        if (!row)
            continue;
        Ui::UIEventListener::Get(*row)->onClick.Add(
            [this](Engine::GameObject* go) { Guarded("MailItemClick", [this, go] { MailItemClick(go); }); });
        mailDic.emplace_back(row, mail);
        mailStateDic[mail.m_MailGuid] = mail.m_AlreadyRead;
        SetMailItemInfo(*row, mail);
    }
    LayOutList();
    CheckMailMark();
}

// Call this after adding or removing rows: it repositions the grid and enables scrolling only
// above c_ScrollRows mails.
void MailManage::LayOutList()
{
    if (Ui::UIScrollView* scroll = scrollView.Resolve(*this))
        scroll->SetEnabled(mailDic.size() > static_cast<std::size_t>(c_ScrollRows));
    if (Ui::UIGrid* rows = grid.Resolve(*this))
        rows->Reposition();
}

// The copied records keep the read flag they arrived with; clicks change only mailStateDic, which
// is why both are passed.
void MailManage::CheckMailMark() const
{
    std::vector<MailInfo> mails;
    mails.reserve(mailDic.size());
    for (const Row& entry : mailDic)
        mails.push_back(entry.second);
    UISystemTip::CheckMail(&mails, &mailStateDic);
}

void MailManage::SetMailItemInfo(Engine::GameObject& row, const MailInfo& mail)
{
    TeamWidgets::SetChildText(row, "Date", mail.m_SendTime.ToString("MM/dd/HH:mm:ss"));
    TeamWidgets::SetChildText(row, "Name", Ui::Markup::Escape(mail.m_Title));
    TeamWidgets::SetChildText(row, "Sender", Ui::Markup::Escape(mail.m_Sender));
    TeamWidgets::SetChildText(row, "ResidueTime/Value", CalculateRemainingTime(mail.m_RemainingTime));
    TeamWidgets::SetChildSprite(row, "MailImage", mail.m_AlreadyRead ? c_Read : c_Unread);
}

void MailManage::MailItemClick(Engine::GameObject* row)
{
    Row* entry = RowOf(row);
    if (!entry)
        return;
    const MailInfo mail = entry->second;
    // Clearing must come first: filling only appends attachment cells and does not hide the
    // receive button.
    NewClearIntroduce();
    NewSetMailIntroduceInfo(mail);
    auto state = mailStateDic.find(mail.m_MailGuid);
    // Only the first click on an unread mail is reported; the flag is set here without waiting for
    // an answer.
    if (state != mailStateDic.end() && !state->second) {
        LogicSystem::PublishLogicEvent(LogicTopics::GeReadMail, mail.m_MailGuid);
        state->second = true;
        CheckMailMark();
    }
    TeamWidgets::SetChildSprite(*row, "MailImage", c_Read);
    TeamWidgets::SetChildActive(*row, "Frame", true);
    // The comparison keeps the frame lit when the same row is clicked twice.
    if (Engine::GameObject* last = lastclickgo.Get(); last && last != row)
        TeamWidgets::SetChildActive(*last, "Frame", false);
    lastclickgo = Engine::ObjectRef<Engine::GameObject>(row);
}

void MailManage::NewClearIntroduce()
{
    SetText(contentLabel.Resolve(*this), "");
    // Takes child 0 each time, which ends only because DestroyNow removes the child at once; a
    // deferred destroy would loop forever.
    if (Engine::Transform* cells = attachment.Resolve(*this))
        while (cells->ChildCount() > 0)
            Engine::DestroyNow(&cells->GetChild(0)->GetGameObject());
    if (Ui::UIButton* receive = receiveButton.Resolve(*this))
        receive->GetGameObject().SetActive(false);
}

void MailManage::NewSetMailIntroduceInfo(const MailInfo& mail)
{
    SetShown(hongdi1.Resolve(*this), true);
    if (!content.Resolve(*this))
        return;
    // Set before the attachment check, since ReceiveButton sends this guid and ReceiveMailResult
    // compares against it.
    nowread = mail.m_MailGuid;
    SetText(contentLabel.Resolve(*this), Ui::Markup::Escape(mail.m_Text));
    SetShown(poster.Resolve(*this), false);
    SetShown(separator.Resolve(*this), true);
    SetText(dateLabel.Resolve(*this), mail.m_SendTime.ToString("yyyy/MM/dd/HH:mm:ss"));
    // A mail without items ends here, and the receive button stays hidden as NewClearIntroduce
    // left it.
    if (!mail.m_Items || mail.m_Items->empty())
        return;
    if (Ui::UIButton* receive = receiveButton.Resolve(*this))
        receive->GetGameObject().SetActive(true);
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_AttachmentPath, true);
    Engine::Transform* cells = attachment.Resolve(*this);
    if (!original || !cells)
        return;
    const std::vector<MailItem>& items = *mail.m_Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* cell = Engine::Instantiate(*original, cells);
        if (!cell)
            continue;
        const Ui::UIWidget* widget = cell->GetComponent<Ui::UIWidget>();
        const float step = static_cast<float>(widget ? widget->Width() : 0) + c_AttachmentOffset;
        const float n = static_cast<float>(items.size());
        Engine::Transform& place = cell->GetTransform();
        Engine::Vector3 position = place.LocalPosition();
        // Centres the cells on x = 0 with the first item furthest right. With a step of 100 and
        // three items: 150 - 50 - 0 = 100, then 0, then -100.
        position.x = step * n / 2.0f - step / 2.0f - step * static_cast<float>(i);
        place.SetLocalPosition(position);
        SetAttachmentInfo(*cell, items[i]);
    }
}

void MailManage::SetAttachmentInfo(Engine::GameObject& cell, const MailItem& item)
{
    // The item's picture when its row names one that exists; otherwise the
    // cell keeps its template icon.  The count shows either way.
    if (const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(item.m_ItemId)) {
        Engine::GameObject* icon = TeamWidgets::Child(cell, "Icon");
        Ui::UITexture* texture = icon ? icon->GetComponent<Ui::UITexture>() : nullptr;
        if (texture)
            if (std::shared_ptr<Engine::Texture> picture = GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName))
                texture->SetMainTexture(std::move(picture));
    }
    TeamWidgets::SetChildText(cell, "Amount", "X" + std::to_string(item.m_ItemNum));
}

void MailManage::ReceiveButton() { LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveMail, nowread); }

// A non-zero result is shown as an error tip and leaves the mail listed. A success may be for a
// mail other than the one open, so the introduction is cleared only if the guid matches nowread.
void MailManage::ReceiveMailResult(std::int32_t result, std::uint64_t mailGuid)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    DeleteMail(mailGuid);
    if (mailGuid == nowread)
        ClearIntroduce();
    CheckMailMark();
}

void MailManage::DeleteMail(std::uint64_t mailGuid)
{
    auto it = std::find_if(mailDic.begin(), mailDic.end(),
                           [&](const Row& entry) { return entry.second.m_MailGuid == mailGuid; });
    if (it != mailDic.end()) {
        // Read before the erase, which invalidates the iterator. The object is destroyed before
        // LayOutList runs, so the grid no longer counts it.
        Engine::GameObject* row = it->first.Get();
        mailDic.erase(it);
        if (row)
            Engine::DestroyNow(row);
    }
    mailStateDic.erase(mailGuid);
    LayOutList();
    lastclickgo = Engine::ObjectRef<Engine::GameObject>();
}

// Used once the open mail has been collected. nowread keeps the old guid, so hiding the button is
// what prevents a second request for it.
void MailManage::ClearIntroduce()
{
    SetText(contentLabel.Resolve(*this), "");
    SetText(hongdi1Label.Resolve(*this), "");
    SetText(hongdi2Label.Resolve(*this), "");
    if (Ui::UIButton* receive = receiveButton.Resolve(*this))
        receive->GetGameObject().SetActive(false);
    SetShown(money.Resolve(*this), false);
    SetShown(diamond.Resolve(*this), false);
    SetShown(exp.Resolve(*this), false);
}

std::vector<Engine::GameObject*> MailManage::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    // Entries whose object has gone are left out, so the result can be shorter than mailDic.
    for (const Row& entry : mailDic)
        if (Engine::GameObject* row = entry.first.Get())
            rows.push_back(row);
    return rows;
}
