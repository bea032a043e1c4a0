/*
 * Defines storage for g_engine, the engine's global memory state.
 */
#include "engine/EngineState.h"

EngineState g_engine;
