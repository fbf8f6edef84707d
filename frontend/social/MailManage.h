#pragma once
// The mail window "Mail": one row per mail of the role (title, sender,
// send date, time left, read mark), the detail view of the mail opened last
// with its attachments, the read report of a first opening and the receive
// of a mail's attachments.  The window keeps copies of the mails it lists;
// a received mail's row goes when the lobby reports the receive done and
// stays, with the error tip, when it refuses.  Subscribed for the life of its
// object.  Outside text (title, sender, text) reaches the labels escaped.
// Main thread.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "frontend/windows/WindowBase.h"

class MailManage : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Mail";
    static constexpr const char* c_ItemPath = "UI/Mail/MailItem";
    static constexpr const char* c_AttachmentPath = "UI/Mail/MailAttachment";
    static constexpr int c_ScrollRows = 5;
    static constexpr float c_AttachmentOffset = 20.0f;

    MailManage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MailManage(const MailManage&) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // The time left as the row shows it: hours with one decimal and "小时"
    // below a day, else whole days and "天".
    static std::string CalculateRemainingTime(std::int64_t seconds);

    void SyncMailList(const std::vector<MailInfo>& list);
    void MailItemClick(Engine::GameObject* row);
    void ReceiveButton();
    void ReceiveMailResult(std::int32_t result, std::uint64_t mailGuid);
    void CloseMail();

    std::vector<Engine::GameObject*> Rows() const;
    std::uint64_t NowRead() const { return nowread; }
    const std::map<std::uint64_t, bool>& MailStates() const { return mailStateDic; }

    Ui::WidgetRef<Ui::UIScrollView> scrollView;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Engine::Transform> content;
    Ui::WidgetRef<Ui::UILabel> contentLabel;
    Ui::WidgetRef<Engine::Transform> separator;
    Ui::WidgetRef<Ui::UILabel> dateLabel;
    Ui::WidgetRef<Ui::UIButton> receiveButton;
    Ui::WidgetRef<Engine::Transform> attachment;
    Ui::WidgetRef<Engine::Transform> money;
    Ui::WidgetRef<Engine::Transform> diamond;
    Ui::WidgetRef<Engine::Transform> exp;
    Ui::WidgetRef<Engine::Transform> poster;
    Ui::WidgetRef<Engine::Transform> hongdi1;
    Ui::WidgetRef<Ui::UILabel> hongdi1Label;
    Ui::WidgetRef<Ui::UILabel> hongdi2Label;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void OnUnsubscribe() override;

private:
    using Row = std::pair<Engine::ObjectRef<Engine::GameObject>, MailInfo>;

    void SetMailItemInfo(Engine::GameObject& row, const MailInfo& mail);
    void NewClearIntroduce();
    void NewSetMailIntroduceInfo(const MailInfo& mail);
    void SetAttachmentInfo(Engine::GameObject& cell, const MailItem& item);
    void DeleteMail(std::uint64_t mailGuid);
    void ClearIntroduce();
    void LayOutList();
    void CheckMailMark() const;
    Row* RowOf(const Engine::GameObject* row);

    std::vector<Row> mailDic;
    std::map<std::uint64_t, bool> mailStateDic;
    std::uint64_t nowread = 0;
    Engine::ObjectRef<Engine::GameObject> lastclickgo;
};
