#pragma once
// The checks every page and the wizard make on a text before it goes into
// the settings image: a character that code page 1251 lacks is refused with
// a message naming the field (the tracker would get "?"); a text that is cut
// to its field, that makes a line of 50 characters or more (left out of the
// settings text) or that holds a comma or semicolon (the tracker splits the
// text there) is stored but marked, so the user sees what will not arrive.

#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>

#include <string>

class QLineEdit;

namespace z51::app {

// Every character has a code page 1251 form.
bool FitsCp1251(const QString& text);

// The message for a text with a character code page 1251 lacks, naming the field.
QString ForeignCharacterMessage(const QString& field);

// Refuses an edit box whose text holds a character code page 1251 lacks:
// the message, the edit focused and selected, false.
bool CheckCp1251Field(QLineEdit* edit, const QString& field, Dialogs& dialogs);

// Why the text stored in `variable` does not reach the tracker as typed, one
// reason each: cut to `limit` characters (when `cut`), a line of 50
// characters or more, a comma or semicolon. `stored` is its code page 1251 bytes.
QStringList TextNotes(const QString& variable, const std::string& stored, bool cut, int limit);

// The most characters a field of `variable` takes: its own `keep` (the
// variable's size less its terminating zero), and no more than its line of
// the settings text can carry after "name=".
int SendableLength(const QString& variable, int keep);

// Shows an edit box marked with these reasons (tool tip and background), or unmarked.
void MarkEdit(QLineEdit* edit, const QStringList& reasons);

}  // namespace z51::app
