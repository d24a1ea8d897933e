// The front end's project reader in its three layouts. The first byte chooses the layout
// (current, previous, oldest) and the offshore setting; the rest is the file.

#include "FuzzInput.h"
#include "ProgramData.h"
#include "WordRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velto;
  if (size < 1) return 0;
  const int layouts[] = {frontend::CurrentLayout, frontend::PreviousLayout, frontend::OldestLayout};
  const int layout = layouts[data[0] % 3];
  const bool offshore = (data[0] & 0x4) != 0;
  const auto file = fuzz::writeInput(fuzz::asText(data + 1, size - 1), "project.vt7d");
  try {
    QStringList notices;
    frontend::TProgramData::CreateFromFile(QString::fromStdString(file.string()), layout, &notices, offshore);
  } catch (const frontend::EInOutError&) {
  }
  return 0;
}
