#pragma once
// One good or mall slot on show: its cell, how many purchases are left today
// and what it stands for.  The exchange store keys it by the good's table id
// (price and index 0); the malls key it by the slot index and keep the item
// id, the slot price and the index.  Main thread.

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"

class storeInfo {
public:
    storeInfo(int canBuyTime, int id, Engine::GameObject* cell, int price, int index);

    // Purchases left become n, never below 0.
    void ChangeTimes(int n);
    // The price of the next purchase of the exchange good `ID`: 0 without its
    // table row; otherwise the row's price ladder at the purchases made + 1.
    int GetCurrency() const;

    int CanBuyTime = 0;
    Engine::ObjectRef<Engine::GameObject> go;
    int ID = 0;
    int Price = 0;
    int Index = 0;
};

// The colour of an item name in the store windows by the item's quality:
// 2 green, 3 blue, 4 purple, 5 orange, any other white.
Engine::Color StoreQualityColour(int rank);
