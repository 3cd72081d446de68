#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace z51::app {

bool InstallQtTranslations(QCoreApplication& app) {
    // The program speaks Russian whatever the user's locale: Qt's own texts
    // that follow the default locale (file sizes, month names, the file
    // types a file dialog shows) speak it too. The log's times keep the
    // system's own formats (they ask QLocale::system()).
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace z51::app
