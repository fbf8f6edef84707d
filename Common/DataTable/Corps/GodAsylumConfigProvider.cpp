/*
 * Creates the one shared provider of offering options on first use.
 */
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"

GodAsylumConfigProvider& GodAsylumConfigProvider::Instance()
{
    static GodAsylumConfigProvider s_Instance;
    return s_Instance;
}
