// Records hanging on the timed events: word-event letters and letter order, bonus periods, letters-for-coins offers.
#pragma once

// One letter of a word event; its reader adds the fields.
struct tagWORDEVENTINFO {};

// One entry of a word event's fixed letter order; its reader adds the fields.
struct tagEVENTWORDREWARDINFO {};

// One bonus-multiplier period; its reader adds the fields.
struct tagEVENTMULTIPLEINFO {};

// One letters-for-coins offer; its reader adds the fields.
struct tagEVENTWORDBUYCOIN {};
