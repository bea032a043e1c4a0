#include "app/AppFlags.h"

bool g_autoPlay = false;
bool g_playingHint = false;
