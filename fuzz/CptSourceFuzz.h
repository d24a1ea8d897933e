#pragma once
// One fuzz input for a reader of a contractor's CPT file: the file is read with `reader`, and the
// points of each test are taken into both unit systems (conversion and the reduction of long
// records) and described as the CPT dialog shows them.

#include <cstddef>
#include <cstdint>

#include "CptReading.h"
#include "CptSource.h"
#include "WordRead.h"

namespace velto::fuzz {

template <typename Reader>
int ReadCptSource(Reader reader, const uint8_t* data, size_t size) {
  using namespace velto::frontend;
  try {
    const TCptSource source = reader(SplitCptLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    for (const TCptTest& test : source.Tests) {
      QStringList notes;
      (void)CptPointsForProject(test, 1 + int(size % 2), 1.0, notes);
      (void)DescribeCptTest(test);
    }
  } catch (const EInOutError&) {
  }
  return 0;
}

}  // namespace velto::fuzz
