// Stage records of the sliding and maze puzzles: Slide, Unblock and MazeDash.
#pragma once

// One Slide stage; its reader adds the fields.
struct tagSLIDESTAGEDATA {};

// One Unblock stage; its reader adds the fields.
struct tagUNBLOCKSTAGEINFO {};

// One MazeDash stage; its reader adds the fields.
struct tagMAZEDASHDATA {};
