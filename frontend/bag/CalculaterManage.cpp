/*
 * Runs a number pad that builds a count digit by digit and passes it to a callback on OK. OnInit
 * wires the keys once; the key handlers then change currentNum and repaint it through ShowInput,
 * keeping it at or below limitNum as it grows. OnHide resets both numbers, so the limit has to be
 * set again for each use.
 */
#include "frontend/bag/CalculaterManage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

// Every widget is optional, so each use must check the resolved pointer for null. The table is
// static because the returned span only points at it.
std::span<const WidgetPath> CalculaterManage::WidgetPaths() const
{
    using W = CalculaterManage;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::keys>("Keys", O),
        Widget<&W::backButton>("Keys/Back", O, "backButton"),
        Widget<&W::okButton>("Keys/OK", O, "okButton"),
        Widget<&W::addButton>("Keys/Add", O, "addButton"),
        Widget<&W::subButton>("Keys/Sub", O, "subButton"),
        Widget<&W::input>("Input", O, "input"),
    };
    return s_Widgets;
}

void CalculaterManage::OnInit()
{
    if (Engine::Transform* pad = keys.Resolve(*this)) {
        for (int i = 0; i < pad->ChildCount(); ++i) {
            Engine::GameObject& key = pad->GetChild(i)->GetGameObject();
            auto* button = key.GetComponent<Ui::UIButton>();
            const std::string& keyName = key.Name();
            // The four action keys sit under the same parent as the digits and are wired
            // separately below. Without this test a tap on "Back" would also reach NumberClick,
            // which throws on that name.
            if (!button || keyName == "Back" || keyName == "OK" || keyName == "Add" || keyName == "Sub")
                continue;
            // The capture copies the string although keyName is a reference, so the handler does
            // not depend on the key's own name storage.
            button->onClick.Add([this, keyName] { NumberClick(keyName); });
        }
    }
    // Each action runs inside Guarded under its site name; NumberClick does the same for itself,
    // so the digit keys need no wrapper.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (CalculaterManage::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(backButton, "BackClick", &CalculaterManage::BackClick);
    wire(okButton, "OkClick", &CalculaterManage::OkClick);
    wire(addButton, "AddClick", &CalculaterManage::AddClick);
    wire(subButton, "SubClick", &CalculaterManage::SubClick);
}

void CalculaterManage::OnHide()
{
    // With a limit of 0, digits and Add both leave the count at 0 until a new limit is set.
    limitNum = 0;
    currentNum = 0;
    if (Ui::UILabel* label = input.Resolve(*this))
        label->SetText("");
}

void CalculaterManage::ShowInput()
{
    if (Ui::UILabel* label = input.Resolve(*this))
        label->SetText(std::to_string(currentNum));
}

void CalculaterManage::NumberClick(const std::string& digitName)
{
    // A key whose name is no digit throws here; the window's boundary logs it
    // and nothing changes.
    Guarded("NumberClick", [&] {
        // stoi stops at the first character it cannot use and would accept "5a" as 5, so the
        // length read is compared with the whole name. "12" passes that test and fails the range
        // test.
        std::size_t used = 0;
        const int digit = std::stoi(digitName, &used);
        if (used != digitName.size() || digit < 0 || digit > 9)
            throw std::invalid_argument("not a digit key: " + digitName);
        // The product is formed in a wider type because ten times a large int would overflow. With
        // a limit of 50, a count of 4 and key 7 give 47; key 3 then makes 473, which is cut to 50.
        const long long next = static_cast<long long>(currentNum) * 10 + digit;
        currentNum = static_cast<int>(std::min<long long>(limitNum, next));
        ShowInput();
    });
}

void CalculaterManage::BackClick()
{
    // Integer division drops the last digit: 47 becomes 4, then 0, and 0 stays 0.
    currentNum /= 10;
    ShowInput();
}

void CalculaterManage::AddClick()
{
    currentNum = std::min(limitNum, currentNum + 1);
    ShowInput();
}

void CalculaterManage::SubClick()
{
    if (currentNum >= 1)
        --currentNum;
    ShowInput();
}

void CalculaterManage::OkClick()
{
    // The callback runs before the hide because OnHide clears the count. A count of 0 is passed on
    // too, so the receiver has to handle it; if the callback throws, the hide is not reached.
    if (CalCallBack)
        CalCallBack(currentNum);
    UIManager::Instance().HideWindowByName(c_WindowName);
}
