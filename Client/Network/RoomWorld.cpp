#include "Client/Network/RoomWorld.h"

#include "Common/Foundation/ClientException.h"

IRoomWorld& DefaultRoomWorld() { throw ClientException("not built yet: DefaultRoomWorld"); }
