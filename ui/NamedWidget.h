#pragma once
// A widget made with the object name that tests and the accessibility tree
// know it by.

#include <QString>

namespace z51::app {

template <typename Widget>
Widget* Named(const char* name) {
    auto* widget = new Widget;
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace z51::app
