#pragma once
// The aim indicator over the player's mecha: follows its owner, takes its
// visibility, direction and kind from the owner's shared record, and points
// at the next unreached road sign or turns to the logic's direction.  Also
// the label that turns to face along the camera's view.

#include <any>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

class Indicator final : public Engine::Component {
public:
    enum IndicatorType { ROAD_SING = 0, NPC = 1, NONE = 2 };

    static void DeclareMethods(Engine::MethodTable& methods);

    void SetOwner(int id);
    void SetIndicatorTarget(int targetType);
    void SetIndicatorDir(float dir) { m_Dir = dir; }
    void SetIndicatorVisible() { m_HideIndicatorByStory = false; }
    void SetIndicatorInvisible() { m_HideIndicatorByStory = true; }
    static void SetVisible(Engine::GameObject* object, bool visible);
    Engine::GameObject* GetRoadSign() const;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Authored parts; a template names them by child path ("m_DoorEffect",
    // "m_MonEffect"), found on each copy when it is created.
    Engine::ObjectRef<Engine::GameObject> m_DoorEffect;
    Engine::ObjectRef<Engine::GameObject> m_MonEffect;
    std::string m_DoorEffectPath;
    std::string m_MonEffectPath;
    float m_InvisibleDis = 3.0f;

    int TargetType() const { return m_IndicatorTargetType; }
    const std::vector<std::string>& TriggeredSigns() const { return m_TriggeredSign; }
    std::size_t RoadSignCount() const { return m_RoadSignObject.size(); }
    Engine::GameObject* RoadSign(std::size_t index) const { return m_RoadSignObject[index].Get(); }
    std::size_t SubscriptionCount() const { return m_EventList.size(); }
    Engine::GameObject* CurrentEffect() const { return m_CurEffect.Get(); }
    Engine::GameObject* Owner() const { return m_Owner.Get(); }

private:
    void FindEffects();
    void BuildWayPointSigns();
    void SwitchEffects();
    void PointAtRoadSign();
    void MarkReachedSigns();

    float m_Dir = 0.0f;
    Engine::ObjectRef<Engine::GameObject> m_Owner;
    int m_IndicatorTargetType = NPC;
    bool m_IndicatorTypeChanged = true;
    std::vector<std::string> m_RoadSign{"ADoor", "BDoor", "CDoor", "DDoor"};
    std::vector<std::string> m_TriggeredSign;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_RoadSignObject;
    bool m_HideIndicator = false;
    bool m_HideIndicatorByStory = false;
    Engine::ObjectRef<Engine::GameObject> m_CurEffect;
    std::vector<std::any> m_EventList;
};

class LabelBillboard final : public Engine::Component {
public:
    void OnUpdate() override;
};
