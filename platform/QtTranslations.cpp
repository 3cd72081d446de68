#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace z51::tools {

namespace {

// The few texts of Qt 6.4's file dialog that Debian's Russian translation
// lacks (their context was renamed in Qt 6), so a folder shows "Папка", not
// "Folder". Everything else is left to the translation proper.
class MissingQtTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(sourceText, "Folder") == 0) return QStringLiteral("Папка");
        if (qstrcmp(sourceText, "Drive") == 0) return QStringLiteral("Диск");
        if (qstrcmp(sourceText, "File") == 0) return QStringLiteral("Файл");
        return {};
    }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& app) {
    // The program speaks Russian whatever the user's locale: Qt's own texts
    // that follow the default locale (file sizes, month names, the file
    // types a file dialog shows) speak it too. The log's times keep the
    // system's own formats (they ask QLocale::system()).
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    // Qt's own folder on Linux; a program with Qt built in (Windows) carries
    // the file as a resource.
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !translator->load(QStringLiteral("qtbase_ru"), QStringLiteral(":/translations"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return QCoreApplication::installTranslator(translator);
}

}  // namespace z51::tools
