// The AGS4 reader on a mutated file.

#include "Ags4Cpt.h"
#include "CptSourceFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velto::fuzz::ReadCptSource(velto::frontend::ReadAgs4Cpt, data, size);
}
