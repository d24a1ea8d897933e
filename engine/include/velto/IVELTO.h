#pragma once
// Entry point of the VELTO computation engine. One call runs one analysis: it reads names.dat
// from the current directory, then the analysis data file and the CPT data file it names, and
// writes the report and the plot data file. Returns 0 when the analysis went through, 1 when a
// check stopped it (the reason is in the report), 2 for a fatal input error.

#include <stdint.h>

#include "velto/engine_export.h"

#ifdef __cplusplus
extern "C" {
#endif

// The request code that the front end passes.
#define VELTO_REQUEST_CODE 2015
// The name under which a program that loads the library looks the entry up.
#define VELTO_ENTRY_NAME "_IVELTO"

VELTO_ENGINE_EXPORT int32_t IVELTO(int32_t request);
VELTO_ENGINE_EXPORT int32_t _IVELTO(int32_t request);

#ifdef __cplusplus
}
#endif
