#pragma once
// Every view a user meets, in turn: each page of the tree in the main window,
// then each dialog and wizard page at its default size. The screenshot run
// saves each as a PNG; the screen check looks for texts cut in each.

#include <QString>

#include <functional>

class QWidget;

namespace z51::app {

class MainWindow;

// Shows each view and calls `visit` with its name ("Связь", "Мастер начальной
// настройки 2", "Редактор правила", ...) and the widget to look at, laid out
// and shown; false from `visit` is remembered. False when any visit was.
bool ForEachView(MainWindow& window, const std::function<bool(const QString& name, QWidget& view)>& visit);

// False when a picture could not be written.
bool SaveScreenshots(MainWindow& window, const QString& folder);

}  // namespace z51::app
