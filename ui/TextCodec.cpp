#include "ui/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace z51::app {

namespace {
constexpr const char* kCodePage = "windows-1251";
}

bool Cp1251Available() { return QStringDecoder(kCodePage).isValid() && QStringEncoder(kCodePage).isValid(); }

QString FromCp1251(std::string_view bytes) {
    QStringDecoder decode(kCodePage);
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp1251(const QString& text) {
    QStringEncoder encode(kCodePage);
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}

}  // namespace z51::app
