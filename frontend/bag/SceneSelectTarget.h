#pragma once
// What the item source tips ask of the stage selection ("SceneSelect"): open
// on the chapter of a stage at its next showing.  The stage selection's
// window derives from it, so the bag reaches it without knowing the stages'
// folder; a loaded window without it only shows.

#include "frontend/windows/WindowBase.h"

class SceneSelectTarget : public WindowBase {
public:
    SceneSelectTarget()
        : WindowBase(WindowFamily::Toolkit)
    { }
    virtual void SetStartChapterId(int sceneId) = 0;
};
