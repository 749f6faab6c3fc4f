// Records of the attendance gifts and the theme-fixed decorations.
#pragma once

// One day's attendance gift; its reader adds the fields.
struct tagATTENDANCEDATA {};

// One theme-fixed decoration; its reader adds the fields. Freeing it never touches the sprites made from it.
struct tagTHEMEFIXINGDECO {};
