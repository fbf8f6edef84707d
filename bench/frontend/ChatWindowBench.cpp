// The chat window's cost, beside a reference in the same run: a frame that
// receives 100 chat messages with the chat window open, beside the same
// frame (the same 100 publications) without the window.  vs_reference is
// the window's side over the reference's (TimeRatio.h).  Each list keeps
// its newest 20 rows (a full list reuses its oldest), so objects_after_100
// (the scene's objects after a frame of 100 messages) equals
// objects_after_20 (after one of 20).  The second pair does the same with
// the friend window "Friend" and the team panel "Team" open beside the chat
// window: both follow the chat topic, and neither may add per message.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"
#include "frontend/social/SocialComponents.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;

class ChatScene {
public:
    explicit ChatScene(bool withWindow, bool withFriendAndTeam = false)
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterSocialComponents();
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        if (withWindow) {
            NewChatMainPanelUI::Create(nullptr);
            PlayerNameClickInfoUI::Create(nullptr);
            if (NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance())
                chat->OutShowChtGoClick();
        }
        if (withFriendAndTeam)
            for (const char* path : {"UI/Friend/NewFriendUI", "UI/Team/Team"})
                if (auto original = Engine::Resources::Load<Engine::ObjectTemplate>(path))
                    Engine::Instantiate(*original, nullptr);
        Engine::RunFrame(c_FrameSeconds);
    }
    ~ChatScene()
    {
        LobbyClient::Instance().Reset();
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
    }
    ChatScene(const ChatScene&) = delete;
    ChatScene& operator=(const ChatScene&) = delete;

    // One frame in which count messages of other players arrive.
    void Frame(int count)
    {
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        for (int i = 0; i < count; ++i)
            channel.Publish(GfxTopics::GeChatAddMsg, std::int32_t{1}, std::uint64_t{7}, std::uint64_t{0}, m_Text,
                            m_Sender);
        Engine::RunFrame(c_FrameSeconds);
    }

private:
    std::string m_Text = "a message of some twenty characters";
    std::string m_Sender = "Wrenfield";
};

void BM_FrameReceiving100ChatMessages(benchmark::State& state)
{
    double withWindow = 0.0;
    double reference = 0.0;
    {
        ChatScene scene(true);
        scene.Frame(20);
        state.counters["objects_after_20"] = static_cast<double>(Engine::SceneObjectCount());
        scene.Frame(100);
        state.counters["objects_after_100"] = static_cast<double>(Engine::SceneObjectCount());
        for (auto _ : state)
            scene.Frame(100);
        withWindow = TimeRatio::Seconds([&] { scene.Frame(100); });
    }
    {
        ChatScene scene(false);
        scene.Frame(100);
        reference = TimeRatio::Seconds([&] { scene.Frame(100); });
    }
    state.counters["vs_reference"] = reference > 0.0 ? withWindow / reference : 0.0;
}

void BM_FrameReceiving100ChatMessagesWithFriendAndTeam(benchmark::State& state)
{
    double withWindows = 0.0;
    double reference = 0.0;
    {
        ChatScene scene(true, true);
        scene.Frame(20);
        state.counters["objects_after_20"] = static_cast<double>(Engine::SceneObjectCount());
        scene.Frame(100);
        state.counters["objects_after_100"] = static_cast<double>(Engine::SceneObjectCount());
        for (auto _ : state)
            scene.Frame(100);
        withWindows = TimeRatio::Seconds([&] { scene.Frame(100); });
    }
    {
        ChatScene scene(false);
        scene.Frame(100);
        reference = TimeRatio::Seconds([&] { scene.Frame(100); });
    }
    state.counters["vs_reference"] = reference > 0.0 ? withWindows / reference : 0.0;
}

void BM_FrameReceiving100ChatMessagesWithoutWindow(benchmark::State& state)
{
    ChatScene scene(false);
    for (auto _ : state)
        scene.Frame(100);
}

}

BENCHMARK(BM_FrameReceiving100ChatMessages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameReceiving100ChatMessagesWithFriendAndTeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameReceiving100ChatMessagesWithoutWindow)->Unit(benchmark::kMicrosecond);
