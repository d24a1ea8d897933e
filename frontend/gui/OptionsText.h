#pragma once
// Texts of the control options, t-z print and project title dialogs.

#include <QString>

namespace velto::frontend::OptionsText {

inline const QString kOptionsTitle = QStringLiteral("Control Options");
inline const QString kPrintGroup = QStringLiteral("Print Controls");
inline const QString kIncrement = QStringLiteral("Length of each computation &increment ");
inline const QString kPrintEvery = QStringLiteral("&Print only every ");
inline const QString kPrintEveryUnit = QStringLiteral("computation increment(s)");
inline const QString kEditorGroup = QStringLiteral("Text Editor");
inline const QString kBrowse = QStringLiteral("&Browse...");
inline const QString kEditorFilter = QStringLiteral("Programs (*)");
inline const QString kUpdateGroup = QStringLiteral("Update Page");
inline const QString kUpdatePlaceholder = QStringLiteral("https://updates.example.com");
inline const QString kUpdateNote = QStringLiteral("Address of the server that Help > Check for Updates asks");

inline const QString kTzPrintTitle = QStringLiteral("Option of Printing t-z Curves");
inline const QString kTzVerification = QStringLiteral("t-z Curves for Verification");
inline const QString kPrintInternally = QStringLiteral("&Print Internally-Generated");
inline const QString kEditDepths = QStringLiteral("Edit Depths");

inline const QString kTitleTitle = QStringLiteral("Project Title");
inline const QString kDescription = QStringLiteral("Enter line of text for project description:");
inline const QString kDesigner = QStringLiteral("Name of the &Designer : ");
inline const QString kJobNumber = QStringLiteral("&Job Number : ");

}  // namespace velto::frontend::OptionsText
