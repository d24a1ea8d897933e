#pragma once

#include <QString>

namespace velto::frontend {

// Replaces the file with `text` (UTF-8) in one step: the text goes to a temporary file in the
// same folder, which is then renamed over the old file, so a failure never leaves half a file.
// Raises EInOutError naming the file and the system's reason.
void WriteTextFile(const QString& fileName, const QString& text);

}  // namespace velto::frontend
