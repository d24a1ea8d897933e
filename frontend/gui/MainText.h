#pragma once

#include <QString>

namespace velto::frontend::MainText {

inline const QString kCaptionPrefix = QStringLiteral("VELTO 2015.7.8 - ");
inline const QString kReady = QStringLiteral("Ready");
inline const QString kNotAvailable = QStringLiteral("This window is not available yet.");
inline const QString kSaveQuestion = QStringLiteral("Do you want to save any changes?");
inline const QString kEditorFailed = QStringLiteral("An error occurred in running the Word Processor");
inline const QString kNoUpdatePage =
    QStringLiteral("No update page is set. Its address is the value \"Update Page\" in the program's settings file:\r");
inline const QString kDocumentMissing = QStringLiteral("The document could not be found:\r");

}  // namespace velto::frontend::MainText
