#pragma once
// What the item source tips ask of the stage selection ("SceneSelect"): open
// on the chapter of a stage at its next showing.  The stage selection's
// component derives from it; until it exists a source row finds no target on
// the loaded window and only shows it.

#include "Platform/Engine/Core/Component.h"

class SceneSelectTarget : public Engine::Component {
public:
    virtual void SetStartChapterId(int sceneId) = 0;
};
