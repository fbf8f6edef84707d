/*
 * Passes the chapter id of the centred page to the chapter map among the parents, and does nothing
 * if either is missing.
 */
#include "frontend/stages/UICenterOnScene.h"

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/stages/UICurrentChapter.h"
#include "frontend/stages/UISceneSelect.h"

void UICenterOnScene::OnCentered(Engine::GameObject& target)
{
    const UICurrentChapter* page = target.GetComponent<UICurrentChapter>();
    UISceneSelect* map = GetGameObject().GetComponentInParent<UISceneSelect>();
    if (page && map)
        map->SetCurrentChapter(page->ChapterId());
}
