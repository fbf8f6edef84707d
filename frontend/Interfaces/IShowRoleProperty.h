#pragma once
// What the social windows' player pop-up asks of the bag's property window
// "ShowRoleProperty" (ShowRolePropertyManager.InitUI): fill a loaded window
// with another player's record and properties before it is shown.  True
// when the object carried the property window.  Until the bag's window is
// wired the null implementation fills nothing and answers false.  Main thread.

namespace Engine {
class GameObject;
}
class MechaInfo;
class CharacterProperty;

class IShowRoleProperty {
public:
    virtual ~IShowRoleProperty() = default;
    virtual bool InitUI(Engine::GameObject& propertyWindow, const MechaInfo& info,
                        const CharacterProperty& property) = 0;

    static IShowRoleProperty& Null();
};

class NullShowRoleProperty : public IShowRoleProperty {
public:
    bool InitUI(Engine::GameObject&, const MechaInfo&, const CharacterProperty&) override { return false; }
};

inline IShowRoleProperty& IShowRoleProperty::Null()
{
    static NullShowRoleProperty s_Null;
    return s_Null;
}
