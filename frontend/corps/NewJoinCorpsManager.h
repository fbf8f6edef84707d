#pragma once
// The window "NewJoinCorpsUI", which a player without a corps sees instead
// of the corps map.  One side lists the corps, five to a page on scrolled
// pages fetched in batches of five as the player reaches the last loaded
// page, with a keyword search that later batches keep; a row applies to
// its corps and, tapped, shows the corps' notice.  The other side creates a
// corps: the name passes the local rule (tip 1700) and is not empty or the
// placeholder (tip 1702), the lobby may be asked whether it is free, an
// icon may be picked (1 unless one is).  A successful creation closes the
// window and asks for the player's corps, whose answer opens the map; the
// waiting hint over that query goes with its answer or its loss with the link.
// Batches ask positions from 1, the start included and the end not:
// (1, 6), then (6, 11).  Corps texts are escaped.  Subscribes once; drops
// on "ge_ui_unsubscribe".  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}
class NewJoinCorpsManager;

// One row ("UI/Corps/NewCorpsInfoList").
class NewCorpsInfoListManager : public Engine::Component {
public:
    void Init(int i, const CorpsBrief& info, NewJoinCorpsManager* manager);
    void SetInfo(int i, const CorpsBrief& info);
    void SetStatus(bool isApply);
    const CorpsBrief& Info() const { return corpsInfo; }

private:
    CorpsBrief corpsInfo;
};

class NewJoinCorpsManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewJoinCorpsUI";
    static constexpr const char* c_PageTemplate = "UI/Corps/NewCorpPage";
    static constexpr const char* c_RowTemplate = "UI/Corps/NewCorpsInfoList";
    static constexpr const char* c_NamePlaceholder = "输入军团名字";
    static constexpr const char* c_SearchPlaceholder = "输入关键字查找军团";
    static constexpr int c_EmptyNameTip = 1702;
    static constexpr int c_NameFreeText = 1717;
    static constexpr int c_NameTakenText = 1718;
    static constexpr int c_PenaltyTip = 1726;
    static constexpr int c_InPenaltyTime = 202;

    NewJoinCorpsManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewJoinCorpsManager(const NewJoinCorpsManager& other)
        : WindowBase(other)
        , maxLine(other.maxLine)
        , perRequestInfo(other.perRequestInfo)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The local name rule; tip 1700 when it fails.
    static bool VerifyCorpsName(const std::string& name);
    void CreateCorps();
    void OnCheckNameClick();
    void OnSearch();
    void OnRestore();
    void SetManifesto(const std::string& content);
    void HandleCreateCorps(std::int32_t result, std::int32_t boundDiamonds, std::int32_t diamonds);
    void HandleCheckNameResult(std::int32_t result);
    void AddCorpsInfo(std::int32_t total, const std::vector<CorpsBrief>& batch);
    void HandleJoinCorps(std::int32_t result, std::uint64_t guid);
    void ClearPageList();

    const std::vector<NewCorpsInfoListManager*>& Rows() const { return corpsList; }
    std::size_t PageCount() const { return pageList.size(); }
    int PageAmount() const { return pageAmount; }
    int SelectedIcon() const { return selectedIcon; }

    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIInput> CorpsNameLabel, CorpsNoticeLabel;
    Ui::WidgetRef<Ui::UILabel> CorpsNameHint1;
    Ui::WidgetRef<Engine::Transform> iconToggles;
    Ui::WidgetRef<Ui::UIButton> checkNameButton, createButton;
    Ui::WidgetRef<Ui::UIButton> searchButton, restoreButton;
    Ui::WidgetRef<Ui::UIInput> searchLable;
    Ui::WidgetRef<Ui::UILabel> CorpsManifesto;
    Ui::WidgetRef<Ui::UILabel> pageNum;
    Ui::WidgetRef<Ui::UIGrid> pageGrid;
    Ui::WidgetRef<Ui::UICenterOnChild> centerOnChild;
    Ui::WidgetRef<Ui::UIScrollView> scrollView;

    int maxLine = 5;
    int perRequestInfo = 5;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void InitIcons();
    void Request();
    // The waiting hint over the new corps' query, after a creation.
    void WaitForCorpsInfo(bool waiting);
    // The typed text of an entry, or the placeholder it shows when empty.
    static std::string Shown(const Ui::UIInput* input);

    int newPageMark = 0;
    int index = 1;
    int pageIndex = 1;
    int pageAmount = 1;
    int from = 1;
    int to = 6;
    std::string m_Keyword;
    Engine::ObjectRef<Engine::GameObject> newPage;
    Engine::ObjectRef<Ui::UIGrid> newPageGrid;
    std::vector<Engine::ObjectRef<Engine::GameObject>> pageList;
    std::vector<NewCorpsInfoListManager*> corpsList;
    bool newRequestLock = false;
    int selectedIcon = 1;
    bool m_WaitingCorpsInfo = false;
    // What the page indicator shows, so that a frame writes it only when it changes.
    const Engine::GameObject* m_ShownPage = nullptr;
    int m_ShownAmount = -1;
};
