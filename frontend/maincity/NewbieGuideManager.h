#pragma once
// The runner of one system guide chain.  The window root adds one to its
// object for each "ge_show_newbieguide" and hands it the chain's step ids
// (rows of "Client/NewbieGuide.txt"): marker steps put a marker template
// under a named child of the root and hook its clicks, close hooks step the
// chain back, visibility switches show or hide a child.  Each click on a
// marked target moves the chain on by one step; the click on the last one
// ends the chain and publishes "ge_newbie_end" to the lobby.  On
// "ge_ui_unsubscribe" the runner ends without it.  Either way every marker
// and hook of its own goes, and the runner destroys itself.  Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "frontend/toolkitui/GOInfo.h"
#include "frontend/windows/WindowBase.h"

class NewbieGuideConfig;
namespace Engine {
class GameObject;
class Transform;
}

class NewbieGuideManager final : public WindowBase {
public:
    // The kinds of step ("Type").
    static constexpr int c_Marker = 1;
    static constexpr int c_CloseHook = 2;
    static constexpr int c_Visibility = 3;
    static constexpr int c_ChildMarker = 4;

    NewbieGuideManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewbieGuideManager(const NewbieGuideManager& other)
        : WindowBase(other)
    { }
    ~NewbieGuideManager() override;

    // What the window root does on "ge_show_newbieguide": a runner on the
    // root's object, set up with the ids.
    static NewbieGuideManager* Start(Engine::GameObject& root, const std::vector<std::int32_t>& ids);

    void SetMySelf(NewbieGuideManager* myself, Engine::Transform* tf);
    void DoInitGuid(const std::vector<std::int32_t>& list);
    void ResponseEvent(Engine::GameObject* target);
    void CloseEvent(Engine::GameObject* target);
    void MakeMeAndFrontMeClickAndShowNext(int id);
    void GuidEnd();
    void UnSubscribe();

    // Read-back.
    const std::vector<int>& IdList() const { return idList; }
    Engine::GameObject* MarkerOf(int id) const;
    std::size_t CloseHookCount() const { return GoFindIsCloseid.size(); }
    bool Ended() const { return m_Ended; }

protected:
    void OnUnsubscribe() override;

private:
    // False, with an error line, for a step that breaks the chain's rules.
    bool SetUpStep(int id, const NewbieGuideConfig& row);
    bool AddMarker(int id, const NewbieGuideConfig& row, Engine::GameObject& target, bool withScale);
    void HookClick(Engine::GameObject& target);
    void SetMarker(int id, bool active) const;
    std::string HookKey() const;
    void DestroySelf();
    void UnhookAll();

    std::vector<int> idList;
    std::map<int, GOInfo> idFindGo;
    std::map<Engine::GameObject*, int> GoFindid;
    std::map<Engine::GameObject*, int> GoFindIsCloseid;
    // The targets hooked (marker and close steps), held by reference for
    // the unhooking.
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_HookedTargets;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_CloseTargets;
    Engine::ObjectRef<Engine::Transform> uiRootTF;
    NewbieGuideManager* ngm = nullptr;
    bool m_Ended = false;
};
