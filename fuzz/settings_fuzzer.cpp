// The desktop program's settings reader: the input is the settings file, read as the program
// reads it once the file is known to be a regular file and is locked (the lock itself is left out:
// it syncs a file to disk for every input).

#include "FuzzInput.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velto;
  const auto file = fuzz::writeInput(fuzz::asText(data, size), "VELTO.ini");
  QVariantMap values;
  frontend::TSettingsFile::ReadGroup(QString::fromStdString(file.string()), frontend::kProgramSettingsGroup, values);
  // Every value the program reads must convert without harm, whatever the file holds.
  for (auto value = values.cbegin(); value != values.cend(); ++value) {
    (void)value.value().toString();
    (void)value.value().toBool();
    (void)value.value().toByteArray();
  }
  return 0;
}
