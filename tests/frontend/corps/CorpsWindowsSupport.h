/*
 * Wraps each test in the same reset of the lobby and the data tables, both before and after it, so
 * that nothing held in those singletons passes from one test to the next. A test fills in what its
 * window reads with LoadTable and EditRole, shows the window with Open, and then acts on it
 * through clicks, typed text or pushed events. The helpers that take a path all resolve it through
 * At, and Tips reads back what the recorder has caught.
 */
#pragma once
// The fixture of the corps windows' tests: the corps components, fresh data
// tables loaded from text, a role in a corps, and helpers that find, read
// and click the windows' children.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/corps/CorpsComponents.h"

namespace FrontendTests {

class CorpsWindowsFixture : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        LobbyClient::Instance().Reset();
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    template <class Provider>
    static void LoadTable(Provider& provider, const std::string& text)
    {
        std::istringstream stream(text);
        provider.Load(&stream);
    }
    // The role "Ann" (guid 1) in the corps, changed by edit.
    template <class Edit>
    static void EditRole(Edit&& edit)
    {
        // The role is made by the first call alone; later calls edit the same one, so a test can
        // change it step by step. The lock is taken once the role is set and is held until edit
        // returns.
        LobbyClient& lobby = LobbyClient::Instance();
        if (!lobby.HasCurrentRole()) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            lobby.SetCurrentRole(std::move(role));
        }
        auto lock = lobby.LockForWrite();
        edit(*lobby.CurrentRole());
    }
    template <class W>
    W* Open(const char* name)
    {
        // No frame is run here, so a test that needs the component started must run one itself.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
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
    static bool Shown(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        return object && object->ActiveSelf();
    }
    // A failed ASSERT leaves this helper only, and the test that called it goes on after the
    // failure is reported.
    static void Click(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        ASSERT_NE(object, nullptr) << path;
        Ui::UIButton* button = object->GetComponent<Ui::UIButton>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick();
    }
    static void Type(Engine::GameObject& root, const std::string& path, const std::string& text)
    {
        Engine::GameObject* object = At(root, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::UIInput>()->SetValue(text);
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // The two packs are deduced apart, so a value need not have the topic's exact type: a string
    // literal can stand for a std::string.
    template <class... A, class... P>
    static void Push(const GfxTopic<A...>& topic, P&&... values)
    {
        LogicSystem::EventChannelForGfx().Publish(topic, std::forward<P>(values)...);
    }
};

}
