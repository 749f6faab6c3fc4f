// Records of the daily-mission tables: board steps and stages with their difficulty levels.
#pragma once

#include <cstdint>

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// One step of the daily-mission board; its reader adds the fields.
struct tagDAILYMISSIONINFO {};

// One stage with its difficulty level; its reader adds the fields.
struct tagGAMESTAGELEVELDATA {};
