#pragma once
// The graphic commands that the logic-side views send to the main thread.
// The default forwards each one to the bridge (GfxSystem), which queues it;
// a test or a benchmark installs its own to record or count the commands.
// Logic thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

class SharedGameObjectInfo;

class ViewGfxCommands {
public:
    ViewGfxCommands() = default;
    virtual ~ViewGfxCommands() = default;

    // The commands in use: the bridge's unless one was installed.
    static ViewGfxCommands& Current();
    // Installs commands (null goes back to the bridge's); the caller keeps
    // them alive until it installs null again.
    static void Install(ViewGfxCommands* commands);

    virtual void CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info);
    virtual void CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx, float ry,
                                  float rz, bool attachTerrain);
    virtual void CreateGameObjectForAttach(int id, const std::string& resource);
    virtual void CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                           float recycleTime);
    virtual void CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path,
                                         float scale, float recycleTime);
    virtual void CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y, float z,
                                                   float recycleTime);
    virtual void AttachGameObject(int id, int parentId);
    virtual void DestroyGameObject(int id);
    virtual void SetGameObjectVisible(int id, bool visible);
    virtual void UpdateGameObjectLocalPosition2D(int id, float x, float z);
    virtual void MarkPlayerSelf(int id);
    virtual void MarkPlayerOther(int id);
    virtual void BindEquipmentObject(int robotActorId, int objId, int slot, int slotPos);
    virtual void ShowMechaDead(int actorId, std::shared_ptr<const std::vector<int>> equips);

    virtual void CrossFadeAnimation(int id, const std::string& animationName, float fadeLength);
    virtual void CrossFadeQueuedAnimation(int id, const std::string& animationName);
    virtual void SetAnimationSpeed(int id, const std::string& animationName, float speed);
    virtual void StopAnimation(int id, const std::string& animationName);
    virtual void PlaySound(int id, const std::string& name, float pitch);
    virtual void SetShader(int id, const std::string& shaderPath);

    virtual void SendMessage(const std::string& objName, const std::string& msg, std::any arg);
    virtual void SendMessage(int objId, const std::string& msg, std::any arg);
    // The bridge's own commands send a topic's plain values and texts as they
    // are (the main thread boxes them as Box does), with no box made and no
    // text copied here; installed commands take every event by name.
    template <class... A, class... P>
    void PublishGfxEvent(const GfxTopic<A...>& topic, P&&... values)
    {
        if constexpr (GfxSystem::c_PostsUnboxed<A...>) {
            if (m_IsBridge) {
                GfxSystem::PublishGfxEvent(topic, std::forward<P>(values)...);
                return;
            }
        }
        PublishGfxEvent(topic.NameText(), topic.GroupText(), topic.Box(std::forward<P>(values)...));
    }
    // By name: what the typed call boxed.
    virtual void PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args);

    // Main-thread calls of the graphic modules, queued as graphic actions.
    virtual void MoveChildToNode(int actorId, const std::string& childName, const std::string& nodeName);
    virtual void SendImpactToCharacter(int senderActor, int targetActor, int impactId, float x, float y, float z,
                                       float dir, int forceLogicId);
    virtual void StopGfxImpact(int targetActor, int impactId);
    virtual void StopAllGfxImpact(int targetActor);

private:
    struct BridgeTag { };
    explicit ViewGfxCommands(BridgeTag)
        : m_IsBridge(true)
    { }
    const bool m_IsBridge = false;
};
