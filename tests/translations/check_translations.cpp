// Reads a Qt translation file and fails naming every text without a
// finished translation and every one whose translation carries other
// placeholders (%1 ... %99, %n, %L1) than its source.
// Usage: z51_check_translations FILE.ts

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Set of distinct placeholder texts, any L kept, so "%L1" differs from "%1" while order and
// repeats do not count: "%1 of %2" and "%2 / %1" match.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured(0));
    return found;
}

}  // namespace

// Exits 2 on usage, open or parse errors, 1 on any fault or when no translation was found, 0
// otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: z51_check_translations FILE.ts\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file.errorString().toLocal8Bit().constData());
        return 2;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0, faults = 0;
    // Captures `context` by reference, so each report names the context current when it is made.
    const auto fault = [&](const char* what, const QString& text) {
        std::fprintf(stderr, "%s: %s: %s\n", context.toUtf8().constData(), what, text.toUtf8().constData());
        ++faults;
    };
    // Keeps the latest context name and source; each translation is checked against the source
    // read before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            ++messages;
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished");
            // Nested elements such as numerus forms are read into the text instead of ending with
            // an error.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Empty or whitespace-only text counts as unfinished even without the type attribute.
            if (unfinished || translation.trimmed().isEmpty()) {
                fault("no finished English translation", source);
            } else if (Placeholders(source) != Placeholders(translation)) {
                fault("placeholders differ", source + QStringLiteral(" -> ") + translation);
            }
        }
    }
    // A malformed file ends with 2 and no summary, whatever faults were counted.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], xml.errorString().toUtf8().constData());
        return 2;
    }
    std::printf("%d texts, %d faults\n", messages, faults);
    return faults == 0 && messages > 0 ? 0 : 1;
}
