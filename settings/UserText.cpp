/*
 * Keeps the one translator the front-end hands in and passes every marked text through it, or
 * returns the text as written when none was set. Fill then puts numbered arguments into the
 * translated pattern.
 */
#include "settings/UserText.h"

#include <atomic>
#include <vector>

namespace z51::settings {

namespace {

// Atomic, so one store before other threads start and loads from any thread later do not race.
std::atomic<TextTranslator> translator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator t) { translator.store(t); }

std::string Tr(const char* context, const char* text) {
    const TextTranslator t = translator.load();
    return t ? t(context, text) : std::string(text);
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit after '%' counts. In Fill("%1 of %3", {"a", "b"}), %1 becomes "a", while
        // %3 gives n = 2, which is not below two values, so "%3" is copied as it stands. Arguments
        // are appended and never rescanned.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace z51::settings
