// The GEF-CPT reader on a mutated file.

#include "CptSourceFuzz.h"
#include "GefCpt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velto::fuzz::ReadCptSource(velto::frontend::ReadGefCpt, data, size);
}
