#pragma once
// Who hears of a change of a game object's layer.  The physics index, which
// keeps each collider's layer with its place, sets itself as it starts;
// before that no collider is placed, so there is nobody to tell.

namespace Engine {

class GameObject;

namespace Detail {
using LayerChangeListener = void (*)(const GameObject& object);
void SetLayerChangeListener(LayerChangeListener listener);
}

}
