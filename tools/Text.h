#pragma once
// Marks a text of the core that a person reads, for translation: at compile
// time it is the text itself (the core stays free of Qt). The window looks
// it up under `context` with Qt's translation functions; Qt's lupdate reads
// the mark (scripts/update-translations.sh names it an alias of
// QT_TRANSLATE_NOOP).

#define Z51_TEXT(context, text) text
