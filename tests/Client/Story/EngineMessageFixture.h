#pragma once
// The story fixture with scene objects that record the engine messages they
// receive: the root object "GfxGameRoot" and any object a test adds.
//
//   LoadCases({"showui(\"false\");", "showdlg(3);"});
//   EXPECT_EQ(RunCase(0), (Texts{"GfxGameRoot:ShowUi(false)"}));
//
// LoadCases makes each line the handler of its own message in story 1 of a
// fresh scene and drops what the scene's own start sent; RunCase sends one
// of the messages, runs one world tick and one engine frame, and returns
// what arrived.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Engine.h"
#include "StoryFixture.h"

namespace StoryTests {

struct EngineMessage {
    std::string Object;
    std::string Name;
    std::any Arg;
};

class EngineMessageRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        for (const char* name : {"ShowUi", "TriggerStory", "StartCountDown", "OpenDoor", "CloseDoor", "CameraLookat",
                                 "CameraLookatImmediately", "CameraFollow", "CameraFollowImmediately", "CameraYaw",
                                 "CameraHeight", "CameraDistance", "CameraEnable", "Hit", "SetHD"}) {
            std::string message = name;
            methods.Add<EngineMessageRecorder>(name,
                                               std::function<void(EngineMessageRecorder&, const std::any&)>(
                                                   [message](EngineMessageRecorder& self, const std::any& arg) {
                                                       Log().push_back({self.GetGameObject().Name(), message, arg});
                                                   }));
        }
    }
    static std::vector<EngineMessage>& Log()
    {
        static std::vector<EngineMessage> s_Log;
        return s_Log;
    }
};

class EngineMessageFixture : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        Engine::Reset();
        EngineMessageRecorder::Log().clear();
        AddRecorder("GfxGameRoot");
    }
    void TearDown() override
    {
        EngineMessageRecorder::Log().clear();
        StoryFixture::TearDown();
        Engine::Reset();
    }

    Engine::GameObject* AddRecorder(const std::string& name)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->AddComponent<EngineMessageRecorder>();
        // The root object outlives scene loads; so do the test's objects.
        Engine::KeepAcrossSceneLoads(*obj);
        return obj;
    }

    // A scene whose story 1 has one handler per script line: line i runs on
    // the message "c<i>".
    void LoadCases(const std::vector<std::string>& lines, int sceneId = c_City,
                   const std::string& units = "Id\tPos\n1\t1,0,1\n2\t5,0,6\n3\t7,0,8\n")
    {
        std::string story = "story(1){";
        for (std::size_t i = 0; i < lines.size(); ++i)
            story += "onmessage(\"c" + std::to_string(i) + "\"){" + lines[i] + "};";
        ASSERT_TRUE(StartScene(story + "};", sceneId, units));
        ClearReceived();
    }
    // Runs line i in one world tick and one engine frame; what arrived.
    std::vector<std::string> RunCase(std::size_t i, const ObjectArray& args = {})
    {
        Host().SendMessage("c" + std::to_string(i), args);
        TickWorld(1);
        RunGfx();
        std::vector<std::string> received = ReceivedText();
        EngineMessageRecorder::Log().clear();
        return received;
    }

    // Every message that arrived as "object:message(argument)", in order.
    static std::vector<std::string> ReceivedText()
    {
        std::vector<std::string> result;
        for (const EngineMessage& m : EngineMessageRecorder::Log())
            result.push_back(m.Object + ":" + m.Name + "(" + Describe(m.Arg) + ")");
        return result;
    }
    // Runs what the logic side queued for the engine and forgets what arrived.
    void ClearReceived()
    {
        RunGfx();
        EngineMessageRecorder::Log().clear();
    }
    // A boxed argument as text: its kind and value ("i:3", "s:x", "[i:1,f:2.5]").
    static std::string Describe(const std::any& arg)
    {
        if (!arg.has_value())
            return "none";
        if (const bool* b = std::any_cast<bool>(&arg))
            return *b ? "true" : "false";
        if (const std::int32_t* i = std::any_cast<std::int32_t>(&arg))
            return "i:" + std::to_string(*i);
        if (const std::uint32_t* u = std::any_cast<std::uint32_t>(&arg))
            return "u:" + std::to_string(*u);
        if (const float* f = std::any_cast<float>(&arg))
            return "f:" + StringFormat("{0}", *f);
        if (const std::string* text = std::any_cast<std::string>(&arg))
            return "s:" + *text;
        if (const auto* floats = std::any_cast<std::vector<float>>(&arg)) {
            std::string out = "floats";
            for (float f : *floats)
                out += " " + StringFormat("{0}", f);
            return out;
        }
        if (const auto* array = std::any_cast<ObjectArray>(&arg)) {
            std::string out = "[";
            for (std::size_t i = 0; i < array->size(); ++i)
                out += (i ? "," : "") + Describe((*array)[i]);
            return out + "]";
        }
        return std::string("other:") + arg.type().name();
    }
    // A living NPC of the unit with a view, at the unit's position.
    int AddNpc(int unitId)
    {
        int id = World().Characters().CreateNpcEntity(unitId, 0.0f);
        EXPECT_NE(id, 0);
        if (CharacterInfo* npc = World().Characters().GetCharacterById(id)) {
            npc->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 1000);
            npc->Vitals().SetHp(OT_Absolute, 1000);
        }
        return id;
    }
    // The player's own character, with or without its view.
    MechaInfo* AddPlayerSelf(bool withView, float x = 3, float y = 0, float z = 4)
    {
        MechaInfo* self = World().Characters().CreatePlayerSelf(1, 0);
        EXPECT_NE(self, nullptr);
        if (self == nullptr)
            return nullptr;
        self->GetMovementStateInfo().SetPosition(x, y, z);
        if (withView)
            EntityManager::Instance().CreatePlayerSelfView(1);
        return self;
    }
    static int ActorOf(int objId)
    {
        CharacterView* view = EntityManager::Instance().GetCharacterViewById(objId);
        EXPECT_NE(view, nullptr);
        return view ? view->Actor() : 0;
    }
};

}  // namespace StoryTests
