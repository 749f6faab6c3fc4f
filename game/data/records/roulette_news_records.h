// Records of the roulette sectors and the news rows.
#pragma once

// One roulette sector; its reader adds the fields.
struct tagROULETTE_DATA {};

// One news row that runs now; its reader adds the fields.
struct tagNEWSDATA {};
