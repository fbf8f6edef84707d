#pragma once
// Data objects of one scene, keyed by their type; the world clears it when
// it resets.

#include "Common/Foundation/TypedDataCollection.h"

class BlackBoard {
public:
    TypedDataCollection& BlackBoardDatas() { return m_BlackBoardDatas; }
    void Reset() { m_BlackBoardDatas.Clear(); }

private:
    TypedDataCollection m_BlackBoardDatas;
};
