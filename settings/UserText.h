#pragma once
// The texts of the core that a person reads, in the user's language. A text
// is written in Russian and marked: Z51_TEXT where it stands alone (a
// constant), Z51_TR where it is used at once. The core stays free of Qt: the
// front-end that speaks another language hands in its translator at start
// (the window hands in Qt's); without one every text stays as written.
// Qt's lupdate reads both marks (scripts/update-translations.sh names them
// aliases of QT_TRANSLATE_NOOP and QCoreApplication::translate).

#include <initializer_list>
#include <string>

#define Z51_TEXT(context, text) text
#define Z51_TR(context, text) ::z51::settings::Tr(context, text)

namespace z51::settings {

// Puts a marked text (UTF-8) into the user's language. Set once, before any
// other thread runs; it is then called from any thread.
using TextTranslator = std::string (*)(const char* context, const char* text);
void SetTextTranslator(TextTranslator translator);

// The marked text in the user's language.
std::string Tr(const char* context, const char* text);

// `pattern` with %1 ... %9 replaced by `args` in order, in one pass (an
// argument that holds "%2" stays as it is).
std::string Fill(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace z51::settings
