#pragma once
// Small queries on components that the mecha windows use to convert scene
// positions to window positions.  Main thread only.

namespace Engine {
class Component;
}
namespace Ui {
class RectTransform;
}

class ComponentExtensions {
public:
    // The rectangle transform of the component's object, or null when the
    // object has a plain transform (or there is no component).
    static Ui::RectTransform* rectTransform(const Engine::Component* component);
};
