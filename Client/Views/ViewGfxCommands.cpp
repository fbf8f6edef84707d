/*
 * Hands the views' graphic commands to GfxSystem, or to a replacement. Callers go through Current,
 * which picks the installed object if there is one and otherwise a built-in bridge. Most methods
 * here pass their arguments unchanged to one of GfxSystem's parts: objects, equipment, mecha death
 * or animation. MoveChildToNode instead wraps its call in an action that GfxSystem queues.
 */
#include "Client/Views/ViewGfxCommands.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Skill/TriggerUtil.h"

namespace {
// Returns a reference to the pointer itself, so that Install can assign through it. As a local
// static it is ready at the first call, even during the start-up of other statics.
ViewGfxCommands*& Installed()
{
    static ViewGfxCommands* s_Installed = nullptr;
    return s_Installed;
}
}

ViewGfxCommands& ViewGfxCommands::Current()
{
    // The tag sets m_IsBridge, which lets the typed PublishGfxEvent skip boxing. Replacements
    // built with the default constructor leave it false and so receive each event by name through
    // the virtual call.
    static ViewGfxCommands s_Bridge{BridgeTag{}};
    ViewGfxCommands* installed = Installed();
    return installed ? *installed : s_Bridge;
}

// Takes effect at the next call of Current; a reference obtained before still leads to the earlier
// commands.
void ViewGfxCommands::Install(ViewGfxCommands* commands) { Installed() = commands; }

void ViewGfxCommands::CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info)
{
    // The pointer is moved on, so this layer keeps no share in the record.
    GfxSystem::Instance().Objects().CreateGameObject(id, resource, std::move(info));
}

void ViewGfxCommands::CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx,
                                       float ry, float rz, bool attachTerrain)
{
    GfxSystem::Instance().Objects().CreateGameObject(id, resource, x, y, z, rx, ry, rz, attachTerrain);
}

void ViewGfxCommands::CreateGameObjectForAttach(int id, const std::string& resource)
{
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(id, resource);
}

void ViewGfxCommands::CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                                float recycleTime)
{
    GfxSystem::Instance().Objects().CreateAndAttachGameObject(resource, parentId, path, recycleTime);
}

void ViewGfxCommands::CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path,
                                              float scale, float recycleTime)
{
    GfxSystem::Instance().Objects().CreateAndAttachParticle(resource, parentId, path, scale, recycleTime);
}

void ViewGfxCommands::CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y,
                                                        float z, float recycleTime)
{
    GfxSystem::Instance().Objects().CreateAndAttachParticleByPosition(resource, scale, x, y, z, recycleTime);
}

void ViewGfxCommands::AttachGameObject(int id, int parentId)
{
    GfxSystem::Instance().Objects().AttachGameObject(id, parentId);
}
void ViewGfxCommands::DestroyGameObject(int id) { GfxSystem::Instance().Objects().DestroyGameObject(id); }
void ViewGfxCommands::SetGameObjectVisible(int id, bool visible)
{
    GfxSystem::Instance().Objects().SetGameObjectVisible(id, visible);
}
void ViewGfxCommands::UpdateGameObjectLocalPosition2D(int id, float x, float z)
{
    GfxSystem::Instance().Objects().UpdateGameObjectLocalPosition2D(id, x, z);
}
void ViewGfxCommands::MarkPlayerSelf(int id) { GfxSystem::Instance().Objects().MarkPlayerSelf(id); }
void ViewGfxCommands::MarkPlayerOther(int id) { GfxSystem::Instance().Objects().MarkPlayerOther(id); }
void ViewGfxCommands::BindEquipmentObject(int robotActorId, int objId, int slot, int slotPos)
{
    GfxSystem::Instance().Equipment().BindEquipmentObject(robotActorId, objId, slot, slotPos);
}
void ViewGfxCommands::ShowMechaDead(int actorId, std::shared_ptr<const std::vector<int>> equips)
{
    // The list is shared and const, so it is passed on without copying the equipment ids.
    GfxSystem::Instance().MechaDeath().ShowMechaDead(actorId, std::move(equips));
}

void ViewGfxCommands::CrossFadeAnimation(int id, const std::string& animationName, float fadeLength)
{
    GfxSystem::Instance().Animation().CrossFadeAnimation(id, animationName, fadeLength);
}
void ViewGfxCommands::CrossFadeQueuedAnimation(int id, const std::string& animationName)
{
    GfxSystem::Instance().Animation().CrossFadeQueuedAnimation(id, animationName);
}
void ViewGfxCommands::SetAnimationSpeed(int id, const std::string& animationName, float speed)
{
    GfxSystem::Instance().Animation().SetAnimationSpeed(id, animationName, speed);
}
void ViewGfxCommands::StopAnimation(int id, const std::string& animationName)
{
    GfxSystem::Instance().Animation().StopAnimation(id, animationName);
}
void ViewGfxCommands::PlaySound(int id, const std::string& name, float pitch)
{
    GfxSystem::Instance().Animation().PlaySound(id, name, pitch);
}
void ViewGfxCommands::SetShader(int id, const std::string& shaderPath)
{
    GfxSystem::Instance().Animation().SetShader(id, shaderPath);
}

void ViewGfxCommands::SendMessage(const std::string& objName, const std::string& msg, std::any arg)
{
    // The argument came by value and is moved on, which spares a second copy of what it holds.
    GfxSystem::Instance().Objects().SendMessage(objName, msg, std::move(arg));
}
// Same as above, but the receiver is picked by its object id instead of its name.
void ViewGfxCommands::SendMessage(int objId, const std::string& msg, std::any arg)
{
    GfxSystem::Instance().Objects().SendMessage(objId, msg, std::move(arg));
}
void ViewGfxCommands::PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    // Typed events also end here on the bridge when their argument types cannot be posted unboxed.
    GfxSystem::PublishGfxEvent(evt, group, std::move(args));
}

void ViewGfxCommands::MoveChildToNode(int actorId, const std::string& childName, const std::string& nodeName)
{
    // The action runs after this method has returned, so the id and both names are captured by
    // value; references to the caller's strings could dangle by then.
    GfxSystem::QueueGfxAction(
        MyAction<>([actorId, childName, nodeName] { TriggerUtil::MoveChildToNode(actorId, childName, nodeName); }));
}
