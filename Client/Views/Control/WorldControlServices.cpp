// The services of the controllers as the world, the views, the room and
// lobby clients and the client stories give them.

#include "Client/Views/Control/ControlServices.h"
#include "Common/Foundation/ClientException.h"

IControlServices& WorldControlServicesInstance() { throw ClientException("not built yet: WorldControlServices"); }
