#pragma once

#include <QString>

#include "ProgramIdentity.h"

namespace velto::frontend::MainText {

inline const QString kCaptionPrefix = QLatin1String(identity::kProductName) + QLatin1Char(' ') +
                                      QLatin1String(identity::kVersion) + QStringLiteral(" - ");
inline const QString kReady = QStringLiteral("Ready");
// The about box: the product's name and version, and the engine library's file name.
inline const QString kAbout = QStringLiteral(
    "%1 %2\r\rAxial capacity and load-settlement analysis of one driven pile.\r"
    "The engine %3 computes; this program prepares the data and shows the results.");
inline const QString kNotAvailable = QStringLiteral("This window is not available yet.");
inline const QString kSaveQuestion = QStringLiteral("Do you want to save any changes?");
inline const QString kEditorFailed = QStringLiteral("An error occurred in running the Word Processor");
inline const QString kEditorCommand =
    QStringLiteral("The text editor command \"%1\" could not be started. It is set in Options > Control Options.");
inline const QString kShownInViewer = QStringLiteral("The file is shown in the program's own read-only viewer.");
inline const QString kNoUpdatePage = QStringLiteral(
    "No update page is set. Enter the address of the update server in Options > Control Options (Update Page).");
inline const QString kSettingsDefaults = QStringLiteral("Default settings in use: ");
inline const QString kSettingsNotSaved = QStringLiteral("Settings not saved: ");
inline const QString kDocumentMissing = QStringLiteral("The document could not be found:\r");

}  // namespace velto::frontend::MainText
