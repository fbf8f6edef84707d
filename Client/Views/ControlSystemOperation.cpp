#include "Client/Views/ControlSystemOperation.h"

#include "Common/Foundation/ClientException.h"

void FaceDirController::Init(int, int, float) { throw ClientException("not built yet: FaceDirController::Init"); }
void FaceDirController::Adjust() { throw ClientException("not built yet: FaceDirController::Adjust"); }
void MoveDirController::Init(int, int, float) { throw ClientException("not built yet: MoveDirController::Init"); }
void MoveDirController::Adjust() { throw ClientException("not built yet: MoveDirController::Adjust"); }

ControlSystemOperation::ControlSystemHelper::ControlSystemHelper()
{
    m_FaceControllerPool.Init(c_PoolSize);
    m_MoveDirControllerPool.Init(c_PoolSize);
}

ControlSystemOperation::ControlSystemHelper& ControlSystemOperation::Helper()
{
    static ControlSystemHelper s_Helper;
    return s_Helper;
}
void ControlSystemOperation::AdjustCharacterFaceDir(int, float)
{
    throw ClientException("not built yet: ControlSystemOperation::AdjustCharacterFaceDir");
}
void ControlSystemOperation::AdjustCharacterPosition(int, float, float, double, float)
{
    throw ClientException("not built yet: ControlSystemOperation::AdjustCharacterPosition");
}
void ControlSystemOperation::Tick() { Helper().System().Tick(); }
void ControlSystemOperation::Reset() { Helper().System().Reset(); }
float ControlSystemOperation::TurnFrom(float, float)
{
    throw ClientException("not built yet: ControlSystemOperation::TurnFrom");
}
