// Records of the aquarium tables: fish kinds, decoration kinds and themes.
#pragma once

// One fish kind with its colour and size variants; its reader adds the fields.
struct tagAQUARIUMFISHDATA {};

// One decoration kind with its colour variants and placed copies; its reader adds the fields.
struct tagAQUARIUMDECODATA {};

// One aquarium theme with its background cells; its reader adds the fields.
struct tagAQUARIUMBGDATA {};
