/*
 * Prepares the state that the shop tests share and gives them short helpers to drive windows and
 * read the results. SetUp registers component types, places the driver's camera, loads the sample
 * items and empties the lobby client. A test then loads its window rows and texts, enters a role
 * and opens its window. Taps go in through the UI driver and topics through Publish, while labels
 * are read from the objects and tips, dialogs and hints from the event recorder. The lobby client
 * is a singleton, so TearDown empties it again.
 */
#pragma once
// The toolkit fixture with the bag's and the shops' component types
// registered, the driver's camera, the sample item table, the shops' own
// window table and a role to read.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/windows/UiDriver.h"
#include "TestPaths.h"

namespace FrontendTests {

class ShopsFixture : public ToolkitFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the camera used below belongs to the toolkit fixture.
        ToolkitFixture::SetUp();
        RegisterBagComponents();
        RegisterShopsComponents();
        SetUpDriverCamera(*UICameraObject());
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        ASSERT_TRUE(items.good());
        ItemConfigProvider::Instance().Load(&items);
        LobbyClient::Instance().Reset();
    }
    void TearDown() override
    {
        // Undone in reverse order: the role goes while the toolkit is still up.
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // Texts "T<id>" for each id, and the formats given as "id\ttext" lines.
    static void Texts(std::initializer_list<int> ids, const std::string& formats = {})
    {
        // Texts({0, 19}) builds the header, then "0\tT0" and "19\tT19". The formats are appended
        // as given, so each of their lines has to end in its own line break.
        std::string rows = "Id\tString\n";
        for (int id : ids)
            rows += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        rows += formats;
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
    }
    static RoleInfo& EnterRole()
    {
        // The client takes ownership of the role. The returned reference is good until the role is
        // replaced or the client is reset.
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Writes the role under the lock, as the lobby client does.
    template <class F>
    static void ChangeRole(F&& change)
    {
        // Held until the function returns, so the whole change is made under one lock. A role must
        // have been entered before, as it is used without a null check.
        auto lock = LobbyClient::Instance().LockForWrite();
        change(*LobbyClient::Instance().CurrentRole());
    }
    template <class W>
    W* Open(const char* name)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
        // Null when the window is not in the table or its object lacks the component, so callers
        // assert on the result.
        return object ? object->GetComponent<W>() : nullptr;
    }
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Printed(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    static bool Active(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        // A missing object counts as inactive, so a false result does not prove that the path
        // exists.
        return object && object->ActiveSelf();
    }
    // A tap through the toolkit camera on a path under the UI root.
    ::testing::AssertionResult Tap(const std::string& path)
    {
        UiDriver driver;
        driver.Click("UIRoot/" + path);
        return RunPlan(driver);
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> texts;
        // Text and second argument are joined by a bar, as in "T123|T140", so one string checks
        // both.
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeShowDialog))
            texts.push_back(event->Arg<std::string>(0) + "|" + event->Arg<std::string>(1));
        return texts;
    }
    // The waiting hint's last state: shown, hidden, or never touched.
    std::string Hint()
    {
        const auto hints = Recorder().Of(GfxTopics::GeUiConnectHint);
        // The last event decides, so a hint shown and then hidden reads as hidden.
        if (hints.empty())
            return "untouched";
        return hints.back()->Arg<bool>(1) ? "shown" : "hidden";
    }
    template <class... A, class... P>
    static void Publish(const GfxTopic<A...>& topic, P&&... values)
    {
        LogicSystem::EventChannelForGfx().Publish(topic, std::forward<P>(values)...);
    }

    // A member, so it is constructed before SetUp loads any table and destroyed after TearDown.
    FreshDataTables m_Tables;
};

}
