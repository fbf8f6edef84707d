#include "frontend/stages/StageComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/stages/UICenterOnScene.h"
#include "frontend/stages/UICurrentChapter.h"
#include "frontend/stages/UIScene.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/stages/UISceneSelect.h"

void RegisterStageComponents()
{
    Engine::ComponentRegistry::Register<UISceneSelect>("UISceneSelect");
    Engine::ComponentRegistry::Register<UICurrentChapter>("UICurrentChapter");
    Engine::ComponentRegistry::Register<UIScene>("UIScene");
    Engine::ComponentRegistry::Register<UICenterOnScene>("UICenterOnScene");
    Engine::ComponentRegistry::Register<UISceneIntroduce>("UISceneIntroduce");
}
