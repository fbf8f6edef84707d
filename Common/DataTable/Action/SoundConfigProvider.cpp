/*
 * Keeps the single sound provider, built on first use.
 */
#include "Common/DataTable/Action/SoundConfigProvider.h"

SoundConfigProvider& SoundConfigProvider::Instance()
{
    static SoundConfigProvider s_Instance;
    return s_Instance;
}
