/*
 * Keeps the single hit-sound provider, built on first use.
 */
#include "Common/DataTable/Action/HitSoundConfigProvider.h"

HitSoundConfigProvider& HitSoundConfigProvider::Instance()
{
    static HitSoundConfigProvider s_Instance;
    return s_Instance;
}
