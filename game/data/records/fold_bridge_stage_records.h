// Stage records of the Folding and Bridge puzzles (UnCross and RollerSplat stages are kept as raw lines).
#pragma once

// One Folding stage; its reader adds the fields.
struct tagFOLDINGMAPDATA {};

// One Bridge stage; its reader adds the fields.
struct tagBRIDGEINFO {};
