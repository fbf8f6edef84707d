#include "Client/Story/ClientStoryRegistration.h"

void RegisterClientStoryValues() { }
